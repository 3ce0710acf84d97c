// SPDX-License-Identifier: GPL-3.0-or-later
#include "logins/loginrecords.h"

#include <algorithm>

namespace zorbix::server {

LoginRecords::LoginRecords(Limits limits)
    : m_limits(limits)
{
}

std::optional<qint64> LoginRecords::freeAtMs(const QByteArray& key, qint64 nowMs) const
{
    const auto found = m_records.constFind(key);
    if (found == m_records.cend())
        return nowMs;
    if (found->checking)
        return std::nullopt;
    if (isForgotten(*found, nowMs))
        return nowMs;
    return std::max(nowMs, found->lastFailureMs + delayAfter(found->failures));
}

bool LoginRecords::hasFailures(const QByteArray& key, qint64 nowMs) const
{
    const auto found = m_records.constFind(key);
    return found != m_records.cend() && !isForgotten(*found, nowMs);
}

void LoginRecords::startCheck(const QByteArray& key, qint64 nowMs)
{
    recordOf(key, nowMs).checking = true;
}

void LoginRecords::endCheck(const QByteArray& key)
{
    if (const auto found = m_records.find(key); found != m_records.end())
        found->checking = false;
    dropIfEmpty(key);
}

void LoginRecords::failed(const QByteArray& key, qint64 nowMs)
{
    Record& record = recordOf(key, nowMs);
    if (isForgotten(record, nowMs))
        record.failures = 0;
    ++record.failures;
    record.lastFailureMs = nowMs;
}

void LoginRecords::clearFailures(const QByteArray& key)
{
    if (const auto found = m_records.find(key); found != m_records.end())
        found->failures = 0;
    dropIfEmpty(key);
}

qint64 LoginRecords::delayAfter(int failures) const
{
    if (failures <= 0)
        return 0;
    qint64 delay = m_limits.firstDelayMs;
    for (int i = 1; i < failures && delay < m_limits.longestDelayMs; ++i)
        delay *= 2;
    return std::min(delay, m_limits.longestDelayMs);
}

bool LoginRecords::isForgotten(const Record& record, qint64 nowMs) const
{
    return record.failures == 0 || nowMs - record.lastFailureMs >= m_limits.memoryMs;
}

LoginRecords::Record& LoginRecords::recordOf(const QByteArray& key, qint64 nowMs)
{
    if (!m_records.contains(key))
        makeRoom(nowMs);
    return m_records[key];
}

void LoginRecords::dropIfEmpty(const QByteArray& key)
{
    const auto found = m_records.find(key);
    if (found != m_records.end() && !found->checking && found->failures == 0)
        m_records.erase(found);
}

// Forgotten records go first; if every record is still fresh, the stalest one does. A
// record whose login is being checked stays, so that nothing is checked twice at once.
void LoginRecords::makeRoom(qint64 nowMs)
{
    if (m_records.size() < m_limits.keys)
        return;
    m_records.removeIf([&](const auto& entry) { return !entry.value().checking && isForgotten(entry.value(), nowMs); });
    if (m_records.size() < m_limits.keys)
        return;
    auto stalest = m_records.end();
    for (auto it = m_records.begin(); it != m_records.end(); ++it) {
        if (!it->checking && (stalest == m_records.end() || it->lastFailureMs < stalest->lastFailureMs))
            stalest = it;
    }
    if (stalest != m_records.end())
        m_records.erase(stalest);
}

} // namespace zorbix::server
