// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/leavenotices.h"

#include <algorithm>

namespace zorbix::game {

// Keeps each held notice in two places: a queue in order of falling due, and a hash from name to
// its current due time. A queue entry counts only while the hash holds its name with the same
// time, so withdraw() just takes the name out of the hash and the dead entry is dropped when it
// reaches the front. The queue stays in order only if hold() is given times that never go back.
LeaveNotices::LeaveNotices(qint64 graceMs)
    : m_graceMs(std::max<qint64>(graceMs, 0))
{
}

void LeaveNotices::hold(const QByteArray& name, qint64 nowMs)
{
    const qint64 dueMs = nowMs + m_graceMs;
    m_dueMs.insert(name, dueMs);
    m_queue.push_back({name, dueMs});
}

bool LeaveNotices::withdraw(const QByteArray& name)
{
    if (!m_dueMs.remove(name))
        return false;
    dropWithdrawnFront();
    return true;
}

QList<QByteArray> LeaveNotices::takeDue(qint64 nowMs)
{
    QList<QByteArray> due;
    while (!m_queue.empty() && m_queue.front().dueMs <= nowMs) {
        const Held held = std::move(m_queue.front());
        m_queue.pop_front();
        const auto found = m_dueMs.constFind(held.name);
        // A name held at 0, withdrawn, and held again at 2000 has two entries; with a grace of
        // 5000 the hash says 7000, so the entry for 5000 is skipped here.
        if (found != m_dueMs.cend() && *found == held.dueMs) {
            m_dueMs.erase(found);
            due.append(held.name);
        }
    }
    dropWithdrawnFront();
    return due;
}

std::optional<qint64> LeaveNotices::nextDueMs() const
{
    if (m_queue.empty())
        return std::nullopt;
    return m_queue.front().dueMs;
}

void LeaveNotices::clear()
{
    m_queue.clear();
    m_dueMs.clear();
}

// So that nextDueMs() names a notice that will really be sent.
void LeaveNotices::dropWithdrawnFront()
{
    while (!m_queue.empty()) {
        const auto found = m_dueMs.constFind(m_queue.front().name);
        if (found != m_dueMs.cend() && *found == m_queue.front().dueMs)
            return;
        m_queue.pop_front();
    }
}

} // namespace zorbix::game
