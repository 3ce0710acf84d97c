// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpwindow.h"
#include "help/winhelp.h"
#include "shared/help.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

using namespace zorbix;
using help::HelpWindow;

namespace {

// What one call to the help engine was given. The owner is only compared as a pointer and belongs
// to the test that made it.
struct WinHelpRecord
{
    QWidget* owner;
    QString helpFile;
    int command;
    QVariant data;
};

const QString BuiltHelpFile = QStringLiteral(ZORBIX_HELP_FILE);

} // namespace

// The tests work at two levels. The routing tests swap the engine call for a recorder and look at
// what ShowHelp passes on, while the window tests call the engine through openWith and inspect the
// real window. cleanup undoes both, so no recorder and no window for the built help file carries
// over into the next test.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void helpFileDigitsFollowExecutable_data();
    void helpFileDigitsFollowExecutable();
    void secondChangeKeepsName();
    void setHelpFilePathKeepsNameForThisExecutable();

    void showHelpRouting_data();
    void showHelpRouting();
    void showHelpOwnerOfMenuItem();

    void bareNameLiesBesideExecutable();
    void contentsShowsFirstPage();
    void partialKeyOpensIndexWithKey();
    void partialKeySearchFindsPage_data();
    void partialKeySearchFindsPage();
    void keywordShowsItsPage();
    void contextNumberShowsPage_data();
    void contextNumberShowsPage();
    void helpOnHelpShowsItsPage();
    void quitClosesWindow();
    void missingHelpFileIsReported();

private:
    HelpWindow* openWith(int command, const QVariant& data);

    // Filled by the recorder and emptied after every test.
    QList<WinHelpRecord> m_calls;
    // The engine call that a recorder replaced; empty while the real one is in place.
    WinHelpCall m_engineCall;
};

void TestHelp::initTestCase()
{
    // Points Qt's standard locations at test folders, so that the run leaves the user's own data
    // alone.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFile::exists(BuiltHelpFile), qPrintable(BuiltHelpFile));
}

void TestHelp::cleanup()
{
    // exchange empties the member as it hands the call back, so later cleanups do not restore it
    // again.
    if (m_engineCall)
        setWinHelpCall(std::exchange(m_engineCall, {}));
    m_calls.clear();
    // The QPointer turns null when the window is deleted, which makes the deletion visible below.
    // With no window open it is null from the start.
    const QPointer<HelpWindow> window = help::helpWindowFor(BuiltHelpFile);
    help::winHelp(nullptr, BuiltHelpFile, help::Quit, 0);
    // The engine must forget the window at once, while the object itself may be deleted later from
    // the event loop. That is why the next line retries.
    QVERIFY(!help::helpWindowFor(BuiltHelpFile));
    QTRY_VERIFY(window.isNull());
}

// The rows expect the three characters before the first ".EXE" to replace the zeros of "000." in
// the current name: QLRZB012.EXE turns QLRZB000.HLP into QLRZB012.HLP. Otherwise the name stays as
// it is.
void TestHelp::helpFileDigitsFollowExecutable_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("expected");

    const QString initial = QStringLiteral("QLRZB000.HLP");
    QTest::newRow("shipped executable") << "C:\\ZORBIX\\QLRZB000.EXE" << initial << initial;
    QTest::newRow("numbered copy") << "C:\\ZORBIX\\QLRZB012.EXE" << initial << "QLRZB012.HLP";
    // The search for ".EXE" respects case, so ".exe" changes nothing.
    QTest::newRow("lower-case extension") << "C:\\ZORBIX\\QLRZB012.exe" << initial << initial;
    QTest::newRow("no extension") << "/usr/bin/zorbix" << initial << initial;
    // Two characters are too few to supply three digits; the next row has just enough.
    QTest::newRow("two characters before .EXE") << "AB.EXE" << initial << initial;
    QTest::newRow("exactly three before .EXE") << "003.EXE" << initial << "QLRZB003.HLP";
    // The folder A123.EXE comes first in the path, so 123 is used and not 045.
    QTest::newRow("first .EXE counts") << "C:\\A123.EXE\\QLRZB045.EXE" << initial << "QLRZB123.HLP";
    QTest::newRow("name without 000.") << "C:\\QLRZB012.EXE"
                                       << "QLRZB012.HLP"
                                       << "QLRZB012.HLP";
}

void TestHelp::helpFileDigitsFollowExecutable()
{
    QFETCH(QString, executable);
    QFETCH(QString, current);
    QFETCH(QString, expected);
    QCOMPARE(helpFileNameFor(executable, current), expected);
}

// After the first change the name holds 012 and no longer "000.", so the second executable's 034
// finds nothing to replace.
void TestHelp::secondChangeKeepsName()
{
    const QString once = helpFileNameFor("C:\\QLRZB012.EXE", "QLRZB000.HLP");
    QCOMPARE(helpFileNameFor("C:\\QLRZB034.EXE", once), QStringLiteral("QLRZB012.HLP"));
}

// The test executable has no ".EXE", just like zorbix: the name stays as shipped.
void TestHelp::setHelpFilePathKeepsNameForThisExecutable()
{
    QCOMPARE(helpFileName(), QStringLiteral("QLRZB000.HLP"));
    SetHelpFilePath();
    QCOMPARE(helpFileName(), QStringLiteral("QLRZB000.HLP"));
}

// The expected data falls into three groups: a context number for commands 1, 5 and 8, an empty
// string for the keyword and macro commands, and a plain 0 for the rest. The two contexts differ
// in every row, so a mix-up shows.
void TestHelp::showHelpRouting_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<qint32>("itemContext");
    QTest::addColumn<qint32>("windowContext");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("context: item's number") << 1 << 42 << 7 << QVariant(qint32(42));
    // An item context of 0 counts as none, so the window's 7 is passed instead.
    QTest::newRow("context: window's when item has none") << 1 << 0 << 7 << QVariant(qint32(7));
    QTest::newRow("set contents topic") << 5 << 0 << 9 << QVariant(qint32(9));
    QTest::newRow("context pop-up") << 8 << 3 << 9 << QVariant(qint32(3));
    QTest::newRow("keyword") << 0x101 << 42 << 7 << QVariant(QString());
    QTest::newRow("partial keyword") << 0x105 << 42 << 7 << QVariant(QString());
    QTest::newRow("macro") << 0x102 << 42 << 7 << QVariant(QString());
    QTest::newRow("contents") << 3 << 42 << 7 << QVariant(qint32(0));
    QTest::newRow("quit") << 2 << 42 << 7 << QVariant(qint32(0));
    QTest::newRow("help on help") << 4 << 42 << 7 << QVariant(qint32(0));
}

void TestHelp::showHelpRouting()
{
    QFETCH(int, command);
    QFETCH(qint32, itemContext);
    QFETCH(qint32, windowContext);
    QFETCH(QVariant, expected);

    // The replaced call is kept so that cleanup can restore it even when a check below ends the
    // test early.
    m_engineCall =
        setWinHelpCall([this](QWidget* owner, const QString& file, int cmd, const QVariant& data) {
            m_calls.append({owner, file, cmd, data});
        });
    QWidget window;
    window.setProperty(HelpContextProperty, windowContext);
    auto* button = new QPushButton(&window);
    button->setProperty(HelpContextProperty, itemContext);

    // Help is requested for the button, yet the recorded owner must be the window around it.
    ShowHelp(button, command);

    // Checked before first(), which needs a list that is not empty.
    QCOMPARE(m_calls.size(), 1);
    const WinHelpRecord& call = m_calls.first();
    QCOMPARE(call.owner, &window);
    QCOMPARE(call.helpFile, helpFileName());
    QCOMPARE(call.command, command);
    // QVariant can convert between types when comparing, so the types are compared on their own
    // first.
    QCOMPARE(call.data.metaType(), expected.metaType());
    QCOMPARE(call.data, expected);
}

// A menu item belongs to the window of its menu bar, whatever the menu that shows it.
void TestHelp::showHelpOwnerOfMenuItem()
{
    m_engineCall =
        setWinHelpCall([this](QWidget* owner, const QString& file, int cmd, const QVariant& data) {
            m_calls.append({owner, file, cmd, data});
        });
    QMainWindow window;
    window.setProperty(HelpContextProperty, 11);
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Help"));
    // This action is owned by the menu and the next one by the window. Both sit in the same menu
    // and must lead to the same owner.
    QAction* inMenu = menu->addAction(QStringLiteral("Contents"));
    auto* ofWindow = new QAction(QStringLiteral("Search"), &window);
    menu->addAction(ofWindow);

    ShowHelp(inMenu, 1);
    ShowHelp(ofWindow, 3);

    QCOMPARE(m_calls.size(), 2);
    QCOMPARE(m_calls.at(0).owner, &window);
    // Neither action has a context of its own, so the window's 11 is used.
    QCOMPARE(m_calls.at(0).data, QVariant(qint32(11)));
    QCOMPARE(m_calls.at(1).owner, &window);
}

// Returns null when the engine reports failure, so callers check the pointer before using it. The
// window stays with the engine and is closed by cleanup.
HelpWindow* TestHelp::openWith(int command, const QVariant& data)
{
    if (!help::winHelp(nullptr, BuiltHelpFile, command, data))
        return nullptr;
    return help::helpWindowFor(BuiltHelpFile);
}

void TestHelp::bareNameLiesBesideExecutable()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    QCOMPARE(help::helpFilePath(QStringLiteral("QLRZB000.HLP")),
             folder.absoluteFilePath(QStringLiteral("QLRZB000.HLP")));
    // A name that already carries its folder comes back unchanged.
    QCOMPARE(help::helpFilePath(BuiltHelpFile), BuiltHelpFile);
}

void TestHelp::contentsShowsFirstPage()
{
    HelpWindow* window = openWith(help::Contents, 0);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Tab 0 holds the contents and tab 1 the index.
    QCOMPARE(window->tabs()->currentIndex(), 0);
    // The first page appears only once the contents have been read in the background, so the check
    // retries.
    QTRY_COMPARE(window->pageView()->source().fileName(), QStringLiteral("index.html"));
    QVERIFY(window->pageView()->toPlainText().contains(QStringLiteral("Topics")));
    QVERIFY(window->engine()->contentModel()->rowCount() > 0);
}

void TestHelp::partialKeyOpensIndexWithKey()
{
    HelpWindow* window = openWith(help::PartialKey, QString());
    QVERIFY(window);
    QCOMPARE(window->tabs()->currentIndex(), 1);
    QVERIFY(window->indexSearch()->text().isEmpty());
    // Qt reports a focus widget only for an active window, so activation has to come first.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->indexSearch());
    // The index is also read in the background; more than ten keywords shows that it has arrived.
    QTRY_VERIFY(window->engine()->indexModel()->rowCount() > 10);
}

// Each row gives the text typed, a keyword that must remain in the list and the page that keyword
// leads to. The fragment may lie inside the keyword, as "score" does in "high scores".
void TestHelp::partialKeySearchFindsPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("page");

    QTest::newRow("inside a keyword") << "score"
                                      << "high scores"
                                      << "highscores.html";
    QTest::newRow("any case") << "TALK"
                              << "talk line"
                              << "talkline.html";
    QTest::newRow("add word") << "add w"
                              << "Add Word"
                              << "addword.html";
    QTest::newRow("fonts menu entry") << "question"
                                      << "Question Fonts"
                                      << "fonts.html";
}

void TestHelp::partialKeySearchFindsPage()
{
    QFETCH(QString, typed);
    QFETCH(QString, keyword);
    QFETCH(QString, page);

    HelpWindow* window = openWith(help::PartialKey, QString());
    QVERIFY(window);
    QHelpIndexModel* index = window->engine()->indexModel();
    // Typing has to wait for the index, or there would be no keywords to narrow down.
    QTRY_VERIFY(index->rowCount() > 10);
    QTest::keyClicks(window->indexSearch(), typed);
    QVERIFY(index->stringList().contains(keyword));
    for (const QString& shown : index->stringList())
        QVERIFY2(shown.contains(typed, Qt::CaseInsensitive), qPrintable(shown));

    // Enter shows the page of the keyword the search chose.
    const QString chosen = window->engine()->indexWidget()->currentIndex().data().toString();
    QVERIFY2(chosen.contains(typed, Qt::CaseInsensitive), qPrintable(chosen));
    QTest::keyClick(window->indexSearch(), Qt::Key_Return);
    // The search may choose another keyword that also contains the typed text, so the page shown
    // is compared with the chosen keyword's first document. The row's own keyword is looked up
    // separately below.
    const QList<QHelpLink> documents = window->engine()->documentsForKeyword(chosen);
    QVERIFY(!documents.isEmpty());
    QTRY_COMPARE(window->pageView()->source(), documents.first().url);
    QCOMPARE(window->engine()->documentsForKeyword(keyword).first().url.fileName(), page);
}

void TestHelp::keywordShowsItsPage()
{
    HelpWindow* window = openWith(help::Key, QStringLiteral("talk line"));
    QVERIFY(window);
    QCOMPARE(window->tabs()->currentIndex(), 1);
    QCOMPARE(window->indexSearch()->text(), QStringLiteral("talk line"));
    // Compared without a retry: the page must already be there when winHelp returns.
    QCOMPARE(window->pageView()->source().fileName(), QStringLiteral("talkline.html"));
    // The first contents page, read in the background, does not replace it.
    QTRY_VERIFY(window->engine()->contentModel()->rowCount() > 0);
    // Gives any work still waiting after the contents arrive a chance to run, since that is when
    // the first page could wrongly take over.
    QCoreApplication::processEvents();
    QCOMPARE(window->pageView()->source().fileName(), QStringLiteral("talkline.html"));
}

void TestHelp::contextNumberShowsPage_data()
{
    QTest::addColumn<qint32>("context");
    QTest::addColumn<QString>("page");

    QTest::newRow("playing") << 1 << "playing.html";
    QTest::newRow("talk line") << 2 << "talkline.html";
    QTest::newRow("add word") << 5 << "addword.html";
    // A number without a page falls back to the contents page instead of failing.
    QTest::newRow("unknown number: contents") << 999 << "index.html";
}

void TestHelp::contextNumberShowsPage()
{
    QFETCH(qint32, context);
    QFETCH(QString, page);
    HelpWindow* window = openWith(help::Context, context);
    QVERIFY(window);
    QTRY_COMPARE(window->pageView()->source().fileName(), page);
}

void TestHelp::helpOnHelpShowsItsPage()
{
    HelpWindow* window = openWith(help::HelpOnHelp, 0);
    QVERIFY(window);
    QCOMPARE(window->pageView()->source().fileName(), QStringLiteral("usinghelp.html"));
}

void TestHelp::quitClosesWindow()
{
    const QPointer<HelpWindow> window = openWith(help::Contents, 0);
    QVERIFY(window);
    // Quit reports success here, and the window is gone from the engine before its object is
    // deleted.
    QVERIFY(help::winHelp(nullptr, BuiltHelpFile, help::Quit, 0));
    QVERIFY(!help::helpWindowFor(BuiltHelpFile));
    QTRY_VERIFY(window.isNull());
}

void TestHelp::missingHelpFileIsReported()
{
    const QString missing = QDir::temp().absoluteFilePath(QStringLiteral("NOSUCH00.HLP"));
    QVERIFY(!help::winHelp(nullptr, missing, help::Contents, 0));
    // A failed call still leaves a window, which shows the reader the path that was not found.
    // openWith would not do here, as it always uses the built help file.
    HelpWindow* window = help::helpWindowFor(missing);
    QVERIFY(window);
    QVERIFY(window->pageView()->toPlainText().contains(missing));
    // cleanup closes only the window of the built help file, so this one is closed here.
    help::winHelp(nullptr, missing, help::Quit, 0);
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
