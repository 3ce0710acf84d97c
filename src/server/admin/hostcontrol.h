// SPDX-License-Identifier: GPL-3.0-or-later
// What the operator's commands ask of a running host, and nothing else of it: who is
// connected, closing one account's connection, a line to every player or to a room's, the
// dictionary read again, the rooms opened, listed and closed, and the solves flagged as too
// fast to be a person's. The host implements it; moderation knows the host only through it.
#pragma once

#include "admin/metrics.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <optional>

namespace zorbix::server {

// A connection as the operator's listing shows it.
struct Connected
{
    QByteArray account; // empty until logged in
    QHostAddress address;
    quint16 port = 0;
    qint64 sinceSecs = 0;
    QByteArray room; // empty until logged in
};

// A room as the operator's listing shows it.
struct RoomListing
{
    QByteArray name;
    QByteArray language;
    qsizetype players = 0;
    int playerLimit = 0; // 0: none
    bool isPublic = true;
};

// How the host stops: for good, or to be started again at once (its players come back).
enum class Ending { Shutdown, Restart };

// A solve the game flagged as too fast to be a person's; nothing else was done about it.
struct FlaggedSolve
{
    QByteArray account;
    QByteArray word; // in capitals, as the players saw it
    qint64 solveMs = 0;
    QByteArray why;
    qint64 boundMs = 0; // what it was under
    qint64 atSecs = 0;
};

class HostControl
{
public:
    virtual ~HostControl() = default;

    virtual QList<Connected> connections() const = 0;
    // Closes the account's connection, telling its client why; false when it has none.
    virtual bool kick(const QByteArray& account, CloseReason why, QByteArrayView text) = 0;
    // A line in the talk of every player logged in; how many they are.
    virtual qsizetype tellEveryone(const QByteArray& line) = 0;
    // The game's word lists, read again from the store; the common list's size, 0 when the
    // store gave none and the game kept its words.
    virtual qsizetype reloadWords() = 0;
    // The flagged solves the host still keeps, from sinceSecs on, oldest first.
    virtual QList<FlaggedSolve> flaggedSolves(qint64 sinceSecs) const = 0;

    // The default room first.
    virtual QList<RoomListing> rooms() const = 0;
    // A room of the name with the host's rules but for the "KEY=VALUE" pairs; false with why.
    virtual bool openRoom(const QString& name, const QStringList& pairs, QString* error) = 0;
    // Its players go to the default room, told why; false for no such room or the default one.
    virtual bool closeRoom(const QByteArray& name) = 0;
    // A talk line to the room's players; how many they are, nothing for no such room.
    virtual std::optional<qsizetype> tellRoom(const QByteArray& name, const QByteArray& line) = 0;
};

} // namespace zorbix::server
