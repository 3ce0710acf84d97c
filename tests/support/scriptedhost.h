// SPDX-License-Identifier: GPL-3.0-or-later
// A network host for hostcli's tests that greets, accepts any login and answers as
// scripted, from a thread of the test's own, so that it answers while a call waits on the
// socket. Unless told, it speaks the newest protocol version and gives no session token,
// as hosts before them did: nothing is tried again. As a host of version 1 (every host
// before version 2) it turns any other version away. It writes down the versions it is
// offered, the rooms its logins ask for and the data of the writes it reads.
#pragma once

#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QTcpSocket>
#include <chrono>
#include <functional>

class QTcpServer;

class ScriptedHost : public QObject
{
public:
    explicit ScriptedHost(quint16 newest = zorbix::protocol::Version, QByteArray sessionToken = {});

    // Read names answered specially; any other read is answered with its own name.
    static inline const QByteArray Burst = "x:burst";   // an out-of-date reply, packets and a ping around the reply
    static inline const QByteArray Silent = "x:silent"; // never answered
    static inline const QByteArray Slow = "x:slow";     // answered "slow value" after SlowAnswer
    static constexpr std::chrono::seconds SlowAnswer{3};

    // Listens on a free loopback port; called on the host's thread.
    quint16 listen();
    // Sends bytes to the client from the host's thread; closes the connection after them
    // when asked.
    void push(const QByteArray& bytes, bool close);
    // Sends a message in the version the connection speaks.
    template <zorbix::protocol::WireMessage M>
    void push(const M& message)
    {
        QMetaObject::invokeMethod(this, [this, message] { send(message); });
    }
    // The next logins, so many of them, are answered as a host that has just begun to
    // restart answers a connection it took a moment before: "System restart", and closed.
    void restartAtLogins(int logins);
    // Runs on the host's thread when a slow read comes in, before it is answered.
    void onSlowRead(std::function<void()> hook);

    QList<quint32> pongs() const;
    QList<quint16> offered() const;
    QList<QByteArray> roomsAsked() const;
    QList<QByteArray> written() const;

private:
    template <zorbix::protocol::WireMessage M>
    void send(const M& message)
    {
        m_client->write(zorbix::protocol::toFrame(message, m_version));
    }
    void accept();
    void readFrames();
    void answer(const zorbix::protocol::Hello&);
    void answer(const zorbix::protocol::Login&);
    void answer(const zorbix::protocol::Announce& request);
    void answer(const zorbix::protocol::Write& request);
    void answer(const zorbix::protocol::Read& request);
    void answer(const zorbix::protocol::Pong& pong);
    void answer(const zorbix::protocol::Ping&) {}
    void answerSlowly(quint32 id);
    void answerBurst(quint32 id);

    const quint16 m_newest;
    const QByteArray m_sessionToken;
    quint16 m_version = zorbix::protocol::Version; // of the connection
    QTcpServer* m_server = nullptr;
    QTcpSocket* m_client = nullptr;
    zorbix::protocol::FrameDecoder m_decoder{zorbix::protocol::MaxFrameToHost};
    mutable QMutex m_mutex;
    QList<quint32> m_pongs;
    QList<quint16> m_offered;
    QList<QByteArray> m_roomsAsked;
    QList<QByteArray> m_written;
    std::function<void()> m_slowReadHook;
    int m_restartsAtLogin = 0; // on the host's thread
};
