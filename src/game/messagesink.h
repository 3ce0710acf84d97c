// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's unsolicited messages go: a host implements it to carry each message to
// its players.
#pragma once

#include "game/player.h"

#include <QByteArray>
#include <span>

namespace zorbix::game {

// One message to a list of players. The list is valid only during the call, and deliver
// must not call back into the Game.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void deliver(std::span<const PlayerId> to, const QByteArray& name,
                         const QByteArray& value) = 0;
    // False while the host is too busy to carry talk to everyone: a line is still judged
    // as a guess, but not relayed, and its sender is told so.
    virtual bool canRelayTalk() const { return true; }
};

} // namespace zorbix::game
