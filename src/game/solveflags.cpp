// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solveflags.h"

#include "game/language.h"

namespace zorbix::game {

qint64 soonestTypedMs(qsizetype letters)
{
    return kSeeingMs + letters * 1000 / kLettersPerSecond;
}

std::optional<SolveFlag> flagOf(const QByteArray& account, const QByteArray& word, qint64 solveMs,
                                const WordRecord* record)
{
    const qint64 typing = soonestTypedMs(characterCount(word));
    if (solveMs < typing)
        return SolveFlag{account, word, solveMs, SolveFlag::Why::FasterThanTyping, typing};
    if (!record || record->solves() < kSolvesToCompare)
        return std::nullopt;
    const qint64 farUnder = *record->averageSolveMs() / kShareOfTheAverage;
    if (solveMs < farUnder)
        return SolveFlag{account, word, solveMs, SolveFlag::Why::FarUnderItsRecord, farUnder};
    return std::nullopt;
}

QByteArray whyFlagged(SolveFlag::Why why)
{
    return why == SolveFlag::Why::FasterThanTyping ? QByteArrayLiteral("faster than typing allows")
                                                   : QByteArrayLiteral("far under its recorded times");
}

} // namespace zorbix::game
