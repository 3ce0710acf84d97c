// SPDX-License-Identifier: GPL-3.0-or-later
// The real Clock for the hosts: monotonic milliseconds, unaffected by changes of the
// wall-clock time, so that a round never jumps.
#pragma once

#include "game/clock.h"

#include <QElapsedTimer>

namespace zorbix::game {

class SystemClock final : public Clock
{
public:
    SystemClock() { m_elapsed.start(); }
    qint64 nowMs() const override { return m_elapsed.elapsed(); }

private:
    QElapsedTimer m_elapsed;
};

} // namespace zorbix::game
