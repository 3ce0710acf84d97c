// SPDX-License-Identifier: GPL-3.0-or-later
// What a host may count of a running game: rounds dealt, solved and run out, how many
// players are in, and a person's solve too fast to be one's. Told on the game's thread, from inside the game's calls; an observer
// only takes note and must not call back into the game.
#pragma once

#include "game/solveflags.h"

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
    // Told for the operator only: nothing else happens to the solve.
    virtual void solveFlagged(const SolveFlag&) {}
};

} // namespace zorbix::game
