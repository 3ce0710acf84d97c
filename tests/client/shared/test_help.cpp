// SPDX-License-Identifier: GPL-3.0-or-later
// The client's help commands: the help-file name that follows the executable's, and the
// routing of ShowHelp's command, help context and owner window to the help engine.
#include "shared/help.h"

#include "help/winhelp.h"
#include "support/loadedlibraries.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <utility>

using namespace zorbix;

namespace {

struct WinHelpRecord
{
    QWidget* owner;
    QString helpFile;
    int command;
    QVariant data;
};

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    // First, before any other test could have asked for help.
    void helpEngineIsLoadedOnlyWhenHelpIsAskedFor();
    void init();
    void cleanup();

    void helpFileDigitsFollowExecutable_data();
    void helpFileDigitsFollowExecutable();
    void secondChangeKeepsName();
    void setHelpFilePathKeepsNameForThisExecutable();

    void showHelpRouting_data();
    void showHelpRouting();
    void showHelpOwnerOfMenuItem();

private:
    QList<WinHelpRecord> m_calls;
    WinHelpCall m_engineCall;
};

// Every call ShowHelp makes is recorded instead of reaching the help engine.
void TestHelp::init()
{
    m_engineCall =
        setWinHelpCall([this](QWidget* owner, const QString& file, int cmd, const QVariant& data) {
            m_calls.append({owner, file, cmd, data});
        });
}

void TestHelp::cleanup()
{
    setWinHelpCall(std::exchange(m_engineCall, {}));
    m_calls.clear();
}

// Qt Help comes with the first help command, not with the program. (The help file is not
// beside this test, so the window that opens only says so.)
void TestHelp::helpEngineIsLoadedOnlyWhenHelpIsAskedFor()
{
    QVERIFY(!isLoaded("libQt6Help.so.6"));
    QVERIFY(!isLoaded("libzorbix_help.so"));
    setWinHelpCall(m_engineCall);
    QMainWindow window;
    ShowHelp(&window, help::Contents);
    QVERIFY(isLoaded("libzorbix_help.so"));
    QVERIFY(isLoaded("libQt6Help.so.6"));
    ShowHelp(&window, help::Quit);
}

void TestHelp::helpFileDigitsFollowExecutable_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("expected");

    const QString initial = QStringLiteral("QLRZB000.HLP");
    QTest::newRow("shipped executable") << "C:\\ZORBIX\\QLRZB000.EXE" << initial << initial;
    QTest::newRow("numbered copy") << "C:\\ZORBIX\\QLRZB012.EXE" << initial << "QLRZB012.HLP";
    QTest::newRow("lower-case extension") << "C:\\ZORBIX\\QLRZB012.exe" << initial << initial;
    QTest::newRow("no extension") << "/usr/bin/zorbix" << initial << initial;
    QTest::newRow("two characters before .EXE") << "AB.EXE" << initial << initial;
    QTest::newRow("exactly three before .EXE") << "003.EXE" << initial << "QLRZB003.HLP";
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

void TestHelp::showHelpRouting_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<qint32>("itemContext");
    QTest::addColumn<qint32>("windowContext");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("context: item's number") << 1 << 42 << 7 << QVariant(qint32(42));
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

    QWidget window;
    window.setProperty(HelpContextProperty, windowContext);
    auto* button = new QPushButton(&window);
    button->setProperty(HelpContextProperty, itemContext);

    ShowHelp(button, command);

    QCOMPARE(m_calls.size(), 1);
    const WinHelpRecord& call = m_calls.first();
    QCOMPARE(call.owner, &window);
    QCOMPARE(call.helpFile, helpFileName());
    QCOMPARE(call.command, command);
    QCOMPARE(call.data.metaType(), expected.metaType());
    QCOMPARE(call.data, expected);
}

// A menu item belongs to the window of its menu bar, whatever the menu that shows it.
void TestHelp::showHelpOwnerOfMenuItem()
{
    QMainWindow window;
    window.setProperty(HelpContextProperty, 11);
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* inMenu = menu->addAction(QStringLiteral("Contents"));
    auto* ofWindow = new QAction(QStringLiteral("Search"), &window);
    menu->addAction(ofWindow);

    ShowHelp(inMenu, 1);
    ShowHelp(ofWindow, 3);

    QCOMPARE(m_calls.size(), 2);
    QCOMPARE(m_calls.at(0).owner, &window);
    QCOMPARE(m_calls.at(0).data, QVariant(qint32(11)));
    QCOMPARE(m_calls.at(1).owner, &window);
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
