// SPDX-License-Identifier: GPL-3.0-or-later
// The listening socket: hands over the descriptor of every new connection at once, before
// any TLS handshake, so that the host's limits and login deadline cover the handshake too.
// Its queue of connections not yet taken is as long as the system allows, so that a crowd
// arriving together is not turned back by the kernel. It takes its connections itself:
// when the process has no descriptor left it says so, stops trying for a moment and tries
// again, rather than spin on a socket that stays readable.
#pragma once

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>
#include <chrono>

namespace zorbix::server {

class Listener : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds RetryAfter{1};

    explicit Listener(QObject* parent = nullptr);

    // Listens as QTcpServer::listen does, and from then on hands over what arrives.
    bool start(const QHostAddress& address, quint16 port);

signals:
    // The receiver owns the descriptor.
    void arrived(qintptr descriptor);
    // A connection could not be taken, for the reason given; tried again RetryAfter later,
    // and so on until one is.
    void acceptFailed(const QString& reason);

private:
    void takeArrivals();
    void retryLater();

    QSocketNotifier* m_notifier = nullptr;
    QTimer m_retry;
};

} // namespace zorbix::server
