// SPDX-License-Identifier: GPL-3.0-or-later
// Items that fall due a fixed time after their stamp (a login deadline, a ping after
// silence, a goodbye grace). Stamps only grow, so the front is always the first due:
// adding, restamping, moving between lists and taking what is due are O(1), however
// many items there are.
#pragma once

#include <QtGlobal>
#include <list>
#include <optional>

namespace zorbix::server {

template <typename T>
class ExpiryList
{
public:
    struct Entry
    {
        T* item;
        qint64 stampMs;
    };
    using Position = typename std::list<Entry>::iterator;

    explicit ExpiryList(qint64 delayMs) : m_delayMs(delayMs) {}

    // The same delay for every item keeps them in order.
    void setDelay(qint64 delayMs) { m_delayMs = delayMs; }

    Position add(T* item, qint64 stampMs)
    {
        m_entries.push_back(Entry{item, stampMs});
        return std::prev(m_entries.end());
    }
    void remove(Position position) { m_entries.erase(position); }
    // To the back of this list (from this one or another), keeping the position valid.
    void take(ExpiryList& from, Position position, qint64 stampMs)
    {
        position->stampMs = stampMs;
        m_entries.splice(m_entries.end(), from.m_entries, position);
    }

    std::optional<qint64> nextDueMs() const
    {
        if (m_entries.empty())
            return std::nullopt;
        return m_entries.front().stampMs + m_delayMs;
    }
    // The first item if it is due by nowMs, taken off the list.
    T* takeDue(qint64 nowMs)
    {
        if (m_entries.empty() || m_entries.front().stampMs + m_delayMs > nowMs)
            return nullptr;
        T* item = m_entries.front().item;
        m_entries.pop_front();
        return item;
    }
    // The first item if it is due by nowMs, left on the list (for moving it elsewhere).
    std::optional<Position> firstDue(qint64 nowMs)
    {
        if (m_entries.empty() || m_entries.front().stampMs + m_delayMs > nowMs)
            return std::nullopt;
        return m_entries.begin();
    }

private:
    qint64 m_delayMs;
    std::list<Entry> m_entries;
};

} // namespace zorbix::server
