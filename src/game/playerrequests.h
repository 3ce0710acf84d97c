// SPDX-License-Identifier: GPL-3.0-or-later
// What a player may ask of a game, as typed calls with typed results: enter, leave, say a
// line, add a word, and read the players, the high scores and whether one is a sysop. Game
// answers them; GameHost passes them on and re-arms its timer; the hosts reach them by
// packet name through packetrequests.h.
#pragma once

#include "game/player.h"
#include "game/store.h"

#include <QByteArray>
#include <QList>

namespace zorbix::game {

// Whether a request changed the game: entering when in it already, leaving when out of it,
// or a word refused, change nothing.
enum class Change { Made, None };

// What a line said in the game turned out to be: the answer wins the round; any other line
// is talk, relayed or not.
enum class Said { TheAnswer, NotTheAnswer };

class PlayerRequests
{
public:
    virtual ~PlayerRequests() = default;

    // Into the game: the player is dealt the rounds and told what happens in them.
    virtual Change enter(PlayerId player) = 0;
    virtual Change leave(PlayerId player) = 0;
    // A line as the player typed it: a guess at the round and, when not the answer, talk.
    virtual Said say(PlayerId player, const QByteArray& line) = 0;
    // A sysop's word as typed; why it was refused, the player is told in the chat.
    virtual Change addWord(PlayerId player, const QByteArray& word) = 0;

    // The names of the players in the game, in the order they entered.
    virtual QList<QByteArray> players() = 0;
    // The best scores, best first.
    virtual QList<ScoreEntry> highScores() = 0;
    // False too for a player not attached.
    virtual bool isSysop(PlayerId player) = 0;
};

} // namespace zorbix::game
