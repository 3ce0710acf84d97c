// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scriptedhost.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace protocol = zorbix::protocol;

ScriptedHost::ScriptedHost(quint16 newest, QByteArray sessionToken)
    : m_newest(newest), m_sessionToken(std::move(sessionToken))
{
}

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

QList<quint16> ScriptedHost::offered() const
{
    QMutexLocker lock(&m_mutex);
    return m_offered;
}

QList<QByteArray> ScriptedHost::roomsAsked() const
{
    QMutexLocker lock(&m_mutex);
    return m_roomsAsked;
}

QList<QByteArray> ScriptedHost::written() const
{
    QMutexLocker lock(&m_mutex);
    return m_written;
}

// A connection made again starts afresh.
void ScriptedHost::accept()
{
    m_client = m_server->nextPendingConnection();
    m_decoder = protocol::FrameDecoder(protocol::MaxFrameToHost);
    m_version = protocol::Version;
    QObject::connect(m_client, &QTcpSocket::readyRead, this, &ScriptedHost::readFrames);
}

void ScriptedHost::readFrames()
{
    m_decoder.feed(m_client->readAll());
    while (const std::optional<QByteArray> body = m_decoder.take()) {
        if (const std::optional<protocol::ClientMessage> message = protocol::decodeClientMessage(*body, m_version))
            std::visit([this](const auto& m) { answer(m); }, *message);
    }
}

void ScriptedHost::answer(const protocol::Hello& hello)
{
    {
        QMutexLocker lock(&m_mutex);
        m_offered << hello.version;
    }
    if (m_newest == protocol::OldestVersion && hello.version != m_newest) {
        send(protocol::Closing{"unsupported protocol version"});
        m_client->disconnectFromHost();
        return;
    }
    m_version = std::min(hello.version, m_newest);
    send(protocol::Welcome{m_version});
}

void ScriptedHost::restartAtLogins(int logins)
{
    QMetaObject::invokeMethod(this, [this, logins] { m_restartsAtLogin = logins; });
}

void ScriptedHost::answer(const protocol::Login& login)
{
    {
        QMutexLocker lock(&m_mutex);
        m_roomsAsked << login.room;
    }
    if (m_restartsAtLogin > 0) {
        --m_restartsAtLogin;
        send(protocol::Shutdown{protocol::RestartText.toByteArray()});
        m_client->disconnectFromHost();
        return;
    }
    send(protocol::LoginResult{protocol::LoginStatus::Accepted, m_sessionToken});
}

void ScriptedHost::answer(const protocol::Announce& request)
{
    send(protocol::Reply{request.id, -1, {}});
}

void ScriptedHost::answer(const protocol::Write& request)
{
    {
        QMutexLocker lock(&m_mutex);
        m_written << request.data;
    }
    send(protocol::Reply{request.id, 0, {}});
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
        send(protocol::Reply{request.id, 0, request.name});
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
        send(protocol::Reply{id, 0, "slow value"});
    });
}

// All in one write, so that the client finds the last packet behind the reply.
void ScriptedHost::answerBurst(quint32 id)
{
    const quint16 v = m_version;
    m_client->write(protocol::toFrame(protocol::Reply{id + 1000, 5, "out of date"}, v)
                    + protocol::toFrame(protocol::Unsolicited{"x:one", "1"}, v) + protocol::toFrame(protocol::Ping{7}, v)
                    + protocol::toFrame(protocol::Unsolicited{"x:two", "2"}, v)
                    + protocol::toFrame(protocol::Reply{id, 0, "value"}, v)
                    + protocol::toFrame(protocol::Unsolicited{"x:three", "3"}, v));
}
