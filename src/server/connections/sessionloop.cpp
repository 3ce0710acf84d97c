// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/sessionloop.h"

#include "connections/session.h"

#include <QLoggingCategory>
#include <algorithm>
#include <limits>
#include <malloc.h>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcLoop, "zorbix.host")

using namespace std::chrono_literals;

// Deadlines are kept to this grain (or a tenth of the ping interval, when that is
// shorter), so that a crowd's pings and timeouts come in a few wake-ups, not one per player.
constexpr qint64 DeadlineGrainMs = 250;
// Memory goes back to the system once this much output has waited and is gone, or this
// many connections have ended, and the host has been quiet for a moment.
constexpr qint64 TrimAfterOutput = 1 << 20;
constexpr int TrimAfterEnded = 64;
constexpr std::chrono::milliseconds TrimDelay = 1s;
// Past this part of the budget for all output, each reader holding output may keep an
// equal share of it in talk: a crowd of slow readers, none far behind on its own, sheds
// talk before the budget is spent and before the slowest of them are cut.
constexpr qint64 SharedPartOfBudget = 4;

template <typename T>
void eraseOne(std::vector<T*>& items, T* item)
{
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

LoadGauge gaugeFor(const HostSettings& settings)
{
    return LoadGauge(std::chrono::nanoseconds(settings.busyTurn).count());
}

} // namespace

SessionLoop::SessionLoop(const HostSettings& settings, AlarmClock& clock, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_clock(clock),
      m_gauge(gaugeFor(settings)),
      m_loginDeadlines(settings.loginDeadline.count()),
      m_heard(settings.pingAfter.count()),
      m_pinged(settings.idleTimeout.count()),
      m_goodbyes(settings.goodbyeGrace.count()),
      m_expiryAlarm(clock.alarm(AlarmClock::Precision::Coarse, [this] { expire(); })),
      m_throttleAlarm(clock.alarm(AlarmClock::Precision::Exact, [this] { wakeThrottled(); }))
{
    connect(&m_poll, &EventPoll::ready, this, &SessionLoop::runTurn);
    m_trimTimer.setSingleShot(true);
    connect(&m_trimTimer, &QTimer::timeout, this, &SessionLoop::trimMemory);
}

SessionLoop::~SessionLoop()
{
    reapRetired();
    m_sessions.clear();
}

void SessionLoop::Deleter::operator()(Session* session) const
{
    delete session;
}

Session& SessionLoop::open(quint64 serial, std::unique_ptr<Connection> connection, SessionOwner& owner)
{
    Owned session(new Session(serial, std::move(connection), m_settings, m_clock, owner, *this));
    Session& opened = *session;
    m_sessions.emplace(&opened, std::move(session));
    return opened;
}

void SessionLoop::settingsChanged()
{
    m_gauge = gaugeFor(m_settings);
    m_loginDeadlines.setDelay(m_settings.loginDeadline.count());
    m_heard.setDelay(m_settings.pingAfter.count());
    m_pinged.setDelay(m_settings.idleTimeout.count());
    m_goodbyes.setDelay(m_settings.goodbyeGrace.count());
    m_expiryAlarm->stop();
    armExpiry();
}

bool SessionLoop::isBusy() const
{
    return m_gauge.isBusy(threadCpuNs());
}

qint64 SessionLoop::talkShare() const
{
    const qint64 shared = m_settings.maxQueuedOutputInAll / SharedPartOfBudget;
    if (m_queuedOutput <= shared)
        return std::numeric_limits<qint64>::max();
    return shared / qint64(std::max<std::size_t>(m_withOutput.size(), 1));
}

bool SessionLoop::add(Session& session)
{
    enterDeadlines(session, m_loginDeadlines, m_clock.nowMs());
    inputReady(session);
    return m_poll.watch(session.descriptor(), session.pollClient());
}

void SessionLoop::inputReady(Session& session)
{
    LoopEntry& entry = session.loopEntry();
    if (entry.ready || entry.throttled || session.isFinished())
        return;
    entry.ready = true;
    m_ready.push_back(&session);
    scheduleTurn();
}

void SessionLoop::outputWaiting(Session& session)
{
    LoopEntry& entry = session.loopEntry();
    if (entry.dirty || !session.isWritable() || session.isFinished())
        return;
    entry.dirty = true;
    m_dirty.push_back(&session);
    scheduleTurn();
}

void SessionLoop::outputQueued(Session& session, qint64 bytes)
{
    m_queuedOutput += bytes;
    m_queuedSinceTrim = std::max(m_queuedSinceTrim, m_queuedOutput);
    LoopEntry& entry = session.loopEntry();
    if (entry.withOutput == LoopEntry::NotQueued) {
        entry.withOutput = m_withOutput.size();
        m_withOutput.push_back(&session);
    }
    outputWaiting(session);
}

void SessionLoop::outputTaken(Session& session, qint64 bytes)
{
    m_queuedOutput -= bytes;
    if (session.queuedOutput() > 0)
        return;
    forgetOutput(session);
    if (m_queuedOutput == 0 && m_queuedSinceTrim >= TrimAfterOutput)
        considerTrimming();
}

// Swapped with the last, so that leaving costs the same with a crowd waiting.
void SessionLoop::forgetOutput(Session& session)
{
    LoopEntry& entry = session.loopEntry();
    if (entry.withOutput == LoopEntry::NotQueued)
        return;
    Session* last = m_withOutput.back();
    m_withOutput[entry.withOutput] = last;
    last->loopEntry().withOutput = entry.withOutput;
    m_withOutput.pop_back();
    entry.withOutput = LoopEntry::NotQueued;
}

void SessionLoop::heard(Session& session)
{
    LoopEntry& entry = session.loopEntry();
    if (entry.deadlines == &m_heard || entry.deadlines == &m_pinged) {
        m_heard.take(*entry.deadlines, entry.deadline, m_clock.nowMs());
        entry.deadlines = &m_heard;
    }
}

void SessionLoop::startKeepAlive(Session& session)
{
    enterDeadlines(session, m_heard, m_clock.nowMs());
}

void SessionLoop::startGoodbye(Session& session)
{
    enterDeadlines(session, m_goodbyes, m_clock.nowMs());
}

void SessionLoop::stopDeadlines(Session& session)
{
    LoopEntry& entry = session.loopEntry();
    if (entry.deadlines) {
        entry.deadlines->remove(entry.deadline);
        entry.deadlines = nullptr;
    }
}

void SessionLoop::enterDeadlines(Session& session, ExpiryList<Session>& list, qint64 stampMs)
{
    stopDeadlines(session);
    LoopEntry& entry = session.loopEntry();
    entry.deadline = list.add(&session, stampMs);
    entry.deadlines = &list;
    armExpiry();
}

void SessionLoop::abortLater(Session& session)
{
    LoopEntry& entry = session.loopEntry();
    if (entry.aborting)
        return;
    entry.aborting = true;
    m_aborting.push_back(&session);
    scheduleTurn();
}

void SessionLoop::detach(Session& session)
{
    LoopEntry& entry = session.loopEntry();
    m_poll.forget(session.descriptor());
    stopDeadlines(session);
    if (entry.ready)
        m_ready.erase(std::remove(m_ready.begin(), m_ready.end(), &session), m_ready.end());
    if (entry.dirty)
        eraseOne(m_dirty, &session);
    if (entry.aborting)
        eraseOne(m_aborting, &session);
    if (entry.throttled) {
        std::erase_if(m_throttled, [&session](const auto& waiting) { return waiting.second == &session; });
    }
    entry.ready = entry.dirty = entry.aborting = entry.throttled = false;
    m_queuedOutput -= session.queuedOutput();
    forgetOutput(session);
}

void SessionLoop::retire(Session& session)
{
    auto owned = m_sessions.extract(&session);
    m_retired.push_back(std::move(owned.mapped()));
    if (++m_endedSinceTrim >= TrimAfterEnded)
        considerTrimming();
    scheduleTurn();
}

void SessionLoop::scheduleTurn()
{
    if (m_turnScheduled)
        return;
    m_turnScheduled = true;
    QMetaObject::invokeMethod(this, &SessionLoop::runTurn, Qt::QueuedConnection);
}

void SessionLoop::runTurn()
{
    m_turnScheduled = false;
    m_gauge.turnStarts(threadCpuNs());
    m_poll.collect();
    serveInput();
    flushOutput();
    keepOutputInBudget();
    endAborted();
    m_gauge.turnEnds();
    reapRetired();
    if (!m_ready.empty() || !m_dirty.empty())
        scheduleTurn();
}

// Each session with input once, in the order they became ready; one that has more goes
// to the back, behind everyone who was waiting.
void SessionLoop::serveInput()
{
    for (std::size_t turns = m_ready.size(); turns > 0 && !m_ready.empty(); --turns) {
        Session* session = m_ready.front();
        m_ready.pop_front();
        session->loopEntry().ready = false;
        qint64 wakeAtMs = 0;
        switch (session->serveInput(&wakeAtMs)) {
        case Session::Input::More:
            inputReady(*session);
            break;
        case Session::Input::Throttled:
            throttle(*session, wakeAtMs);
            break;
        case Session::Input::Waiting:
        case Session::Input::Held:
            break;
        }
    }
}

// One gathered write per session; what a session gains meanwhile waits for the next turn.
void SessionLoop::flushOutput()
{
    std::vector<Session*> dirty;
    dirty.swap(m_dirty);
    for (Session* session : dirty) {
        session->loopEntry().dirty = false;
        if (session->flushOutput() == Session::Output::More)
            outputWaiting(*session);
    }
}

// Past the budget for all output, the readers with the most left unread go first.
void SessionLoop::keepOutputInBudget()
{
    if (m_queuedOutput <= m_settings.maxQueuedOutputInAll)
        return;
    std::vector<Session*> heaviest = m_withOutput;
    std::sort(heaviest.begin(), heaviest.end(),
              [](const Session* a, const Session* b) { return a->queuedOutput() > b->queuedOutput(); });
    qint64 queued = m_queuedOutput;
    for (Session* session : heaviest) {
        if (queued <= m_settings.maxQueuedOutputInAll)
            break;
        if (session->loopEntry().aborting)
            continue;
        queued -= session->queuedOutput();
        qCWarning(lcLoop) << "output waiting for all players passes" << m_settings.maxQueuedOutputInAll / 1024
                          << "KiB; cutting off the slowest reader," << session->queuedOutput() / 1024 << "KiB behind";
        session->cutOff();
    }
}

void SessionLoop::endAborted()
{
    while (!m_aborting.empty()) {
        Session* session = m_aborting.back();
        m_aborting.pop_back();
        session->loopEntry().aborting = false;
        session->abort();
    }
}

void SessionLoop::reapRetired()
{
    m_retired.clear();
}

// Bytes that came in meanwhile count before anyone is judged silent.
void SessionLoop::expire()
{
    m_poll.collect();
    const qint64 nowMs = m_clock.nowMs();
    m_lastExpiryMs = nowMs;
    while (Session* session = m_loginDeadlines.takeDue(nowMs)) {
        session->loopEntry().deadlines = nullptr;
        session->close(CloseReason::LoginTimeout, "login timed out");
    }
    while (const std::optional<ExpiryList<Session>::Position> due = m_heard.firstDue(nowMs)) {
        Session* session = (*due)->item;
        m_pinged.take(m_heard, *due, (*due)->stampMs);
        session->loopEntry().deadlines = &m_pinged;
        session->ping();
    }
    while (Session* session = m_pinged.takeDue(nowMs)) {
        session->loopEntry().deadlines = nullptr;
        session->close(CloseReason::IdleTimeout, "idle timeout");
    }
    while (Session* session = m_goodbyes.takeDue(nowMs)) {
        session->loopEntry().deadlines = nullptr;
        session->abort();
    }
    armExpiry();
}

void SessionLoop::armExpiry()
{
    std::optional<qint64> due;
    for (const ExpiryList<Session>* list : {&m_loginDeadlines, &m_heard, &m_pinged, &m_goodbyes}) {
        if (const std::optional<qint64> next = list->nextDueMs(); next && (!due || *next < *due))
            due = next;
    }
    if (!due) {
        m_expiryAlarm->stop();
        return;
    }
    const qint64 grainMs = std::min<qint64>(DeadlineGrainMs, m_settings.pingAfter.count() / 10);
    const qint64 atMs = std::max(*due, m_lastExpiryMs + grainMs);
    if (const std::optional<qint64> set = m_expiryAlarm->ringsAtMs(); set && *set <= atMs)
        return;
    m_expiryAlarm->ringAt(atMs);
}

void SessionLoop::throttle(Session& session, qint64 untilMs)
{
    session.loopEntry().throttled = true;
    m_throttled.emplace_back(untilMs, &session);
    armThrottle();
}

void SessionLoop::wakeThrottled()
{
    const qint64 nowMs = m_clock.nowMs();
    std::vector<Session*> due;
    std::erase_if(m_throttled, [&](const auto& waiting) {
        if (waiting.first > nowMs)
            return false;
        due.push_back(waiting.second);
        return true;
    });
    for (Session* session : due) {
        session->loopEntry().throttled = false;
        inputReady(*session);
    }
    armThrottle();
}

void SessionLoop::armThrottle()
{
    if (m_throttled.empty()) {
        m_throttleAlarm->stop();
        return;
    }
    m_throttleAlarm->ringAt(std::min_element(m_throttled.begin(), m_throttled.end())->first);
}

void SessionLoop::considerTrimming()
{
    m_trimTimer.start(TrimDelay);
}

// After a backlog or a crowd leaving, the allocator keeps the freed memory for itself;
// asked, it gives the unused pages back.
void SessionLoop::trimMemory()
{
    if (m_queuedOutput > 0) {
        m_trimTimer.start(TrimDelay);
        return;
    }
    malloc_trim(0);
    m_queuedSinceTrim = 0;
    m_endedSinceTrim = 0;
}

} // namespace zorbix::server
