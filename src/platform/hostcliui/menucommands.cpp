// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcliui/menucommands.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace hostcli::menucommands {

namespace {

const char* const Heard = "hostcliHeard";

class Watcher : public QObject
{
public:
    using QObject::QObject;

    QAction* current() const { return m_current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ActionAdded)
            hear(static_cast<QActionEvent*>(event)->action());
        return QObject::eventFilter(watched, event);
    }

private:
    void hear(QAction* action)
    {
        if (action->property(Heard).toBool())
            return;
        action->setProperty(Heard, true);
        connect(action, &QAction::triggered, this, [this, action] {
            m_current = action;
            // The program's handlers run right after this one, and the command is over once
            // the event loop turns again.
            QTimer::singleShot(0, this, [this] { m_current = nullptr; });
        });
    }

    QPointer<QAction> m_current;
};

Watcher*& installedWatcher()
{
    static Watcher* watcher = nullptr;
    return watcher;
}

} // namespace

void watch()
{
    Watcher*& watcher = installedWatcher();
    if (watcher)
        return;
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
    QObject::connect(watcher, &QObject::destroyed, [] { installedWatcher() = nullptr; });
}

QAction* current()
{
    const Watcher* watcher = installedWatcher();
    return watcher ? watcher->current() : nullptr;
}

} // namespace hostcli::menucommands
