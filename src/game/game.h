// SPDX-License-Identifier: GPL-3.0-or-later
// The game module: rounds, guesses, talk, players, scores, streaks and the dictionary with
// what it learns of its words, as plain Qt Core code with no I/O of its own. A host
// (embedded in the client, or the network host) drives it: players attach and detach,
// their requests come in as the typed calls of PlayerRequests, and the unsolicited
// messages go out through a MessageSink. Time comes from an injected Clock, chance from an
// injected Random; the host calls tick() at nextDueMs() (GameHost does).
#pragma once

#include "game/clock.h"
#include "game/messagesink.h"
#include "game/notices.h"
#include "game/player.h"
#include "game/playerrequests.h"
#include "game/settings.h"
#include "game/store.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <optional>
#include <span>

namespace zorbix::game {

class GameObserver;

class Game final : public PlayerRequests
{
public:
    // Before a spectator's name in the players' list: like a computer opponent's mark, no
    // account's name reads so, and a list that cuts a long name short still shows it.
    static constexpr char WatcherMark[] = "[watch] ";

    Game(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings = {});
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // A logged-in session; it joins the game with enter().
    PlayerId attach(const QByteArray& name, bool sysop);
    // The session is gone; leaves the game first when still in it.
    void detach(PlayerId player);

    // Each changes nothing for a player not attached.
    Change enter(PlayerId player) override;
    Change leave(PlayerId player) override;
    Said say(PlayerId player, const QByteArray& line) override;
    Change addWord(PlayerId player, const QByteArray& word) override;
    QList<QByteArray> players() override;
    // The top ten.
    QList<ScoreEntry> highScores() override;
    bool isSysop(PlayerId player) override;
    // What the game's notices are said with, in its notices' language.
    const Notices& notices() const;
    // A spectator (watching) sees the game and talks, but never guesses nor scores, and is
    // listed after the players, behind WatcherMark. Nothing changes for a player not attached.
    void watch(PlayerId player, bool watching);
    // The account name of an attached player; empty for none.
    QByteArray nameOf(PlayerId player) const;
    // Someone in the game by name, matched without regard to case; a computer opponent
    // also by its name without its mark.
    struct Member
    {
        PlayerId id;
        bool sysop;
        bool computer;
    };
    std::optional<Member> memberNamed(const QByteArray& name) const;
    // The persons in the game, spectators among them, and no computer opponent.
    std::span<const PlayerId> everyone() const;
    qsizetype people() const { return qsizetype(everyone().size()); }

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
