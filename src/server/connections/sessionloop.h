// SPDX-License-Identifier: GPL-3.0-or-later
// Drives every session's socket on the host's one thread, in turns. A turn learns which
// sockets changed (epoll), serves each session with input a bounded number of frames, in
// round-robin order (what is left waits for the next turn, behind everyone else), then
// writes each session's queued frames with one gathered write. It keeps the sessions'
// deadlines (login, ping after silence, idle timeout, goodbye) in lists that cost nothing
// per idle session, holds back connections over their frame budget, keeps the output of
// all sessions within a budget (cutting the slowest readers first), tells the game when
// the host is too busy to take on talk, and gives memory back to the system once a
// backlog is gone.
#pragma once

#include "connections/eventpoll.h"
#include "connections/expirylist.h"
#include "connections/loadgauge.h"
#include "game/clock.h"
#include "settings/hostsettings.h"

#include <QObject>
#include <QTimer>
#include <deque>
#include <vector>

namespace zorbix::server {

class Session;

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
    SessionLoop(const HostSettings& settings, const game::Clock& clock, QObject* parent = nullptr);
    ~SessionLoop() override;

    bool isValid() const { return m_poll.isValid(); }
    // The settings it was made with have changed: the deadlines and the load gauge follow.
    void settingsChanged();
    // Too busy to take on talk.
    bool isBusy() const;
    qint64 queuedOutput() const { return m_queuedOutput; }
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
    // The session has ended: out of every list, deleted after the turn.
    void retire(Session& session);
    void detach(Session& session);

private:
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
    const game::Clock& m_clock;
    EventPoll m_poll;
    LoadGauge m_gauge;
    bool m_turnScheduled = false;
    std::deque<Session*> m_ready;
    std::vector<Session*> m_dirty;
    std::vector<Session*> m_withOutput;
    std::vector<Session*> m_aborting;
    std::vector<Session*> m_retired;
    std::vector<std::pair<qint64, Session*>> m_throttled; // until when
    qint64 m_queuedOutput = 0;
    qint64 m_queuedSinceTrim = 0; // the most output waiting since the memory was last trimmed
    int m_endedSinceTrim = 0;

    ExpiryList<Session> m_loginDeadlines;
    ExpiryList<Session> m_heard;  // logged in, heard from within the ping interval
    ExpiryList<Session> m_pinged; // pinged, closed unless heard from by the idle timeout
    ExpiryList<Session> m_goodbyes;
    QTimer m_expiryTimer;
    QTimer m_throttleTimer;
    QTimer m_trimTimer;
    qint64 m_lastExpiryMs = 0;
};

} // namespace zorbix::server
