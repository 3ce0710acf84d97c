// SPDX-License-Identifier: GPL-3.0-or-later
#include "relay.h"

#include "protocol/message.h"
#include "protocol/packets.h"

#include <QTcpSocket>

namespace protocol = zorbix::protocol;

// One connection's state, shared by m_peers and the socket's readyRead handler. The decoder lives
// here because a frame may be spread over several reads. inGame turns true at the first Announce
// and stays so until the peer is gone.
struct Relay::Peer
{
    QTcpSocket* socket = nullptr;
    protocol::FrameDecoder decoder{protocol::MaxFrameToHost};
    QByteArray name;
    bool inGame = false;
};

Relay::Relay()
{
    QObject::connect(&m_server, &QTcpServer::newConnection, this, &Relay::accept);
}

Relay::~Relay() = default;

quint16 Relay::listen()
{
    // A crowd connecting at once must not overflow the queue of connections not yet taken
    // (the kernel cuts the number to its own maximum).
    m_server.setListenBacklogSize(65535);
    // Port 0 lets the system choose a free port, which serverPort() then reports.
    return m_server.listen(QHostAddress::LocalHost, 0) ? m_server.serverPort() : 0;
}

void Relay::accept()
{
    // One newConnection signal may stand for several waiting connections, so they are taken until
    // none is left.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto peer = std::make_shared<Peer>();
        peer->socket = socket;
        // Small frames go out at once instead of waiting for the peer's delayed ACK.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_peers.insert(socket, peer);
        // The peer outlives a readyRead that ends in its own disconnection.
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, peer] { readFrames(*peer); });
        // The signal can come from an abort() within readFrames or handle, while the socket is
        // still in use further up the stack; deleteLater puts off its destruction until control is
        // back in the event loop.
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_peers.remove(socket);
            socket->deleteLater();
        });
    }
}

void Relay::readFrames(Peer& peer)
{
    // One read may bring several frames, so bodies are taken until the decoder gives none. Its
    // error is looked at only afterwards, when the frames taken before it have been handled.
    peer.decoder.feed(peer.socket->readAll());
    while (const std::optional<QByteArray> body = peer.decoder.take())
        handle(peer, *body);
    if (peer.decoder.error() != protocol::FrameDecoder::Error::None)
        peer.socket->abort();
}

void Relay::handle(Peer& peer, const QByteArray& body)
{
    const std::optional<protocol::ClientMessage> message = protocol::decodeClientMessage(body);
    if (!message)
        return peer.socket->abort();
    if (std::holds_alternative<protocol::Hello>(*message)) {
        peer.socket->write(protocol::toFrame(protocol::Welcome{}));
    } else if (const auto* login = std::get_if<protocol::Login>(&*message)) {
        // This name becomes the "NAME: " prefix that relay() puts before each line, so a login has
        // to come before the first talk line.
        peer.name = login->user.toUpper();
        peer.socket->write(protocol::toFrame(protocol::LoginResult{protocol::LoginStatus::Accepted, {}}));
    } else if (const auto* announce = std::get_if<protocol::Announce>(&*message)) {
        peer.inGame = true;
        peer.socket->write(protocol::toFrame(protocol::Reply{announce->id, -1, {}}));
    } else if (const auto* request = std::get_if<protocol::Read>(&*message)) {
        peer.socket->write(protocol::toFrame(protocol::Reply{request->id, 0, {}}));
    } else if (const auto* write = std::get_if<protocol::Write>(&*message)) {
        // The line is written to the other players before the writer gets its Reply. Whatever name
        // the Write carries is not looked at: its data is relayed as talk.
        relay(peer, write->data);
        peer.socket->write(protocol::toFrame(protocol::Reply{write->id, 0, {}}));
    } else if (const auto* ping = std::get_if<protocol::Ping>(&*message)) {
        peer.socket->write(protocol::toFrame(protocol::Pong{ping->nonce}));
    }
}

void Relay::relay(const Peer& from, const QByteArray& line)
{
    // With the name ANNA, the line "7 123" goes out as "ANNA: 7 123", the form stampOf reads. The
    // frame is built outside the loop, so its cost does not grow with the number of players.
    const QByteArray frame = protocol::toFrame(protocol::Unsolicited{zorbix::packets::Talking, from.name + ": " + line});
    for (const std::shared_ptr<Peer>& peer : std::as_const(m_peers)) {
        // The sender gets no copy, and connections that have not announced themselves are passed
        // over.
        if (peer.get() != &from && peer->inGame)
            peer->socket->write(frame);
    }
}
