// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/activationwatcher.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace zorbix {

ActivationWatcher::ActivationWatcher(QWidget* window) : QObject(window), m_window(window)
{
    // Activations of every window are seen, so that the one before this window's is known.
    qApp->installEventFilter(this);
}

bool ActivationWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowActivate)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow())
        return false;
    const bool cameFromElsewhere = m_lastActive != window;
    m_lastActive = window;
    if (window == m_window && cameFromElsewhere)
        emit activated();
    return false;
}

} // namespace zorbix
