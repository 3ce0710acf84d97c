// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's ceiling: a minimal relay on the same framing as the host. It greets,
// accepts every login, answers every request, and copies each talk line, encoded once, to
// every other player, with Nagle's delay off; no game, no limits, no accounts.
#pragma once

#include "protocol/framedecoder.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <memory>

class QTcpSocket;

class Relay : public QObject
{
public:
    Relay();
    ~Relay() override;

    // On a free loopback port; 0 when it cannot listen.
    quint16 listen();

private:
    struct Peer;

    void accept();
    void readFrames(Peer& peer);
    void handle(Peer& peer, const QByteArray& body);
    void relay(const Peer& from, const QByteArray& line);

    QTcpServer m_server;
    QHash<QTcpSocket*, std::shared_ptr<Peer>> m_peers;
};
