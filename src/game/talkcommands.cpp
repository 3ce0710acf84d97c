// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/talkcommands.h"

#include "game/playertext.h"

namespace zorbix::game {

namespace {

struct Word
{
    const char* name;
    TalkCommand::Kind kind;
    bool takesArgument;
};

constexpr Word words[] = {
    {"help", TalkCommand::Kind::Help, false}, {"who", TalkCommand::Kind::Who, false},
    {"rooms", TalkCommand::Kind::Rooms, false}, {"join", TalkCommand::Kind::Join, true},
    {"new", TalkCommand::Kind::New, false},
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
        if (known.takesArgument && parts.size() == 2)
            return {known.kind, parts[1]};
        if (!known.takesArgument && parts.size() == 1)
            return {known.kind, {}};
        return {TalkCommand::Kind::Help, {}};
    }
    return {TalkCommand::Kind::Unknown, withControlsBlanked(line).simplified()};
}

} // namespace zorbix::game
