// SPDX-License-Identifier: GPL-3.0-or-later
// The clock the connection loop keeps its deadlines by, and alarms on it: a deadline coming
// due, or the moment a throttled connection may be read again. The host's alarms are Qt
// timers on its own clock; a test's clock rings its alarms as the test moves it on, so that
// no test of the loop waits for a deadline.
#pragma once

#include "game/clock.h"

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace zorbix::server {

class Alarm
{
public:
    virtual ~Alarm() = default;
    // Rings once the clock reads atMs, from the event loop (soon, when it already does);
    // the time replaces any set before.
    virtual void ringAt(qint64 atMs) = 0;
    virtual void stop() = 0;
    // When it is set to ring; none when it is not.
    virtual std::optional<qint64> ringsAtMs() const = 0;
};

class AlarmClock : public game::Clock
{
public:
    // Exact: on time to the millisecond. Coarse: perhaps a little late, so that the system
    // can bunch wake-ups.
    enum class Precision { Exact, Coarse };

    virtual std::unique_ptr<Alarm> alarm(Precision precision, std::function<void()> ring) = 0;
};

// The host's: its clock, with alarms that are Qt timers.
class TimerAlarmClock final : public AlarmClock
{
public:
    explicit TimerAlarmClock(const game::Clock& clock) : m_clock(clock) {}

    qint64 nowMs() const override { return m_clock.nowMs(); }
    std::unique_ptr<Alarm> alarm(Precision precision, std::function<void()> ring) override;

private:
    const game::Clock& m_clock;
};

} // namespace zorbix::server
