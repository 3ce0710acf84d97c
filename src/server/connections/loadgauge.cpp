// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/loadgauge.h"

#include <ctime>

namespace zorbix::server {

LoadGauge::LoadGauge(qint64 busyTurnNs, qint64 busyOutputBytes)
    : m_busyTurnNs(busyTurnNs), m_busyOutputBytes(busyOutputBytes)
{
}

bool LoadGauge::isBusy(qint64 cpuNowNs, qint64 queuedOutput) const
{
    if (queuedOutput > m_busyOutputBytes)
        return true;
    return m_turnStartNs && cpuNowNs - *m_turnStartNs > m_busyTurnNs;
}

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace zorbix::server
