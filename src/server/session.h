// SPDX-License-Identifier: GPL-3.0-or-later
// One player's connection: it reads frames in order (no faster than its frame budget),
// holds the client to the order Hello, Login, requests, keeps the connection alive,
// and closes it on any fault of the client's, or when its unread output grows too large.
// What the frames mean is its owner's business.
#pragma once

#include "game/game.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"
#include "server/framebudget.h"
#include "server/metrics.h"

#include <QHostAddress>
#include <QObject>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <optional>
#include <variant>

namespace zorbix::server {

struct HostSettings;
class Session;

using Request = std::variant<protocol::Announce, protocol::Read, protocol::Write>;

class SessionOwner
{
public:
    virtual ~SessionOwner() = default;
    // A login arrived; the owner answers later with Session::accept() or refuse().
    virtual void loginReceived(Session& session, const protocol::Login& login) = 0;
    virtual protocol::Reply request(game::PlayerId player, const Request& request) = 0;
    // The connection is gone; the owner drops the session.
    virtual void sessionEnded(Session& session) = 0;
    virtual Metrics& metrics() = 0;
};

class Session : public QObject
{
    Q_OBJECT

public:
    // Takes the socket, connected (a TLS socket may still be shaking hands).
    Session(quint64 serial, QTcpSocket* socket, const HostSettings& settings, const game::Clock& clock,
            SessionOwner& owner, QObject* parent = nullptr);

    quint64 serial() const { return m_serial; }
    const QHostAddress& peerAddress() const { return m_peerAddress; }
    quint16 peerPort() const { return m_peerPort; }
    std::optional<game::PlayerId> player() const { return m_player; }
    const QByteArray& account() const { return m_account; }
    qint64 connectedAtSecs() const { return m_connectedAtSecs; }
    // Why the connection ended, or is ending; ClientLeft until the host closes it.
    CloseReason closeReason() const { return m_closeReason; }
    // Output the kernel has not taken yet.
    qint64 queuedOutput() const;

    void accept(game::PlayerId player, const QByteArray& account, const QByteArray& token);
    void refuse();
    // The player has been taken out of the game on this session's behalf.
    void forgetPlayer() { m_player.reset(); }

    // Queues a whole frame, already encoded (once, for all the recipients of a message).
    // A connection whose unread output passes the limit is closed, from the event loop.
    void send(const QByteArray& frame);
    // Tells the client why (text), then closes.
    void close(CloseReason why, QByteArrayView text);
    // Tells the client the host is stopping, then closes.
    void shutdown();
    // Closes at once, without waiting for the output to drain.
    void abort();

private:
    enum class State { AwaitingHello, AwaitingLogin, Judging, Playing, Ending };

    void readInput();
    void handle(const QByteArray& body);
    void handleMessage(const protocol::Hello& hello);
    void handleMessage(const protocol::Login& login);
    void handleMessage(const protocol::Announce& request);
    void handleMessage(const protocol::Read& request);
    void handleMessage(const protocol::Write& request);
    void handleMessage(const protocol::Ping& ping);
    void handleMessage(const protocol::Pong& pong);
    void answer(const Request& request);
    // Closes with "protocol error", counting the frame's fault.
    void refuseFrame(FrameRefusal fault);
    void keepAlive();
    void end();
    void finish();
    QString who() const;

    const quint64 m_serial;
    QTcpSocket* m_socket;
    QSslSocket* m_tls; // the same socket when it is encrypted, else null
    const QHostAddress m_peerAddress;
    const quint16 m_peerPort;
    const qint64 m_connectedAtSecs;
    const HostSettings& m_settings;
    const game::Clock& m_clock;
    SessionOwner& m_owner;

    State m_state = State::AwaitingHello;
    protocol::FrameDecoder m_decoder;
    FrameBudget m_budget;
    QTimer m_loginDeadline;
    QTimer m_keepAlive;
    QTimer m_budgetWait;
    QTimer m_goodbyeGrace;
    qint64 m_lastHeardMs;
    quint32 m_lastPing = 0;
    std::optional<game::PlayerId> m_player;
    QByteArray m_account;
    CloseReason m_closeReason = CloseReason::ClientLeft;
    bool m_finished = false;
};

} // namespace zorbix::server
