// SPDX-License-Identifier: GPL-3.0-or-later
// A room's votes to remove a player: who voted against whom and when, how many votes a room
// of so many people needs, and whom a vote that passed keeps out of the room for a while.
// Names are accounts' as logins write them; times are the game clock's.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QtGlobal>

namespace zorbix::game {

class KickVotes
{
public:
    struct Tally
    {
        int votes = 0;
        int needed = 0;
        bool passed() const { return votes >= needed; }
    };

    KickVotes(qint64 voteLifeMs, qint64 voterPauseMs, qint64 banMs);

    // Votes it takes among so many people; none can pass with two or fewer, as one of
    // two would remove the other alone.
    static bool canPass(qsizetype people) { return people > 2; }
    static int needed(qsizetype people) { return int((people + 1) / 2); }

    // Whether the voter's last vote is long enough ago to vote again.
    bool mayVote(const QByteArray& voter, qint64 nowMs) const;
    // Counts the vote once whatever the voter said before; one that passes bars the target
    // and forgets the votes against it.
    Tally vote(const QByteArray& voter, const QByteArray& target, qsizetype people, qint64 nowMs);
    bool isBarred(const QByteArray& name, qint64 nowMs) const;

private:
    void forgetLapsed(qint64 nowMs);

    const qint64 m_voteLifeMs;
    const qint64 m_voterPauseMs;
    const qint64 m_banMs;
    QHash<QByteArray, QHash<QByteArray, qint64>> m_votes; // target: voter and when
    QHash<QByteArray, qint64> m_lastVote;                 // voter: when
    QHash<QByteArray, qint64> m_barredUntil;
};

} // namespace zorbix::game
