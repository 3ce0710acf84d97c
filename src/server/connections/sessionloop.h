// SPDX-License-Identifier: GPL-3.0-or-later
// Drives every session's socket on the host's one thread, in turns. A turn learns which
// sockets changed (epoll), serves each session with input a bounded number of frames, in
// round-robin order (what is left waits for the next turn, behind everyone else), then
// writes each session's queued frames with one gathered write. It keeps the sessions'
// deadlines (login, ping after silence, idle timeout, goodbye) in lists that cost nothing
// per idle session, holds back connections over their frame budget, keeps the output of
// all sessions within a budget (cutting the slowest readers first), tells the game when
// the host is too busy to take on talk, and gives memory back to the system once a
// backlog is gone. It owns every session, and deletes each after the turn it ended in.
#pragma once

#include "connections/alarm.h"
#include "connections/connectionlog.h"
#include "connections/eventpoll.h"
#include "connections/expirylist.h"
#include "connections/loadgauge.h"
#include "settings/hostsettings.h"

#include <QObject>
#include <QTimer>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zorbix::server {

class Connection;
class Session;
class SessionOwner;

// Where a session stands in the loop's lists; the loop's own bookkeeping.
struct LoopEntry
{
    ExpiryList<Session>* deadlines = nullptr; // the list it is on, if any
    ExpiryList<Session>::Position deadline;
    bool ready = false;     // in the queue for input
    bool dirty = false;     // has output to write this turn
    bool throttled = false; // waiting for its frame budget
    bool aborting = false;
    std::size_t withOutput = NotQueued; // index in the sessions with queued output

    static constexpr std::size_t NotQueued = std::size_t(-1);
};

class SessionLoop : public QObject
{
    Q_OBJECT

public:
    // The settings and the clock outlive the loop.
    SessionLoop(const HostSettings& settings, AlarmClock& clock, QObject* parent = nullptr);
    // Deletes the sessions still open, without a word to their owners.
    ~SessionLoop() override;

    // The session of a newly accepted connection, served from now on. The loop owns it: it
    // is deleted after the turn in which it ends, once its owner has heard of the end
    // (SessionOwner::sessionEnded), or with the loop.
    Session& open(quint64 serial, std::unique_ptr<Connection> connection, SessionOwner& owner);

    bool isValid() const { return m_poll.isValid(); }
    // The settings it was made with have changed: the deadlines and the load gauge follow.
    void settingsChanged();
    // Too busy to take on talk.
    bool isBusy() const;
    qint64 queuedOutput() const { return m_queuedOutput; }
    // What the log says of the connections.
    ConnectionLog& connectionLog() { return m_connectionLog; }
    const ConnectionLog& connectionLog() const { return m_connectionLog; }
    // The output a reader may hold before talk to it is left out, for the budget of all
    // output to be shared: unbounded while the host holds little.
    qint64 talkShare() const;

    // For the sessions.
    bool add(Session& session);
    void inputReady(Session& session);
    void outputWaiting(Session& session);
    void outputQueued(Session& session, qint64 bytes);
    void outputTaken(Session& session, qint64 bytes);
    void heard(Session& session);
    void startKeepAlive(Session& session);
    void startGoodbye(Session& session);
    void stopDeadlines(Session& session);
    // Cuts the session after the current step (never in the middle of a delivery).
    void abortLater(Session& session);
    // The session has ended: out of every list; deleted after the turn.
    void retire(Session& session);
    void detach(Session& session);

private:
    // The one place a session is deleted.
    struct Deleter
    {
        void operator()(Session* session) const;
    };
    using Owned = std::unique_ptr<Session, Deleter>;

    void runTurn();
    void scheduleTurn();
    void serveInput();
    void flushOutput();
    void keepOutputInBudget();
    void endAborted();
    void reapRetired();
    void expire();
    void armExpiry();
    void wakeThrottled();
    void armThrottle();
    void throttle(Session& session, qint64 untilMs);
    void enterDeadlines(Session& session, ExpiryList<Session>& list, qint64 stampMs);
    void forgetOutput(Session& session);
    void trimMemory();
    void considerTrimming();

    const HostSettings& m_settings;
    AlarmClock& m_clock;
    ConnectionLog m_connectionLog{m_clock};
    EventPoll m_poll;
    LoadGauge m_gauge;
    bool m_turnScheduled = false;
    std::deque<Session*> m_ready;
    std::vector<Session*> m_dirty;
    std::vector<Session*> m_withOutput;
    std::vector<Session*> m_aborting;
    std::vector<std::pair<qint64, Session*>> m_throttled; // until when
    qint64 m_queuedOutput = 0;
    qint64 m_queuedSinceTrim = 0; // the most output waiting since the memory was last trimmed
    int m_endedSinceTrim = 0;

    ExpiryList<Session> m_loginDeadlines;
    ExpiryList<Session> m_heard;  // logged in, heard from within the ping interval
    ExpiryList<Session> m_pinged; // pinged, closed unless heard from by the idle timeout
    ExpiryList<Session> m_goodbyes;
    std::unique_ptr<Alarm> m_expiryAlarm;
    std::unique_ptr<Alarm> m_throttleAlarm;
    QTimer m_trimTimer;
    qint64 m_lastExpiryMs = 0;

    // Last, so that a session deleted with the loop leaves the lists above while they are there.
    std::unordered_map<const Session*, Owned> m_sessions; // open
    std::vector<Owned> m_retired;                          // ended, deleted after the turn
};

} // namespace zorbix::server
