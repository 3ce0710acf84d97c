// SPDX-License-Identifier: GPL-3.0-or-later
// Bans of accounts, in the host's Database: a banned account may not log in until its
// ban lapses. Bans survive a restart, and reach every host on a shared database. The reads
// and writes are given their connection: a serving host makes them on its storage thread
// (QueuedAccountStore).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace zorbix::storage {

class Database;

struct Ban
{
    QByteArray account;
    qint64 lapsesAtSecs = 0; // since the epoch
};

class BanStore
{
public:
    // Bans the account until then, in place of any ban it has; false when not stored.
    static bool ban(Database& db, const QByteArray& account, qint64 lapsesAtSecs);
    // Lifts the account's ban, if it has one; false when the database did not take it.
    static bool lift(Database& db, const QByteArray& account);
    // When the account's ban lapses, if it has one in force; nothing when the database did
    // not answer.
    static std::optional<std::optional<qint64>> bannedUntil(Database& db, const QByteArray& account, qint64 nowSecs);
    // The bans in force, by account; nothing when the database did not answer.
    static std::optional<QList<Ban>> list(Database& db, qint64 nowSecs);
};

} // namespace zorbix::storage
