// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on the embedded host: a round played through the talk line with the
// host's lines about it, and the score it earns in the high scores window, also after the
// client is started again.
#include "embeddedhost/embeddedtransport.h"
#include "game/settings.h"
#include "host/mainhandlers.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/livebackend.h"
#include "widgets/panel3d.h"
#include "windows/zormain.h"

#include "support/gamefakes.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using zorbix::MainHandlers;
using zorbix::Panel3D;
using zorbix::ZorMain;

namespace {

// Words made of the same letters give the same result, whatever their order or case: both "Cider"
// and "RDIEC" become "cdeir".
QString sortedLetters(QString word)
{
    word = word.toLower();
    std::sort(word.begin(), word.end());
    return word;
}

QString wordListPath()
{
    return qEnvironmentVariable("ZORBIX_TEST_DATA") + QStringLiteral("/words.txt");
}

// The dictionary word the puzzle was made from (any word of the same letters wins).
QString solve(const QString& puzzle)
{
    // An empty result means that the list could not be opened or holds no match; the caller checks
    // for it before typing anything.
    QFile list(wordListPath());
    if (!list.open(QIODevice::ReadOnly))
        return {};
    while (!list.atEnd()) {
        // readLine keeps the line end, which would otherwise be sorted in with the letters and
        // spoil each comparison.
        const QString word = QString::fromLatin1(list.readLine()).trimmed();
        if (sortedLetters(word) == sortedLetters(puzzle))
            return word;
    }
    return {};
}

QStringList lines(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Looks among the visible top-level windows, since the client opens this one itself and hands out
// no pointer to it. Returns null while none is shown, so callers poll and test the pointer before
// using it.
QListWidget* highScoreList()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"High" && window->isVisible())
            return window->findChild<QListWidget*>(QStringLiteral("UserList"));
    }
    return nullptr;
}

} // namespace

// Plays against the embedded host with a fake clock and scripted random numbers. Window, handlers
// and backend are new for each test, while the home folder lasts for the whole run. The order of
// the tests matters: scoreSurvivesARestart looks for the score that playsARoundThroughTheTalkLine
// left in that folder.
class TestEmbeddedGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void playsARoundThroughTheTalkLine();
    void scoreSurvivesARestart();

private:
    void startClient();
    // A control of the main window, found by its name.
    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        return m_window->findChild<Control*>(name);
    }

    QTemporaryDir m_home;
    // The transport gets plain pointers to the clock and the random source, so both have to
    // outlive the backend that cleanup takes away.
    zorbix::game::testing::FakeClock m_clock;
    zorbix::game::testing::ScriptedRandom m_random;
    std::unique_ptr<ZorMain> m_window;
    // Declared after the window so that it is destroyed first; the handlers are built on a
    // reference to the window.
    std::unique_ptr<MainHandlers> m_handlers;
};

void TestEmbeddedGame::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(QFile::exists(wordListPath()));
    // Set before any client starts. The user name comes back as TESTER in the chat lines and as
    // "tester" in the high scores.
    qputenv("HOSTCLI_HOME", QFile::encodeName(m_home.path()));
    qputenv("USER", "tester");
}

void TestEmbeddedGame::init()
{
    hostcli::TransportMaker embedded = [this](const hostcli::ConnectionProfile&,
                                              const QString& home) {
        hostcli::EmbeddedSetup setup;
        setup.clock = &m_clock;
        setup.random = &m_random;
        setup.wordLists = {wordListPath()};
        return std::unique_ptr<hostcli::Transport>(
            std::make_unique<hostcli::EmbeddedTransport>(home, home, hostcli::localPlayerName(), setup));
    };
    hostcli::setBackend(std::make_unique<hostcli::LiveBackend>(embedded));
}

void TestEmbeddedGame::cleanup()
{
    // The window is closed while its handlers still exist, and only then are handlers, window and
    // backend taken down, each before what it relies on. The last line lets the event loop run
    // until no top-level window is left, so the next test does not find an old one.
    if (m_window)
        m_window->close();
    m_handlers.reset();
    m_window.reset();
    hostcli::setBackend(nullptr);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestEmbeddedGame::startClient()
{
    m_window = std::make_unique<ZorMain>();
    m_handlers = std::make_unique<MainHandlers>(*m_window);
    QVERIFY(m_handlers->load());
    m_window->show();
}

void TestEmbeddedGame::playsARoundThroughTheTalkLine()
{
    startClient();
    auto* puzzlePanel = control<Panel3D>("CurQLab");
    auto* answerPanel = control<Panel3D>("CurALab");
    auto* talk = control<QLineEdit>("TalkText");
    QTRY_VERIFY(puzzlePanel->caption() != u"Waiting For Zorbix...");
    const QString puzzle = puzzlePanel->caption();
    QCOMPARE(answerPanel->caption(), QStringLiteral("%1 letters").arg(puzzle.size()));
    const QString answer = solve(puzzle);
    QVERIFY2(!answer.isEmpty(), qPrintable(puzzle));

    talk->setFocus();
    QTest::keyClicks(talk, QStringLiteral("hello"));
    QTest::keyClick(talk, Qt::Key_Return);
    // The client's own notices, each followed by what the host tells the player.
    const QStringList talked{QStringLiteral("--Message Sent--"), QStringLiteral("TESTER: hello")};
    QTRY_COMPARE(lines(control<QListWidget>("ChatBox")), talked);
    QTest::keyClicks(talk, answer);
    QTest::keyClick(talk, Qt::Key_Return);
    // The host tells the solve once its window for other correct lines has closed.
    m_clock.now += zorbix::game::Settings{}.solveWindowMs;

    QTRY_COMPARE(lines(control<QListWidget>("ChatBox")),
                 talked + QStringList({QStringLiteral("You got the answer correct!"),
                              QStringLiteral("The answer was ") + answer.toUpper(),
                              QStringLiteral("TESTER solved it in 0.0 seconds."),
                              QStringLiteral("You score %1 points.").arg(answer.size())}));
    QCOMPARE(answerPanel->caption(), answer.toUpper());
    QVERIFY(talk->text().isEmpty());

    control<QAction>("MnuHighScore")->trigger();
    QTRY_VERIFY(highScoreList() && highScoreList()->count() == 1);
    const QString entry = highScoreList()->item(0)->text();
    QCOMPARE(entry, QStringLiteral("tester").leftJustified(30) + QString::number(answer.size()));
}

void TestEmbeddedGame::scoreSurvivesARestart()
{
    // A new window, new handlers and a new backend on the same home folder stand for the restart;
    // the one entry expected below was earned in the round before.
    startClient();
    control<QAction>("MnuHighScore")->trigger();
    QTRY_VERIFY(highScoreList() && highScoreList()->count() == 1);
    QVERIFY(highScoreList()->item(0)->text().startsWith(QStringLiteral("tester ")));
}

QTEST_MAIN(TestEmbeddedGame)
#include "test_embeddedgame.moc"
