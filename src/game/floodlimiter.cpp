// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/floodlimiter.h"

#include <algorithm>
#include <limits>

namespace zorbix::game {

// Admits a line when the ring slot it would overwrite, the oldest admitted time, is unused or at
// least windowMs old.
FloodLimiter::FloodLimiter(int lines, qint64 windowMs)
    : m_admittedMs(std::max(lines, 1), std::numeric_limits<qint64>::min()), m_windowMs(windowMs)
{
}

bool FloodLimiter::admit(qint64 nowMs)
{
    qint64& oldest = m_admittedMs[m_oldest];
    if (oldest != std::numeric_limits<qint64>::min() && nowMs - oldest < m_windowMs) {
        // Stopping at 2 keeps shouldWarn() to the first drop, with no overflow in a long burst.
        m_droppedSinceAdmitted = std::min(m_droppedSinceAdmitted + 1, 2);
        return false;
    }
    oldest = nowMs;
    m_oldest = (m_oldest + 1) % m_admittedMs.size();
    m_droppedSinceAdmitted = 0;
    return true;
}

} // namespace zorbix::game
