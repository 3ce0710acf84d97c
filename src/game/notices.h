// SPDX-License-Identifier: GPL-3.0-or-later
// The host's own talk lines about a round and a sysop's word: how fast a round was solved,
// streaks, the points a solve earned, a correct line that came too late, and why a word was
// not added. Names come in capitals, as the chat log shows them.
#pragma once

#include "game/language.h"

#include <QByteArray>

namespace zorbix::game::notices {

// A time in seconds to a tenth, rounded: "12.3".
QByteArray seconds(qint64 ms);
// "ALICE solved it in 12.3 seconds."
QByteArray solvedIn(const QByteArray& solver, qint64 ms);
// "ALICE has solved 3 in a row."
QByteArray inARow(const QByteArray& solver, int rounds);
// "BOB's streak ends at 3 in a row."
QByteArray streakEnded(const QByteArray& player, int rounds);
// "You score 6 points.", or "You score 3 points (half of 6: a hint was shown)."
QByteArray pointsScored(qint64 points, qint64 fullPoints);
// "Too late: ALICE got it first."
QByteArray tooLate(const QByteArray& solver);

enum class Refusal {
    NotSysop,
    NotAWord, // see the word's Language::Fault
    InDictionary,
    NotSaved,
};
// Why a sysop's word was not added. The word is named only when it is made of the
// language's letters: the player's other characters are not sent back, and an empty word
// has no name.
QByteArray wordRefused(Refusal refusal, const QByteArray& word, const Language& language);

} // namespace zorbix::game::notices
