// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the connection loop and its sessions drive them with: a clock that the
// test moves on (ringing the loop's alarms at their times as it passes them), a socket pair
// whose one end is a session's connection and whose other end is the player the test
// plays, and an owner that records what the sessions tell it.
#pragma once

#include "admin/metrics.h"
#include "connections/alarm.h"
#include "connections/connection.h"
#include "connections/session.h"
#include "connections/sessionloop.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"
#include "settings/hostsettings.h"
#include "support/testframes.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace looptesting {

using namespace zorbix;
using namespace zorbix::server;

// The bound on every wait for something the loop does without the clock moving: its
// turns and the socket pair's bytes, on this thread's event loop.
constexpr int WaitMs = 5000;

class FakeAlarmClock final : public AlarmClock
{
public:
    qint64 nowMs() const override { return m_nowMs; }

    std::unique_ptr<Alarm> alarm(Precision, std::function<void()> ring) override
    {
        return std::make_unique<FakeAlarm>(*this, std::move(ring));
    }

    // Moves the clock on by ms, ringing each alarm set on the way when the clock reads its time.
    void advance(qint64 ms)
    {
        const qint64 untilMs = m_nowMs + ms;
        while (FakeAlarm* due = firstDue(untilMs)) {
            m_nowMs = std::max(m_nowMs, *due->atMs);
            due->ring();
        }
        m_nowMs = untilMs;
    }

private:
    struct FakeAlarm final : Alarm
    {
        FakeAlarm(FakeAlarmClock& clock, std::function<void()> ring) : clock(clock), rung(std::move(ring))
        {
            clock.m_alarms.push_back(this);
        }
        ~FakeAlarm() override { std::erase(clock.m_alarms, this); }

        void ringAt(qint64 ms) override
        {
            atMs = ms;
            // As a timer whose time has come: from the event loop.
            if (ms <= clock.m_nowMs)
                QTimer::singleShot(0, &context, [this] {
                    if (atMs && *atMs <= clock.m_nowMs)
                        ring();
                });
        }
        void stop() override { atMs.reset(); }
        std::optional<qint64> ringsAtMs() const override { return atMs; }

        void ring()
        {
            atMs.reset();
            rung();
        }

        FakeAlarmClock& clock;
        const std::function<void()> rung;
        std::optional<qint64> atMs;
        QObject context;
    };

    FakeAlarm* firstDue(qint64 untilMs) const
    {
        FakeAlarm* first = nullptr;
        for (FakeAlarm* alarm : m_alarms) {
            if (alarm->atMs && *alarm->atMs <= untilMs && (!first || *alarm->atMs < *first->atMs))
                first = alarm;
        }
        return first;
    }

    qint64 m_nowMs = 0;
    std::vector<FakeAlarm*> m_alarms;
};

// A connection that counts its deletions, which are its session's.
class WatchedConnection final : public Connection
{
public:
    WatchedConnection(int descriptor, std::shared_ptr<int> deletions)
        : Connection(descriptor), m_deletions(std::move(deletions))
    {
    }
    ~WatchedConnection() override { ++*m_deletions; }

private:
    std::shared_ptr<int> m_deletions;
};

// The player's end of a socket pair; the other end becomes a session's connection.
class Player
{
public:
    Player()
    {
        std::array<int, 2> ends{-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends.data()) == 0) {
            m_end = ends[0];
            m_hostEnd = ends[1];
        }
    }
    ~Player()
    {
        close();
        if (m_hostEnd >= 0)
            ::close(m_hostEnd);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The host's end, once, with the kernel's send buffer made small (as the host makes it)
    // so that a player who does not read soon leaves output queued.
    std::unique_ptr<Connection> connection()
    {
        auto connection = std::make_unique<WatchedConnection>(std::exchange(m_hostEnd, -1), m_deletions);
        connection->sendPromptly(SendBuffer);
        return connection;
    }

    void sendRaw(const QByteArray& bytes) { QCOMPARE(::send(m_end, bytes.constData(), bytes.size(), 0), bytes.size()); }
    template <protocol::WireMessage M>
    void send(const M& message)
    {
        sendRaw(protocol::toFrame(message));
    }
    void sendHello() { sendRaw(testframes::hello()); }
    void close()
    {
        if (m_end >= 0)
            ::close(std::exchange(m_end, -1));
    }

    // Reads what the host has sent, as far as it goes now: every message so far.
    const QList<protocol::HostMessage>& received()
    {
        std::array<char, 4096> bytes;
        ssize_t got = 0;
        while (m_end >= 0 && (got = ::recv(m_end, bytes.data(), bytes.size(), 0)) > 0)
            m_decoder.feed(QByteArrayView(bytes.data(), got));
        m_ended = m_ended || got == 0;
        while (const std::optional<QByteArray> body = m_decoder.take()) {
            if (const std::optional<protocol::HostMessage> message = protocol::decodeHostMessage(*body))
                m_received.append(*message);
        }
        return m_received;
    }
    template <typename M>
    QList<M> all()
    {
        QList<M> found;
        for (const protocol::HostMessage& message : received()) {
            if (const M* m = std::get_if<M>(&message))
                found.append(*m);
        }
        return found;
    }
    // Waits until the player has received n messages of type M in all.
    template <typename M>
    bool waitFor(qsizetype n = 1)
    {
        return QTest::qWaitFor([&] { return all<M>().size() >= n; }, WaitMs);
    }
    // Whether the host has ended the stream, once everything before the end is read.
    bool streamEnded()
    {
        received();
        return m_ended;
    }
    bool waitUntilStreamEnded()
    {
        return QTest::qWaitFor([this] { return streamEnded(); }, WaitMs);
    }

    // Of the host's end, which goes with its session.
    int deletions() const { return *m_deletions; }

private:
    static constexpr int SendBuffer = 4096;

    int m_end = -1;
    int m_hostEnd = -1;
    protocol::FrameDecoder m_decoder{protocol::MaxFrameToClient};
    QList<protocol::HostMessage> m_received;
    bool m_ended = false;
    std::shared_ptr<int> m_deletions = std::make_shared<int>(0);
};

// A frame of about that many bytes, told apart by its id.
inline QByteArray replyFrame(quint32 id, int bytes = 1000)
{
    return protocol::toFrame(protocol::Reply{id, 0, QByteArray(bytes, 'x')});
}

struct Ended
{
    quint64 serial;
    CloseReason reason;
};

// Answers every request with its id, and records the logins, the requests and the ends.
class RecordingOwner final : public SessionOwner
{
public:
    void loginReceived(Session& session, const protocol::Login& login) override
    {
        logins.append({session.serial(), login.user});
    }
    protocol::Reply request(Session& session, const Request& request) override
    {
        const quint32 id = std::visit([](const auto& r) { return r.id; }, request);
        requests.append({*session.player(), id});
        if (whileAnswering)
            whileAnswering(id);
        return {id, 0, "answered"};
    }
    void sessionEnded(Session& session) override
    {
        ended.append({session.serial(), session.closeReason()});
        if (whenEnded)
            whenEnded(session);
    }
    Metrics& metrics() override { return figures; }

    QList<std::pair<quint64, QByteArray>> logins; // serial, user
    QList<std::pair<game::PlayerId, quint32>> requests;
    QList<Ended> ended;
    std::function<void(Session&)> whenEnded;
    std::function<void(quint32 id)> whileAnswering; // inside the request, before its answer
    Metrics figures;
};

// Runs the event loop until the loop's turns, and the bytes between the ends, have
// settled: what happens without the clock moving has happened.
inline void settle()
{
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
}

// A loop on the fake clock with the recording owner. The test changes the settings before
// start(), or after it followed by the loop's settingsChanged().
struct LoopFixture
{
    LoopFixture() { settings.busyTurn = std::chrono::hours(1); } // no turn is too busy for talk

    void start() { loop = std::make_unique<SessionLoop>(settings, clock); }
    Session& open(Player& player) { return loop->open(++lastSerial, player.connection(), owner); }
    // Hello and Login from the player, then the login accepted as that player.
    bool logIn(Session& session, Player& player, game::PlayerId id)
    {
        player.sendHello();
        player.send(protocol::Login{"ann", protocol::LoginMethod::Password, "ann's password", false});
        const auto judging = [&] {
            return std::any_of(owner.logins.begin(), owner.logins.end(),
                               [&](const auto& login) { return login.first == session.serial(); });
        };
        if (!QTest::qWaitFor(judging, WaitMs))
            return false;
        session.accept(id, "ann", "token");
        return player.waitFor<protocol::LoginResult>();
    }

    HostSettings settings;
    FakeAlarmClock clock;
    RecordingOwner owner;
    quint64 lastSerial = 0;
    std::unique_ptr<SessionLoop> loop; // last: it goes first
};

} // namespace looptesting
