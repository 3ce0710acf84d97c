// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/wordrecord.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zorbix::game {

// Keeps running tallies of a word's rounds and derives from them a difficulty that isHarder()
// sorts by. It runs from 0, solved every time before a hint, to 1, never solved.
qint64 WordRecord::solves() const
{
    return std::accumulate(solvedAtHint.cbegin(), solvedAtHint.cend(), qint64(0));
}

std::optional<qint64> WordRecord::averageSolveMs() const
{
    const qint64 solved = solves();
    if (solved == 0)
        return std::nullopt;
    return solveMs / solved;
}

std::optional<double> WordRecord::difficulty() const
{
    if (deals <= 0)
        return std::nullopt;
    constexpr int unsolvedLevel = RoundHints + 1;
    // With two hints an unsolved deal counts 3. Of 4 deals, one solved at once, one after a hint
    // and two unsolved make 0 + 1 + 6 = 7 out of 12, about 0.58.
    qint64 levels = (deals - solves()) * unsolvedLevel;
    for (int hints = 0; hints <= RoundHints; ++hints)
        levels += hints * solvedAtHint[std::size_t(hints)];
    return double(levels) / double(deals * unsolvedLevel);
}

void WordRecord::learn(const RoundRecord& round)
{
    if (!round.teachesTheWord)
        return;
    ++deals;
    if (!round.solved) {
        ++unsolvedRun;
        return;
    }
    ++solvedAtHint[std::size_t(std::clamp(round.hints, 0, RoundHints))];
    solveMs += round.solveMs;
    unsolvedRun = 0;
}

bool isHarder(const WordRecord& a, const WordRecord& b)
{
    const std::optional<double> da = a.difficulty();
    const std::optional<double> db = b.difficulty();
    // A word never dealt has no difficulty and sorts after those that have.
    if (da.has_value() != db.has_value())
        return da.has_value();
    if (da != db)
        return da > db;
    // Among words as hard, the slower first.
    return a.averageSolveMs().value_or(std::numeric_limits<qint64>::max()) >
           b.averageSolveMs().value_or(std::numeric_limits<qint64>::max());
}

} // namespace zorbix::game
