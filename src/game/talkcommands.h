// SPDX-License-Identifier: GPL-3.0-or-later
// The talk line's commands: a line that begins with '/' is a command to the host, never
// talk and never a guess, and "//text" says "/text". Both hosts parse lines here and answer
// /help and an unknown command alike; the room commands go to the RoomCommands a network
// host offers, and a host without one (the embedded host) says they need a network host.
#pragma once

#include "game/player.h"

#include <QByteArray>
#include <QList>

namespace zorbix::game {

struct TalkCommand
{
    enum class Kind { Talk, Help, Who, Rooms, Join, New, Stats, Watch, Play, Unknown };
    Kind kind = Kind::Talk;
    // Talk: the line to say; Join: the room's name or code; Stats: the player asked about,
    // empty for oneself; Unknown: the command as typed.
    QByteArray text;
};

TalkCommand parseTalkLine(const QByteArray& line);

// What the host answers a command with: each line starts with "Host: ", which no
// player's line can (a player's starts with a name, and no name holds a blank).
namespace hostlines {
QByteArray fromHost(const QByteArray& text);
QList<QByteArray> help();
QByteArray unknown(const QByteArray& command);
QByteArray needsNetwork();
// Said on entering a room, and again for /who.
QByteArray welcome(const QByteArray& room, const QByteArray& host, const QByteArray& name);
} // namespace hostlines

// The commands about rooms, as a network host carries them out: each tells the player
// its answer itself, as the player may be in another room by then.
class RoomCommands
{
public:
    virtual ~RoomCommands() = default;
    virtual void who(PlayerId player) = 0;
    virtual void listRooms(PlayerId player) = 0;
    virtual void join(PlayerId player, const QByteArray& room) = 0;
    virtual void openPrivateRoom(PlayerId player) = 0;
};

} // namespace zorbix::game
