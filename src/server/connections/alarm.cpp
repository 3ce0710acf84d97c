// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/alarm.h"

#include <algorithm>
#include <chrono>

namespace zorbix::server {

namespace {

class TimerAlarm final : public Alarm
{
public:
    TimerAlarm(const game::Clock& clock, AlarmClock::Precision precision, std::function<void()> ring)
        : m_clock(clock), m_ring(std::move(ring))
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(precision == AlarmClock::Precision::Exact ? Qt::PreciseTimer : Qt::CoarseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { timedOut(); });
    }

    void ringAt(qint64 atMs) override
    {
        m_atMs = atMs;
        m_timer.start(std::chrono::milliseconds(std::max<qint64>(atMs - m_clock.nowMs(), 0)));
    }

    void stop() override
    {
        m_atMs.reset();
        m_timer.stop();
    }

    std::optional<qint64> ringsAtMs() const override { return m_atMs; }

private:
    // A coarse timer may come a little early: the rest of the wait follows.
    void timedOut()
    {
        if (m_clock.nowMs() < *m_atMs)
            return ringAt(*m_atMs);
        m_atMs.reset();
        m_ring();
    }

    const game::Clock& m_clock;
    const std::function<void()> m_ring;
    QTimer m_timer;
    std::optional<qint64> m_atMs;
};

} // namespace

std::unique_ptr<Alarm> TimerAlarmClock::alarm(Precision precision, std::function<void()> ring)
{
    return std::make_unique<TimerAlarm>(m_clock, precision, std::move(ring));
}

} // namespace zorbix::server
