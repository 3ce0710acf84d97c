// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/loginthrottle.h"

#include <algorithm>

namespace zorbix::server {

LoginThrottle::LoginThrottle(Limits limits)
    : m_limits(limits)
{
}

// Each call for an address with failures also reserves a slot, so ask once per login. After one
// failure at 0 with a delay of 1000, two logins arriving at 100 are judged at 1000 and 2000.
qint64 LoginThrottle::judgeAt(const QHostAddress& address, qint64 nowMs)
{
    const auto found = m_records.find(address);
    if (found == m_records.end())
        return nowMs;
    if (isForgotten(*found, nowMs)) {
        m_records.erase(found);
        return nowMs;
    }
    const qint64 delay = delayAfter(found->failures);
    const qint64 at = std::max({nowMs, found->lastFailureMs + delay, found->nextSlotMs});
    found->nextSlotMs = at + delay;
    return at;
}

void LoginThrottle::failed(const QHostAddress& address, qint64 nowMs)
{
    if (!m_records.contains(address))
        makeRoom(nowMs);
    Record& record = m_records[address];
    // An outdated count is not reset here; judgeAt() erases such a record when the login arrives.
    ++record.failures;
    record.lastFailureMs = nowMs;
}

void LoginThrottle::succeeded(const QHostAddress& address)
{
    // The reserved slot goes along with the count, so the next login to arrive is judged at once.
    m_records.remove(address);
}

qint64 LoginThrottle::delayAfter(int failures) const
{
    qint64 delay = m_limits.firstDelayMs;
    for (int i = 1; i < failures && delay < m_limits.longestDelayMs; ++i)
        delay *= 2;
    return std::min(delay, m_limits.longestDelayMs);
}

bool LoginThrottle::isForgotten(const Record& record, qint64 nowMs) const
{
    // A record with a slot still ahead is kept however old its failure, or later logins would lose
    // their spacing.
    return nowMs - record.lastFailureMs >= m_limits.memoryMs && record.nextSlotMs <= nowMs;
}

// Forgotten records go first; if every record is still fresh, the stalest one does.
void LoginThrottle::makeRoom(qint64 nowMs)
{
    if (m_records.size() < m_limits.addresses)
        return;
    m_records.removeIf([&](const auto& entry) { return isForgotten(entry.value(), nowMs); });
    if (m_records.size() < m_limits.addresses)
        return;
    // The map is still at its limit here, so with a positive limit there is a record to erase.
    const auto stalest = std::min_element(m_records.begin(), m_records.end(), [](const Record& a, const Record& b) {
        return a.lastFailureMs < b.lastFailureMs;
    });
    m_records.erase(stalest);
}

} // namespace zorbix::server
