// SPDX-License-Identifier: GPL-3.0-or-later
// The game module: rounds, guesses, talk, players, scores, streaks and the dictionary with
// what it learns of its words, as plain Qt Core code with no I/O of its own. A host
// (embedded in the client, or the network host) drives it: players attach and detach,
// their requests come in as calls, and the unsolicited messages go out through a
// MessageSink. Time comes from an injected Clock, chance from an injected Random; the host
// calls tick() at nextDueMs() (GameHost does).
#pragma once

#include "game/wordrecord.h"
#include "protocol/packets.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <span>

namespace zorbix::game {

class GameObserver;
class WordLookup;
using PlayerId = quint32;

class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
};

class Random
{
public:
    virtual ~Random() = default;
    // A number in [0, bound).
    virtual quint32 below(quint32 bound) = 0;
};

// Where the module's unsolicited messages go: one message to a list of players. The list
// is valid only during the call, and deliver must not call back into the Game.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void deliver(std::span<const PlayerId> to, const QByteArray& name,
                         const QByteArray& value) = 0;
    // False while the host is too busy to carry talk to everyone: a line is still judged
    // as a guess, but not relayed, and its sender is told so.
    virtual bool canRelayTalk() const { return true; }
};

struct ScoreEntry
{
    QByteArray name;
    qint64 points = 0;
};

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

// Durable storage behind the module. A store that writes at once has a word, a round or a
// score on disk when the call returns true; one that writes later (the network host's) has
// taken it, in order, and tells its StoreEvents if the write does not go through at once.
// False means the word or the round is not kept at all. The game reads its words and what
// it has learnt of them once, at its start (the larger list it only looks words up in).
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
    // Where the store's events go; nullptr for nowhere. A store that has none ignores it.
    virtual void setEvents(StoreEvents*) {}
};

// The game's rules that a host can set; docs/game.md has them for players.
struct Settings
{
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
    int longestTalkLine = packets::TalkLineRoom; // bytes; a longer line is refused with a notice
    // A player who leaves and is back within this time is announced neither way, so that
    // logging in again and again cannot flood the others with notices.
    qint64 leaveNoticeDelayMs = 5'000;

    qint64 roundMsFor(qsizetype letters) const;
};

class Game
{
public:
    Game(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // A logged-in session; it joins the game with "sau:entgam".
    PlayerId attach(const QByteArray& name, bool sysop);
    // The session is gone; leaves the game first when still in it.
    void detach(PlayerId player);

    // "sau:entgam" / "sau:extgam"; other names are ignored. Returns the 16-bit status:
    // -1 when the player entered or left, 0 when nothing changed.
    qint16 announce(PlayerId player, const QByteArray& name);
    // "sa:usrsca", "sa:hihsco", "sau:sysop"; other names read as "".
    QByteArray read(PlayerId player, const QByteArray& name);
    // "sau:tlkout" (result 1 = correct answer) and "sau:addwor" (reply "*" = added).
    qint16 write(PlayerId player, const QByteArray& name, const QByteArray& data,
                 QByteArray& reply);

    // The store could not write the points of that account's win at once: its player, if
    // still attached, is told.
    void pointsNotSaved(const QByteArray& account);
    // Words of the common list stored elsewhere, new or brought back from retirement: they
    // are dealt from now on.
    void addWords(const QList<QByteArray>& words);
    // The dictionary becomes the store's word lists, read again: the common list, the larger
    // one and the retired words; the round on keeps its word. A stopped game with players
    // starts a round when words have come. Returns the size of the common list read; 0 when
    // the store gave none, and the dictionary stays as it was.
    qsizetype reloadWords();
    // Told of rounds and players from now on; nullptr for none. It outlives the game.
    void setObserver(GameObserver* observer);

    // Does whatever has fallen due at the clock's now; the host calls it at nextDueMs().
    void tick();
    std::optional<qint64> nextDueMs() const;

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace zorbix::game
