// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/framebudget.h"

#include <algorithm>

namespace zorbix::server {

namespace {
constexpr qint64 Frame = 1000;
}

FrameBudget::FrameBudget(int burst, int perSecond)
    : m_capacity(std::max(burst, 1) * Frame),
      m_perSecond(std::max(perSecond, 1)),
      m_available(m_capacity)
{
}

qint64 FrameBudget::waitMs(qint64 nowMs)
{
    refill(nowMs);
    if (m_available >= Frame)
        return 0;
    // m_perSecond thousandths of a frame come in every millisecond; round up.
    return (Frame - m_available + m_perSecond - 1) / m_perSecond;
}

void FrameBudget::spend(qint64 nowMs)
{
    refill(nowMs);
    m_available = std::max<qint64>(m_available - Frame, 0);
}

void FrameBudget::refill(qint64 nowMs)
{
    if (nowMs <= m_lastMs)
        return;
    m_available = std::min(m_capacity, m_available + (nowMs - m_lastMs) * m_perSecond);
    m_lastMs = nowMs;
}

} // namespace zorbix::server
