// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/banstore.h"

#include "storage/database.h"

#include <QSqlQuery>

namespace zorbix::storage {

bool BanStore::ban(Database& db, const QByteArray& account, qint64 lapsesAtSecs)
{
    return db
        .execute(QStringLiteral("INSERT INTO bans (account, lapses_at) VALUES (?, ?)"
                                " ON CONFLICT (account) DO UPDATE SET lapses_at = excluded.lapses_at"),
                 {QString::fromUtf8(account), lapsesAtSecs})
        .has_value();
}

bool BanStore::lift(Database& db, const QByteArray& account)
{
    return db.execute(QStringLiteral("DELETE FROM bans WHERE account = ?"), {QString::fromUtf8(account)}).has_value();
}

std::optional<std::optional<qint64>> BanStore::bannedUntil(Database& db, const QByteArray& account, qint64 nowSecs)
{
    std::optional<QSqlQuery> query = db.execute(
        QStringLiteral("SELECT lapses_at FROM bans WHERE account = ? AND lapses_at > ?"),
        {QString::fromUtf8(account), nowSecs});
    if (!query)
        return std::nullopt;
    if (!query->next())
        return std::make_optional(std::optional<qint64>());
    return query->value(0).toLongLong();
}

std::optional<QList<Ban>> BanStore::list(Database& db, qint64 nowSecs)
{
    std::optional<QSqlQuery> query = db.execute(
        QStringLiteral("SELECT account, lapses_at FROM bans WHERE lapses_at > ? ORDER BY account"), {nowSecs});
    if (!query)
        return std::nullopt;
    QList<Ban> bans;
    while (query->next())
        bans.append({query->value(0).toString().toUtf8(), query->value(1).toLongLong()});
    return bans;
}

} // namespace zorbix::storage
