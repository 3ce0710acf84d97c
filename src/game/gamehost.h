// SPDX-License-Identifier: GPL-3.0-or-later
// One game run on the Qt event loop: the Game and the one timer armed for its next due
// time. It offers the game's calls, the players' typed requests among them; every call
// goes to the game and then re-arms the timer, so a host that carries its players'
// requests (the embedded transport, the network server) cannot forget to.
#pragma once

#include "game/game.h"
#include "game/kickvotes.h"
#include "game/notices.h"
#include "game/talkcommands.h"

#include <QObject>
#include <QTimer>

namespace zorbix::game {

class GameHost : public QObject, public PlayerRequests, private StoreEvents
{
    Q_OBJECT

public:
    // clock is the one the game runs on; every reference outlives the host. The host takes
    // the store's events while it lives.
    GameHost(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings = {},
             QObject* parent = nullptr);
    ~GameHost() override;

    PlayerId attach(const QByteArray& name, bool sysop);
    void detach(PlayerId player);
    Change enter(PlayerId player) override;
    Change leave(PlayerId player) override;
    // A line that is a command (talkcommands.h) is answered, not said.
    Said say(PlayerId player, const QByteArray& line) override;
    Change addWord(PlayerId player, const QByteArray& word) override;
    QList<QByteArray> players() override;
    QList<ScoreEntry> highScores() override;
    bool isSysop(PlayerId player) override;
    // Whether the room's people voted the named one (as logins write names) out lately.
    bool isBarred(const QByteArray& name) const;

    qsizetype reloadWords();
    const Notices& notices() const { return m_game.notices(); }
    void setObserver(GameObserver* observer) { m_game.setObserver(observer); }
    // Where the room commands go; without any, they are answered that they need a
    // network host. It outlives the host.
    void setRoomCommands(RoomCommands* commands) { m_rooms = commands; }

    // Whether the timer waits for something the game has due.
    bool isArmed() const { return m_timer.isActive(); }

private:
    class Rearm;

    void pointsNotSaved(const QByteArray& player) override;
    void wordsAdded(const QList<QByteArray>& words) override;
    void reschedule();
    void fire();
    void obey(PlayerId player, const TalkCommand& command);
    // Tells the player the statistics of the one named, or their own for none.
    void showStats(PlayerId player, const QByteArray& named);
    void voteToKick(PlayerId player, const QByteArray& named);
    std::optional<QByteArray> whyNoVote(PlayerId player, const QByteArray& named) const;
    void kickOut(PlayerId player);
    void tell(PlayerId player, const QByteArray& line);

    const Clock& m_clock;
    Store& m_store;
    MessageSink& m_sink;
    RoomCommands* m_rooms = nullptr;
    const Language m_language;
    Game m_game;
    KickVotes m_kicks;
    QTimer m_timer;
};

} // namespace zorbix::game
