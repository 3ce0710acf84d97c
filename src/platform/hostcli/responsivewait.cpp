// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/responsivewait.h"

#include <QCoreApplication>
#include <QThread>

namespace hostcli {

namespace {

// Qt keeps the desktop's input events back by itself while the windows paint (a key, a
// click, a close from the frame); these carry the user's doing too, and reach the program's
// handlers: the window the user turned to becomes active (and a dialog reads the host when
// it does), the focus moves. An input event posted by the program itself waits as well.
bool heldBack(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return true;
    default:
        return event.isInputEvent();
    }
}

} // namespace

ResponsiveWait::ResponsiveWait()
{
    QCoreApplication::instance()->installEventFilter(this);
}

ResponsiveWait::~ResponsiveWait()
{
    QCoreApplication::instance()->removeEventFilter(this);
    for (Held& held : m_held) {
        if (held.receiver)
            QCoreApplication::postEvent(held.receiver, held.event.release());
    }
}

bool ResponsiveWait::inApplicationThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

void ResponsiveWait::paintMeanwhile()
{
    // The library's own socket is waited on by the caller, and no socket is read meanwhile.
    // The timers' flag is named for X11, but both of Linux's event dispatchers (glib's and
    // Qt's own) hold every timer of the thread with it, whatever the platform.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers
                                    | QEventLoop::X11ExcludeTimers);
}

bool ResponsiveWait::eventFilter(QObject* receiver, QEvent* event)
{
    // Glib's event dispatcher tells of ready sockets whatever ExcludeSocketNotifiers says. A
    // socket stays ready until it is read, so the program hears of it again after the wait.
    if (event->type() == QEvent::SockAct)
        return true;
    if (!heldBack(*event))
        return false;
    m_held.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

} // namespace hostcli
