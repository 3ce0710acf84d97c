// SPDX-License-Identifier: GPL-3.0-or-later
// The listening socket: hands over the descriptor of every new connection at once, before
// any TLS handshake, so that the host's limits and login deadline cover the handshake too.
// Its queue of connections not yet taken is as long as the system allows, so that a crowd
// arriving together is not turned back by the kernel.
#pragma once

#include <QTcpServer>

namespace zorbix::server {

class Listener : public QTcpServer
{
    Q_OBJECT

public:
    explicit Listener(QObject* parent = nullptr);

signals:
    // The receiver owns the descriptor.
    void arrived(qintptr descriptor);

protected:
    void incomingConnection(qintptr descriptor) override;
};

} // namespace zorbix::server
