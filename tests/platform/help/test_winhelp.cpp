// SPDX-License-Identifier: GPL-3.0-or-later
// The help engine: the help file beside the executable, and what each command shows.
#include "help/helpwindow.h"
#include "help/winhelp.h"

#include <QApplication>
#include <QDir>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

using help::HelpWindow;

namespace {

const QString BuiltHelpFile = QStringLiteral(ZORBIX_HELP_FILE);

} // namespace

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

private:
    HelpWindow* openWith(int command, const QVariant& data);
};

void TestWinHelp::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFile::exists(BuiltHelpFile), qPrintable(BuiltHelpFile));
}

void TestWinHelp::cleanup()
{
    const QPointer<HelpWindow> window = help::helpWindowFor(BuiltHelpFile);
    help::winHelp(nullptr, BuiltHelpFile, help::Quit, 0);
    QVERIFY(!help::helpWindowFor(BuiltHelpFile));
    QTRY_VERIFY(window.isNull());
}

HelpWindow* TestWinHelp::openWith(int command, const QVariant& data)
{
    if (!help::winHelp(nullptr, BuiltHelpFile, command, data))
        return nullptr;
    return help::helpWindowFor(BuiltHelpFile);
}

void TestWinHelp::bareNameLiesBesideExecutable()
{
    const QDir folder(QCoreApplication::applicationDirPath());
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
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->indexSearch());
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
}

void TestWinHelp::partialKeySearchFindsPage()
{
    QFETCH(QString, typed);
    QFETCH(QString, keyword);
    QFETCH(QString, page);

    HelpWindow* window = openWith(help::PartialKey, QString());
    QVERIFY(window);
    QHelpIndexModel* index = window->engine()->indexModel();
    QTRY_VERIFY(index->rowCount() > 10);
    QTest::keyClicks(window->indexSearch(), typed);
    QVERIFY(index->stringList().contains(keyword));
    for (const QString& shown : index->stringList())
        QVERIFY2(shown.contains(typed, Qt::CaseInsensitive), qPrintable(shown));

    // Enter shows the page of the keyword the search chose.
    const QString chosen = window->engine()->indexWidget()->currentIndex().data().toString();
    QVERIFY2(chosen.contains(typed, Qt::CaseInsensitive), qPrintable(chosen));
    QTest::keyClick(window->indexSearch(), Qt::Key_Return);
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
    QCOMPARE(window->pageView()->source().fileName(), QStringLiteral("talkline.html"));
    // The first contents page, read in the background, does not replace it.
    QTRY_VERIFY(window->engine()->contentModel()->rowCount() > 0);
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
    const QPointer<HelpWindow> window = openWith(help::Contents, 0);
    QVERIFY(window);
    QVERIFY(help::winHelp(nullptr, BuiltHelpFile, help::Quit, 0));
    QVERIFY(!help::helpWindowFor(BuiltHelpFile));
    QTRY_VERIFY(window.isNull());
}

void TestWinHelp::missingHelpFileIsReported()
{
    const QString missing = QDir::temp().absoluteFilePath(QStringLiteral("NOSUCH00.HLP"));
    QVERIFY(!help::winHelp(nullptr, missing, help::Contents, 0));
    HelpWindow* window = help::helpWindowFor(missing);
    QVERIFY(window);
    QVERIFY(window->pageView()->toPlainText().contains(missing));
    help::winHelp(nullptr, missing, help::Quit, 0);
}

QTEST_MAIN(TestWinHelp)
#include "test_winhelp.moc"
