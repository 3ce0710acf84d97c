// SPDX-License-Identifier: GPL-3.0-or-later
// Bans of accounts, in the host's Database: a banned account may not log in until its
// ban lapses. Bans survive a restart, and reach every host on a shared database.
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
    // database is open, and outlives the store.
    explicit BanStore(Database& database);

    // Bans the account until then, in place of any ban it has; false when not stored.
    bool ban(const QByteArray& account, qint64 lapsesAtSecs);
    // False when the account had no ban in force.
    bool lift(const QByteArray& account, qint64 nowSecs);
    // When the account's ban lapses, if it has one in force.
    std::optional<qint64> bannedUntil(const QByteArray& account, qint64 nowSecs);
    // The bans in force, by account.
    QList<Ban> list(qint64 nowSecs);

private:
    Database& m_db;
};

} // namespace zorbix::storage
