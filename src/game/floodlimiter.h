// SPDX-License-Identifier: GPL-3.0-or-later
// One player's talk rate: at most so many lines within a sliding window of time.
#pragma once

#include <QList>
#include <QtGlobal>

namespace zorbix::game {

class FloodLimiter
{
public:
    FloodLimiter(int lines, qint64 windowMs);

    // True when a line at nowMs is within the limit (and counts it); false when it must
    // be dropped. Dropped lines do not count.
    bool admit(qint64 nowMs);
    // True for the first line dropped since the last admitted one, so that a flooding
    // player is told once per burst, not once per line.
    bool shouldWarn() const { return m_droppedSinceAdmitted == 1; }

private:
    QList<qint64> m_admittedMs; // a ring of the latest admitted lines' times
    qsizetype m_oldest = 0;
    qint64 m_windowMs;
    int m_droppedSinceAdmitted = 0;
};

} // namespace zorbix::game
