// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/listener.h"

#include <QLoggingCategory>
#include <QSslSocket>
#include <memory>
#include <unistd.h>

namespace zorbix::server {

namespace {
Q_LOGGING_CATEGORY(lcListener, "zorbix.host.listener")
}

Listener::Listener(std::optional<QSslConfiguration> tls, QObject* parent)
    : QTcpServer(parent), m_tls(std::move(tls))
{
}

void Listener::incomingConnection(qintptr descriptor)
{
    std::unique_ptr<QTcpSocket> socket;
    if (m_tls) {
        auto tlsSocket = std::make_unique<QSslSocket>();
        tlsSocket->setSslConfiguration(*m_tls);
        socket = std::move(tlsSocket);
    } else {
        socket = std::make_unique<QTcpSocket>();
    }
    if (!socket->setSocketDescriptor(descriptor)) {
        qCWarning(lcListener) << "cannot take a new connection:" << socket->errorString();
        ::close(int(descriptor));
        return;
    }
    if (auto* tlsSocket = qobject_cast<QSslSocket*>(socket.get()))
        tlsSocket->startServerEncryption();
    emit arrived(socket.release());
}

} // namespace zorbix::server
