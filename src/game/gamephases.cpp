// SPDX-License-Identifier: GPL-3.0-or-later
// The round's phases: a round is dealt, shows its hints and runs out; a pause follows, or,
// after rounds in a row nobody talked in, the game waits for talk; with nobody in it, or no
// word to deal, it stops. What falls due, held-back notices too, runs in the order it fell
// due.
#include "game/gamestate.h"

#include <algorithm>

namespace zorbix::game {

void Game::State::runDue(qint64 nowMs)
{
    for (auto due = nextDueMs(); due && nowMs >= *due; due = nextDueMs()) {
        const std::optional<qint64> roundDue = nextRoundDueMs();
        if (roundDue && *roundDue == *due)
            runRoundDue(nowMs);
        else
            announceLeavesDue(*due);
    }
}

void Game::State::runRoundDue(qint64 nowMs)
{
    if (phase == Phase::BetweenRounds) {
        startRound(nowMs);
    } else if (nowMs >= round->endMs()) {
        timeOut(nowMs);
    } else {
        round->revealHintsDue(nowMs);
        send(roster.everyone(), message::word, round->wordMessage(notices));
    }
}

void Game::State::startRound(qint64 nowMs)
{
    std::optional<Deal> deal = dealer.deal();
    if (!deal) {
        stop();
        return;
    }
    round.emplace(*deal, language, nowMs, settings.roundMsFor(characterCount(deal->word)));
    solved.reset();
    phase = Phase::Playing;
    if (observer)
        observer->roundDealt();
    send(roster.everyone(), message::word, round->wordMessage(notices));
}

void Game::State::timeOut(qint64 nowMs)
{
    send(roster.everyone(), message::answer, round->shownWord());
    if (const std::optional<Streak::Ended> ended = streak.lost())
        send(roster.everyone(), message::talking,
             notices.streakEnded(language.upper(ended->player), ended->rounds));
    learnUnsolved();
    if (observer)
        observer->roundUnsolved();
    quietRounds = talkHeard ? 0 : quietRounds + 1;
    afterRound(nowMs);
}

void Game::State::afterRound(qint64 nowMs)
{
    round.reset();
    talkHeard = false;
    if (settings.idleRoundsBeforePause > 0 && quietRounds >= settings.idleRoundsBeforePause) {
        phase = Phase::Idle;
        send(roster.everyone(), message::talking, notices.paused());
        return;
    }
    phase = Phase::BetweenRounds;
    nextRoundMs = nowMs + settings.pauseMs;
}

void Game::State::stop()
{
    phase = Phase::Stopped;
    round.reset();
    solved.reset();
    quietRounds = 0;
    talkHeard = false;
}

std::optional<qint64> Game::State::nextDueMs() const
{
    const std::optional<qint64> roundDue = nextRoundDueMs();
    const std::optional<qint64> noticeDue = leaveNotices.nextDueMs();
    if (roundDue && noticeDue)
        return std::min(*roundDue, *noticeDue);
    return roundDue ? roundDue : noticeDue;
}

std::optional<qint64> Game::State::nextRoundDueMs() const
{
    switch (phase) {
    case Phase::Playing:
        return round->nextDueMs();
    case Phase::BetweenRounds:
        return nextRoundMs;
    case Phase::Stopped:
    case Phase::Idle:
        break;
    }
    return std::nullopt;
}

} // namespace zorbix::game
