// SPDX-License-Identifier: GPL-3.0-or-later
// How the game and its hosts name a player: a number the game hands out when a session
// attaches, alone here so that what only passes it on does not depend on the game.
#pragma once

#include <QtGlobal>

namespace zorbix::game {

using PlayerId = quint32;

} // namespace zorbix::game
