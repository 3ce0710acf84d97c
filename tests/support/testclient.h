// SPDX-License-Identifier: GPL-3.0-or-later
// A small client of the wire protocol for the host's tests: it connects over loopback,
// keeps every message the host sends in order, and waits on the event loop (never
// blocking it, since the host under test may share the thread).
#pragma once

#include "protocol/framedecoder.h"
#include "protocol/message.h"
#include "support/testaccounts.h"

#include <QList>
#include <QObject>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <optional>

class TestClient : public QObject
{
    Q_OBJECT

public:
    // The wait for an answer over loopback, bounded so that a broken host fails the test.
    static constexpr int WaitMs = 10'000;

    explicit TestClient(QObject* parent = nullptr);

    // Plain TCP, or TLS when tls is set (the certificate is checked by the caller).
    bool connectTo(quint16 port, bool tls = false);
    // Plain TCP to another loopback address (::1).
    bool connectTo(const QHostAddress& address, quint16 port);
    // Plain TCP from a loopback address of the caller's choice (any of 127.0.0.0/8), so
    // that one test can play players at many addresses.
    bool connectFrom(const QHostAddress& source, quint16 port);
    QTcpSocket& socket() { return *m_socket; }

    // The protocol version it offers in its Hello and speaks: the newest unless told.
    void speak(quint16 version) { m_version = version; }
    // The room its logins ask for (from the rooms' version on).
    void askForRoom(const QByteArray& room) { m_room = room; }
    quint16 version() const { return m_version; }

    void sendRaw(const QByteArray& bytes);
    template <zorbix::protocol::WireMessage M>
    void send(const M& message)
    {
        sendRaw(zorbix::protocol::toFrame(message, m_version));
    }

    // Sends Hello and Login without waiting for the answer.
    void startLogIn(const QByteArray& user, const QByteArray& secret,
                    zorbix::protocol::LoginMethod method = zorbix::protocol::LoginMethod::Password,
                    bool remember = false);
    // Hello and Login; the LoginResult, if one came.
    std::optional<zorbix::protocol::LoginResult> logIn(const QByteArray& user, const QByteArray& secret,
                                                       zorbix::protocol::LoginMethod method =
                                                           zorbix::protocol::LoginMethod::Password,
                                                       bool remember = false);
    // Logs in and enters the game.
    bool enter(const QByteArray& user, const QByteArray& password);
    bool enter(const TestAccount& account) { return enter(account.name, account.password); }
    // Connects over loopback, logs in as the account and enters the game: how most tests
    // of the host bring a player in.
    bool join(quint16 port, const TestAccount& account) { return connectTo(port) && enter(account); }

    std::optional<zorbix::protocol::Reply> announce(const QByteArray& name);
    std::optional<zorbix::protocol::Reply> read(const QByteArray& name);
    std::optional<zorbix::protocol::Reply> write(const QByteArray& name, const QByteArray& data);
    // Sends a write without waiting for its reply; gives its id.
    quint32 writeLater(const QByteArray& name, const QByteArray& data);
    std::optional<zorbix::protocol::Reply> replyTo(quint32 id);

    // The first message not taken yet that is an M and passes the test; taking it.
    template <typename M>
    std::optional<M> waitFor(const std::function<bool(const M&)>& test = [](const M&) { return true; })
    {
        std::optional<M> found;
        waitUntil([&] { return (found = takeFirst<M>(test)).has_value(); });
        return found;
    }
    // The first message not taken yet that is an M and passes the test, without waiting.
    template <typename M>
    std::optional<M> take(const std::function<bool(const M&)>& test = [](const M&) { return true; })
    {
        return takeFirst<M>(test);
    }
    // The first M received, taken or not, without waiting.
    template <typename M>
    std::optional<M> first() const
    {
        for (const zorbix::protocol::HostMessage& message : m_received) {
            if (const M* m = std::get_if<M>(&message))
                return *m;
        }
        return std::nullopt;
    }
    std::optional<QByteArray> waitForUnsolicited(const QByteArray& name);
    // The values of every unsolicited message of that name seen so far.
    QList<QByteArray> unsolicited(const QByteArray& name) const;
    template <typename M>
    qsizetype count() const
    {
        return std::count_if(m_received.begin(), m_received.end(),
                             [](const zorbix::protocol::HostMessage& m) { return std::holds_alternative<M>(m); });
    }

    bool waitUntilClosed();
    bool isClosed() const { return m_closed; }
    // Answers the host's pings from now on, as a live client does.
    void answerPings() { m_answersPings = true; }
    // Stops taking bytes off the socket, as a client that never reads; and reads again.
    void stopReading();
    void resumeReading();

    bool waitUntil(const std::function<bool()>& condition, int timeoutMs = WaitMs);

signals:
    // A message from the host has been added to those received.
    void messageArrived();

private:
    bool waitForConnection();
    void readFrames();
    template <typename M>
    std::optional<M> takeFirst(const std::function<bool(const M&)>& test)
    {
        while (m_firstUntaken < m_taken.size() && m_taken.at(m_firstUntaken))
            ++m_firstUntaken;
        for (qsizetype i = m_firstUntaken; i < m_received.size(); ++i) {
            const M* message = std::get_if<M>(&m_received.at(i));
            if (!m_taken.at(i) && message && test(*message)) {
                m_taken[i] = true;
                return *message;
            }
        }
        return std::nullopt;
    }

    std::unique_ptr<QTcpSocket> m_socket;
    zorbix::protocol::FrameDecoder m_decoder;
    QList<zorbix::protocol::HostMessage> m_received;
    QList<bool> m_taken;
    qsizetype m_firstUntaken = 0;
    quint32 m_lastId = 0;
    quint16 m_version = zorbix::protocol::Version;
    QByteArray m_room;
    bool m_closed = false;
    bool m_answersPings = false;
};
