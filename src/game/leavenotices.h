// SPDX-License-Identifier: GPL-3.0-or-later
// "NAME has left the game." notices held back for a grace period: a player who is back
// within it is announced neither way, so a session that logs in again and again (or a
// login that takes over another) shows the others nothing.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <deque>
#include <optional>

namespace zorbix::game {

class LeaveNotices
{
public:
    explicit LeaveNotices(qint64 graceMs);

    // The player named left at nowMs; the notice falls due after the grace.
    void hold(const QByteArray& name, qint64 nowMs);
    // True when a notice for the name was held, and is now withdrawn.
    bool withdraw(const QByteArray& name);
    // The names whose notices are due by nowMs, oldest first; they are no longer held.
    QList<QByteArray> takeDue(qint64 nowMs);
    std::optional<qint64> nextDueMs() const;
    void clear();

private:
    struct Held
    {
        QByteArray name;
        qint64 dueMs;
    };

    void dropWithdrawnFront();

    qint64 m_graceMs;
    // In order of falling due (the grace is the same for all); an entry whose name is no
    // longer in m_dueMs at that time was withdrawn and is skipped.
    std::deque<Held> m_queue;
    QHash<QByteArray, qint64> m_dueMs;
};

} // namespace zorbix::game
