// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/talkcommands.h"

#include "game/playertext.h"

#include <QString>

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

namespace hostlines {

QByteArray fromHost(const QByteArray& text)
{
    return "Host: " + text;
}

QList<QByteArray> help()
{
    return {fromHost("/rooms lists the rooms; /join NAME or /join CODE takes you into one."),
            fromHost("/new opens a private room and gives its code; /who says where you are."),
            fromHost("//text says a line that begins with /.")};
}

QByteArray unknown(const QByteArray& command)
{
    const QByteArray shown = QString::fromUtf8(command).left(20).toUtf8();
    return fromHost(shown + " is no command; /help lists them.");
}

QByteArray needsNetwork()
{
    return fromHost("This game runs on your computer alone: rooms are for a game on a network host.");
}

QByteArray welcome(const QByteArray& room, const QByteArray& host, const QByteArray& name)
{
    return "Welcome to " + room + " on " + host + ", " + name
        + ". Type a word made of all the letters to win; /help for commands.";
}

} // namespace hostlines

} // namespace zorbix::game
