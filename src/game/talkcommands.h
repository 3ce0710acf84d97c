// SPDX-License-Identifier: GPL-3.0-or-later
// The talk line's commands: a line that begins with '/' is a command to the host, never
// talk and never a guess, and "//text" says "/text". Both hosts parse lines here and answer
// /help and an unknown command alike, in the game's notices (notices.h); the room commands go
// to the RoomCommands a network host offers, and a host without one (the embedded host) says
// they need a network host.
#pragma once

#include "game/player.h"

#include <QByteArray>
#include <QList>

namespace zorbix::game {

struct TalkCommand
{
    enum class Kind { Talk, Help, Who, Rooms, Join, New, Stats, Watch, Play, Kick, Unknown };
    Kind kind = Kind::Talk;
    // Talk: the line to say; Join: the room's name or code; Stats: the player asked about,
    // empty for oneself; Kick: the player voted against; Unknown: the command as typed.
    QByteArray text;
};

TalkCommand parseTalkLine(const QByteArray& line);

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
    // Takes out of the room a player its people voted out, who has been told why.
    virtual void expel(PlayerId player) = 0;
};

} // namespace zorbix::game
