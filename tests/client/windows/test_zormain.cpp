// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zormain.h"

#include "hostcli/callback.h"
#include "shared/chatlog.h"
#include "shared/twips.h"
#include "support/evencolumns.h"
#include "widgets/panel3d.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

using zorbix::Panel3D;
using zorbix::WidgetGeometry;
using zorbix::ZorMain;

namespace {

// Records the order in which the watched widgets receive their paint events.
class PaintRecorder : public QObject
{
public:
    // Object names in order of arrival, repeats included; a test clears the list to start a new
    // observation.
    QStringList painted;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(watched->objectName());
        // The event is passed on, so watching a widget does not stop it from painting.
        return false;
    }
};

// Whether the font has a glyph for every character of the text that shows (its own, or one
// Qt takes from another face for it): none is drawn as a box.
bool drawsEvery(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [&](uint c) { return QChar::isSpace(char32_t(c)) || metrics.inFontUcs4(c); });
}

// Types the text one key a character, as a keyboard of its script does.
void typeInto(QWidget* box, const QString& text)
{
    for (const uint c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1),
                            Qt::NoModifier);
}

// A face with no letters at all, as a player may pick for the puzzle.
const QString SymbolFace = QStringLiteral("Standard Symbols PS");

// True when the newest line is wholly inside the visible part of the list; a line cut off at an
// edge does not count. The list must hold at least one line, since the row is taken as count() -
// 1.
bool lastLineInView(QListWidget* chat)
{
    const QRect line = chat->visualItemRect(chat->item(chat->count() - 1));
    return chat->viewport()->rect().contains(line);
}

} // namespace

class TestZorMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void designGeometry_data();
    void designGeometry();
    void innerAreaAndTalkAreaBottom();
    void captions_data();
    void captions();
    void textFieldsArePurpleOnWhite();
    void captionsFitTheirRoom_data();
    void captionsFitTheirRoom();
    void fonts_data();
    void fonts();
    void windowFontSetLaterTakesItsStandIn();
    void talkLineHoldsHundredCharacters_data();
    void talkLineHoldsHundredCharacters();
    void cyrillicRoundShowsEveryLetter();
    void puzzleInAFaceWithoutLettersIsDrawnInAStandIn();
    void menuItems_data();
    void menuItems();
    void menuBar();
    void tabKeepsFocusInTalkLine_data();
    void tabKeepsFocusInTalkLine();
    void onlyTalkLineAndChatTakeFocus();
    void addedLineInViewAndUnselected();
    void clickedLineUnselected();
    void linesAddedWhileHiddenInViewWhenShown();
    void paintRepaintsControlsInOrder();
    void windowDefinition();
    void closingIsSignalled();
    void enterInTalkLineIsSignalledAndSwallowed_data();
    void enterInTalkLineIsSignalledAndSwallowed();
    void menuItemsGiveTheirCommands_data();
    void menuItemsGiveTheirCommands();
    void resizeBeforeCaptureChangesNothing();
    void resizeKeepsTalkAreaAtBottom();
    void windowIsNeverTooSmallForItsControls_data();
    void windowIsNeverTooSmallForItsControls();
    void largerRowFontKeepsTheWindowAtLeastAsLarge();
    void metricsSixAndNineKeptWhole();
    void pageKeysInTheTalkLineScrollTheChat();

private:
    void showWindow();
    // A control of the window, found by its name.
    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        // The search covers nested children and works for menus and actions as well as widgets. It
        // gives null when the name is unknown or the object is not of type Control.
        return m_window->findChild<Control*>(name);
    }

    std::unique_ptr<ZorMain> m_window;
};

void TestZorMain::init()
{
    m_window = std::make_unique<ZorMain>();
}

void TestZorMain::cleanup()
{
    m_window.reset();
    // Runs the event loop until no top-level widget is left, so that the next test does not start
    // beside a leftover window.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestZorMain::showWindow()
{
    m_window->show();
    // Focus and key tests need the window to be active, which the window system may grant only
    // some time after show().
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestZorMain::designGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    // Positions are relative to the named container. At 15 twips per pixel the numbers are whole
    // pixels: 6765 is 451 and 675 is 45, so they can be compared without a tolerance.
    QTest::newRow("CurAPan") << "CurAPan" << "centralwidget" << QRect(150, 900, 6765, 675);
    QTest::newRow("CurALab") << "CurALab" << "CurAPan" << QRect(1950, 120, 4695, 435);
    QTest::newRow("TalkPan") << "TalkPan" << "centralwidget" << QRect(150, 1680, 6765, 1515);
    // The list ends at 120 + 1005 = 1125, below the talk line's top at 1080, so the two overlap by
    // 45 twips, or 3 pixels. The paint order test has to allow for that.
    QTest::newRow("ChatBox") << "ChatBox" << "TalkPan" << QRect(120, 120, 6525, 1005);
    QTest::newRow("TalkText") << "TalkText" << "TalkPan" << QRect(120, 1080, 6525, 285);
    QTest::newRow("CurQPan") << "CurQPan" << "centralwidget" << QRect(150, 120, 6795, 675);
    QTest::newRow("CurQLab") << "CurQLab" << "CurQPan" << QRect(1965, 120, 4725, 435);
}

void TestZorMain::designGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    showWindow();
    QWidget* widget = control(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), container);
    const WidgetGeometry geometry(widget);
    QCOMPARE(geometry.left(), double(twips.x()));
    QCOMPARE(geometry.top(), double(twips.y()));
    QCOMPARE(geometry.width(), double(twips.width()));
    QCOMPARE(geometry.height(), double(twips.height()));
}

void TestZorMain::innerAreaAndTalkAreaBottom()
{
    showWindow();
    // QRect::bottom() is the last row inside the rectangle, so the first row below the menu bar is
    // one further.
    QCOMPARE(m_window->centralWidget()->geometry().top(), m_window->menuBar()->geometry().bottom() + 1);
    const WidgetGeometry talkArea(control<Panel3D>("TalkPan"));
    QCOMPARE(talkArea.windowClientWidth(), 7035.0);
    QCOMPARE(talkArea.windowClientHeight(), 3285.0);
    // With the design numbers this is 3285 - (1680 + 1515) = 90, the margin that resizing has to
    // keep.
    QCOMPARE(talkArea.windowClientHeight() - (talkArea.top() + talkArea.height()), 90.0);
}

void TestZorMain::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("CurQPan") << "CurQPan" << "Current Zorbix";
    QTest::newRow("CurQLab") << "CurQLab" << "Waiting For Zorbix...";
    QTest::newRow("CurAPan") << "CurAPan" << "Current Answer";
    QTest::newRow("CurALab") << "CurALab" << "Waiting For Answer...";
    QTest::newRow("TalkPan") << "TalkPan" << "";
}

void TestZorMain::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // control() returns a plain QWidget here; the cast gives null if the named control is not a
    // Panel3D.
    auto* panel = qobject_cast<Panel3D*>(control(name));
    QVERIFY(panel);
    QCOMPARE(panel->caption(), caption);
}

void TestZorMain::textFieldsArePurpleOnWhite()
{
    // The two text fields differ from the three framed panels both in kind and in face colour, so
    // each group is checked for both.
    for (Panel3D* field : {control<Panel3D>("CurQLab"), control<Panel3D>("CurALab")}) {
        QVERIFY(field->isTextField());
        QCOMPARE(field->textColour(), QColor(128, 0, 128));
        QCOMPARE(field->faceColour(), QColor(255, 255, 255));
    }
    for (Panel3D* panel :
         {control<Panel3D>("CurQPan"), control<Panel3D>("CurAPan"), control<Panel3D>("TalkPan")}) {
        QVERIFY(!panel->isTextField());
        QCOMPARE(panel->faceColour(), QColor(192, 192, 192));
    }
}

void TestZorMain::captionsFitTheirRoom_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("CurQPan") << "CurQPan";
    QTest::newRow("CurAPan") << "CurAPan";
    QTest::newRow("CurQLab") << "CurQLab";
    QTest::newRow("CurALab") << "CurALab";
}

// A framed panel's caption ends left of its text field; a text field's fits inside it.
void TestZorMain::captionsFitTheirRoom()
{
    QFETCH(QString, name);
    auto* panel = qobject_cast<Panel3D*>(control(name));
    QVERIFY(panel);
    // The caption's rectangle is in the panel's own coordinates, the same system in which the
    // geometry of a child is given, so the two can be compared directly.
    const QRect room = panel->captionRect();
    int right = room.right();
    // In a framed panel the room ends one pixel before the nested field. For CurQPan at 15 twips
    // per pixel the field starts at 1965 / 15 = 131, so the caption may reach 130.
    if (!panel->isTextField())
        right = panel->findChild<Panel3D*>()->geometry().left() - 1;
    const int width = QFontMetrics(panel->font()).horizontalAdvance(panel->caption());
    // Text starting at left() with this width ends at left() + width - 1, so the comparison asks
    // for one spare pixel. On failure both numbers are printed.
    QVERIFY2(room.left() + width <= right, qPrintable(QStringLiteral("%1 > %2").arg(room.left() + width).arg(right)));
}

// Each control shows its family or the stand-in for it (a family this machine has); the
// stand-in of "Terminal" where that one is missing keeps every character equally wide.
void TestZorMain::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("fixedPitch");
    // fixedPitch matters only where the wanted family is missing; it says that the replacement
    // must still keep columns aligned.
    QTest::newRow("window") << "ZORMAIN" << "Terminal" << 9 << true;
    QTest::newRow("ChatBox") << "ChatBox" << "Terminal" << 9 << true;
    QTest::newRow("TalkText") << "TalkText" << "Terminal" << 9 << true;
    QTest::newRow("CurQPan") << "CurQPan" << "Times New Roman" << 12 << false;
    QTest::newRow("CurAPan") << "CurAPan" << "Times New Roman" << 12 << false;
    QTest::newRow("CurQLab") << "CurQLab" << "MS Sans Serif" << 18 << false;
    QTest::newRow("CurALab") << "CurALab" << "MS Sans Serif" << 18 << false;
}

void TestZorMain::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, fixedPitch);
    // findChild() looks at children and not at the window itself, so the window's own row needs
    // this special case.
    QWidget* widget = name == u"ZORMAIN" ? m_window.get() : control(name);
    const QFont font = widget->font();
    QCOMPARE(font.pointSize(), points);
    QVERIFY(font.bold());
    // The rule has three parts: the family in use must be installed; it must be the wanted one if
    // that is installed; otherwise a replacement for a fixed-pitch font must line up its columns.
    // A replacement for a proportional font has to meet the first part alone.
    QVERIFY(QFontDatabase::hasFamily(font.family()));
    if (QFontDatabase::hasFamily(family))
        QCOMPARE(font.family(), family);
    else if (fixedPitch)
        QVERIFY(columnsLineUp(font));
    // QFontInfo tells which family is really used for drawing. Equality means the font system did
    // not quietly swap in another one.
    QCOMPARE(QFontInfo(font).family(), font.family());
}

// The talk line inherits the window's font, and a family this machine lacks never reaches it.
void TestZorMain::windowFontSetLaterTakesItsStandIn()
{
    if (QFontDatabase::hasFamily(QStringLiteral("Terminal")))
        QSKIP("this machine has Terminal");
    // 12 points differs from the 9 the window starts with, so the size check below proves that the
    // new font took effect and that the family alone was exchanged.
    m_window->setFont(QFont(QStringLiteral("Terminal"), 12));
    const QFont font = m_window->font();
    QVERIFY(QFontDatabase::hasFamily(font.family()));
    QCOMPARE(font.pointSize(), 12);
    // The talk line was given no font here; it has to follow the window's new one.
    QCOMPARE(control("TalkText")->font().family(), font.family());
    QVERIFY(columnsLineUp(font));
}

// Characters as the player counts them: one beyond the BMP is one, not two.
void TestZorMain::talkLineHoldsHundredCharacters_data()
{
    QTest::addColumn<QString>("character");
    QTest::newRow("Latin") << QStringLiteral("x");
    QTest::newRow("Cyrillic") << QStringLiteral(u"ж");
    QTest::newRow("beyond the BMP") << QStringLiteral(u"😀");
}

void TestZorMain::talkLineHoldsHundredCharacters()
{
    QFETCH(QString, character);
    showWindow();
    QLineEdit* talk = control<QLineEdit>("TalkText");
    typeInto(talk, character.repeated(101));
    QCOMPARE(talk->text(), character.repeated(100));
}

void TestZorMain::cyrillicRoundShowsEveryLetter()
{
    showWindow();
    const QString puzzle = QStringLiteral(u"КШОКА");
    const QString talk = QStringLiteral(u"ОЛЯ: Привет! Кто знает, что это? Ґанок, їжак");
    m_window->showPuzzle(puzzle);
    m_window->showAnswer(QStringLiteral("5 letters"));
    zorbix::AddChatLine(talk);
    typeInto(control("TalkText"), QStringLiteral(u"Это кошка"));

    const auto* label = control<Panel3D>("CurQLab");
    QCOMPARE(label->caption(), puzzle);
    QVERIFY(drawsEvery(label->captionFont(), puzzle));
    const auto* chat = control<QListWidget>("ChatBox");
    QCOMPARE(chat->item(chat->count() - 1)->text(), talk);
    QVERIFY(drawsEvery(chat->font(), talk));
    QCOMPARE(m_window->talkLine(), QStringLiteral(u"Это кошка"));
    QVERIFY(drawsEvery(control("TalkText")->font(), m_window->talkLine()));
}

void TestZorMain::puzzleInAFaceWithoutLettersIsDrawnInAStandIn()
{
    if (!QFontDatabase::hasFamily(SymbolFace))
        QSKIP("this machine has no symbol face");
    showWindow();
    const QString puzzle = QStringLiteral(u"КШОКА");
    m_window->showPuzzle(puzzle);
    QFont symbols(SymbolFace);
    symbols.setPointSize(18);
    m_window->setRowFont(zorbix::RoundRow::Puzzle, symbols, Qt::black);
    QVERIFY(!drawsEvery(symbols, puzzle));

    const QFont drawn = control<Panel3D>("CurQLab")->captionFont();
    QVERIFY(drawsEvery(drawn, puzzle));
    QCOMPARE(drawn.pointSize(), 18);
    QCOMPARE(m_window->rowFont(zorbix::RoundRow::Puzzle).family(), SymbolFace);
}

void TestZorMain::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Rows with this caption expect a separator. menuItems() derives that from the caption being
    // empty, so no extra column is needed.
    const QString separator;
    QTest::newRow("MnuUlist") << "Mnufile" << 0 << "MnuUlist" << "&Users";
    QTest::newRow("MnuHighScore") << "Mnufile" << 1 << "MnuHighScore" << "H&igh Score";
    QTest::newRow("Zmnu3") << "Mnufile" << 2 << "Zmnu3" << separator;
    QTest::newRow("MnuQFont") << "Mnufile" << 3 << "MnuQFont" << "&Question Fonts";
    QTest::newRow("MnuAFont") << "Mnufile" << 4 << "MnuAFont" << "&Answer Fonts";
    QTest::newRow("Zmnu") << "Mnufile" << 5 << "Zmnu" << separator;
    QTest::newRow("Mnuexit") << "Mnufile" << 6 << "Mnuexit" << "E&xit";
    QTest::newRow("MnuAdd") << "MnuSysop" << 0 << "MnuAdd" << "&Add Word";
    QTest::newRow("MnuContents") << "Mnuhelp" << 0 << "MnuContents" << "Contents";
    QTest::newRow("MnuSearch") << "Mnuhelp" << 1 << "MnuSearch" << "Search for Help on...";
    QTest::newRow("Zmnu2") << "Mnuhelp" << 2 << "Zmnu2" << separator;
    QTest::newRow("MnuAbout") << "Mnuhelp" << 3 << "MnuAbout" << "About";
}

void TestZorMain::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    auto* owner = m_window->findChild<QMenu*>(menu);
    QVERIFY(owner);
    const QList<QAction*> items = owner->actions();
    // Checked before at(), which may not be given a position past the end; a menu that is too
    // short then fails the test instead of ending the program.
    QVERIFY(position < items.size());
    QAction* item = items.at(position);
    QCOMPARE(item->objectName(), name);
    QCOMPARE(item->isSeparator(), caption.isEmpty());
    QCOMPARE(item->text(), caption);
    QVERIFY(item->isEnabled());
    QVERIFY(item->isVisible());
    QVERIFY(!item->isChecked());
    QVERIFY(item->shortcut().isEmpty());
}

void TestZorMain::menuBar()
{
    auto* file = control<QMenu>("Mnufile");
    auto* sysop = control<QMenu>("MnuSysop");
    auto* help = control<QMenu>("Mnuhelp");
    QVERIFY(file && sysop && help);
    // Comparing the whole list fixes the order of the menus and shows that the bar has no further
    // entry.
    QCOMPARE(m_window->menuBar()->actions(),
             QList<QAction*>({file->menuAction(), sysop->menuAction(), help->menuAction()}));
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QCOMPARE(sysop->title(), QStringLiteral("&Sysop"));
    QCOMPARE(help->title(), QStringLiteral("&Help"));
    // The rows of menuItems_data() name positions 0 to 6, 0, and 0 to 3. These sizes make sure
    // that no item follows the last one named there.
    QCOMPARE(file->actions().size(), 7);
    QCOMPARE(sysop->actions().size(), 1);
    QCOMPARE(help->actions().size(), 4);
    QVERIFY(sysop->menuAction()->isVisible());
    QVERIFY(m_window->sysopMenuShown());
}

void TestZorMain::tabKeepsFocusInTalkLine_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers();
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestZorMain::tabKeepsFocusInTalkLine()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    showWindow();
    QLineEdit* talk = control<QLineEdit>("TalkText");
    // Shown without any click, the window must already have its focus in the talk line; the key
    // press then must not move it.
    QCOMPARE(QApplication::focusWidget(), talk);
    QTest::keyClick(talk, key, modifiers);
    QCOMPARE(QApplication::focusWidget(), talk);

    // From the chat log, which a click can focus, Tab goes back to the talk line.
    QListWidget* chat = control<QListWidget>("ChatBox");
    // Clicks land on the viewport, the inner area of a scrolling widget, while the focus goes to
    // the list around it.
    QTest::mouseClick(chat->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), chat);
    QTest::keyClick(chat, key, modifiers);
    QCOMPARE(QApplication::focusWidget(), talk);
}

void TestZorMain::onlyTalkLineAndChatTakeFocus()
{
    QCOMPARE(control<QLineEdit>("TalkText")->focusPolicy(), Qt::StrongFocus);
    // ClickFocus leaves the chat log out of the Tab order, so the keyboard alone does not reach
    // it, while a click still does.
    QCOMPARE(control<QListWidget>("ChatBox")->focusPolicy(), Qt::ClickFocus);
    for (Panel3D* panel : m_window->findChildren<Panel3D*>())
        QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
}

void TestZorMain::addedLineInViewAndUnselected()
{
    showWindow();
    QListWidget* chat = control<QListWidget>("ChatBox");
    QCOMPARE(chat->isSortingEnabled(), false);
    // Thirty lines are far more than the list's 1005 twips (67 pixels) can show, so it must
    // scroll. The state is checked after each line, since a selection or missed scroll could be
    // covered up by the next one.
    for (int i = 0; i < 30; ++i) {
        zorbix::AddChatLine(QStringLiteral("line %1").arg(i));
        QCOMPARE(chat->currentRow(), -1);
        QVERIFY(chat->selectedItems().isEmpty());
        QVERIFY(lastLineInView(chat));
    }
    QCOMPARE(chat->item(29)->text(), QStringLiteral("line 29"));
}

// Lines arrive while the splash window hides the main window at start-up.
void TestZorMain::linesAddedWhileHiddenInViewWhenShown()
{
    QListWidget* chat = control<QListWidget>("ChatBox");
    for (int i = 0; i < 30; ++i)
        zorbix::AddChatLine(QStringLiteral("line %1").arg(i));
    // Showing the window lays it out again; the position at the end of the list has to survive
    // that, without any further line being added.
    showWindow();
    QCOMPARE(chat->currentRow(), -1);
    QVERIFY(chat->selectedItems().isEmpty());
    QVERIFY(lastLineInView(chat));
}

void TestZorMain::clickedLineUnselected()
{
    showWindow();
    QListWidget* chat = control<QListWidget>("ChatBox");
    for (int i = 0; i < 3; ++i)
        zorbix::AddChatLine(QStringLiteral("line %1").arg(i));
    // The rectangle is in viewport coordinates, which is what the click below expects.
    const QPoint middleLine = chat->visualItemRect(chat->item(1)).center();
    QTest::mouseClick(chat->viewport(), Qt::LeftButton, {}, middleLine);
    QCOMPARE(chat->currentRow(), -1);
    QVERIFY(chat->selectedItems().isEmpty());
    // The click gave the list the focus. In an ordinary list the Down key would now make a row
    // current and select it; here neither may happen.
    QTest::keyClick(chat, Qt::Key_Down);
    QCOMPARE(chat->currentRow(), -1);
    QVERIFY(chat->selectedItems().isEmpty());
}

// The window's paint is followed by the four controls' repaints, in their order, without a
// warning, and those repaints do not start another round.
void TestZorMain::paintRepaintsControlsInOrder()
{
    showWindow();
    // Lets the paints caused by showing the window finish before anything is recorded.
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    for (const char* name : {"CurQLab", "CurALab", "ChatBox", "TalkText"})
        control(name)->installEventFilter(&recorder);
    // From here on any Qt warning fails the test, such as one about a repaint started from within
    // a paint event.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    // repaint() paints at once, before it returns. Whatever the controls painted during that call
    // is discarded, so the list holds just the repaints that were queued to follow it.
    m_window->repaint();
    recorder.painted.clear();
    QCoreApplication::processEvents();
    // The chat log and the talk line overlap, so each one's repaint also paints the other.
    recorder.painted.removeDuplicates();
    QCOMPARE(recorder.painted,
             QStringList({"CurQLab", "CurALab", "ChatBox", "TalkText"}));
    // A second pass through the event loop must stay silent; if the repaints triggered the
    // window's paint again, the names would turn up here.
    recorder.painted.clear();
    QCoreApplication::processEvents();
    QVERIFY(recorder.painted.isEmpty());
}

void TestZorMain::windowDefinition()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Zorbix Frenzy"));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(m_window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(m_window->windowIcon().availableSizes().contains(QSize(32, 32)));
    hostcli::CallBack* callback = m_window->Maincbk();
    QVERIFY(callback);
    QCOMPARE(callback->objectName(), QStringLiteral("Maincbk"));
    // The window is the parent and so deletes the callback with itself; the pointer is valid as
    // long as the window is.
    QCOMPARE(callback->parent(), m_window.get());
}

void TestZorMain::closingIsSignalled()
{
    showWindow();
    QSignalSpy closing(m_window.get(), &ZorMain::closing);
    // close() returns true when the close was accepted. The window is hidden but not deleted, so
    // it can still be questioned and cleanup() can destroy it.
    QVERIFY(m_window->close());
    QCOMPARE(closing.size(), 1);
    QVERIFY(!m_window->isVisible());
}

void TestZorMain::enterInTalkLineIsSignalledAndSwallowed_data()
{
    QTest::addColumn<Qt::Key>("key");
    // The main key and the one on the keypad have different key codes, so handling one does not
    // cover the other.
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

void TestZorMain::enterInTalkLineIsSignalledAndSwallowed()
{
    QFETCH(Qt::Key, key);
    showWindow();
    QSignalSpy entered(m_window.get(), &ZorMain::talkLineEntered);
    QLineEdit* talk = control<QLineEdit>("TalkText");
    // The blanks at both ends show that talkLine() returns the text untrimmed. Typing alone must
    // not send the signal.
    QTest::keyClicks(talk, QStringLiteral("  a guess "));
    QVERIFY(entered.isEmpty());

    QTest::keyClick(talk, key);
    QCOMPARE(entered.size(), 1);
    // Enter leaves the text in place so that a receiver of the signal can read it; emptying the
    // line is a separate step, clearTalkLine().
    QCOMPARE(m_window->talkLine(), QStringLiteral("  a guess "));
    m_window->clearTalkLine();
    QVERIFY(talk->text().isEmpty());
}

void TestZorMain::menuItemsGiveTheirCommands_data()
{
    QTest::addColumn<QString>("name");
    // The separators have no row, as they give no command.
    QTest::addColumn<zorbix::MainCommand>("command");
    using zorbix::MainCommand;
    QTest::newRow("MnuUlist") << "MnuUlist" << MainCommand::Users;
    QTest::newRow("MnuHighScore") << "MnuHighScore" << MainCommand::HighScore;
    QTest::newRow("MnuQFont") << "MnuQFont" << MainCommand::PuzzleFont;
    QTest::newRow("MnuAFont") << "MnuAFont" << MainCommand::AnswerFont;
    QTest::newRow("Mnuexit") << "Mnuexit" << MainCommand::Exit;
    QTest::newRow("MnuAdd") << "MnuAdd" << MainCommand::AddWord;
    QTest::newRow("MnuContents") << "MnuContents" << MainCommand::HelpContents;
    QTest::newRow("MnuSearch") << "MnuSearch" << MainCommand::HelpSearch;
    QTest::newRow("MnuAbout") << "MnuAbout" << MainCommand::About;
}

void TestZorMain::menuItemsGiveTheirCommands()
{
    QFETCH(QString, name);
    QFETCH(zorbix::MainCommand, command);
    QList<zorbix::MainCommand> chosen;
    // The lambda writes to a local list by reference. The connection ends when cleanup() destroys
    // the window.
    connect(m_window.get(), &ZorMain::commandChosen, this,
            [&chosen](zorbix::MainCommand given) { chosen.append(given); });

    control<QAction>(name)->trigger();
    // Comparing with a list of one element also shows that the command came once and no other came
    // with it.
    QCOMPARE(chosen, QList<zorbix::MainCommand>{command});
}

void TestZorMain::resizeBeforeCaptureChangesNothing()
{
    showWindow();
    // Until captureLayout() has measured the distances there is nothing to lay out by, so a resize
    // must leave the controls where they are.
    QVERIFY(!m_window->layoutReady());
    QListWidget* chat = control<QListWidget>("ChatBox");
    const QRect before = chat->geometry();
    m_window->resize(m_window->width() + 150, m_window->height() + 90);
    QCoreApplication::processEvents();
    QCOMPARE(chat->geometry(), before);
}

void TestZorMain::resizeKeepsTalkAreaAtBottom()
{
    showWindow();
    // Captured after showing, while the controls still have their design positions; the distances
    // measured now are the ones kept from here on.
    m_window->captureLayout();
    QVERIFY(m_window->layoutReady());
    // These objects read the widget at each call, so although they are made before the resize they
    // report the new sizes afterwards.
    WidgetGeometry talkPan(control("TalkPan"));
    WidgetGeometry chat(control("ChatBox"));
    WidgetGeometry talk(control("TalkText"));
    WidgetGeometry answerPan(control("CurAPan"));
    const double clientWidth = talkPan.windowClientWidth();
    const double clientHeight = talkPan.windowClientHeight();

    m_window->resize(m_window->width() + 150, m_window->height() + 120);
    // The resize may arrive late from the window system, so wait for it. 120 pixels are 1800
    // twips, which takes the height from 3285 to 5085.
    QTRY_COMPARE(talkPan.windowClientHeight(), clientHeight + 120 * 15);
    QCOMPARE(talkPan.windowClientWidth(), clientWidth + 150 * 15);

    // The talk area keeps 90 twips below it and 120 to its right; the puzzle rows stay put.
    QCOMPARE(talkPan.windowClientHeight() - (talkPan.top() + talkPan.height()), 90.0);
    // The width grows from 7035 to 9285, so the panel becomes 9285 - 120 - 150 = 9015 wide. Its
    // height becomes 5085 - 90 - 1680 = 3315.
    QCOMPARE(talkPan.windowClientWidth() - (talkPan.left() + talkPan.width()), 120.0);
    QCOMPARE(talkPan.top(), 1680.0);
    QCOMPARE(answerPan.windowClientWidth() - (answerPan.left() + answerPan.width()), 120.0);
    // Inside it, the list grows and the talk line keeps its place above the bottom edge.
    QCOMPARE(chat.height(), talkPan.height() - 120.0 - 390.0);
    // 435 is the design distance 1515 - 1080 from the talk line's top to the panel's bottom, so
    // the line moves to 3315 - 435 = 2880. The list's height goes from 1515 - 510 = 1005 to 2805.
    QCOMPARE(talk.top(), talkPan.height() - 435.0);
    QCOMPARE(chat.width(), talkPan.width() - 240.0);
}

void TestZorMain::windowIsNeverTooSmallForItsControls_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::newRow("300 x 150") << QSize(300, 150);
    QTest::newRow("narrow") << QSize(100, 400);
    QTest::newRow("low") << QSize(800, 100);
}

// However small the player drags the window, the talk area keeps its designed height below
// the rows, with the chat log and the talk line whole inside it.
void TestZorMain::windowIsNeverTooSmallForItsControls()
{
    QFETCH(QSize, asked);
    showWindow();
    m_window->captureLayout();
    m_window->resize(asked);
    QTRY_COMPARE(m_window->width(), std::max(asked.width(), m_window->minimumWidth()));
    QCOMPARE(m_window->height(), std::max(asked.height(), m_window->minimumHeight()));
    const WidgetGeometry talkPan(control("TalkPan"));
    QVERIFY(talkPan.windowClientWidth() >= 7035.0);
    QVERIFY(talkPan.height() >= 1515.0);
    QCOMPARE(talkPan.windowClientHeight() - (talkPan.top() + talkPan.height()), 90.0);
    for (const char* name : {"ChatBox", "TalkText"}) {
        const WidgetGeometry part(control(name));
        QVERIFY2(part.top() >= 0 && part.top() + part.height() <= talkPan.height(), name);
        QVERIFY2(part.left() + part.width() <= talkPan.width(), name);
    }
    QVERIFY(WidgetGeometry(control("ChatBox")).height() >= 1005.0);
}

// A larger font leaves the window's size and shortens the chat log, as the font commands
// do; the window keeps at least that size, and once it has been made larger than the rows
// and the designed talk area need, it can be made smaller again down to what they need.
void TestZorMain::largerRowFontKeepsTheWindowAtLeastAsLarge()
{
    showWindow();
    m_window->captureLayout();
    const QSize design = m_window->size();
    QFont larger = m_window->rowFont(zorbix::RoundRow::Puzzle);
    larger.setPointSizeF(larger.pointSizeF() * 2);
    const int rowBefore = control("CurQPan")->height();
    m_window->setRowFont(zorbix::RoundRow::Puzzle, larger, Qt::black);
    const int grown = control("CurQPan")->height() - rowBefore;
    QVERIFY(grown > 0);
    QCOMPARE(m_window->size(), design);
    QCOMPARE(m_window->minimumSize(), design);
    QVERIFY(WidgetGeometry(control("TalkPan")).height() < 1515.0);

    m_window->resize(design.width(), design.height() + grown + 50);
    QTRY_COMPARE(m_window->height(), design.height() + grown + 50);
    m_window->resize(design.width(), 100);
    QTRY_COMPARE(m_window->height(), design.height() + grown);
    QCOMPARE(WidgetGeometry(control("TalkPan")).height(), 1515.0);
}

// Where a pixel is not a whole number of twips (a 110-dpi screen) the captured distances
// have fractions; M6 and M9 keep whole twips, the others what was measured.
void TestZorMain::metricsSixAndNineKeptWhole()
{
    showWindow();
    m_window->captureLayout();
    const double twipsPerPixel = zorbix::twipsPerPixelY(m_window.get());
    // With a whole factor each distance is a whole number too, and rounding could not be told from
    // keeping the value.
    if (twipsPerPixel == std::floor(twipsPerPixel))
        QSKIP("every distance is whole on this screen; the tests on a 110-dpi screen check this");
    WidgetGeometry answerPan(control("CurAPan")), talkPan(control("TalkPan")),
        talk(control("TalkText"));
    // Bottom of the answer panel minus top of the talk panel, negative where there is a gap: the
    // design gives 900 + 675 - 1680 = -105. At 110 dpi a pixel is about 13.09 twips, so a gap of 8
    // pixels measures -104.73 and is kept as -105.
    const double m6 = answerPan.top() + answerPan.height() - talkPan.top();
    // The layout engine measures a control's right edge against its reference's in the
    // reference's container, as the window definition's numbers do.
    const double m9 = talkPan.left() + talkPan.width() - (talk.left() + talk.width());
    // Both distances must have a fraction here, or the two comparisons below would pass without
    // any rounding.
    QVERIFY(m6 != std::nearbyint(m6) && m9 != std::nearbyint(m9));
    QCOMPARE(m_window->layoutMetric(6), float(std::nearbyint(m6)));
    QCOMPARE(m_window->layoutMetric(9), float(std::nearbyint(m9)));
    WidgetGeometry puzzlePan(control("CurQPan"));
    // The counterpart: metric 5 is expected with its fraction, converted to float but not rounded.
    QCOMPARE(m_window->layoutMetric(5), float(puzzlePan.top() + puzzlePan.height() - answerPan.top()));
}

// The chat log takes no keyboard focus: from the talk line, Page Up reads back and Page Down
// returns to the newest line, and the line being typed is left alone.
void TestZorMain::pageKeysInTheTalkLineScrollTheChat()
{
    showWindow();
    QListWidget* chat = control<QListWidget>("ChatBox");
    for (int i = 0; i < 30; ++i)
        zorbix::AddChatLine(QStringLiteral("line %1").arg(i));
    QLineEdit* talk = control<QLineEdit>("TalkText");
    QTest::keyClicks(talk, QStringLiteral("half"));
    // Start from the newest line, so that Page Up has something to move away from.
    QVERIFY(lastLineInView(chat));

    QTest::keyClick(talk, Qt::Key_PageUp);
    QVERIFY(!lastLineInView(chat));
    // Four presses for a single Page Up are more than needed; at the end of the list a further
    // Page Down must simply stay there.
    QTest::keyClick(talk, Qt::Key_PageDown);
    QTest::keyClick(talk, Qt::Key_PageDown);
    QTest::keyClick(talk, Qt::Key_PageDown);
    QTest::keyClick(talk, Qt::Key_PageDown);
    QVERIFY(lastLineInView(chat));
    // The keys were sent to the talk line, so both its text and its focus must have come through
    // the scrolling unchanged.
    QCOMPARE(talk->text(), QStringLiteral("half"));
    QCOMPARE(QApplication::focusWidget(), talk);
}

QTEST_MAIN(TestZorMain)
#include "test_zormain.moc"
