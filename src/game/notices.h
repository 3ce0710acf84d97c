// SPDX-License-Identifier: GPL-3.0-or-later
// The host's own talk lines about a round and a sysop's word: how fast a round was solved,
// streaks, the points a solve earned, a correct line that came too late, and why a word was
// not added. Names come in capitals, as the chat log shows them.
#pragma once

#include "game/language.h"

#include <QByteArray>
#include <QList>

namespace zorbix::game::notices {

// A time in seconds to a tenth, rounded: "12.3".
QByteArray seconds(qint64 ms);
// A correct line within the solve window after the first, and how long after it.
struct LaterSolver
{
    QByteArray shout;
    qint64 afterMs;
};
// "ALICE solved it in 12.3 seconds.", and with later solvers "ALICE solved it in 12.3
// seconds, BOB 0.1 seconds later and CAROL 0.2 seconds later."
QByteArray solvedIn(const QByteArray& solver, qint64 ms, const QList<LaterSolver>& later = {});
// "ALICE has solved 3 in a row."
QByteArray inARow(const QByteArray& solver, int rounds);
// "BOB's streak ends at 3 in a row."
QByteArray streakEnded(const QByteArray& player, int rounds);
// "You score 6 points.", or "You score 3 points (half of 6: a hint was shown)."
QByteArray pointsScored(qint64 points, qint64 fullPoints);
// To a later solver: "You score 4 points as the 2nd in time (the first scored 5)."
QByteArray pointsInTime(qint64 points, qsizetype rank, qint64 firstPoints);
// "1st", "2nd", "3rd", "4th", ..., "11th", ..., "21st" for a rank counted from 0.
QByteArray ordinal(qsizetype rank);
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
