// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/packetrequests.h"

#include "game/playerrequests.h"
#include "protocol/packets.h"

namespace zorbix::game {

namespace {

constexpr qint16 Done = -1;
constexpr qint16 NothingDone = 0;
constexpr qint16 Yes = 1;
constexpr qint16 No = 0;

qint16 statusOf(Change change)
{
    return change == Change::Made ? Done : NothingDone;
}

QByteArray fields(const QList<QByteArray>& names)
{
    return names.join('\t');
}

QByteArray fields(const QList<ScoreEntry>& scores)
{
    QByteArray value;
    for (const ScoreEntry& entry : scores) {
        if (!value.isEmpty())
            value += '\t';
        value += entry.name + '\t' + QByteArray::number(entry.points);
    }
    return value;
}

} // namespace

qint16 answerAnnounce(PlayerRequests& game, PlayerId player, QByteArrayView name)
{
    if (name == packets::EnterGame)
        return statusOf(game.enter(player));
    if (name == packets::ExitGame)
        return statusOf(game.leave(player));
    return NothingDone;
}

QByteArray answerRead(PlayerRequests& game, PlayerId player, QByteArrayView name)
{
    if (name == packets::Users)
        return fields(game.players());
    if (name == packets::HighScores)
        return fields(game.highScores());
    if (name == packets::Sysop)
        return game.isSysop(player) ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    return {};
}

// Talk comes first: it is nearly every request a host carries.
qint16 answerWrite(PlayerRequests& game, PlayerId player, QByteArrayView name,
                   const QByteArray& data, QByteArray& reply)
{
    reply.clear();
    if (name == packets::TalkOut)
        return game.say(player, data) == Said::TheAnswer ? Yes : No;
    if (name != packets::AddWord)
        return No;
    const bool added = game.addWord(player, data) == Change::Made;
    reply = added ? QByteArrayLiteral("*") : QByteArrayLiteral("-");
    return added ? Yes : No;
}

} // namespace zorbix::game
