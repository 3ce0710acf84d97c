// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, shutdown and the main window's layout upkeep.
#include "host/mainhandlers.h"

#include "hostcli/callback.h"
#include "hostcli/hostcli.h"
#include "shared/fieldtext.h"
#include "shared/help.h"
#include "shared/hosttext.h"
#include "shared/layout.h"
#include "shared/messages.h"
#include "shared/placement.h"
#include "shared/registration.h"
#include "windows/zormain.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <cmath>

namespace zorbix {

namespace {

struct LayoutSlot
{
    QWidget* control;
    QWidget* reference;
    qint32 rule;
};

// M1..M12, in capture order: control, reference (none = the client area), rule.
std::array<LayoutSlot, 12> layoutSlots(ZorMain& window)
{
    auto& ui = window.ui();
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
// The resize handler's order: M1, M2, M3, M4, M7, M8, M10, M11, M12, M9.
constexpr std::array<int, 10> ResizeOrder{0, 1, 2, 3, 6, 7, 9, 10, 11, 8};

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

} // namespace

qint16& sharedResult()
{
    static qint16 result = 0;
    return result;
}

MainHandlers::MainHandlers(ZorMain& window, QObject* parent) : QObject(parent), m_window(window)
{
    connect(&window, &ZorMain::resized, this, &MainHandlers::resize);
    connect(&window, &ZorMain::closing, this, &MainHandlers::unload);
    connect(window.Maincbk(), &hostcli::CallBack::notification, this,
            &MainHandlers::notification);
    window.ui().TalkText->installEventFilter(this);
    connectCommands();
}

MainHandlers::~MainHandlers() = default;

bool MainHandlers::load()
{
    if (RegisterWithHost(msg::AppTag, m_window.Maincbk()->handle()) != hostcli::True)
        return false;
    if (hostcli::connect(msg::ConnectionName) != hostcli::True)
        return false;
    SetHelpFilePath();
    CenterForm(&m_window, nullptr);
    captureLayout();
    showSysopMenu();
    sharedResult() = hostcli::readpk(msg::EnterGame, 0);
    m_window.hide();
    showAbout();
    return true;
}

void MainHandlers::captureLayout()
{
    m_layoutReady = false;
    // The metrics are measured against the design geometry, so the window's own layout
    // (menu bar above the client area) must have placed the client area first.
    m_window.layout()->activate();
    const auto layout = layoutSlots(m_window);
    for (std::size_t i = 0; i < layout.size(); ++i)
        m_metrics[i] = captureSlot(layout[i]);
    for (int i : RoundedMetrics)
        m_metrics[i] = std::nearbyint(m_metrics[i]);
    m_layoutReady = true;
}

void MainHandlers::showSysopMenu()
{
    const QString value = fromHostText(hostcli::Sreadpkv(msg::Sysop));
    const bool sysop = toInt16(leadingNumber(value)) != 0;
    m_window.ui().MnuSysop->menuAction()->setVisible(sysop);
}

void MainHandlers::resize()
{
    if (!m_layoutReady)
        return;
    const auto layout = layoutSlots(m_window);
    for (int i : ResizeOrder)
        applySlot(layout[i], m_metrics[i]);
}

// The font commands re-apply the vertical chain: M5 (the answer row below the puzzle row)
// only after a puzzle font change, then M6 (the talk area below the answer row).
void MainHandlers::applyVerticalChain(bool fromPuzzle)
{
    const auto layout = layoutSlots(m_window);
    if (fromPuzzle)
        applySlot(layout[4], m_metrics[4]);
    applySlot(layout[5], m_metrics[5]);
}

// However the main window goes (Exit, its frame, the host), the game is left and the
// registration undone exactly once, and the program ends with it.
void MainHandlers::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    closeDialogs();
    sharedResult() = hostcli::readpk(msg::ExitGame, 0);
    hostcli::unrapp();
    emit ended();
}

void MainHandlers::closeClient()
{
    m_window.close();
    unload();
}

bool MainHandlers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.ui().TalkText && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            talkLineEnter();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zorbix
