// SPDX-License-Identifier: GPL-3.0-or-later
// Guesses and solving: a line is the round's answer, close to it, or the answer after
// someone else's came first; a solve is announced to everyone, with its time and what it
// did to the streaks, and its points to the solver, or that they could not be saved.
#include "game/gamestate.h"

namespace zorbix::game {

// The line as a guess: the answer wins; a close one, or one too late, is told so and goes
// no further. Nothing when the line is talk.
std::optional<Said> Game::State::judge(PlayerId id, const QByteArray& guess, qint64 nowMs)
{
    if (phase == Phase::Playing) {
        round->noteLine();
        if (round->isAnswer(guess, dictionary))
            return solve(id, guess, nowMs);
        if (round->isClose(guess) && !dictionary.contains(guess)) {
            tell(id, message::talking, notices.close(language.upper(guess)));
            return Said::NotTheAnswer;
        }
    }
    if (isTooLate(id, guess)) {
        tell(id, message::talking, notices.tooLate(solved->solverShout));
        return Said::NotTheAnswer;
    }
    return std::nullopt;
}

Said Game::State::solve(PlayerId id, const QByteArray& guess, qint64 nowMs)
{
    const Player& player = *find(id);
    const Streak::Won won = streak.won(player.name);
    const RoundRecord record = solvedRecord(player.name, won.rounds, nowMs);
    const bool stored = learn(record);
    // The word itself shows as it is written, accents and all, however it was typed.
    const QByteArray answer = round->isTheWord(guess) ? round->shownWord() : language.upper(guess);
    send(roster.everyoneBut(id), message::gotAnswer, player.name + '\t' + answer);
    tellTheSolve(id, record, won, stored);
    solved = SolvedRound{*round, id, player.shout};
    if (observer)
        observer->roundSolved(record.solveMs);
    quietRounds = 0;
    afterRound(nowMs);
    return Said::TheAnswer;
}

// After the announcement: to everyone how fast it went and what it did to the streaks, to
// the solver alone the points.
void Game::State::tellTheSolve(PlayerId id, const RoundRecord& record, const Streak::Won& won,
                               bool stored)
{
    const QByteArray& shout = find(id)->shout;
    send(roster.everyone(), message::talking, notices.solvedIn(shout, record.solveMs));
    if (won.ended)
        send(roster.everyone(), message::talking,
             notices.streakEnded(language.upper(won.ended->player), won.ended->rounds));
    if (won.rounds >= 2)
        send(roster.everyone(), message::talking, notices.inARow(shout, won.rounds));
    tell(id, message::talking,
         stored ? notices.pointsScored(record.points, round->fullPoints()) : notices.pointsNotSaved());
}

// Someone else's line won this round, and the pause before the next has not ended.
bool Game::State::isTooLate(PlayerId id, const QByteArray& guess) const
{
    return phase == Phase::BetweenRounds && solved && solved->solver != id &&
           solved->round.isAnswer(guess, dictionary);
}

void Game::State::tellPointsNotSaved(const QByteArray& account)
{
    for (auto it = players.cbegin(); it != players.cend(); ++it) {
        if (it->name == account)
            tell(it.key(), message::talking, notices.pointsNotSaved());
    }
}

} // namespace zorbix::game
