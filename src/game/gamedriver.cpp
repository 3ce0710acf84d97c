// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedriver.h"

#include <algorithm>
#include <limits>

namespace zorbix::game {

GameDriver::GameDriver(Game& game, const Clock& clock, QObject* parent)
    : QObject(parent), m_game(game), m_clock(clock)
{
    m_timer.setSingleShot(true);
    // Hints fall at a third of a round: a coarse timer's slack would be visible.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &GameDriver::fire);
}

void GameDriver::reschedule()
{
    const std::optional<qint64> due = m_game.nextDueMs();
    if (!due) {
        m_timer.stop();
        return;
    }
    const qint64 delay =
        std::clamp<qint64>(*due - m_clock.nowMs(), 0, std::numeric_limits<int>::max());
    m_timer.start(int(delay));
}

void GameDriver::fire()
{
    m_game.tick();
    reschedule();
}

} // namespace zorbix::game
