// SPDX-License-Identifier: GPL-3.0-or-later
// The listening socket: hands over every new connection at once, as a QSslSocket that has
// begun its TLS handshake when the host has a certificate, else as a plain QTcpSocket.
// Connections are handed over before the handshake so that the host's limits and login
// deadline cover it too.
#pragma once

#include <QSslConfiguration>
#include <QTcpServer>
#include <optional>

namespace zorbix::server {

class Listener : public QTcpServer
{
    Q_OBJECT

public:
    explicit Listener(std::optional<QSslConfiguration> tls, QObject* parent = nullptr);

signals:
    // The receiver owns the socket.
    void arrived(QTcpSocket* socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    std::optional<QSslConfiguration> m_tls;
};

} // namespace zorbix::server
