// SPDX-License-Identifier: GPL-3.0-or-later
// A TCP relay from a free loopback port to a port on 127.0.0.1, on a thread of its own so
// that it relays while a test blocks in a hostcli call. Cutting it drops every connection it
// carries, as a blip in the network would, while the host behind it goes on.
#pragma once

#include <QThread>
#include <QtGlobal>

class RelayWorker;

class LoopbackRelay
{
public:
    explicit LoopbackRelay(quint16 target);
    ~LoopbackRelay();
    LoopbackRelay(const LoopbackRelay&) = delete;
    LoopbackRelay& operator=(const LoopbackRelay&) = delete;

    // 0 when it could not listen.
    quint16 port() const { return m_port; }
    // Drops every connection relayed now; later ones are relayed again.
    void cut();
    // While held, a new connection is taken and closed at once, as a host not back yet.
    void hold(bool held);
    // Connections taken so far.
    int taken() const;
    // Connections relayed now, and not yet closed by either side.
    int carried() const;

private:
    QThread m_thread;
    RelayWorker* m_worker;
    quint16 m_port = 0;
};
