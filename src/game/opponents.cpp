// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/opponents.h"

#include <algorithm>
#include <array>

namespace zorbix::game {

namespace {

// A record's outcomes: solved before any hint, after one, after two, or not at all.
constexpr int kOutcomes = RoundHints + 2;
constexpr int kUnsolved = RoundHints + 1;
using Weights = std::array<qint64, kOutcomes>;

// Weights are counts of deals in thousandths; a word's own deals outweigh the guess from its
// length once it has been played a few times.
constexpr qint64 kPerDeal = 1000;
constexpr qint64 kGuessedDeals = 2;

const std::array<QByteArray, kMostOpponents> seatNames = {"ada", "basil", "cleo", "dario", "edda"};

// What a word's length alone says: the longer, the later it is solved, and the more often
// not at all. Shares of the outcomes in thousandths, adding up to 1000.
Weights guessedFromLength(qsizetype letters)
{
    const qint64 hard = std::clamp<qint64>((letters - 4) * 1000 / 8, 0, 1000); // 0 to 1000
    return {600 - 400 * hard / 1000, 200, 100 + 100 * hard / 1000, 100 + 300 * hard / 1000};
}

Weights weightsOf(const WordRecord* record, qsizetype letters)
{
    Weights weights = guessedFromLength(letters);
    for (qint64& weight : weights)
        weight *= kGuessedDeals;
    if (!record)
        return weights;
    for (int hints = 0; hints <= RoundHints; ++hints)
        weights[std::size_t(hints)] += record->solvedAtHint[std::size_t(hints)] * kPerDeal;
    weights[kUnsolved] += std::max<qint64>(record->deals - record->solves(), 0) * kPerDeal;
    return weights;
}

int drawOutcome(const Weights& weights, Random& random)
{
    qint64 total = 0;
    for (qint64 weight : weights)
        total += weight;
    qint64 drawn = random.below(quint32(std::min<qint64>(total, 0xffffffff)));
    for (int outcome = 0; outcome < kOutcomes; ++outcome) {
        if (drawn < weights[std::size_t(outcome)])
            return outcome;
        drawn -= weights[std::size_t(outcome)];
    }
    return kUnsolved;
}

// A record knows of a solve only which third of its round it fell in (how many hints had
// shown): the time is even within that third.
std::optional<qint64> drawOnce(const Weights& weights, qint64 roundMs, Random& random)
{
    const int outcome = drawOutcome(weights, random);
    if (outcome == kUnsolved)
        return std::nullopt;
    const qint64 from = roundMs * outcome / (RoundHints + 1);
    const qint64 to = roundMs * (outcome + 1) / (RoundHints + 1);
    return from + random.below(quint32(std::max<qint64>(to - from, 1)));
}

bool sooner(const std::optional<qint64>& a, const std::optional<qint64>& b)
{
    return a && (!b || *a < *b);
}

} // namespace

std::optional<OpponentLevel> opponentLevelNamed(QByteArrayView name)
{
    const QByteArray word = name.trimmed().toByteArray().toLower();
    if (word == "easy")
        return OpponentLevel::Easy;
    if (word == "fair")
        return OpponentLevel::Fair;
    if (word == "hard")
        return OpponentLevel::Hard;
    return std::nullopt;
}

QByteArray opponentName(int seat)
{
    return "[cpu] " + seatNames.at(std::size_t(seat));
}

qint64 fastestSolveMs(OpponentLevel level, qsizetype letters)
{
    switch (level) {
    case OpponentLevel::Easy:
        return 3'000 + 700 * letters;
    case OpponentLevel::Fair:
        break;
    case OpponentLevel::Hard:
        return 1'200 + 300 * letters;
    }
    return 2'000 + 450 * letters;
}

// Fair draws once; easy takes the later of two draws, hard the sooner; none is ever sooner
// than its level can read and type.
std::optional<qint64> opponentSolveMs(const WordRecord* record, qsizetype letters, qint64 roundMs,
                                      OpponentLevel level, Random& random)
{
    const Weights weights = weightsOf(record, letters);
    std::optional<qint64> solveMs = drawOnce(weights, roundMs, random);
    if (level != OpponentLevel::Fair) {
        const std::optional<qint64> again = drawOnce(weights, roundMs, random);
        if (sooner(again, solveMs) == (level == OpponentLevel::Hard))
            solveMs = again;
    }
    if (!solveMs)
        return std::nullopt;
    const qint64 atLeast = std::max(*solveMs, fastestSolveMs(level, letters));
    return atLeast < roundMs ? std::optional<qint64>(atLeast) : std::nullopt;
}

} // namespace zorbix::game
