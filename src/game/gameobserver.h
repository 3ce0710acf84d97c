// SPDX-License-Identifier: GPL-3.0-or-later
// What a host may count of a running game: rounds dealt, solved and run out, and how many
// players are in. Told on the game's thread, from inside the game's calls; an observer
// only takes note and must not call back into the game.
#pragma once

#include <QtGlobal>

namespace zorbix::game {

class GameObserver
{
public:
    virtual ~GameObserver() = default;
    virtual void roundDealt() = 0;
    virtual void roundSolved(qint64 afterMs) = 0;
    // The round's time ran out.
    virtual void roundUnsolved() = 0;
    virtual void playersInGame(qsizetype count) = 0;
};

} // namespace zorbix::game
