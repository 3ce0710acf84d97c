// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/banstore.h"

#include "storage/database.h"

#include <QSqlQuery>

namespace zorbix::storage {

BanStore::BanStore(Database& database) : m_db(database)
{
}

bool BanStore::ban(const QByteArray& account, qint64 lapsesAtSecs)
{
    return m_db
        .execute(QStringLiteral("INSERT INTO bans (account, lapses_at) VALUES (?, ?)"
                                " ON CONFLICT (account) DO UPDATE SET lapses_at = excluded.lapses_at"),
                 {QString::fromUtf8(account), lapsesAtSecs})
        .has_value();
}

bool BanStore::lift(const QByteArray& account, qint64 nowSecs)
{
    const std::optional<QSqlQuery> query = m_db.execute(
        QStringLiteral("DELETE FROM bans WHERE account = ? AND lapses_at > ?"), {QString::fromUtf8(account), nowSecs});
    return query && query->numRowsAffected() > 0;
}

std::optional<qint64> BanStore::bannedUntil(const QByteArray& account, qint64 nowSecs)
{
    std::optional<QSqlQuery> query = m_db.execute(
        QStringLiteral("SELECT lapses_at FROM bans WHERE account = ? AND lapses_at > ?"),
        {QString::fromUtf8(account), nowSecs});
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toLongLong();
}

QList<Ban> BanStore::list(qint64 nowSecs)
{
    QList<Ban> bans;
    std::optional<QSqlQuery> query = m_db.execute(
        QStringLiteral("SELECT account, lapses_at FROM bans WHERE lapses_at > ? ORDER BY account"), {nowSecs});
    while (query && query->next())
        bans.append({query->value(0).toString().toUtf8(), query->value(1).toLongLong()});
    return bans;
}

} // namespace zorbix::storage
