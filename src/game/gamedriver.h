// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a Game on the Qt event loop: one timer, armed for the game's next due time. The
// host calls reschedule() after every call it makes into the game.
#pragma once

#include "game/game.h"

#include <QObject>
#include <QTimer>

namespace zorbix::game {

class GameDriver : public QObject
{
    Q_OBJECT

public:
    // clock must be the one the game runs on.
    GameDriver(Game& game, const Clock& clock, QObject* parent = nullptr);

    // Arms the timer for the game's next due time, or stops it when nothing is due.
    void reschedule();
    bool isArmed() const { return m_timer.isActive(); }

private:
    void fire();

    Game& m_game;
    const Clock& m_clock;
    QTimer m_timer;
};

} // namespace zorbix::game
