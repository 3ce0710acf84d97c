// SPDX-License-Identifier: GPL-3.0-or-later
// A host for the network transport's tests that greets, accepts any login and answers as
// scripted, from a thread of its own, so that it answers while a call blocks on the socket.
// It speaks the protocol up to a version of the test's: the newest both speak, or, as a
// host of version 1 only, every host before version 2, it turns any other version away.
// It gives a login the session token of the test's, if any (so that a connection lost
// without a word is made again), and writes down the versions it was offered and the data
// of the writes it read.
#pragma once

#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

// Read names the scripted host treats specially.
inline const QByteArray Burst = "x:burst";   // an out-of-date reply, packets and a ping around the reply
inline const QByteArray Silent = "x:silent"; // never answered

class ScriptedHost : public QObject
{
public:
    explicit ScriptedHost(quint16 newest = zorbix::protocol::Version, QByteArray sessionToken = {})
        : m_newest(newest), m_sessionToken(std::move(sessionToken))
    {
    }

    // Listens on a free loopback port; called on the host's thread.
    quint16 listen()
    {
        m_server = new QTcpServer(this);
        QObject::connect(m_server, &QTcpServer::newConnection, this, &ScriptedHost::accept);
        return m_server->listen(QHostAddress::LocalHost) ? m_server->serverPort() : 0;
    }

    // Sends bytes to the client from the host's thread; closes the connection after them
    // when asked.
    void push(const QByteArray& bytes, bool close)
    {
        QMetaObject::invokeMethod(this, [this, bytes, close] {
            m_client->write(bytes);
            if (close)
                m_client->disconnectFromHost();
        });
    }
    // A message in the version the connection speaks.
    template <zorbix::protocol::WireMessage M>
    void push(const M& message)
    {
        QMetaObject::invokeMethod(this, [this, message] { send(message); });
    }

    QList<quint32> pongs() const
    {
        QMutexLocker lock(&m_mutex);
        return m_pongs;
    }
    QList<quint16> offered() const
    {
        QMutexLocker lock(&m_mutex);
        return m_offered;
    }
    QList<QByteArray> written() const
    {
        QMutexLocker lock(&m_mutex);
        return m_written;
    }

private:
    void accept()
    {
        m_client = m_server->nextPendingConnection();
        m_decoder = zorbix::protocol::FrameDecoder(zorbix::protocol::MaxFrameToHost);
        m_version = zorbix::protocol::Version;
        QObject::connect(m_client, &QTcpSocket::readyRead, this, &ScriptedHost::readFrames);
    }

    void readFrames()
    {
        m_decoder.feed(m_client->readAll());
        while (const std::optional<QByteArray> body = m_decoder.take()) {
            if (const std::optional<zorbix::protocol::ClientMessage> message =
                    zorbix::protocol::decodeClientMessage(*body, m_version))
                std::visit([this](const auto& m) { answer(m); }, *message);
        }
    }

    template <zorbix::protocol::WireMessage M>
    void send(const M& message)
    {
        m_client->write(zorbix::protocol::toFrame(message, m_version));
    }

    void answer(const zorbix::protocol::Hello& hello)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_offered << hello.version;
        }
        if (m_newest == zorbix::protocol::OldestVersion && hello.version != m_newest) {
            send(zorbix::protocol::Closing{"unsupported protocol version"});
            m_client->disconnectFromHost();
            return;
        }
        m_version = std::min(hello.version, m_newest);
        send(zorbix::protocol::Welcome{m_version});
    }
    void answer(const zorbix::protocol::Login&)
    {
        send(zorbix::protocol::LoginResult{zorbix::protocol::LoginStatus::Accepted, m_sessionToken});
    }
    void answer(const zorbix::protocol::Announce& request) { send(zorbix::protocol::Reply{request.id, -1, {}}); }
    void answer(const zorbix::protocol::Write& request)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_written << request.data;
        }
        send(zorbix::protocol::Reply{request.id, 0, {}});
    }
    void answer(const zorbix::protocol::Read& request)
    {
        using namespace zorbix::protocol;
        if (request.name == Silent)
            return;
        if (request.name != Burst) {
            send(Reply{request.id, 0, request.name});
            return;
        }
        // All in one write, so that the client finds the last packet behind the reply.
        const quint16 v = m_version;
        m_client->write(toFrame(Reply{request.id + 1000, 5, "out of date"}, v) + toFrame(Unsolicited{"x:one", "1"}, v)
                        + toFrame(Ping{7}, v) + toFrame(Unsolicited{"x:two", "2"}, v)
                        + toFrame(Reply{request.id, 0, "value"}, v) + toFrame(Unsolicited{"x:three", "3"}, v));
    }
    void answer(const zorbix::protocol::Pong& pong)
    {
        QMutexLocker lock(&m_mutex);
        m_pongs << pong.nonce;
    }
    void answer(const zorbix::protocol::Ping&) {}

    const quint16 m_newest;
    const QByteArray m_sessionToken;
    quint16 m_version = zorbix::protocol::Version;
    QTcpServer* m_server = nullptr;
    QTcpSocket* m_client = nullptr;
    zorbix::protocol::FrameDecoder m_decoder{zorbix::protocol::MaxFrameToHost};
    mutable QMutex m_mutex;
    QList<quint32> m_pongs;
    QList<quint16> m_offered;
    QList<QByteArray> m_written;
};
