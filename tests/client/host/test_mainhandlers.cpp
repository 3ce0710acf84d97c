// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour against the recording fake host library: start-up and its
// failures, the Sysop menu, what the host sends, the talk line and the ways to close.
#include "host/mainhandlers.h"
#include "shared/beep.h"
#include "shared/help.h"
#include "hostcli/callback.h"
#include "support/fakebackend.h"
#include "hostcli/hostcli.h"
#include "shared/twips.h"
#include "widgets/panel3d.h"
#include "windows/zormain.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using zorbix::MainHandlers;
using zorbix::Panel3D;
using zorbix::WidgetGeometry;
using zorbix::ZorMain;

// Each test gets a new fake backend, window and handlers from init. The fake records every host
// call as a line of text in its calls list, and most checks compare that list as a whole, so a
// missing, extra or misplaced call fails. Tests that start with loadWindow see only the calls made
// after start-up; the others see those of load() as well.
class TestMainHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startupCallsInOrder();
    void startupFailureEndsWithoutFurtherCalls_data();
    void startupFailureEndsWithoutFurtherCalls();
    void sysopMenuFollowsValue_data();
    void sysopMenuFollowsValue();
    void dispatchShowsRound_data();
    void dispatchShowsRound();
    void unknownNotificationsIgnored();
    void talkLine_data();
    void talkLine();
    void keysOtherThanEnterReachTheLine();
    void everyWayOutUnloadsOnce_data();
    void everyWayOutUnloadsOnce();
    void failedStartExitsNonZero();
    void connectionLostDuringSplashShowsNoWindow();
    void puzzleFontMovesRowsBelow();
    void smallerAnswerFontMovesTalkAreaUp();
    void cancelledFontChangesNothing();
    void dialogsOpenOnceAndCloseWithExit();
    void typingInTheUsersListLeavesTheTalkLine();
    void helpMenuOpensTheHelpFile_data();
    void helpMenuOpensTheHelpFile();
    void aboutFromTheHelpMenu();
    void addWordUnreachableWhileSysopMenuHidden();
    void mainWindowCentredAtLoad();

private:
    hostcli::FakeBackend* fake() { return m_fake; }
    void loadWindow();
    // A control of the main window, found by its name.
    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        return m_window->findChild<Control*>(name);
    }
    QStringList chatLines() const;

    QTemporaryDir m_home;
    // Not owned: init passes the backend to hostcli::setBackend and keeps this pointer to set
    // replies and read the recorded calls.
    hostcli::FakeBackend* m_fake = nullptr;
    std::unique_ptr<ZorMain> m_window;
    std::unique_ptr<MainHandlers> m_handlers;
    // Loading changes the process's current folder, so cleanup goes back to this one.
    QString m_startDir;
    QList<int> m_beeps;
};

void TestMainHandlers::initTestCase()
{
    // Installed once for the whole run; beeps are noted instead of sounded, and init empties the
    // list before each test.
    zorbix::setMessageBeep([this](int type) { m_beeps << type; });
}

void TestMainHandlers::init()
{
    m_beeps.clear();
    m_startDir = QDir::currentPath();
    auto fake = std::make_unique<hostcli::FakeBackend>();
    fake->home = QFile::encodeName(m_home.path());
    // The Sysop menu is shown unless a test replaces this value, which it must do before load()
    // reads it.
    fake->values.insert("sau:sysop", "1");
    // Taken before the move below, which leaves the local pointer empty.
    m_fake = fake.get();
    hostcli::setBackend(std::move(fake));
    m_window = std::make_unique<ZorMain>();
    m_handlers = std::make_unique<MainHandlers>(*m_window);
}

void TestMainHandlers::cleanup()
{
    // The handlers go first because they were built on a reference to the window. The wait at the
    // end gives dialogs and the splash time to disappear, since later tests search all top-level
    // windows by name.
    m_handlers.reset();
    m_window.reset();
    QDir::setCurrent(m_startDir);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QStringList TestMainHandlers::chatLines() const
{
    const auto* chat = control<QListWidget>("ChatBox");
    QStringList lines;
    for (int i = 0; i < chat->count(); ++i)
        lines << chat->item(i)->text();
    return lines;
}

// Brings the client to the state after start-up. load() leaves the main window hidden behind the
// splash, so it is shown here directly instead of waiting for the splash to close. The recorded
// calls are cleared last, so that a test can compare its own calls from an empty list.
void TestMainHandlers::loadWindow()
{
    QVERIFY(m_handlers->load());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    fake()->calls.clear();
}

void TestMainHandlers::startupCallsInOrder()
{
    QVERIFY(m_handlers->load());
    const QString handle = QString::number(m_window->Maincbk()->handle());
    // The exact order counts: home folder, registration with the callback control's handle,
    // connection, then the Sysop value and the request that enters the game.
    QCOMPARE(fake()->calls, QStringList({
                                QStringLiteral("homedir()"),
                                QStringLiteral("regapp(\"QLRZBM\", %1)").arg(handle),
                                QStringLiteral("connect(\"default\")"),
                                QStringLiteral("Sreadpkv(\"sau:sysop\")"),
                                QStringLiteral("readpk(\"sau:entgam\", 0)"),
                            }));
    // Loading also makes the program's own folder below the home folder the current one.
    QCOMPARE(QDir::currentPath(), QDir(m_home.path()).filePath(QStringLiteral("QLRZBM")));
    QVERIFY(m_window->layoutReady());
    // Until the splash closes, it alone is visible; the main window is laid out but still hidden.
    QVERIFY(!m_window->isVisible());
    bool splashShown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        splashShown |= w != m_window.get() && w->isVisible() && w->objectName() == u"About";
    QVERIFY(splashShown);
}

// Only -1 counts as success for regapp and connect: 0 and 1 both end the start. callsMade includes
// the failing call, so a refused connect gives 3, for homedir, regapp and connect.
void TestMainHandlers::startupFailureEndsWithoutFurtherCalls_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<int>("regapp");
    QTest::addColumn<int>("connect");
    QTest::addColumn<int>("callsMade");
    QTest::newRow("no home") << QByteArray() << -1 << -1 << 1;
    QTest::newRow("regapp 0") << QByteArray("home") << 0 << -1 << 2;
    QTest::newRow("regapp 1") << QByteArray("home") << 1 << -1 << 2;
    QTest::newRow("connect 0") << QByteArray("home") << -1 << 0 << 3;
    QTest::newRow("connect 1") << QByteArray("home") << -1 << 1 << 3;
}

void TestMainHandlers::startupFailureEndsWithoutFurtherCalls()
{
    QFETCH(QByteArray, home);
    QFETCH(int, regapp);
    QFETCH(int, connect);
    QFETCH(int, callsMade);
    // The home column only tells empty from not empty; the other rows keep the folder that init
    // has set.
    if (home.isEmpty())
        fake()->home.clear();
    fake()->regappResult = static_cast<qint16>(regapp);
    fake()->connectResult = static_cast<qint16>(connect);

    QVERIFY(!m_handlers->load());
    QCOMPARE(fake()->calls.size(), callsMade);
    QVERIFY(!m_window->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// The menu shows when the number at the start of the value is not zero. Leading blanks are skipped
// and reading stops at the first other character, so " 3x" counts as 3, while "abc" and an empty
// value count as 0. 70000 does not fit into 16 bits and still has to show the menu.
void TestMainHandlers::sysopMenuFollowsValue_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("shown");
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("letters") << QByteArray("abc") << false;
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("2") << QByteArray("2") << true;
    QTest::newRow("blank, 3, letter") << QByteArray(" 3x") << true;
    QTest::newRow("beyond 16 bits") << QByteArray("70000") << true;
}

void TestMainHandlers::sysopMenuFollowsValue()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, shown);
    fake()->values.insert("sau:sysop", value);
    QVERIFY(m_handlers->load());
    // The menu's own action carries its visibility on the menu bar; the window's sysopMenuShown
    // has to agree with it.
    QCOMPARE(control<QMenu>("MnuSysop")->menuAction()->isVisible(), shown);
    QCOMPARE(m_window->sysopMenuShown(), shown);
}

void TestMainHandlers::dispatchShowsRound_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<QString>("answer");
    const QString waitQ = QStringLiteral("Waiting For Zorbix...");
    const QString waitA = QStringLiteral("Waiting For Answer...");
    QTest::newRow("talk, TAB kept, trailing blanks gone")
        << QByteArray("sa:tlking") << QByteArray("BOB: hi\tthere  ")
        << QStringList{"BOB: hi\tthere"} << waitQ << waitA;
    QTest::newRow("nobody solved it")
        << QByteArray("sa:answer") << QByteArray("cider")
        << QStringList{"Sorry, but no one got that Zorbix.", "The answer was CIDER"} << waitQ
        << QStringLiteral("cider");
    QTest::newRow("new word") << QByteArray("sa:word") << QByteArray("RDIEC\t5 letters")
                              << QStringList{} << QStringLiteral("RDIEC")
                              << QStringLiteral("5 letters");
    QTest::newRow("word without TAB")
        << QByteArray("sa:word") << QByteArray("RDIEC") << QStringList{}
        << QStringLiteral("RDIEC") << QString();
    QTest::newRow("word name with trailing blanks")
        << QByteArray("sa:word   ") << QByteArray("  RDIEC  \t5 letters  ") << QStringList{}
        << QStringLiteral("  RDIEC") << QStringLiteral("5 letters");
    QTest::newRow("name in capitals ignored")
        << QByteArray("SA:WORD") << QByteArray("RDIEC\tx") << QStringList{} << waitQ << waitA;
    QTest::newRow("solved by another")
        << QByteArray("sa:gotans") << QByteArray("alice\tcider")
        << QStringList{"ALICE got the Zorbix correct.", "The answer was CIDER"} << waitQ
        << QStringLiteral("cider");
    QTest::newRow("solved, no TAB")
        << QByteArray("sa:gotans") << QByteArray("alice")
        << QStringList{"ALICE got the Zorbix correct.", "The answer was "} << waitQ << QString();
    QTest::newRow("unknown name dropped")
        << QByteArray("sa:other") << QByteArray("x") << QStringList{} << waitQ << waitA;
    QTest::newRow("Cyrillic word") << QByteArray("sa:word") << QStringLiteral(u"КШОКА\t5 letters").toUtf8()
                                   << QStringList{} << QStringLiteral(u"КШОКА") << QStringLiteral("5 letters");
    QTest::newRow("Cyrillic talk") << QByteArray("sa:tlking") << QStringLiteral(u"ОЛЯ: Привет, ґанок!").toUtf8()
                                   << QStringList{QStringLiteral(u"ОЛЯ: Привет, ґанок!")} << waitQ << waitA;
    QTest::newRow("solved in Greek, in capitals")
        << QByteArray("sa:gotans") << QStringLiteral(u"eleni\tγάτα").toUtf8()
        << QStringList{QStringLiteral("ELENI got the Zorbix correct."), QStringLiteral(u"The answer was ΓΆΤΑ")} << waitQ
        << QStringLiteral(u"γάτα");
}

void TestMainHandlers::dispatchShowsRound()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(QStringList, lines);
    QFETCH(QString, puzzle);
    QFETCH(QString, answer);
    loadWindow();

    fake()->raiseUnsolicited(name, value);
    // The message is handled from the event loop, so wait for both calls: one fetches it, the
    // other answers the host. The answer is the same -1 for names the client does not know, so the
    // host gets its reply in every row.
    QTRY_COMPARE(fake()->calls.size(), 2);
    QCOMPARE(fake()->calls, QStringList({"namdpk()", "cbkrsp(-1, room 500)"}));
    QCOMPARE(chatLines(), lines);
    QCOMPARE(control<Panel3D>("CurQLab")->caption(), puzzle);
    QCOMPARE(control<Panel3D>("CurALab")->caption(), answer);
}

void TestMainHandlers::unknownNotificationsIgnored()
{
    loadWindow();
    QSignalSpy ended(m_handlers.get(), &MainHandlers::ended);
    // Differs from the real "Connection down" only in its first letter, so the comparison has to
    // be exact.
    fake()->raise(QStringLiteral("connection down"));
    fake()->raise(QStringLiteral("Something else"));
    // Lets anything that was queued arrive first; without this the checks for nothing happening
    // would pass too early.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QVERIFY(fake()->calls.isEmpty());
    QCOMPARE(ended.size(), 0);
    QVERIFY(m_window->isVisible());
}

void TestMainHandlers::talkLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QList<int>>("beeps");
    const QList<int> none;
    const QList<int> standard{zorbix::StandardBeep};
    const QString waitA = QStringLiteral("Waiting For Answer...");
    const QString hundred(100, QLatin1Char('a'));
    QTest::newRow("empty") << QString() << 0 << false << QStringList{} << waitA << QString() << none;
    QTest::newRow("blanks stay") << QStringLiteral("   ") << 0 << false << QStringList{}
                                 << waitA << QStringLiteral("   ") << none;
    QTest::newRow("talk") << QStringLiteral("hello there") << 0 << true
                          << QStringList{"--Message Sent--"} << waitA << QString() << none;
    QTest::newRow("100 characters sent whole") << hundred << 0 << true
                                               << QStringList{"--Message Sent--"} << waitA
                                               << QString() << none;
    QTest::newRow("correct, small letters")
        << QStringLiteral("cider") << 1 << true
        << QStringList{"You got the answer correct!", "The answer was CIDER"}
        << QStringLiteral("CIDER") << QString() << standard;
    QTest::newRow("Polish talk") << QStringLiteral(u"Zażółć gęślą jaźń") << 0 << true
                                 << QStringList{"--Message Sent--"} << waitA << QString() << none;
    QTest::newRow("correct in Cyrillic")
        << QStringLiteral(u"кошка") << 1 << true
        << QStringList{"You got the answer correct!", QStringLiteral(u"The answer was КОШКА")}
        << QStringLiteral(u"КОШКА") << QString() << standard;
    QTest::newRow("correct with leading and trailing blanks")
        << QStringLiteral("  cider  ") << -1 << true
        << QStringList{"You got the answer correct!", "The answer was   CIDER"}
        << QStringLiteral("  CIDER  ") << QString() << standard;
}

void TestMainHandlers::talkLine()
{
    QFETCH(QString, typed);
    QFETCH(int, result);
    QFETCH(bool, sent);
    QFETCH(QStringList, lines);
    QFETCH(QString, answer);
    QFETCH(QString, left);
    QFETCH(QList<int>, beeps);
    loadWindow();
    // Queued before the key is pressed, because the write takes its reply at once. The text
    // "ignored" must not turn up in any line or caption; the client shows what was typed, in
    // capitals.
    fake()->writeAnswers["sau:tlkout"].enqueue({static_cast<qint16>(result), "ignored"});

    QLineEdit* talk = control<QLineEdit>("TalkText");
    talk->setText(typed);
    QTest::keyClick(talk, Qt::Key_Return);

    // Unsent rows expect no call at all. There is no waiting here, since the write is made while
    // the key press is handled.
    const QStringList expectedCalls =
        sent ? QStringList{QStringLiteral("Swrtdpk(\"sau:tlkout\", -1, \"%1\", -1, room 100)")
                               .arg(typed)}
             : QStringList{};
    QCOMPARE(fake()->calls, expectedCalls);
    QCOMPARE(chatLines(), lines);
    QCOMPARE(control<Panel3D>("CurALab")->caption(), answer);
    QCOMPARE(talk->text(), left);
    QCOMPARE(m_beeps, beeps);
}

// The talk line treats Enter specially; letters and Backspace must still edit the text and send
// nothing to the host.
void TestMainHandlers::keysOtherThanEnterReachTheLine()
{
    loadWindow();
    QLineEdit* talk = control<QLineEdit>("TalkText");
    talk->setFocus();
    QTest::keyClicks(talk, QStringLiteral("abc"));
    QTest::keyClick(talk, Qt::Key_Backspace);
    QCOMPARE(talk->text(), QStringLiteral("ab"));
    QVERIFY(fake()->calls.isEmpty());
}

// The first two are ways the user leaves. The other two are notification texts, raised exactly as
// written here.
void TestMainHandlers::everyWayOutUnloadsOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Exit") << QStringLiteral("exit");
    QTest::newRow("frame") << QStringLiteral("frame");
    QTest::newRow("Connection down") << QStringLiteral("Connection down");
    QTest::newRow("System shutdown") << QStringLiteral("System shutdown");
}

void TestMainHandlers::everyWayOutUnloadsOnce()
{
    QFETCH(QString, way);
    loadWindow();
    QSignalSpy ended(m_handlers.get(), &MainHandlers::ended);

    if (way == u"exit")
        control<QAction>("Mnuexit")->trigger();
    else if (way == u"frame")
        m_window->close();
    else
        fake()->raise(way);
    QTRY_VERIFY(!ended.isEmpty());
    // Gives a second round of unloading the chance to happen, so that it would show up in the
    // recorded calls.
    QCoreApplication::processEvents();

    QStringList expected{QStringLiteral("readpk(\"sau:extgam\", 0)"), QStringLiteral("unrapp()")};
    // The two notification texts are the ones starting with a capital C or S; for them freeup()
    // has to come before the usual leaving calls.
    if (way.startsWith(u'C') || way.startsWith(u'S'))
        expected.prepend(QStringLiteral("freeup()"));
    QCOMPARE(fake()->calls, expected);
    QVERIFY(!m_window->isVisible());
}

// The splash shows the main window as it closes, but not when the client goes down with it.
void TestMainHandlers::connectionLostDuringSplashShowsNoWindow()
{
    QVERIFY(m_handlers->load());
    QSignalSpy ended(m_handlers.get(), &MainHandlers::ended);
    // Raised while the splash is still up, since this test calls load() itself and does not show
    // the main window.
    fake()->raise(QStringLiteral("Connection down"));
    QTRY_VERIFY(!ended.isEmpty());
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// The program itself ends at once, with a non-zero status, when there is no home folder.
void TestMainHandlers::failedStartExitsNonZero()
{
    const QString client = QStringLiteral(ZORBIX_CLIENT_PATH);
    QTemporaryDir dir;
    // A plain file stands where a folder is needed, so "file/home" below it cannot be created,
    // whatever rights the user running the test has.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOSTCLI_HOME"), dir.filePath(QStringLiteral("file/home")));
    // Lets the client start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(client, {});
    QVERIFY(process.waitForFinished(30000));
    // Checked apart from the exit code, which has no meaning after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
}

namespace {

// Builds the record that the fake font dialog hands back. The size is in tenths of a point, so 240
// gives 24.0, and the colour has blue in its high byte, so 0x00FF0000 is pure blue. Bold and
// italic are always set.
hostcli::FontRecord chosenFont(const QByteArray& face, qint16 tenths, qint32 bgr)
{
    hostcli::FontRecord record;
    record.setFaceName(face);
    record.setSizeTenths(tenths);
    record.setColour(bgr);
    record.setBold(true);
    record.setItalic(true);
    return record;
}

} // namespace

void TestMainHandlers::puzzleFontMovesRowsBelow()
{
    loadWindow();
    auto* puzzle = control<Panel3D>("CurQLab");
    WidgetGeometry label(puzzle), panel(control("CurQPan")), answerPan(control("CurAPan")),
        talkPan(control("TalkPan")), chat(control("ChatBox"));
    // These have to be read before the font changes, because the geometry objects give the current
    // values each time they are asked.
    const double labelBefore = label.height(), panelBefore = panel.height();
    const double answerTop = answerPan.top(), talkTop = talkPan.top(),
                 chatHeight = chat.height();
    // Makes the fake dialog report that a font was chosen; 0 stands for a cancelled dialog.
    fake()->dlgfontResult = hostcli::True;
    fake()->dlgfontChoice = chosenFont("DejaVu Serif", 240, 0x00FF0000);

    control<QAction>("MnuQFont")->trigger();

    QCOMPARE(fake()->calls.size(), 1);
    QVERIFY2(fake()->calls.first().endsWith(QLatin1String(", 180)")), qPrintable(fake()->calls.first()));
    QCOMPARE(puzzle->font().pointSizeF(), 24.0);
    QVERIFY(puzzle->font().bold() && puzzle->font().italic());
    QCOMPARE(puzzle->textColour(), QColor(0, 0, 255));
    // How much the label grows depends on the font, so the growth is measured and each shift below
    // is compared with it.
    const double grown = label.height() - labelBefore;
    QVERIFY(grown > 0);
    QCOMPARE(panel.height() - panelBefore, grown);
    // The panel keeps a fixed distance of 240 around its label, whatever the label's height.
    QCOMPARE(panel.height(), label.height() + 240.0);
    QCOMPARE(answerPan.top() - answerTop, grown);
    QCOMPARE(talkPan.top() - talkTop, grown);
    // The resize rules keep the talk area's bottom edge, so the chat log gets shorter.
    QCOMPARE(talkPan.windowClientHeight() - (talkPan.top() + talkPan.height()), 90.0);
    QCOMPARE(chatHeight - chat.height(), grown);
    // The choice applies to the puzzle label alone; the window's own font stays as it was.
    QCOMPARE(m_window->font().pointSizeF(), 9.0);
}

// The opposite direction: 80 tenths give an 8-point font, the answer panel shrinks, and the talk
// area moves up by just as much. The puzzle panel lies above and must keep its height.
void TestMainHandlers::smallerAnswerFontMovesTalkAreaUp()
{
    loadWindow();
    WidgetGeometry answerPan(control("CurAPan")), talkPan(control("TalkPan")),
        puzzlePan(control("CurQPan"));
    const double panelBefore = answerPan.height(), talkTop = talkPan.top(),
                 puzzleHeight = puzzlePan.height();
    fake()->dlgfontResult = hostcli::True;
    fake()->dlgfontChoice = chosenFont("DejaVu Sans", 80, 0);

    control<QAction>("MnuAFont")->trigger();

    QCOMPARE(control<Panel3D>("CurALab")->font().pointSizeF(), 8.0);
    const double shrunk = panelBefore - answerPan.height();
    QVERIFY(shrunk > 0);
    QCOMPARE(talkTop - talkPan.top(), shrunk);
    QCOMPARE(puzzlePan.height(), puzzleHeight);
}

void TestMainHandlers::cancelledFontChangesNothing()
{
    loadWindow();
    QWidget* puzzle = control("CurQLab");
    const QFont font = puzzle->font();
    const QRect label = puzzle->geometry(), talk = control("TalkPan")->geometry();
    fake()->dlgfontResult = 0;
    // A font is filled in although the dialog is cancelled, so the test fails if the client uses
    // the record without looking at the result.
    fake()->dlgfontChoice = chosenFont("DejaVu Serif", 240, 0x00FF0000);

    control<QAction>("MnuQFont")->trigger();

    // One call shows that the dialog was really asked for, so the unchanged label is not due to a
    // dead menu item.
    QCOMPARE(fake()->calls.size(), 1);
    QCOMPARE(puzzle->font(), font);
    QCOMPARE(puzzle->geometry(), label);
    QCOMPARE(control("TalkPan")->geometry(), talk);
}

void TestMainHandlers::dialogsOpenOnceAndCloseWithExit()
{
    loadWindow();
    // Counts only visible windows, as a closed dialog may still exist until the event loop deletes
    // it.
    const auto visibleNamed = [](const QString& name) {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += w->isVisible() && w->objectName() == name;
        return count;
    };
    control<QAction>("MnuUlist")->trigger();
    // The second request must not bring up a second users window.
    control<QAction>("MnuUlist")->trigger();
    control<QAction>("MnuHighScore")->trigger();
    control<QAction>("MnuAdd")->trigger();
    QCOMPARE(visibleNamed(QStringLiteral("Users")), 1);
    QCOMPARE(visibleNamed(QStringLiteral("High")), 1);
    QCOMPARE(visibleNamed(QStringLiteral("Addword")), 1);

    control<QAction>("Mnuexit")->trigger();
    // Counted straight after the exit command, without running the event loop, so the dialogs have
    // to be hidden by then.
    QCOMPARE(visibleNamed(QStringLiteral("Users")), 0);
    QCOMPARE(visibleNamed(QStringLiteral("High")), 0);
    QCOMPARE(visibleNamed(QStringLiteral("Addword")), 0);
}

// Keys typed in the users list go to the list; the half-typed guess waits in the talk line,
// which has the focus again when the main window is back in front.
void TestMainHandlers::typingInTheUsersListLeavesTheTalkLine()
{
    // The list's names come in one value, separated by TABs.
    fake()->values.insert("sa:usrsca", "alice\tbob\tcarol");
    loadWindow();
    auto* talk = control<QLineEdit>("TalkText");
    QTest::keyClicks(talk, QStringLiteral("my gue"));
    control<QAction>("MnuUlist")->trigger();
    QTRY_VERIFY(QApplication::activeWindow() &&
                QApplication::activeWindow()->objectName() == u"Users");
    // Becomes null by itself when the window is deleted, which is how the test sees below that
    // Escape has really ended it.
    QPointer<QWidget> users = QApplication::activeWindow();
    // Sent to whatever has the focus rather than to the list by name, so keys wrongly directed to
    // the talk line would show up there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bxyz"));
    QCOMPARE(talk->text(), QStringLiteral("my gue"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(users.isNull());
    // The window manager activates the main window again; here the test does.
    m_window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    QCOMPARE(QApplication::focusWidget(), talk);
    QTest::keyClicks(talk, QStringLiteral("ss"));
    QCOMPARE(talk->text(), QStringLiteral("my guess"));
}

// command is the number passed to the help call. Of data only the type is compared, an int for the
// contents and a string for the search, not its value.
void TestMainHandlers::helpMenuOpensTheHelpFile_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("command");
    QTest::addColumn<QVariant>("data");
    QTest::newRow("Contents: the contents") << "MnuContents" << 3 << QVariant(0);
    QTest::newRow("Search: the partial-keyword search, empty key")
        << "MnuSearch" << 0x105 << QVariant(QString());
}

void TestMainHandlers::helpMenuOpensTheHelpFile()
{
    QFETCH(QString, item);
    QFETCH(int, command);
    QFETCH(QVariant, data);
    loadWindow();
    QStringList calls;
    // The replacement refers to the local list, so the former call must be put back before this
    // function ends.
    const zorbix::WinHelpCall engine = zorbix::setWinHelpCall(
        [&calls](QWidget* owner, const QString& file, int given, const QVariant& key) {
            calls << QStringLiteral("%1 %2 %3 %4")
                         .arg(owner ? owner->objectName() : QStringLiteral("none"), file)
                         .arg(given)
                         .arg(key.typeName());
        });
    control<QAction>(item)->trigger();
    zorbix::setWinHelpCall(engine);
    // For the contents this reads "ZORMAIN QLRZB000.HLP 3 int"; for the search the command 0x105
    // appears in decimal, as 261.
    QCOMPARE(calls, QStringList{QStringLiteral("ZORMAIN QLRZB000.HLP %1 %2")
                                    .arg(command)
                                    .arg(data.typeName())});
}

void TestMainHandlers::aboutFromTheHelpMenu()
{
    loadWindow();
    control<QAction>("MnuAbout")->trigger();
    QWidget* about = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"About" && w->isVisible())
            about = w;
    QVERIFY(about);
    // A window becomes active only through the event loop, hence the wait; the main window has to
    // stay visible behind it.
    QTRY_COMPARE(QApplication::activeWindow(), about);
    QVERIFY(m_window->isVisible());
}

// A hidden Sysop menu offers no way to Add Word: its title is not on the menu bar, Alt+S
// opens nothing, and the command itself opens no window.
void TestMainHandlers::addWordUnreachableWhileSysopMenuHidden()
{
    // Replaces the 1 that init has set, before loading reads it.
    fake()->values.insert("sau:sysop", "0");
    loadWindow();
    // Keyboard shortcuts work only in the active window; without this wait Alt+S would do nothing
    // even with the menu shown.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    // Triggers the command directly, past the menu bar, as a shortcut or other code could. The
    // loop below looks at hidden windows too, so the add-word window may not even have been
    // created.
    control<QAction>("MnuAdd")->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(w->objectName() != u"Addword", "the add-word window opened");
}

// Centred on the screen while loading: before the window has a frame, its outer rectangle
// is its inner one.
void TestMainHandlers::mainWindowCentredAtLoad()
{
    QVERIFY(m_handlers->load());
    const zorbix::TopLevelGeometry window(m_window.get());
    const double pixel = zorbix::twipsPerPixelX(m_window.get());
    // One pixel of tolerance, because the exact middle can fall between two pixels: 101 pixels
    // left over would put the edge at 50.5.
    QVERIFY(qAbs(window.left() - (window.screenWidth() - window.width()) / 2) <= pixel);
    QVERIFY(qAbs(window.top() - (window.screenHeight() - window.height()) / 2) <= pixel);
    // Rules out a window still at the screen's corner or one larger than the screen, whose centred
    // edges would lie at or below zero.
    QVERIFY(window.left() > 0 && window.top() > 0);
}

QTEST_MAIN(TestMainHandlers)
#include "test_mainhandlers.moc"
