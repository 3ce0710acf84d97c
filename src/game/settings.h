// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules that a host can set, with their defaults; docs/game.md has them for
// players. Alone here so that a host's settings carry them without the game itself.
#pragma once

#include "game/language.h"
#include "game/opponents.h"
#include "protocol/packets.h"

#include <QByteArray>
#include <QtGlobal>

namespace zorbix::game {

// The room every host has: the one a player lands in who names none, and the one whose
// high scores were all there were before rooms.
inline constexpr char DefaultRoom[] = "main";

struct Settings
{
    // The BCP-47 code of the game's language (language.h): its words, letters and casing.
    QByteArray language = QByteArrayLiteral("en");
    // The language of the game's notices (notices.h), when it is not the game's: the embedded
    // host speaks the player's, whatever the words' language. Empty: the game's.
    QByteArray noticesLanguage;
    // Letters with a two-letter spelling count as it (German: ä = ae, ö = oe, ü = ue, ß = ss).
    bool foldDigraphs = false;
    // A round lasts roundBaseMs plus roundMsPerLetter for each letter of its word, and at
    // most longestRoundMs; its hints fall at a third and two thirds of that time.
    qint64 roundBaseMs = 20'000;
    qint64 roundMsPerLetter = 5'000;
    qint64 longestRoundMs = 90'000;
    qint64 pauseMs = 5'000;
    int recentWords = 50;          // a word is not dealt again within this many rounds
    int unsolvedDealsToRest = 3;   // not dealt, while others can be: a word unsolved in its
                                   // last this many deals (0: none)
    bool balancedDeals = false;    // deal easier and harder words in turn
    int idleRoundsBeforePause = 5; // 0: never pause
    int floodLines = 5;            // more than this many lines ...
    qint64 floodWindowMs = 3'000;  // ... within this window are dropped
    int longestTalkLine = packets::TalkLineRoom; // characters; a longer line is refused with a notice
    // A player who leaves and is back within this time is announced neither way, so that
    // logging in again and again cannot flood the others with notices.
    qint64 leaveNoticeDelayMs = 5'000;
    // Every correct line that reaches the host within this time after the first one wins
    // too, a point less for each one before it (0: only the first).
    qint64 solveWindowMs = 250;
    // Computer players who fill the game up to this many more than one person: alone, a
    // player has them all against them; each person who comes takes one's place.
    int opponents = 0;
    OpponentLevel opponentLevel = OpponentLevel::Fair;
    // A player the room votes out with /kick may not come back to it for this long; a vote
    // lapses after kickVoteLifeMs, and a player votes at most once in kickVoterPauseMs.
    qint64 kickBanMs = 10 * 60'000;
    qint64 kickVoteLifeMs = 2 * 60'000;
    qint64 kickVoterPauseMs = 10'000;

    qint64 roundMsFor(qsizetype letters) const;
    // The language with its digraphs folded or not; English for a code the table does not
    // hold (a host checks its setting before).
    Language gameLanguage() const;
    // noticesLanguage, or the game's language without one.
    QByteArray noticeLanguage() const;
};

} // namespace zorbix::game
