// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the host's loop is falling behind: the CPU time its current turn has used
// passes a limit (the turn is carrying more talk than a turn should), or the output
// waiting in its queues passes a share of the budget for all of them. While it is busy,
// talk is refused rather than taken on. Plain arithmetic on the figures it is given.
#pragma once

#include <QtGlobal>
#include <optional>

namespace zorbix::server {

class LoadGauge
{
public:
    LoadGauge(qint64 busyTurnNs, qint64 busyOutputBytes);

    void turnStarts(qint64 cpuNs) { m_turnStartNs = cpuNs; }
    void turnEnds() { m_turnStartNs.reset(); }
    bool isBusy(qint64 cpuNowNs, qint64 queuedOutput) const;

private:
    qint64 m_busyTurnNs;
    qint64 m_busyOutputBytes;
    std::optional<qint64> m_turnStartNs;
};

// CPU time the calling thread has used: a turn's cost, whatever else the machine runs.
qint64 threadCpuNs();

} // namespace zorbix::server
