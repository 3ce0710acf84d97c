// SPDX-License-Identifier: GPL-3.0-or-later
// The client as assistive technology and the keyboard meet it: every control of every
// window has a name, the text fields are labelled by their panels and offer their caption
// as text, and the whole game is played from the keyboard alone. (That a new puzzle reaches
// a screen reader needs a running accessibility bus: scripts/a11y-check shows it.)
#include "help/helpwindow.h"
#include "help/winhelp.h"
#include "host/mainhandlers.h"
#include "msgbox/messagebox.h"
#include "shared/help.h"
#include "support/fakebackend.h"
#include "widgets/panel3d.h"
#include "windows/zormain.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHelpEngine>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

using zorbix::MainHandlers;
using zorbix::ZorMain;

namespace {

// The controls of a window that must be named: those it defines (a name of ours), shown,
// leaving out plain containers. The chat log is named by the chat log itself.
QList<QWidget*> namedControls(QWidget* window)
{
    // The window itself comes first in the list, so it needs a name like its controls.
    QList<QWidget*> controls{window};
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Names beginning with qt_ belong to Qt's internal widgets. isVisibleTo asks whether a
        // control would show along with its window. Comparing the meta-object leaves out plain
        // QWidget containers but keeps every class derived from it.
        if (name.isEmpty() || name.startsWith(u"qt_") || name == u"ChatBox" ||
            !control->isVisibleTo(window) ||
            control->metaObject() == &QWidget::staticMetaObject)
            continue;
        controls << control;
    }
    return controls;
}

QStringList unnamed(const QList<QWidget*>& controls)
{
    // Collects object names instead of a count, so that a failed comparison tells which controls
    // lack a name.
    QStringList missing;
    for (QWidget* control : controls) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // A control with no accessible interface at all counts as unnamed, and so does a name made
        // of blanks.
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            missing << control->objectName();
    }
    return missing;
}

QWidget* shownWindow(const QString& objectName)
{
    // Hidden windows are passed over, so a window that was closed but still exists gives null, the
    // same as one that never opened.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == objectName && window->isVisible())
            return window;
    return nullptr;
}

struct Key
{
    Qt::Key key;
    // The default lets a plain key be written as {Qt::Key_U}.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Each key goes where a player's key goes: to an open menu, else to the focused control.
void press(const QList<Key>& keys)
{
    for (const Key& key : keys) {
        // Looked up again for each key, because the key before may have opened a menu: after Alt+F
        // the U has to go to the menu and no longer to the window.
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                 : QApplication::activeWindow();
        QTest::keyClick(target, key.key, key.modifiers);
    }
}

} // namespace

// Lets a list of keys be stored in a QVariant, which a column of test data needs.
Q_DECLARE_METATYPE(QList<Key>)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void helpWindowControlsAreNamed();
    void messageBoxIsNamed();
    void textFieldsAreLabelledByTheirPanels_data();
    void textFieldsAreLabelledByTheirPanels();
    void rowsAreListedInTheOrderTheyShow();
    void wholeGameFromTheKeyboard_data();
    void wholeGameFromTheKeyboard();

private:
    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        // Finds actions as well as widgets, since findChild takes any QObject class; the type
        // defaults to QWidget.
        return m_window->findChild<Control*>(name);
    }
    void loadWindow();

    QTemporaryDir m_home;
    // Not owned: the backend passes to setBackend, and this pointer serves to set values and read
    // calls.
    hostcli::FakeBackend* m_fake = nullptr;
    std::unique_ptr<ZorMain> m_window;
    // Built on the window and declared after it, so it is also destroyed before it.
    std::unique_ptr<MainHandlers> m_handlers;
    QString m_startDir;
    QStringList m_helpCalls;
};

void TestAccessibility::initTestCase()
{
    // The client's help calls are recorded instead of opening help. The command is written in
    // hexadecimal, so 0x105 is noted as "105", the form used in the expected outcomes.
    zorbix::setWinHelpCall([this](QWidget*, const QString&, int command, const QVariant&) {
        m_helpCalls << QString::number(command, 16);
    });
}

void TestAccessibility::init()
{
    m_startDir = QDir::currentPath();
    auto fake = std::make_unique<hostcli::FakeBackend>();
    fake->home = QFile::encodeName(m_home.path());
    fake->values.insert("sau:sysop", "1");
    // Two users and two scores, in place before the window is built, so that the lists have
    // something to show.
    fake->values.insert("sa:usrsca", "alice\tbob");
    fake->values.insert("sa:hihsco", "alice\t12\tbob\t7");
    // Taken before the move below, which leaves the unique_ptr empty.
    m_fake = fake.get();
    hostcli::setBackend(std::move(fake));
    m_window = std::make_unique<ZorMain>();
    m_handlers = std::make_unique<MainHandlers>(*m_window);
    m_helpCalls.clear();
}

void TestAccessibility::cleanup()
{
    // Closes help that a test has opened; its window does not belong to the main window and would
    // keep the wait at the end from succeeding.
    help::winHelp(nullptr, QStringLiteral(ZORBIX_HELP_FILE), help::Quit, 0);
    // The handlers refer to the window, so they go first.
    m_handlers.reset();
    m_window.reset();
    // Puts back the working directory noted in init, so that one test's change does not reach the
    // next.
    QDir::setCurrent(m_startDir);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestAccessibility::loadWindow()
{
    QVERIFY(m_handlers->load());
    // Loading can leave the about box open in front of the main window. Deleting it at once saves
    // waiting for its timer, and deleting null does nothing.
    delete shownWindow(QStringLiteral("About"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Drops the calls made while loading, so that a test counts just those it causes itself.
    m_fake->calls.clear();
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    // An empty item means that the window is open already and nothing is triggered.
    QTest::newRow("main window") << "" << "ZORMAIN";
    QTest::newRow("users") << "MnuUlist" << "Users";
    QTest::newRow("high scores") << "MnuHighScore" << "High";
    QTest::newRow("add word") << "MnuAdd" << "Addword";
    QTest::newRow("about box") << "MnuAbout" << "About";
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    loadWindow();
    // The action is triggered directly, without opening its menu; the way through the menus is
    // tested with the keyboard below.
    if (!item.isEmpty())
        control<QAction>(item)->trigger();
    QWidget* shown = shownWindow(window);
    QVERIFY(shown);
    const QList<QWidget*> controls = namedControls(shown);
    // The window counts as one, so at least two controls must have been found. Without this a
    // search that finds nothing would pass.
    QVERIFY(controls.size() > 2);
    QCOMPARE(unnamed(controls), QStringList());
}

void TestAccessibility::helpWindowControlsAreNamed()
{
    QVERIFY(help::winHelp(nullptr, QStringLiteral(ZORBIX_HELP_FILE), help::Contents, 0));
    help::HelpWindow* window = help::helpWindowFor(QStringLiteral(ZORBIX_HELP_FILE));
    QVERIFY(window);
    const QList<QWidget*> controls{window->pageView(), window->indexSearch(),
                                   window->engine()->contentWidget(),
                                   window->engine()->indexWidget()};
    QCOMPARE(unnamed(controls), QStringList());
}

void TestAccessibility::messageBoxIsNamed()
{
    zorbix::BuiltMessageBox built = zorbix::buildMessageBox(
        QStringLiteral("Sorry, but the word MUST be between 4 and 15 characters long."), 0x43,
        QStringLiteral("Zorbix Add Word Error"));
    // Shown without a modal loop, so the test goes on and can examine it.
    built.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.box.get()));
    QCOMPARE(unnamed(namedControls(built.box.get())), QStringList());
    // Being named is not enough for the icon: its name must tell the kind of message.
    QCOMPARE(QAccessible::queryAccessibleInterface(built.box->msgicons(4))->text(QAccessible::Name),
             QStringLiteral("Information"));
}

void TestAccessibility::textFieldsAreLabelledByTheirPanels_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::newRow("puzzle") << "CurQLab" << "CurQPan" << "Current Zorbix";
    QTest::newRow("answer") << "CurALab" << "CurAPan" << "Current Answer";
}

void TestAccessibility::textFieldsAreLabelledByTheirPanels()
{
    QFETCH(QString, field);
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(control(field));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(control(panel));
    QCOMPARE(frame->role(), QAccessible::Grouping);
    QCOMPARE(frame->text(QAccessible::Name), caption);
    QCOMPARE(text->role(), QAccessible::StaticText);
    // Asks for label relations alone; each entry pairs an interface with its relation. There must
    // be exactly one, and it must lead back to the panel around the field.
    const auto labels = text->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), control(panel));
    QVERIFY(text->textInterface());
    // The field is looked up as a plain QWidget, so the cast is needed to reach its caption.
    const QString shown = static_cast<zorbix::Panel3D*>(control(field))->caption();
    // Reads from the first character to the last, so a caption offered in part would fail.
    QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()), shown);
    QVERIFY(!text->text(QAccessible::Description).isEmpty());
}

// The window definition makes the answer row first; a screen reader meets the rows as the
// player sees them, from the top.
void TestAccessibility::rowsAreListedInTheOrderTheyShow()
{
    loadWindow();
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(m_window->centralWidget());
    QStringList rows;
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface* row = area->child(i);
        rows << row->text(QAccessible::Name);
        QCOMPARE(area->indexOfChild(row), i);
        QCOMPARE(row->parent()->object(), m_window->centralWidget());
    }
    QCOMPARE(rows, (QStringList{"Current Zorbix", "Current Answer", "Talk"}));
}

void TestAccessibility::wholeGameFromTheKeyboard_data()
{
    QTest::addColumn<QList<Key>>("keys");
    // The outcome chooses the check: "window " and "help " are followed by a name or a command,
    // the other forms stand for one fixed check each.
    QTest::addColumn<QString>("outcome");
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    QTest::newRow("Alt+F U: users, Esc closes")
        << QList<Key>{{Qt::Key_F, alt}, {Qt::Key_U}} << "window Users";
    QTest::newRow("Alt+F I: high scores, Esc closes")
        << QList<Key>{{Qt::Key_F, alt}, {Qt::Key_I}} << "window High";
    QTest::newRow("Alt+F Q: puzzle font")
        << QList<Key>{{Qt::Key_F, alt}, {Qt::Key_Q}} << "font dialog";
    QTest::newRow("Alt+F A: answer font")
        << QList<Key>{{Qt::Key_F, alt}, {Qt::Key_A}} << "font dialog";
    QTest::newRow("Alt+S A: add word, Esc closes")
        << QList<Key>{{Qt::Key_S, alt}, {Qt::Key_A}} << "window Addword";
    QTest::newRow("Alt+H Enter: contents")
        << QList<Key>{{Qt::Key_H, alt}, {Qt::Key_Return}} << "help 3";
    // Opening the menu with Alt+H puts the first item in reach of Enter, and Down moves on to the
    // second.
    QTest::newRow("Alt+H Down Enter: search")
        << QList<Key>{{Qt::Key_H, alt}, {Qt::Key_Down}, {Qt::Key_Return}} << "help 105";
    // Up from the first item wraps round to the last, the about box.
    QTest::newRow("Alt+H Up Enter: about")
        << QList<Key>{{Qt::Key_H, alt}, {Qt::Key_Up}, {Qt::Key_Return}} << "window About";
    QTest::newRow("Alt+F X: exit") << QList<Key>{{Qt::Key_F, alt}, {Qt::Key_X}} << "ended";
    QTest::newRow("a guess and Enter")
        << QList<Key>{{Qt::Key_A}, {Qt::Key_B}, {Qt::Key_Return}} << "sent ab";
}

void TestAccessibility::wholeGameFromTheKeyboard()
{
    QFETCH(QList<Key>, keys);
    QFETCH(QString, outcome);
    loadWindow();
    // Connected before the keys are pressed, or a signal sent during the key press would be
    // missed.
    QSignalSpy ended(m_handlers.get(), &MainHandlers::ended);

    press(keys);
    if (outcome.startsWith(u"window ")) {
        // Cuts off "window ", which is 7 characters long.
        const QString name = outcome.mid(7);
        QTRY_VERIFY(QApplication::activeWindow() &&
                    QApplication::activeWindow()->objectName() == name);
        // Esc is tried on the other windows alone; the about box closes by a click or its timer.
        if (name != u"About") {
            press({{Qt::Key_Escape}});
            QTRY_VERIFY(!shownWindow(name));
        }
    } else if (outcome == u"font dialog") {
        // The fake records the request for a font dialog, so no real dialog opens. Exactly one
        // request may be made.
        QCOMPARE(m_fake->calls.filter(QStringLiteral("dlgfont(")).size(), 1);
    } else if (outcome.startsWith(u"help ")) {
        QCOMPARE(m_helpCalls, QStringList{outcome.mid(5)});
    } else if (outcome == u"ended") {
        // The signal may come after the key press has returned, so it is waited for.
        QTRY_COMPARE(ended.size(), 1);
    } else {
        // A and B pressed without Shift arrive as "ab", and Enter must send them in one single
        // call.
        QCOMPARE(m_fake->calls.filter(QStringLiteral("sau:tlkout")),
                 QStringList{"Swrtdpk(\"sau:tlkout\", -1, \"ab\", -1, room 100)"});
    }
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
