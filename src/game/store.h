// SPDX-License-Identifier: GPL-3.0-or-later
// The game's durable storage as the game sees it: the word lists, what it has learnt of its
// words, the rounds played and the high scores. src/storage implements it; a store that
// writes later, or that other hosts write to too, tells the game through StoreEvents.
#pragma once

#include "game/wordrecord.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace zorbix::game {

class WordLookup;

struct ScoreEntry
{
    QByteArray name;
    qint64 points = 0;

    bool operator==(const ScoreEntry&) const = default;
};

// A player's record in one room, or over every room of the game's language.
struct StatsRecord
{
    qint64 points = 0;
    qint64 rank = 0; // 1 for the most points; players with as many share it
    qint64 solved = 0; // rounds won, a later solver's within the solve window too
    qint64 bestStreak = 0;
    std::optional<qint64> fastestMs; // none from a host too old to keep it
};

struct PlayerStats
{
    std::optional<StatsRecord> room; // none: no points in the room yet
    std::optional<StatsRecord> overall;
};

// Nothing when the store could not read them.
using StatsAnswer = std::function<void(std::optional<PlayerStats>)>;

// What a store that writes later, or that other hosts write to as well, tells the game.
class StoreEvents
{
public:
    virtual ~StoreEvents() = default;
    // The points of that player's win could not be written when it was won.
    virtual void pointsNotSaved(const QByteArray& player) = 0;
    // Words of the common list stored by someone else: another host, or an admin command.
    virtual void wordsAdded(const QList<QByteArray>& words) = 0;
};

// A store that writes at once has a word, a round or a score on disk when the call returns
// true; one that writes later (the network host's) has taken it, in order, and tells its
// StoreEvents if the write does not go through at once. False means the word or the round
// is not kept at all. The game reads its words and what it has learnt of them once, at its
// start (the larger list it only looks words up in).
class Store
{
public:
    virtual ~Store() = default;
    // The common list, dealt from; the sysops' words are in it.
    virtual QList<QByteArray> words() = 0;
    // The larger list as it stands now, words added later not in it: words that win as
    // anagrams of a puzzle, never dealt. Looked up one at a time, as it is large.
    virtual std::shared_ptr<const WordLookup> largerList() = 0;
    // Words of the common list that are not dealt any more.
    virtual QList<QByteArray> retiredWords() = 0;
    virtual WordRecords wordRecords() = 0;
    // Adds the word to the common list, or brings it back from retirement; false when it
    // is dealt already.
    virtual bool addWord(const QByteArray& word) = 0;
    // One round that someone played: what it teaches about its word and, when solved, the
    // solver's points, streak and time.
    virtual bool roundEnded(const RoundRecord& round) = 0;
    virtual QList<ScoreEntry> topScores(int count) = 0;
    // The player's statistics, answered at once or later as an event on context's thread,
    // unless context has gone by then; a store that keeps none answers with nothing.
    virtual void readStats(const QByteArray& player, QObject* context, StatsAnswer answer);
    // Where the store's events go; nullptr for nowhere. A store that has none ignores it.
    virtual void setEvents(StoreEvents*) {}
};

} // namespace zorbix::game
