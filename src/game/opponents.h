// SPDX-License-Identifier: GPL-3.0-or-later
// Computer opponents: their levels, their names as every list shows them (marked so that no
// account's name can be one), and when one solves a round, drawn from how people solved its
// word before, or from its length for a word nobody has played yet.
#pragma once

#include "game/clock.h"
#include "game/wordrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace zorbix::game {

inline constexpr int kMostOpponents = 5;

enum class OpponentLevel { Easy, Fair, Hard };

// "easy", "fair" or "hard", in any capitals; nothing for another word.
std::optional<OpponentLevel> opponentLevelNamed(QByteArrayView name);
// The name of seat 0 to kMostOpponents - 1 behind its mark, "[cpu] ada": an account's name has
// neither blanks nor brackets, so no person's name reads so, and a list that cuts a long
// name short still shows the mark.
QByteArray opponentName(int seat);
// The soonest after the deal an opponent of the level has read a word of that many letters
// and typed it.
qint64 fastestSolveMs(OpponentLevel level, qsizetype letters);
// When an opponent of the level solves a round of roundMs of the word, from the deal; nothing
// when it does not solve it. record is what people's rounds of the word taught, nullptr for a
// word not yet played.
std::optional<qint64> opponentSolveMs(const WordRecord* record, qsizetype letters, qint64 roundMs,
                                      OpponentLevel level, Random& random);

} // namespace zorbix::game
