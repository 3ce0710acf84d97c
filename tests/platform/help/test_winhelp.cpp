// SPDX-License-Identifier: GPL-3.0-or-later
// The help engine: the help file beside the executable, and what each command shows.
#include "help/helpwindow.h"
#include "help/winhelp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

using help::HelpWindow;

namespace {

// The help file made by the build. Its path is also the key under which helpWindowFor finds the
// window.
const QString BuiltHelpFile = QStringLiteral(ZORBIX_HELP_FILE);

// Stands in for the desktop's programs: every address handed to the desktop lands here.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they came, repeats included.
    QList<QUrl> opened;
public slots:
    // Has to be a slot, because QDesktopServices calls the handler by its name, "open".
    void open(const QUrl& url) { opened << url; }
};

// The first link of the page view, followed from the keyboard: Tab, then Enter.
void followFirstLink(QTextBrowser* view)
{
    // Tab moves to the first link only when the view has the focus, and Return then follows it.
    // Callers make sure the window is active beforehand.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_Return);
}

} // namespace

// Each test opens a real help window with one command and checks the tab, the page or the place it
// ends up with. The window belongs to the engine, which finds it by help file, and cleanup closes
// it so that the next test starts without one. Contents and index are read in the background, so
// checks that depend on them retry.
class TestWinHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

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
    void linkToAnotherPageOpensInTheHelpWindow();
    void linkToTheWebGoesToTheDesktop();
    void singleClickOnATopicOpensIt();
    void opensCentredOnTheGame();
    void aboutEntryPromisesOnlyWhatTheBoxShows();

private:
    HelpWindow* openWith(int command, const QVariant& data);
};

void TestWinHelp::initTestCase()
{
    // Keeps the files Qt stores in its standard locations apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Fails early with the path, so that a missing build step does not show up as a failure in
    // every test.
    QVERIFY2(QFile::exists(BuiltHelpFile), qPrintable(BuiltHelpFile));
}

void TestWinHelp::cleanup()
{
    // Taken before Quit, since the engine no longer gives out the window afterwards. The pointer
    // clears itself once the window is really deleted.
    const QPointer<HelpWindow> window = help::helpWindowFor(BuiltHelpFile);
    help::winHelp(nullptr, BuiltHelpFile, help::Quit, 0);
    QVERIFY(!help::helpWindowFor(BuiltHelpFile));
    QTRY_VERIFY(window.isNull());
}

// Null stands for a command the engine could not carry out. Each caller checks for it before
// looking into the window.
HelpWindow* TestWinHelp::openWith(int command, const QVariant& data)
{
    if (!help::winHelp(nullptr, BuiltHelpFile, command, data))
        return nullptr;
    return help::helpWindowFor(BuiltHelpFile);
}

void TestWinHelp::bareNameLiesBesideExecutable()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    // A name without a folder is resolved against the executable's folder, not the current one.
    QCOMPARE(help::helpFilePath(QStringLiteral("QLRZB000.HLP")),
             folder.absoluteFilePath(QStringLiteral("QLRZB000.HLP")));
    QCOMPARE(help::helpFilePath(BuiltHelpFile), BuiltHelpFile);
}

void TestWinHelp::contentsShowsFirstPage()
{
    HelpWindow* window = openWith(help::Contents, 0);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->tabs()->currentIndex(), 0);
    // Retried because the page follows the contents, which arrive after the window is already
    // visible.
    QTRY_COMPARE(window->pageView()->source().fileName(), QStringLiteral("index.html"));
    QVERIFY(window->pageView()->toPlainText().contains(QStringLiteral("Topics")));
    QVERIFY(window->engine()->contentModel()->rowCount() > 0);
}

void TestWinHelp::partialKeyOpensIndexWithKey()
{
    HelpWindow* window = openWith(help::PartialKey, QString());
    QVERIFY(window);
    QCOMPARE(window->tabs()->currentIndex(), 1);
    QVERIFY(window->indexSearch()->text().isEmpty());
    // Without an active window there is no focus widget to compare with.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->indexSearch());
    // The keyword list fills after the window has opened, hence the retry.
    QTRY_VERIFY(window->engine()->indexModel()->rowCount() > 10);
}

void TestWinHelp::partialKeySearchFindsPage_data()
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
    QTest::newRow("the language's setting") << "embedded"
                                            << "embedded.ini"
                                            << "languages.html";
}

void TestWinHelp::partialKeySearchFindsPage()
{
    QFETCH(QString, typed);
    QFETCH(QString, keyword);
    QFETCH(QString, page);

    HelpWindow* window = openWith(help::PartialKey, QString());
    QVERIFY(window);
    QHelpIndexModel* index = window->engine()->indexModel();
    // The list has to be filled before typing starts, or the filter would work on nothing.
    QTRY_VERIFY(index->rowCount() > 10);
    QTest::keyClicks(window->indexSearch(), typed);
    QVERIFY(index->stringList().contains(keyword));
    for (const QString& shown : index->stringList())
        QVERIFY2(shown.contains(typed, Qt::CaseInsensitive), qPrintable(shown));

    // Enter shows the page of the keyword the search chose.
    const QString chosen = window->engine()->indexWidget()->currentIndex().data().toString();
    QVERIFY2(chosen.contains(typed, Qt::CaseInsensitive), qPrintable(chosen));
    QTest::keyClick(window->indexSearch(), Qt::Key_Return);
    // Several keywords can contain the typed text, so the page is checked against the keyword that
    // was really chosen, and the row's page against its own keyword.
    const QList<QHelpLink> documents = window->engine()->documentsForKeyword(chosen);
    QVERIFY(!documents.isEmpty());
    QTRY_COMPARE(window->pageView()->source(), documents.first().url);
    QCOMPARE(window->engine()->documentsForKeyword(keyword).first().url.fileName(), page);
}

void TestWinHelp::keywordShowsItsPage()
{
    HelpWindow* window = openWith(help::Key, QStringLiteral("talk line"));
    QVERIFY(window);
    QCOMPARE(window->tabs()->currentIndex(), 1);
    QCOMPARE(window->indexSearch()->text(), QStringLiteral("talk line"));
    // No retry here: a keyword's page is expected as soon as the call returns.
    QCOMPARE(window->pageView()->source().fileName(), QStringLiteral("talkline.html"));
    // The first contents page, read in the background, does not replace it.
    QTRY_VERIFY(window->engine()->contentModel()->rowCount() > 0);
    // Runs what is still waiting once the contents are in, which is the moment the first page
    // could replace this one.
    QCoreApplication::processEvents();
    QCOMPARE(window->pageView()->source().fileName(), QStringLiteral("talkline.html"));
}

void TestWinHelp::contextNumberShowsPage_data()
{
    QTest::addColumn<qint32>("context");
    QTest::addColumn<QString>("page");

    QTest::newRow("playing") << 1 << "playing.html";
    QTest::newRow("talk line") << 2 << "talkline.html";
    QTest::newRow("add word") << 5 << "addword.html";
    // 999 has no page of its own, so the contents page is expected.
    QTest::newRow("unknown number: contents") << 999 << "index.html";
}

void TestWinHelp::contextNumberShowsPage()
{
    QFETCH(qint32, context);
    QFETCH(QString, page);
    HelpWindow* window = openWith(help::Context, context);
    QVERIFY(window);
    QTRY_COMPARE(window->pageView()->source().fileName(), page);
}

void TestWinHelp::helpOnHelpShowsItsPage()
{
    HelpWindow* window = openWith(help::HelpOnHelp, 0);
    QVERIFY(window);
    QCOMPARE(window->pageView()->source().fileName(), QStringLiteral("usinghelp.html"));
}

void TestWinHelp::quitClosesWindow()
{
    // A plain pointer could not show the deletion that the last line waits for.
    const QPointer<HelpWindow> window = openWith(help::Contents, 0);
    QVERIFY(window);
    QVERIFY(help::winHelp(nullptr, BuiltHelpFile, help::Quit, 0));
    QVERIFY(!help::helpWindowFor(BuiltHelpFile));
    QTRY_VERIFY(window.isNull());
}

void TestWinHelp::missingHelpFileIsReported()
{
    const QString missing = QDir::temp().absoluteFilePath(QStringLiteral("NOSUCH00.HLP"));
    // The call reports failure, yet a window is opened all the same to tell the reader which file
    // is missing.
    QVERIFY(!help::winHelp(nullptr, missing, help::Contents, 0));
    HelpWindow* window = help::helpWindowFor(missing);
    QVERIFY(window);
    QVERIFY(window->pageView()->toPlainText().contains(missing));
    // This window is filed under another name than the one cleanup closes, so the test closes it
    // itself.
    help::winHelp(nullptr, missing, help::Quit, 0);
}

void TestWinHelp::linkToAnotherPageOpensInTheHelpWindow()
{
    DesktopRecorder desktop;
    // Catches help addresses that the window would pass to the desktop, so that the empty list at
    // the end proves the link stayed inside.
    QDesktopServices::setUrlHandler(QStringLiteral("qthelp"), &desktop, "open");
    HelpWindow* window = openWith(help::Contents, 0);
    QVERIFY(window);
    // The first page must be loaded, as its first link is the one followed.
    QTRY_COMPARE(window->pageView()->source().fileName(), QStringLiteral("index.html"));
    QVERIFY(QTest::qWaitForWindowActive(window));

    followFirstLink(window->pageView());
    // Removed ahead of the checks, since a failing check returns from the test at once and the
    // recorder goes with it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("qthelp"));
    QCOMPARE(window->pageView()->source().fileName(), QStringLiteral("playing.html"));
    // The scheme shows that the new page still comes from the help file.
    QCOMPARE(window->pageView()->source().scheme(), QStringLiteral("qthelp"));
    QVERIFY(window->pageView()->toPlainText().contains(QStringLiteral("Playing a round")));
    QVERIFY(desktop.opened.isEmpty());
}

void TestWinHelp::linkToTheWebGoesToTheDesktop()
{
    DesktopRecorder desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "open");
    HelpWindow* window = openWith(help::Contents, 0);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Replaces the page with one that holds a single link, so that Tab can land nowhere else.
    window->pageView()->setHtml(QStringLiteral("<a href=\"https://example.org/rules\">rules</a>"));

    followFirstLink(window->pageView());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Compares the whole list, so the address must arrive exactly once.
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/rules"))});
    // The view must keep its page when the link goes elsewhere.
    QVERIFY(window->pageView()->toPlainText().contains(QStringLiteral("rules")));
}

// The contents page tells the reader to click a topic to read it.
void TestWinHelp::singleClickOnATopicOpensIt()
{
    HelpWindow* window = openWith(help::Contents, 0);
    QVERIFY(window);
    // The click needs a window that is on the screen, with its items laid out.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QHelpContentWidget* contents = window->engine()->contentWidget();
    QTRY_VERIFY(window->engine()->contentModel()->rowCount() > 0);
    QAbstractItemModel* model = contents->model();
    // Searches all levels below the first item and stops at one hit. value(0) gives an invalid
    // index when nothing matches, which the next check catches.
    const QModelIndex topic = model->match(model->index(0, 0), Qt::DisplayRole,
                                           QStringLiteral("High scores"), 1,
                                           Qt::MatchExactly | Qt::MatchRecursive)
                                  .value(0);
    QVERIFY(topic.isValid());
    // visualRect is measured in the visible area, so the topic has to be scrolled into view before
    // its place is asked for.
    contents->scrollTo(topic);
    // Item views receive their mouse events on the viewport, not on the widget itself.
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(topic).center());
    QCOMPARE(window->pageView()->source().fileName(), QStringLiteral("highscores.html"));
}

void TestWinHelp::opensCentredOnTheGame()
{
    QWidget game;
    game.resize(470, 240);
    // Puts the game in mid-screen: for 470 by 240 the centre offset is 234, 119. Near an edge,
    // centring on the game and staying on the screen could conflict.
    game.move(QGuiApplication::primaryScreen()->availableGeometry().center() - game.rect().center());
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    QVERIFY(help::winHelp(&game, BuiltHelpFile, help::Contents, 0));
    HelpWindow* window = help::helpWindowFor(BuiltHelpFile);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Compares the centres including the window frames.
    const QPoint offset = window->frameGeometry().center() - game.frameGeometry().center();
    // What the frame adds to the window's size. It serves as the tolerance, with one pixel more
    // for rounding: a frame adding 8 by 30 allows 9 across and 31 down.
    const QSize frame = window->frameGeometry().size() - window->size();
    QVERIFY2(qAbs(offset.x()) <= frame.width() + 1 && qAbs(offset.y()) <= frame.height() + 1,
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
    // Besides being centred, the window must lie wholly in the usable part of its screen.
    QVERIFY(window->screen()->availableGeometry().contains(window->geometry()));
}

// The about box shows the maker's line and the name with the icon, and no version.
void TestWinHelp::aboutEntryPromisesOnlyWhatTheBoxShows()
{
    HelpWindow* window = openWith(help::Contents, 0);
    QVERIFY(window);
    const QList<QHelpLink> pages = window->engine()->documentsForKeyword(QStringLiteral("About"));
    QVERIFY(!pages.isEmpty());
    // Reads the page's HTML source from the help file instead of the displayed text, because the
    // tags mark where the entry begins and ends.
    const QString page = QString::fromUtf8(window->engine()->fileData(pages.first().url));
    const qsizetype entry = page.indexOf(QStringLiteral("<dt>About</dt>"));
    QVERIFY(entry >= 0);
    // Cuts out the text from the entry's start to its closing tag: a start at 200 and an end at
    // 260 give 60 characters. Words elsewhere on the page therefore do not count.
    const QString about = page.mid(entry, page.indexOf(QStringLiteral("</dd>"), entry) - entry);
    QVERIFY2(about.contains(QStringLiteral("maker")), qPrintable(about));
    QVERIFY2(!about.contains(QStringLiteral("version"), Qt::CaseInsensitive), qPrintable(about));
}

// The moc output included next is needed because both DesktopRecorder and the test class declare
// Q_OBJECT in a source file.
QTEST_MAIN(TestWinHelp)
#include "test_winhelp.moc"
