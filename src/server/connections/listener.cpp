// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/listener.h"

namespace zorbix::server {

namespace {
// The kernel cuts the backlog to its own maximum, net.core.somaxconn (4096 on Debian 12).
constexpr int Backlog = 65535;
} // namespace

Listener::Listener(QObject* parent)
    : QTcpServer(parent)
{
    setListenBacklogSize(Backlog);
}

void Listener::incomingConnection(qintptr descriptor)
{
    emit arrived(descriptor);
}

} // namespace zorbix::server
