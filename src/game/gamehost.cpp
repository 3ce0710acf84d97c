// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamehost.h"

#include <algorithm>
#include <limits>

namespace zorbix::game {

// Requests pass through to the game, whose result is kept while the single-shot timer is armed
// afresh from nextDueMs(). When it expires, fire() ticks the game and arms it again, so rounds
// advance without requests. The store's events enter the same way once the constructor has
// registered this object.
GameHost::GameHost(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings,
                   QObject* parent)
    : QObject(parent), m_clock(clock), m_store(store), m_game(clock, random, store, sink, settings)
{
    m_store.setEvents(this);
    m_timer.setSingleShot(true);
    // Hints fall at a third of a round: a coarse timer's slack would be visible.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &GameHost::fire);
}

GameHost::~GameHost()
{
    // Runs before the members are destroyed, so the store cannot report an event to a game that is
    // gone.
    m_store.setEvents(nullptr);
}

void GameHost::pointsNotSaved(const QByteArray& player)
{
    // Passes on a notice only; the timer stays armed as it was.
    m_game.pointsNotSaved(player);
}

void GameHost::wordsAdded(const QList<QByteArray>& words)
{
    m_game.addWords(words);
    reschedule();
}

PlayerId GameHost::attach(const QByteArray& name, bool sysop)
{
    const PlayerId player = m_game.attach(name, sysop);
    reschedule();
    return player;
}

void GameHost::detach(PlayerId player)
{
    m_game.detach(player);
    reschedule();
}

qint16 GameHost::announce(PlayerId player, const QByteArray& name)
{
    const qint16 status = m_game.announce(player, name);
    reschedule();
    return status;
}

QByteArray GameHost::read(PlayerId player, const QByteArray& name)
{
    const QByteArray value = m_game.read(player, name);
    reschedule();
    return value;
}

qint16 GameHost::write(PlayerId player, const QByteArray& name, const QByteArray& data, QByteArray& reply)
{
    const qint16 result = m_game.write(player, name, data, reply);
    reschedule();
    return result;
}

qsizetype GameHost::reloadWords()
{
    const qsizetype words = m_game.reloadWords();
    reschedule();
    return words;
}

void GameHost::reschedule()
{
    const std::optional<qint64> due = m_game.nextDueMs();
    if (!due) {
        m_timer.stop();
        return;
    }
    // An overdue time gives 0: due 12000 at now 12500 is -500, clamped to fire on the next event
    // loop pass. The upper bound keeps the int cast from overflowing.
    const qint64 delay = std::clamp<qint64>(*due - m_clock.nowMs(), 0, std::numeric_limits<int>::max());
    m_timer.start(int(delay));
}

void GameHost::fire()
{
    m_game.tick();
    // The timer is single-shot, so without this the game would stop until the next request.
    reschedule();
}

} // namespace zorbix::game
