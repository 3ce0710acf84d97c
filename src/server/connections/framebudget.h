// SPDX-License-Identifier: GPL-3.0-or-later
// How many frames a connection may have handled: a burst, then a steady rate (a token
// bucket). Plain arithmetic on the times it is given, so it runs without a clock.
#pragma once

#include <QtGlobal>

namespace zorbix::server {

class FrameBudget
{
public:
    FrameBudget(int burst, int perSecond);

    // Milliseconds until a frame may be handled at nowMs; 0 when one may now.
    qint64 waitMs(qint64 nowMs);
    // Counts a frame handled at nowMs; call only when waitMs(nowMs) was 0.
    void spend(qint64 nowMs);

private:
    void refill(qint64 nowMs);

    // In thousandths of a frame, so that the rate needs no floating point.
    qint64 m_capacity;
    qint64 m_perSecond;
    qint64 m_available;
    qint64 m_lastMs = 0;
};

} // namespace zorbix::server
