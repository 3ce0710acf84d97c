// SPDX-License-Identifier: GPL-3.0-or-later
// A network host for hostcli's tests that greets, accepts any login and answers as
// scripted, from a thread of the test's own, so that it answers while a call waits on the
// socket. It gives no session token, as hosts before it did: nothing is tried again.
#pragma once

#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <chrono>
#include <functional>

class QTcpServer;
class QTcpSocket;

class ScriptedHost : public QObject
{
public:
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
    // Runs on the host's thread when a slow read comes in, before it is answered.
    void onSlowRead(std::function<void()> hook);

    QList<quint32> pongs() const;

private:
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

    QTcpServer* m_server = nullptr;
    QTcpSocket* m_client = nullptr;
    zorbix::protocol::FrameDecoder m_decoder{zorbix::protocol::MaxFrameToHost};
    mutable QMutex m_mutex;
    QList<quint32> m_pongs;
    std::function<void()> m_slowReadHook;
};
