// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/kickvotes.h"

namespace zorbix::game {

KickVotes::KickVotes(qint64 voteLifeMs, qint64 voterPauseMs, qint64 banMs)
    : m_voteLifeMs(voteLifeMs), m_voterPauseMs(voterPauseMs), m_banMs(banMs)
{
}

bool KickVotes::mayVote(const QByteArray& voter, qint64 nowMs) const
{
    const auto last = m_lastVote.constFind(voter);
    return last == m_lastVote.cend() || nowMs - *last >= m_voterPauseMs;
}

KickVotes::Tally KickVotes::vote(const QByteArray& voter, const QByteArray& target, qsizetype people, qint64 nowMs)
{
    forgetLapsed(nowMs);
    m_lastVote.insert(voter, nowMs);
    QHash<QByteArray, qint64>& against = m_votes[target];
    against.insert(voter, nowMs);
    const Tally tally{int(against.size()), needed(people)};
    if (tally.passed()) {
        m_votes.remove(target);
        m_barredUntil.insert(target, nowMs + m_banMs);
    }
    return tally;
}

bool KickVotes::isBarred(const QByteArray& name, qint64 nowMs) const
{
    const auto until = m_barredUntil.constFind(name);
    return until != m_barredUntil.cend() && nowMs < *until;
}

// Memory stays bounded by the votes of the last while, however many names come and go.
void KickVotes::forgetLapsed(qint64 nowMs)
{
    for (auto target = m_votes.begin(); target != m_votes.end();) {
        target->removeIf([&](const auto& vote) { return nowMs - vote.value() >= m_voteLifeMs; });
        target = target->isEmpty() ? m_votes.erase(target) : std::next(target);
    }
    m_lastVote.removeIf([&](const auto& last) { return nowMs - last.value() >= m_voterPauseMs; });
    m_barredUntil.removeIf([&](const auto& until) { return nowMs >= until.value(); });
}

} // namespace zorbix::game
