// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zormain.h"

#include "hostcli/callback.h"
#include "programicon/programicon.h"
#include "shared/characterlimit.h"
#include "shared/chatlog.h"
#include "shared/fonts.h"
#include "shared/help.h"
#include "shared/layout.h"
#include "shared/messages.h"
#include "shared/placement.h"
#include "shared/twips.h"
#include "widgets/artwork.h"
#include "widgets/screenorder.h"
#include "widgets/standinfonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <cmath>
#include <utility>

namespace zorbix {

namespace {

// The inner area at design size: 7035 x 3285 twips.
constexpr QSize DesignClientSize(469, 219);

// The text field's panel is this much taller than the field.
constexpr double PanelMargin = 240.0;

struct LayoutSlot
{
    QWidget* control;
    QWidget* reference;
    qint32 rule;
};

// M1..M12, in capture order: control, reference (none = the client area), rule.
std::array<LayoutSlot, 12> layoutSlots(const Ui::ZORMAIN& ui)
{
    return {{
        {ui.CurQPan, nullptr, SizeWithRight},
        {ui.CurQLab, ui.CurQPan, SizeWithRight},
        {ui.CurAPan, nullptr, SizeWithRight},
        {ui.CurALab, ui.CurAPan, SizeWithRight},
        {ui.CurAPan, ui.CurQPan, MoveWithBottom},
        {ui.TalkPan, ui.CurAPan, MoveWithBottom},
        {ui.TalkPan, nullptr, SizeWithRight},
        {ui.ChatBox, ui.TalkPan, SizeWithRight},
        {ui.TalkText, ui.TalkPan, SizeWithRight},
        {ui.TalkPan, nullptr, SizeWithBottom},
        {ui.ChatBox, ui.TalkPan, SizeWithBottom | InsideReference},
        {ui.TalkText, ui.TalkPan, MoveWithBottom | InsideReference},
    }};
}

// The metrics whose values are kept as whole numbers (M6 and M9).
constexpr std::array<int, 2> RoundedMetrics{5, 8};
// The resize order: M1, M2, M3, M4, M7, M8, M10, M11, M12, M9.
constexpr std::array<int, 10> ResizeOrder{0, 1, 2, 3, 6, 7, 9, 10, 11, 8};
// The vertical chain: M5 (the answer row below the puzzle row), M6 (the talk area below
// the answer row).
constexpr int AnswerRowBelowPuzzle = 4;
constexpr int TalkAreaBelowAnswer = 5;

void applySlot(const LayoutSlot& slot, float metric)
{
    WidgetGeometry control(slot.control);
    if (slot.reference) {
        WidgetGeometry reference(slot.reference);
        ApplyLayout(control, &reference, slot.rule, metric);
    } else {
        ApplyLayout(control, nullptr, slot.rule, metric);
    }
}

float captureSlot(const LayoutSlot& slot)
{
    WidgetGeometry control(slot.control);
    if (!slot.reference)
        return CaptureLayout(control, nullptr, slot.rule);
    WidgetGeometry reference(slot.reference);
    return CaptureLayout(control, &reference, slot.rule);
}

// The height of a caption in the window's current font, in twips, one line per line of text.
double captionHeight(const QWidget& window, const QString& caption)
{
    const int lines = static_cast<int>(caption.count(QLatin1Char('\n'))) + 1;
    return QFontMetricsF(window.font()).height() * lines * twipsPerPixelY(&window);
}

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

ZorMain::ZorMain(QWidget* parent)
    : QMainWindow(parent)
    , m_maincbk(new hostcli::CallBack(this))
    , m_backgroundPicture(backgroundPicture())
{
    m_ui.setupUi(this);
    m_maincbk->setObjectName(QStringLiteral("Maincbk"));
    setChatLog(m_ui.ChatBox);
    setWindowIcon(programIconSet());
    // Menus are drawn in the system's menu font, whatever font the window uses: nothing of
    // the window's font may reach the menu bar.
    QFont menuFont = QApplication::font(m_ui.menubar);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    m_ui.menubar->setFont(menuFont);
    applyStandInFonts(this);
    giveDesignClientSize();
    m_designTalkTop = m_ui.TalkPan->y();
    keepEveryControlInSight();
    describeControls();

    connect(m_ui.ChatBox, &QListWidget::currentRowChanged, this, &ZorMain::clearChatSelection);
    connect(m_ui.ChatBox, &QListWidget::itemSelectionChanged, this, &ZorMain::clearChatSelection);
    m_ui.TalkText->setValidator(new CharacterLimit(msg::TalkLineRoom, m_ui.TalkText));
    m_ui.TalkText->installEventFilter(this);
    connectMenus();
    m_ui.TalkText->setFocus();
}

ZorMain::~ZorMain() = default;

// The window's definition sets the window's font before it makes the controls: the stand-in
// takes its place at once, so the talk line, which lays out its text as it is made, does so
// once, in the font it shows.
void ZorMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        applyStandInFont(this);
    QMainWindow::changeEvent(event);
}

// What assistive technology tells of the controls that show no caption of their own. The
// framed panels are named by their captions, the text fields by what they show.
void ZorMain::describeControls()
{
    //: Read out by a screen reader for the puzzle's text field.
    m_ui.CurQLab->setAccessibleDescription(tr("The scrambled word of this round"));
    //: Read out by a screen reader for the answer's text field.
    m_ui.CurALab->setAccessibleDescription(tr("The hint, then the answer of the round"));
    //: Read out by a screen reader: the panel that holds the chat log and the talk line.
    m_ui.TalkPan->setAccessibleName(tr("Talk"));
    //: Read out by a screen reader: the one-line box the player types talk and guesses into.
    m_ui.TalkText->setAccessibleName(tr("Talk line"));
    m_ui.TalkText->setAccessibleDescription(
        tr("Talk to the other players; a line that is the answer wins the round. "
           "Enter sends it, Page Up and Page Down scroll the chat log."));
    //: Read out by a screen reader for the menu bar.
    m_ui.menubar->setAccessibleName(tr("Menus"));
    // The window definition makes the answer row before the puzzle row above it.
    listInScreenOrder(centralWidget());
}

void ZorMain::connectMenus()
{
    const std::initializer_list<std::pair<QAction*, MainCommand>> items{
        {m_ui.MnuUlist, MainCommand::Users},
        {m_ui.MnuHighScore, MainCommand::HighScore},
        {m_ui.MnuQFont, MainCommand::PuzzleFont},
        {m_ui.MnuAFont, MainCommand::AnswerFont},
        {m_ui.Mnuexit, MainCommand::Exit},
        {m_ui.MnuAdd, MainCommand::AddWord},
        {m_ui.MnuContents, MainCommand::HelpContents},
        {m_ui.MnuSearch, MainCommand::HelpSearch},
        {m_ui.MnuAbout, MainCommand::About},
    };
    for (const auto& [item, command] : items)
        connect(item, &QAction::triggered, this,
                [this, chosen = command] { emit commandChosen(chosen); });
}

void ZorMain::giveDesignClientSize()
{
    resize(DesignClientSize.width(),
           DesignClientSize.height() + m_ui.menubar->heightForWidth(DesignClientSize.width()));
}

// The layout keeps the rows' heights and gives the talk area what is left: a window smaller
// than its design squeezes the chat log and the talk line out of sight and cuts the text
// fields short, so the player cannot make it smaller. A font change gives the rows more or
// less room and leaves the window as it is (a larger font shortens the chat log); the
// window's least size then follows the rows, with the talk area at its designed height,
// but never above the size the window has had since.
void ZorMain::keepEveryControlInSight()
{
    const int rowsGrowth = m_ui.TalkPan->y() - m_designTalkTop;
    const QSize client(DesignClientSize.width(), DesignClientSize.height() + rowsGrowth);
    const QSize needed(client.width(), client.height() + m_ui.menubar->heightForWidth(client.width()));
    setMinimumSize(needed.boundedTo(size().expandedTo(minimumSize())));
}

void ZorMain::showPuzzle(const QString& puzzle)
{
    m_ui.CurQLab->setCaption(puzzle);
}

void ZorMain::showAnswer(const QString& answer)
{
    m_ui.CurALab->setCaption(answer);
}

QString ZorMain::talkLine() const
{
    return m_ui.TalkText->text();
}

void ZorMain::clearTalkLine()
{
    m_ui.TalkText->clear();
}

void ZorMain::setSysopMenuShown(bool shown)
{
    m_ui.MnuSysop->menuAction()->setVisible(shown);
}

bool ZorMain::sysopMenuShown() const
{
    return m_ui.MnuSysop->menuAction()->isVisible();
}

void ZorMain::showHelp(int command)
{
    // Both Help menu items open the help file with the Contents item's help context.
    ShowHelp(m_ui.MnuContents, command);
}

Panel3D* ZorMain::rowLabel(RoundRow row) const
{
    return row == RoundRow::Puzzle ? m_ui.CurQLab : m_ui.CurALab;
}

Panel3D* ZorMain::rowPanel(RoundRow row) const
{
    return row == RoundRow::Puzzle ? m_ui.CurQPan : m_ui.CurAPan;
}

QFont ZorMain::rowFont(RoundRow row) const
{
    return rowLabel(row)->font();
}

QColor ZorMain::rowTextColour(RoundRow row) const
{
    return rowLabel(row)->textColour();
}

void ZorMain::setRowFont(RoundRow row, const QFont& font, const QColor& colour)
{
    Panel3D* label = rowLabel(row);
    label->setTextColour(colour);
    label->setFont(font);
    fitRowToCaption(row);
    applyVerticalChain(row);
    keepEveryControlInSight();
    applyLayout();
}

// The puzzle row sizes its panel before its label, the answer row its label first.
void ZorMain::fitRowToCaption(RoundRow row)
{
    Panel3D* label = rowLabel(row);
    BorrowFont(this, label);
    const double h = captionHeight(*this, label->caption());
    WidgetGeometry labelGeometry(label);
    WidgetGeometry panelGeometry(rowPanel(row));
    if (row == RoundRow::Puzzle) {
        panelGeometry.setHeight(h + PanelMargin);
        labelGeometry.setHeight(h);
    } else {
        labelGeometry.setHeight(h);
        panelGeometry.setHeight(h + PanelMargin);
    }
    RestoreFont(this);
}

void ZorMain::captureLayout()
{
    m_layoutReady = false;
    // The metrics are measured against the design geometry, so the window's own layout
    // (menu bar above the client area) must have placed the client area first.
    layout()->activate();
    const auto table = layoutSlots(m_ui);
    for (std::size_t i = 0; i < table.size(); ++i)
        m_metrics[i] = captureSlot(table[i]);
    for (int i : RoundedMetrics)
        m_metrics[i] = std::nearbyint(m_metrics[i]);
    m_layoutReady = true;
}

void ZorMain::applyLayout()
{
    if (!m_layoutReady)
        return;
    const auto table = layoutSlots(m_ui);
    for (int i : ResizeOrder)
        applySlot(table[i], m_metrics[i]);
}

// Only a new puzzle font moves the answer row; either font moves the talk area.
void ZorMain::applyVerticalChain(RoundRow changed)
{
    const auto table = layoutSlots(m_ui);
    if (changed == RoundRow::Puzzle)
        applySlot(table[AnswerRowBelowPuzzle], m_metrics[AnswerRowBelowPuzzle]);
    applySlot(table[TalkAreaBelowAnswer], m_metrics[TalkAreaBelowAnswer]);
}

bool ZorMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.TalkText && isEnter(event)) {
        emit talkLineEntered();
        return true;
    }
    if (watched == m_ui.TalkText && scrollChat(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The chat log takes no focus from the keyboard, so the talk line's Page Up and Page Down,
// which a one-line box has no use for, scroll it: the player reads back without the mouse.
bool ZorMain::scrollChat(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier ||
        (key->key() != Qt::Key_PageUp && key->key() != Qt::Key_PageDown))
        return false;
    m_ui.ChatBox->verticalScrollBar()->triggerAction(key->key() == Qt::Key_PageUp
                                                         ? QAbstractSlider::SliderPageStepSub
                                                         : QAbstractSlider::SliderPageStepAdd);
    return true;
}

// Whatever selects a line (a click, the keys, or the chat log's newest line) leaves no line
// highlighted; a line selected from code is scrolled into view first.
void ZorMain::clearChatSelection()
{
    QListWidget* chat = m_ui.ChatBox;
    if (chat->currentRow() < 0 && chat->selectedItems().isEmpty())
        return;
    if (QListWidgetItem* current = chat->currentItem())
        chat->scrollToItem(current);
    chat->setCurrentRow(-1);
}

void ZorMain::repaintControls()
{
    m_controlRepaintDue = false;
    const QScopedValueRollback repainting(m_repaintingControls, true);
    RepaintControl(m_ui.CurQLab);
    RepaintControl(m_ui.CurALab);
    RepaintControl(m_ui.ChatBox);
    RepaintControl(m_ui.TalkText);
}

// A control cannot be repainted while the window paints (it is part of the same pass), so
// the controls are repainted right after it. Paints that those repaints cause do not ask again.
void ZorMain::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(centralWidget()->geometry().topLeft(), m_backgroundPicture);
    if (!m_controlRepaintDue && !m_repaintingControls) {
        m_controlRepaintDue = true;
        QMetaObject::invokeMethod(this, &ZorMain::repaintControls, Qt::QueuedConnection);
    }
}

void ZorMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    keepEveryControlInSight();
    applyLayout();
}

void ZorMain::closeEvent(QCloseEvent* event)
{
    emit closing();
    event->accept();
}

} // namespace zorbix
