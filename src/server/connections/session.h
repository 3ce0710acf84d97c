// SPDX-License-Identifier: GPL-3.0-or-later
// One player's connection: it reads frames in order (a few per turn of the host's loop,
// and no faster than its frame budget), holds the client to the order Hello, Login,
// requests, answers pings, and closes the connection on any fault of the client's. It
// speaks the protocol version agreed in the greeting, reading and writing its texts. Its
// output is a queue of shared frames written by the loop; talk to a reader that has
// fallen behind is left out (it is told how much afterwards), and a reader that leaves
// too much else unread is cut off. What the frames mean is its owner's business. The loop
// makes every session, owns it and deletes it (SessionLoop::open).
#pragma once

#include "admin/metrics.h"
#include "connections/connection.h"
#include "connections/eventpoll.h"
#include "connections/framebudget.h"
#include "connections/outputqueue.h"
#include "connections/sessionloop.h"
#include "game/clock.h"
#include "game/player.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QHostAddress>
#include <memory>
#include <optional>
#include <vector>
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
    // From a session that is logged in, in its player's name.
    virtual protocol::Reply request(Session& session, const Request& request) = 0;
    // The connection is gone; the loop deletes the session after its turn.
    virtual void sessionEnded(Session& session) = 0;
    virtual Metrics& metrics() = 0;
};

// Talk may be left out for a reader that has fallen behind; nothing else ever is.
enum class Delivery { Kept, Droppable };

class Session final : private PollClient
{
public:
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    quint64 serial() const { return m_serial; }
    const QHostAddress& peerAddress() const { return m_peerAddress; }
    quint16 peerPort() const { return m_peerPort; }
    std::optional<game::PlayerId> player() const { return m_player; }
    const QByteArray& account() const { return m_account; }
    // The protocol version the client's frames are read and written in: the newest until
    // the greeting, then the one agreed on.
    quint16 version() const { return m_version; }
    qint64 connectedAtSecs() const { return m_connectedAtSecs; }
    // Why the connection ended, or is ending; ClientLeft until the host closes it.
    CloseReason closeReason() const { return m_closeReason; }

    void accept(game::PlayerId player, const QByteArray& account, const QByteArray& token);
    void refuse();
    // The player has been taken out of the game on this session's behalf.
    void forgetPlayer() { m_player.reset(); }
    // The player is now this one, of another room's game.
    void movePlayer(game::PlayerId player) { m_player = player; }

    // Queues a whole frame, already encoded in the session's version (once, for all the
    // recipients of a message that speak it).
    void send(const QByteArray& frame, Delivery delivery = Delivery::Kept);
    // Where the next frame queued will be.
    quint64 outputMark() const { return m_output.mark(); }
    // The frames queued from the mark on (a request's answer and what it told this player)
    // wait until the storage's writes up to that number are settled (see writesSettled),
    // with the answers to this player's later requests; what else is queued meanwhile goes.
    void holdOutput(quint64 mark, quint64 untilWrite);
    // The storage's writes up to that number are on disk, or their players told that
    // they are not: held output that waited for them goes.
    void writesSettled(quint64 upTo);
    // Tells the client why (text), then closes.
    void close(CloseReason why, QByteArrayView text);
    // Tells the client the host is stopping, then closes.
    void shutdown(QByteArrayView text);
    // Closes for reading too slowly, after the loop's current step, without waiting for
    // the output to drain.
    void cutOff();
    // Closes at once, without waiting for the output to drain.
    void abort();

    // For the loop.
    enum class Input { More, Waiting, Throttled, Held };
    enum class Output { Drained, More, Blocked, Gone };
    Input serveInput(qint64* wakeAtMs);
    Output flushOutput();
    void ping();
    qint64 queuedOutput() const { return m_output.bytes() + m_heldBytes; }
    bool isFinished() const { return m_state == State::Finished; }
    bool isWritable() const { return m_writable; }
    int descriptor() const;
    PollClient* pollClient() { return this; }
    LoopEntry& loopEntry() { return m_loopEntry; }

private:
    enum class State { AwaitingHello, AwaitingLogin, Judging, Playing, Ending, Finished };

    // Made and deleted by the loop alone.
    friend class SessionLoop;
    // Takes the connection (a TLS one has yet to shake hands), closed when the session is
    // deleted, and hands it to the loop.
    Session(quint64 serial, std::unique_ptr<Connection> connection, const HostSettings& settings,
            const game::Clock& clock, SessionOwner& owner, SessionLoop& loop);
    ~Session();

    void pollEvents(quint32 events) override;
    bool readSome();
    Input drainInput();
    bool hasMoreInput() const;
    bool isBehind() const;
    void handle(const QByteArray& body);
    void handleMessage(const protocol::Hello& hello);
    void handleMessage(const protocol::Login& login);
    void handleMessage(const protocol::Announce& request);
    void handleMessage(const protocol::Read& request);
    void handleMessage(const protocol::Write& request);
    void handleMessage(const protocol::Ping& ping);
    void handleMessage(const protocol::Pong& pong);
    void answer(const Request& request);
    template <protocol::WireMessage M>
    void sendMessage(const M& message)
    {
        send(protocol::toFrame(message, m_version));
    }
    void afterDrained();
    // Tells the reader of the talk it missed, unless it was told a moment ago; whether it was.
    bool tellTalkLeftOut();
    // Closes with "protocol error", counting the frame's fault.
    void refuseFrame(FrameRefusal fault);
    void end();
    void finish();
    QString who() const;

    const quint64 m_serial;
    std::unique_ptr<Connection> m_connection;
    const QHostAddress m_peerAddress;
    const quint16 m_peerPort;
    const qint64 m_connectedAtSecs;
    const HostSettings& m_settings;
    const game::Clock& m_clock;
    SessionOwner& m_owner;
    SessionLoop& m_loop;
    const bool m_told; // its comings and goings are logged line by line
    LoopEntry m_loopEntry;

    State m_state = State::AwaitingHello;
    // Beside the state, which a delivery reads too: one cache line for both, per recipient.
    quint16 m_version = protocol::Version;
    bool m_handshaken = false;
    bool m_readable = true; // until a read says otherwise
    bool m_writable = true; // until a write says otherwise
    bool m_outputShut = false;
    protocol::FrameDecoder m_decoder;
    FrameBudget m_budget;
    OutputQueue m_output;
    // Lines of talk not sent while this reader was behind: its connection full, or the host
    // not getting to it; told at most every few seconds.
    quint64 m_leftOutWhileSlow = 0;
    quint64 m_leftOutWhileHostBusy = 0;
    std::optional<qint64> m_lastLeftOutNoticeMs;
    // The answers that wait for the write numbered m_heldUntilWrite (0: none), in order.
    std::vector<QByteArray> m_held;
    qint64 m_heldBytes = 0;
    quint64 m_heldUntilWrite = 0;
    quint32 m_lastPing = 0;
    std::optional<game::PlayerId> m_player;
    QByteArray m_account;
    CloseReason m_closeReason = CloseReason::ClientLeft;
};

} // namespace zorbix::server
