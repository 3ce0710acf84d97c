// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scriptedhost.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace protocol = zorbix::protocol;

quint16 ScriptedHost::listen()
{
    m_server = new QTcpServer(this);
    QObject::connect(m_server, &QTcpServer::newConnection, this, &ScriptedHost::accept);
    return m_server->listen(QHostAddress::LocalHost) ? m_server->serverPort() : 0;
}

void ScriptedHost::push(const QByteArray& bytes, bool close)
{
    QMetaObject::invokeMethod(this, [this, bytes, close] {
        m_client->write(bytes);
        if (close)
            m_client->disconnectFromHost();
    });
}

void ScriptedHost::onSlowRead(std::function<void()> hook)
{
    QMetaObject::invokeMethod(this, [this, hook = std::move(hook)] { m_slowReadHook = hook; },
                              Qt::BlockingQueuedConnection);
}

QList<quint32> ScriptedHost::pongs() const
{
    QMutexLocker lock(&m_mutex);
    return m_pongs;
}

void ScriptedHost::accept()
{
    m_client = m_server->nextPendingConnection();
    QObject::connect(m_client, &QTcpSocket::readyRead, this, &ScriptedHost::readFrames);
}

void ScriptedHost::readFrames()
{
    m_decoder.feed(m_client->readAll());
    while (const std::optional<QByteArray> body = m_decoder.take()) {
        if (const std::optional<protocol::ClientMessage> message = protocol::decodeClientMessage(*body))
            std::visit([this](const auto& m) { answer(m); }, *message);
    }
}

void ScriptedHost::answer(const protocol::Hello&)
{
    m_client->write(protocol::toFrame(protocol::Welcome{}));
}

void ScriptedHost::answer(const protocol::Login&)
{
    m_client->write(protocol::toFrame(protocol::LoginResult{protocol::LoginStatus::Accepted, {}}));
}

void ScriptedHost::answer(const protocol::Announce& request)
{
    m_client->write(protocol::toFrame(protocol::Reply{request.id, -1, {}}));
}

void ScriptedHost::answer(const protocol::Write& request)
{
    m_client->write(protocol::toFrame(protocol::Reply{request.id, 0, {}}));
}

void ScriptedHost::answer(const protocol::Read& request)
{
    if (request.name == Silent)
        return;
    if (request.name == Slow)
        answerSlowly(request.id);
    else if (request.name == Burst)
        answerBurst(request.id);
    else
        m_client->write(protocol::toFrame(protocol::Reply{request.id, 0, request.name}));
}

void ScriptedHost::answer(const protocol::Pong& pong)
{
    QMutexLocker lock(&m_mutex);
    m_pongs << pong.nonce;
}

void ScriptedHost::answerSlowly(quint32 id)
{
    if (m_slowReadHook)
        m_slowReadHook();
    QTimer::singleShot(SlowAnswer, this, [this, id] {
        m_client->write(protocol::toFrame(protocol::Reply{id, 0, "slow value"}));
    });
}

// All in one write, so that the client finds the last packet behind the reply.
void ScriptedHost::answerBurst(quint32 id)
{
    m_client->write(protocol::toFrame(protocol::Reply{id + 1000, 5, "out of date"})
                    + protocol::toFrame(protocol::Unsolicited{"x:one", "1"}) + protocol::toFrame(protocol::Ping{7})
                    + protocol::toFrame(protocol::Unsolicited{"x:two", "2"})
                    + protocol::toFrame(protocol::Reply{id, 0, "value"})
                    + protocol::toFrame(protocol::Unsolicited{"x:three", "3"}));
}
