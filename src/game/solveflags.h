// SPDX-License-Identifier: GPL-3.0-or-later
// Solves too fast to be a person's, for the operator to look at and never punished: faster
// than anyone reads a word and types it, or far under the times its record keeps.
#pragma once

#include "game/wordrecord.h"

#include <QByteArray>
#include <optional>

namespace zorbix::game {

// Half a second to see the puzzle, then ten letters a second, the fastest typists' pace.
inline constexpr qint64 kSeeingMs = 500;
inline constexpr qint64 kLettersPerSecond = 10;
// A word's record counts once it holds this many solves; a solve under this share of their
// average is far under it.
inline constexpr qint64 kSolvesToCompare = 5;
inline constexpr qint64 kShareOfTheAverage = 10; // a tenth

struct SolveFlag
{
    enum class Why { FasterThanTyping, FarUnderItsRecord };
    QByteArray account;
    QByteArray word;
    qint64 solveMs = 0;
    Why why = Why::FasterThanTyping;
    qint64 boundMs = 0; // what it was under
};

// The soonest a person can have typed a word of that many letters.
qint64 soonestTypedMs(qsizetype letters);
// The flag of a person's solve, if it earns one; record is the word's before this solve, or
// nullptr for none.
std::optional<SolveFlag> flagOf(const QByteArray& account, const QByteArray& word, qint64 solveMs,
                                const WordRecord* record);
// "faster than typing allows" or "far under its recorded times", for the operator.
QByteArray whyFlagged(SolveFlag::Why why);

} // namespace zorbix::game
