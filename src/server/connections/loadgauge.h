// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the host's loop is falling behind: the CPU time its current turn has used passes
// a limit (the turn is carrying more talk than a turn should). While it is busy, talk is
// refused rather than taken on. Output waiting for readers is no part of it: what a reader
// leaves unread is that reader's cost (its talk is left out, and past the budget for all
// output the slowest is cut off), never a reason to refuse another player's line. Plain
// arithmetic on the figures it is given.
#pragma once

#include <QtGlobal>
#include <optional>

namespace zorbix::server {

class LoadGauge
{
public:
    explicit LoadGauge(qint64 busyTurnNs) : m_busyTurnNs(busyTurnNs) {}

    void turnStarts(qint64 cpuNs) { m_turnStartNs = cpuNs; }
    void turnEnds() { m_turnStartNs.reset(); }
    bool isBusy(qint64 cpuNowNs) const { return m_turnStartNs && cpuNowNs - *m_turnStartNs > m_busyTurnNs; }

private:
    qint64 m_busyTurnNs;
    std::optional<qint64> m_turnStartNs;
};

// CPU time the calling thread has used: a turn's cost, whatever else the machine runs.
qint64 threadCpuNs();

} // namespace zorbix::server
