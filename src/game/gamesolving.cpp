// SPDX-License-Identifier: GPL-3.0-or-later
// Guesses and solving: a line is the round's answer, close to it, or the answer after the
// solve window has closed. The first correct line opens the window; every other one that
// comes before it closes wins too, a point less for each before it, and each solver's points
// are written with its line. When the window closes, the solve is announced to everyone,
// with its times and what it did to the streaks, and to each solver their points, or that
// they could not be saved.
#include "game/gamestate.h"

#include <algorithm>

namespace zorbix::game {

bool Game::State::SolveWindow::contains(PlayerId id) const
{
    return std::any_of(solvers.cbegin(), solvers.cend(), [id](const Solver& s) { return s.id == id; });
}

QList<PlayerId> Game::State::SolveWindow::ids() const
{
    QList<PlayerId> ids;
    for (const Solver& solver : solvers)
        ids.append(solver.id);
    return ids;
}

// The line as a guess: the answer wins; a close one, or one too late, is told so and goes
// no further. Nothing when the line is talk.
std::optional<Said> Game::State::judge(PlayerId id, const QByteArray& guess, qint64 nowMs)
{
    if (phase == Phase::Playing || phase == Phase::InWindow) {
        round->noteLine();
        if (round->isAnswer(guess, dictionary))
            return takeCorrectLine(id, guess, nowMs);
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

// A solver's own correct line again, inside the window, wins nothing and is not passed on:
// the others have not been told the answer yet.
Said Game::State::takeCorrectLine(PlayerId id, const QByteArray& guess, qint64 nowMs)
{
    if (phase == Phase::Playing) {
        openWindow(id, guess, nowMs);
        return Said::TheAnswer;
    }
    if (window->contains(id))
        return Said::NotTheAnswer;
    addSolver(id, nowMs);
    return Said::TheAnswer;
}

void Game::State::openWindow(PlayerId id, const QByteArray& guess, qint64 nowMs)
{
    // The word itself shows as it is written, accents and all, however it was typed.
    const QByteArray answer = round->isTheWord(guess) ? round->shownWord() : language.upper(guess);
    window = SolveWindow{nowMs + settings.solveWindowMs, answer, round->points(), streak.won(find(id)->name), {}};
    phase = Phase::InWindow;
    addSolver(id, nowMs);
    if (settings.solveWindowMs == 0)
        closeWindow();
}

void Game::State::addSolver(PlayerId id, qint64 nowMs)
{
    const Player& player = *find(id);
    Solver solver{id, player.name, player.shout, round->elapsedMs(nowMs), false};
    if (!isComputer(id))
        flagIfTooFast(solver);
    solver.stored = learn(solvedRecord(solver, window->solvers.size()));
    window->solvers.append(solver);
}

// Against the word's record before this solve is learnt.
void Game::State::flagIfTooFast(const Solver& solver) const
{
    if (!observer)
        return;
    const auto record = records.constFind(round->word());
    if (const std::optional<SolveFlag> flag =
            flagOf(solver.name, round->word(), solver.solveMs, record == records.cend() ? nullptr : &*record))
        observer->solveFlagged(*flag);
}

void Game::State::closeWindow()
{
    const SolveWindow ended = std::move(*window);
    window.reset();
    const Solver& first = ended.solvers.first();
    send(everyoneButSolvers(ended), message::gotAnswer, first.name + '\t' + ended.answer);
    tellTheSolve(ended);
    solved = SolvedRound{*round, ended.ids(), first.shout};
    if (observer)
        observer->roundSolved(first.solveMs);
    // Rounds only computers solve, with nobody talking, still count towards the pause.
    const bool personSolved = std::any_of(ended.solvers.cbegin(), ended.solvers.cend(),
                                          [](const Solver& s) { return !isComputer(s.id); });
    quietRounds = personSolved || talkHeard ? 0 : quietRounds + 1;
    afterRound(ended.closesMs);
}

std::vector<PlayerId> Game::State::everyoneButSolvers(const SolveWindow& ended) const
{
    std::vector<PlayerId> others;
    for (PlayerId id : roster.everyone()) {
        if (!ended.contains(id))
            others.push_back(id);
    }
    return others;
}

// After the announcement: to everyone how fast it went and what it did to the streaks, to
// each solver alone the points.
void Game::State::tellTheSolve(const SolveWindow& ended)
{
    const Streak::Won& won = ended.won;
    const Solver& first = ended.solvers.first();
    QList<notices::LaterSolver> later;
    for (qsizetype i = 1; i < ended.solvers.size(); ++i)
        later.append({ended.solvers[i].shout, ended.solvers[i].solveMs - first.solveMs});
    send(roster.everyone(), message::talking, notices.solvedIn(first.shout, first.solveMs, later));
    if (won.ended)
        send(roster.everyone(), message::talking,
             notices.streakEnded(language.upper(won.ended->player), won.ended->rounds));
    if (won.rounds >= 2)
        send(roster.everyone(), message::talking, notices.inARow(first.shout, won.rounds));
    tellThePoints(ended);
}

void Game::State::tellThePoints(const SolveWindow& ended)
{
    for (qsizetype rank = 0; rank < ended.solvers.size(); ++rank) {
        const PlayerId id = ended.solvers[rank].id;
        if (!roster.contains(id))
            continue;
        if (!ended.solvers[rank].stored)
            tell(id, message::talking, notices.pointsNotSaved());
        else if (rank == 0)
            tell(id, message::talking, notices.pointsScored(ended.points, round->fullPoints()));
        else
            tell(id, message::talking,
                 notices.pointsInTime(pointsOfRank(ended.points, rank), rank, ended.points));
    }
}

// The window has closed on this round, and the pause before the next has not ended.
bool Game::State::isTooLate(PlayerId id, const QByteArray& guess) const
{
    return phase == Phase::BetweenRounds && solved && !solved->solvers.contains(id) &&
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
