// SPDX-License-Identifier: GPL-3.0-or-later
// The players: attaching, entering the game (and being shown what is on), leaving it with
// the notice of it held back for a while, and who is in.
#include "game/gamestate.h"

#include "game/playertext.h"

namespace zorbix::game {

PlayerId Game::State::attach(const QByteArray& name, bool sysop)
{
    const PlayerId id = ++lastId;
    const QByteArray shown = withControlsBlanked(name);
    players.insert(id, Player{shown, language.upper(shown), sysop,
                              FloodLimiter(settings.floodLines, settings.floodWindowMs)});
    return id;
}

Change Game::State::enter(PlayerId id)
{
    const Player* player = find(id);
    if (!player || roster.contains(id))
        return Change::None;
    // Whatever fell due before the player came in happens without them.
    const qint64 nowMs = clock.nowMs();
    runDue(nowMs);
    roster.enter(id);
    playersChanged();
    if (!leaveNotices.withdraw(player->name))
        send(roster.everyoneBut(id), message::talking, notices.entered(player->shout));
    seatOpponents(nowMs);
    tellWhatIsOn(id, nowMs);
    return Change::Made;
}

// To a player who has just entered: the round on, or that the game is paused; a stopped
// game starts.
void Game::State::tellWhatIsOn(PlayerId id, qint64 nowMs)
{
    switch (phase) {
    case Phase::Stopped:
        startRound(nowMs);
        break;
    case Phase::Playing:
    case Phase::InWindow:
        tell(id, message::word, round->wordMessage(notices));
        break;
    case Phase::Idle:
        tell(id, message::talking, notices.paused());
        break;
    case Phase::BetweenRounds:
        break;
    }
}

Change Game::State::leave(PlayerId id)
{
    if (!roster.leave(id))
        return Change::None;
    playersChanged();
    if (roster.isEmpty()) {
        // Nobody is left to tell.
        leaveNotices.clear();
        stop();
        seatOpponents(clock.nowMs());
        return Change::Made;
    }
    leaveNotices.hold(find(id)->name, clock.nowMs());
    announceLeavesDue(clock.nowMs());
    seatOpponents(clock.nowMs());
    return Change::Made;
}

void Game::State::announceLeavesDue(qint64 nowMs)
{
    for (const QByteArray& name : leaveNotices.takeDue(nowMs))
        send(roster.everyone(), message::talking, notices.left(language.upper(name)));
}

QList<QByteArray> Game::State::playersInGame() const
{
    QList<QByteArray> names;
    QList<QByteArray> watchers;
    for (PlayerId id : roster.inOrderOfEntering()) {
        const Player& player = *find(id);
        if (player.watching)
            watchers.append(WatcherMark + player.name);
        else
            names.append(player.name);
    }
    for (PlayerId id : seatedOpponents)
        names.append(find(id)->name);
    return names + watchers;
}

void Game::State::playersChanged() const
{
    if (observer)
        observer->playersInGame(qsizetype(roster.everyone().size()));
}

} // namespace zorbix::game
