// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/talkcommands.h"

#include "game/playertext.h"

namespace zorbix::game {

namespace {

enum class Argument { None, Required, Optional };

struct Word
{
    const char* name;
    TalkCommand::Kind kind;
    Argument argument;
};

constexpr Word words[] = {
    {"help", TalkCommand::Kind::Help, Argument::None},    {"who", TalkCommand::Kind::Who, Argument::None},
    {"rooms", TalkCommand::Kind::Rooms, Argument::None},  {"join", TalkCommand::Kind::Join, Argument::Required},
    {"new", TalkCommand::Kind::New, Argument::None},      {"stats", TalkCommand::Kind::Stats, Argument::Optional},
    {"watch", TalkCommand::Kind::Watch, Argument::None},   {"play", TalkCommand::Kind::Play, Argument::None},
    {"kick", TalkCommand::Kind::Kick, Argument::Required},
};

} // namespace

// A command word is matched without regard to case, as typed on a phone's talk line it
// often starts with a capital. What the host may repeat of it holds no control character,
// as no talk does.
TalkCommand parseTalkLine(const QByteArray& line)
{
    if (!line.startsWith('/'))
        return {TalkCommand::Kind::Talk, line};
    if (line.startsWith("//"))
        return {TalkCommand::Kind::Talk, line.sliced(1)};
    const QList<QByteArray> parts = withControlsBlanked(line.sliced(1)).simplified().split(' ');
    const QByteArray word = parts.value(0).toLower();
    for (const Word& known : words) {
        if (word != known.name)
            continue;
        if (known.argument != Argument::None && parts.size() == 2)
            return {known.kind, parts[1]};
        if (known.argument != Argument::Required && parts.size() == 1)
            return {known.kind, {}};
        return {TalkCommand::Kind::Help, {}};
    }
    return {TalkCommand::Kind::Unknown, withControlsBlanked(line).simplified()};
}

} // namespace zorbix::game
