// SPDX-License-Identifier: GPL-3.0-or-later
// Tells systemd how the service stands (Type=notify): ready once the host listens,
// reloading on SIGHUP, stopping on shutdown, and a watchdog ping from the event loop at
// half the interval systemd asks for, so that a host whose loop has stalled is restarted.
// Without systemd (no NOTIFY_SOCKET), or built without libsystemd, it does nothing.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace zorbix::server {

class Notifier : public QObject
{
    Q_OBJECT

public:
    explicit Notifier(QObject* parent = nullptr);

    void ready(const QString& status);
    void reloading();
    void stopping();
    bool isWatched() const { return m_watchdog.isActive(); }

private:
    void notify(const QByteArray& state);

    QTimer m_watchdog;
};

} // namespace zorbix::server
