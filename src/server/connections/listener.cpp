// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/listener.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace zorbix::server {

namespace {
// The kernel cuts the backlog to its own maximum, net.core.somaxconn (4096 on Debian 12).
constexpr int Backlog = 65535;
} // namespace

Listener::Listener(QObject* parent)
    : QTcpServer(parent)
{
    setListenBacklogSize(Backlog);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        m_notifier->setEnabled(true);
        takeArrivals();
    });
}

// QTcpServer binds and listens; its own notifier is paused for good, so that each
// connection is accepted here.
bool Listener::start(const QHostAddress& address, quint16 port)
{
    if (!listen(address, port))
        return false;
    pauseAccepting();
    m_notifier = new QSocketNotifier(socketDescriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Listener::takeArrivals);
    return true;
}

void Listener::takeArrivals()
{
    while (isListening()) {
        const int descriptor = ::accept4(int(socketDescriptor()), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0) {
            emit arrived(descriptor);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            const QString reason = errno == EMFILE || errno == ENFILE ? QStringLiteral("out of file descriptors")
                                                                     : QString::fromLocal8Bit(std::strerror(errno));
            retryLater();
            emit acceptFailed(reason);
        }
        return;
    }
}

void Listener::retryLater()
{
    m_notifier->setEnabled(false);
    m_retry.start(RetryAfter);
}

} // namespace zorbix::server
