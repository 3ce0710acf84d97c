// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/zorusr.h"

#include "dialogs/activationwatcher.h"
#include "dialogs/dialogkeys.h"
#include "dialogs/formload.h"
#include "hostcli/hostcli.h"
#include "shared/fieldtext.h"
#include "shared/hosttext.h"
#include "shared/layout.h"
#include "shared/messages.h"
#include "shared/placement.h"
#include "widgets/dialogicons.h"
#include "widgets/standinfonts.h"

namespace zorbix {

namespace {

// Builds and runs a window that lists players. The constructor wires the controls, then load()
// sets the client size and captures how the list and the button sit relative to it. resizeEvent()
// applies those captured values on later resizes, while each activation signal makes refreshList()
// replace the rows from the host's reply.
constexpr double ClientWidth = 3825;
constexpr double ClientHeight = 3180;

} // namespace

ZorUsr::ZorUsr(QWidget* parent) : QWidget(parent, Qt::Window)
{
    m_ui.setupUi(this);
    applyStandInFonts(this);
    setWindowIcon(eyeIcon());
    //: Read out by a screen reader for the list of players.
    m_ui.Userbox->setAccessibleName(tr("Players in the game"));
    setAttribute(Qt::WA_DeleteOnClose);
    connect(m_ui.OkBut, &QPushButton::clicked, this, &QWidget::close);
    pressOnEnter(this, m_ui.OkBut);
    pressOnEscape(this, m_ui.OkBut);
    connect(new ActivationWatcher(this), &ActivationWatcher::activated, this, &ZorUsr::refreshList);
    load();
}

void ZorUsr::load()
{
    m_loading = true;
    // The resize is delivered while m_loading is still true, so resizeEvent() returns early.
    // Otherwise it would apply the three offsets while they are still 0, before the captures below
    // have read the designed positions.
    SetClientSize(this, ClientWidth, ClientHeight);
    deliverPendingResize(this);
    const WidgetGeometry list(m_ui.Userbox);
    const WidgetGeometry ok(m_ui.OkBut);
    m_listRight = CaptureLayout(list, nullptr, SizeWithRight);
    m_listBottom = CaptureLayout(list, nullptr, SizeWithBottom);
    m_okBottom = CaptureLayout(ok, nullptr, MoveWithBottom);
    m_loading = false;
    CenterForm(this, nullptr);
}

void ZorUsr::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_loading)
        return;
    WidgetGeometry list(m_ui.Userbox);
    WidgetGeometry ok(m_ui.OkBut);
    ApplyLayout(list, nullptr, SizeWithRight, m_listRight);
    ApplyLayout(list, nullptr, SizeWithBottom, m_listBottom);
    ApplyLayout(ok, nullptr, MoveWithBottom, m_okBottom);
    // This comes last because the button is centred on the list, whose new width must already be
    // set.
    ApplyLayout(ok, &list, CenterHorizontally, 0);
}

void ZorUsr::refreshList()
{
    const QString users = fromHostText(hostcli::Sreadpkv(msg::Users));
    const int count = FieldCount(users);
    m_ui.Userbox->clear();
    if (users.isEmpty()) {
        //: The only line of the list of players when nobody is in the game. Quizmoot is the
        //: name of the place where the game is played; keep it.
        m_ui.Userbox->addItem(tr("No one is currently in Quizmoot."));
        return;
    }
    for (int i = 0; i < count; ++i)
        m_ui.Userbox->addItem(asOneLine(trimTrailing(GetField(users, i))));
}

} // namespace zorbix
