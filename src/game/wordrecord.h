// SPDX-License-Identifier: GPL-3.0-or-later
// What a round leaves behind (RoundRecord, one per round that someone played) and what the
// host has learnt of a word from all its rounds (WordRecord): how often it was dealt, solved
// at which hint, how fast, and how hard that makes it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QtGlobal>
#include <array>
#include <optional>

namespace zorbix::game {

// Hints a round shows before its time is up: the first letter, then the last one too.
inline constexpr int RoundHints = 2;

struct RoundRecord
{
    QByteArray word; // the word dealt
    bool solved = false;
    int hints = 0;      // hints shown when it was solved
    qint64 solveMs = 0; // from the deal to the winning line
    QByteArray solver;  // the solver's account name
    qint64 points = 0;
    int streak = 0; // the solver's rounds won in a row, this one included
    // False for the record of a later solver within the solve window, and when a computer
    // opponent solved it first: a word learns once a round, and only from people.
    bool teachesTheWord = true;
};

struct WordRecord
{
    qint64 deals = 0;                                  // rounds in which someone typed a line
    std::array<qint64, RoundHints + 1> solvedAtHint{}; // solves with 0, 1 and 2 hints shown
    qint64 solveMs = 0;                                // the time of all solves together
    qint64 unsolvedRun = 0;                            // deals since its last solve

    qint64 solves() const;
    std::optional<qint64> averageSolveMs() const;
    // From 0 (always solved before any hint) to 1 (never solved): the mean over its deals of
    // the hints it needed, an unsolved deal counting as one hint more than a round has.
    // Nothing for a word not yet played.
    std::optional<double> difficulty() const;
    // Never solved in its last `deals` deals (never, for 0).
    bool isResting(int deals) const { return deals > 0 && unsolvedRun >= deals; }

    void learn(const RoundRecord& round);
};

// What is known of the words played so far, by word.
using WordRecords = QHash<QByteArray, WordRecord>;

// Harder first: by difficulty, then by the slower average solve. Words not yet played go last.
bool isHarder(const WordRecord& a, const WordRecord& b);

} // namespace zorbix::game
