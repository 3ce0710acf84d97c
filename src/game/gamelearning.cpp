// SPDX-License-Identifier: GPL-3.0-or-later
// Learning from rounds: what each round played teaches about its word (solved or not, how
// fast, with how many hints) is kept for dealing and stored, with a solve's points.
#include "game/gamestate.h"

#include <QLoggingCategory>

namespace zorbix::game {

namespace {

Q_LOGGING_CATEGORY(lcGame, "zorbix.game")

} // namespace

// A solver's own record: the first one's teaches the word, unless a computer's, and carries
// the streak; each later one's only the points of its rank.
RoundRecord Game::State::solvedRecord(const Solver& solver, qsizetype rank) const
{
    return {.word = round->word(),
            .solved = true,
            .hints = round->hintsShown(),
            .solveMs = solver.solveMs,
            .solver = solver.name,
            .points = pointsOfRank(window->points, rank),
            .streak = rank == 0 ? window->won.rounds : 0,
            .teachesTheWord = rank == 0 && !isComputer(solver.id)};
}

// A round that ran out teaches something of its word only when someone tried it.
void Game::State::learnUnsolved()
{
    if (!round->wasTried())
        return;
    RoundRecord unsolved;
    unsolved.word = round->word();
    learn(unsolved);
}

// False when the store failed.
bool Game::State::learn(const RoundRecord& record)
{
    records[record.word].learn(record);
    if (store.roundEnded(record))
        return true;
    if (record.solved)
        qCWarning(lcGame) << "could not store the points of" << record.solver;
    else
        qCWarning(lcGame) << "could not store the round of" << record.word;
    return false;
}

} // namespace zorbix::game
