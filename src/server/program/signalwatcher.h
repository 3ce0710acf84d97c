// SPDX-License-Identifier: GPL-3.0-or-later
// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal, read from a signalfd on the event
// loop, so that the host stops or reloads in its own time and never inside a signal
// handler. Create it before
// any other thread starts: the signals are blocked in the creating thread, and the
// threads started later inherit that.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace zorbix::server {

class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatcher(QObject* parent = nullptr);
    ~SignalWatcher() override;

    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void received(int signal);

private:
    void readSignals();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace zorbix::server
