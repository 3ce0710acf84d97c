// SPDX-License-Identifier: GPL-3.0-or-later
// The one adapter from the packets a client sends to a game's typed calls: both hosts hand
// it a request's name (and a write's text) and get back the 16-bit result and the text the
// wire carries. A name the request's kind does not know, or none of the game's, changes
// nothing and is answered 0 and an empty text.
#pragma once

#include "game/player.h"

#include <QByteArray>
#include <QByteArrayView>

namespace zorbix::game {

class PlayerRequests;

// "sau:entgam" and "sau:extgam": -1 when the player entered or left, 0 when nothing changed.
qint16 answerAnnounce(PlayerRequests& game, PlayerId player, QByteArrayView name);
// "sa:usrsca" (a field a player), "sa:hihsco" (name and score fields in pairs) and
// "sau:sysop" ("1" or "0").
QByteArray answerRead(PlayerRequests& game, PlayerId player, QByteArrayView name);
// "sau:tlkout" (1 = the answer, reply empty) and "sau:addwor" (1 and reply "*" = added,
// else 0 and "-").
qint16 answerWrite(PlayerRequests& game, PlayerId player, QByteArrayView name,
                   const QByteArray& data, QByteArray& reply);

} // namespace zorbix::game
