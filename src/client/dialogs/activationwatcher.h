// SPDX-License-Identifier: GPL-3.0-or-later
// ActivationWatcher: tells a window when it becomes the active window of the program after
// another of the program's windows (or none yet) was active, but not when the user merely
// comes back to the program from another one and finds this window still the active one.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zorbix {

class ActivationWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ActivationWatcher(QWidget* window);

signals:
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    // The program's window that was active last; leaving the program does not clear it.
    QPointer<QWidget> m_lastActive;
};

} // namespace zorbix
