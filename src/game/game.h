// SPDX-License-Identifier: GPL-3.0-or-later
// The game module: rounds, guesses, talk, players, scores and the dictionary, as plain
// Qt Core code with no I/O of its own. A host (embedded in the client, or the network
// host) drives it: players attach and detach, their requests come in as calls, and the
// unsolicited messages go out through a MessageSink. Time comes from an injected Clock,
// chance from an injected Random; the host calls tick() at nextDueMs() (GameHost does).
#pragma once

#include "protocol/packets.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <span>

namespace zorbix::game {

class GameObserver;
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
};

struct ScoreEntry
{
    QByteArray name;
    qint64 points = 0;
};

// Durable storage behind the module: a word or a score is on disk when the call returns true.
class Store
{
public:
    virtual ~Store() = default;
    virtual QList<QByteArray> words() = 0;
    virtual bool addWord(const QByteArray& word) = 0;
    virtual bool addPoints(const QByteArray& player, qint64 points) = 0;
    virtual QList<ScoreEntry> topScores(int count) = 0;
};

struct Settings
{
    qint64 roundMs = 60'000;
    qint64 pauseMs = 5'000;
    int recentWords = 50;          // a word is not dealt again within this many rounds
    int idleRoundsBeforePause = 5; // 0: never pause
    int floodLines = 5;            // more than this many lines ...
    qint64 floodWindowMs = 3'000;  // ... within this window are dropped
    int longestTalkLine = packets::TalkLineRoom; // bytes; a longer line is refused with a notice
    // A player who leaves and is back within this time is announced neither way, so that
    // logging in again and again cannot flood the others with notices.
    qint64 leaveNoticeDelayMs = 5'000;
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

    // The dictionary becomes these words (the store's, read again); the round on keeps its
    // word. A stopped game with players starts a round when words have come.
    void replaceWords(const QList<QByteArray>& words);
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
