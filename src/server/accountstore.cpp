// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/accountstore.h"

#include "server/passwordhash.h"
#include "storage/database.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <algorithm>

namespace zorbix::server {

namespace {

// Keeps accounts and login tokens in the tables accounts and host_tokens. Account changes and the
// reads go straight to m_db, while issuing, renewing and expiring a token pass through write(),
// which uses the queue when one is set and a transaction on m_db otherwise. Tokens are looked up
// by their hash, and a password change deletes those of its account. Callers pass names already
// normalized: apart from normalizedName() nothing here folds case.
constexpr qsizetype LongestName = 16;
// 32 random bytes become the 64 hex digits a player's client keeps.
constexpr qsizetype TokenBytes = 32;

// Hashes the hex text as handed out, not the raw bytes behind it, so issueToken() and
// redeemToken() must both pass that text. There is no salt: the same token has to give the same
// hash, or the row could not be found by it.
QString hashOfToken(QByteArrayView token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex());
}

QString text(const QByteArray& name)
{
    return QString::fromUtf8(name);
}

} // namespace

// Only ASCII letters are folded; other bytes pass unchanged and are then refused by isValidName().
QByteArray AccountStore::normalizedName(QByteArrayView name)
{
    return name.toByteArray().toLower();
}

bool AccountStore::isValidName(QByteArrayView normalized)
{
    // Capitals fail here, so "Bob" is valid only after normalizedName() has made it "bob".
    return !normalized.isEmpty() && normalized.size() <= LongestName
        && std::all_of(normalized.begin(), normalized.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
           });
}

AccountStore::AccountStore(storage::Database& database)
    : m_db(database)
{
}

AccountStore::Outcome AccountStore::add(const QByteArray& name, QByteArrayView password, bool sysop)
{
    // Refuses a known name before the cost of hashing a password; the insert below still has the
    // last word.
    if (find(name))
        return Outcome::NameTaken;
    const QByteArray hash = passwordhash::make(password);
    if (hash.isEmpty())
        return Outcome::Failed;
    // ON CONFLICT DO NOTHING turns a duplicate into zero affected rows instead of an error, so a
    // missing query means a real failure.
    const std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("INSERT INTO accounts (name, hash, sysop) VALUES (?, ?, ?) ON CONFLICT DO NOTHING"),
                     {text(name), text(hash), int(sysop)});
    if (!query)
        return Outcome::Failed;
    // Another admin command may have made the same name in the meantime.
    return query->numRowsAffected() == 1 ? Outcome::Done : Outcome::NameTaken;
}

AccountStore::Outcome AccountStore::setPassword(const QByteArray& name, QByteArrayView password)
{
    if (!find(name))
        return Outcome::NoSuchAccount;
    // Hashing is slow, so it is done before the transaction opens. An empty hash means it failed,
    // and the database is then left untouched.
    const QByteArray hash = passwordhash::make(password);
    // One transaction for both steps, so that a new password is not stored while tokens issued
    // under the old one stay usable.
    const bool changed = !hash.isEmpty() && m_db.inTransaction([&] {
        return updateAccount(QStringLiteral("UPDATE accounts SET hash = ? WHERE name = ?"), text(hash),
                             name)
            && withdrawTokens(name);
    });
    return changed ? Outcome::Done : Outcome::Failed;
}

AccountStore::Outcome AccountStore::setSysop(const QByteArray& name, bool sysop)
{
    // Needed to tell an unknown name from a failed write, since updateAccount() returns false for
    // both.
    if (!find(name))
        return Outcome::NoSuchAccount;
    return updateAccount(QStringLiteral("UPDATE accounts SET sysop = ? WHERE name = ?"), int(sysop), name)
        ? Outcome::Done
        : Outcome::Failed;
}

// Empty both when there is no such row and when the query fails.
std::optional<Account> AccountStore::find(const QByteArray& name)
{
    std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("SELECT hash, sysop FROM accounts WHERE name = ?"), {text(name)});
    if (!query || !query->next())
        return std::nullopt;
    return Account{name, query->value(0).toString().toUtf8(), query->value(1).toBool()};
}

QList<Account> AccountStore::list()
{
    QList<Account> accounts;
    std::optional<QSqlQuery> query = m_db.execute(QStringLiteral("SELECT name, sysop FROM accounts ORDER BY name"));
    while (query && query->next())
        accounts.append({query->value(0).toString().toUtf8(), {}, query->value(1).toBool()});
    return accounts;
}

QByteArray AccountStore::issueToken(const QByteArray& name, qint64 nowSecs)
{
    if (!find(name))
        return {};
    QByteArray secret(TokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    const QByteArray token = secret.toHex();
    const bool stored = m_db.inTransaction([&] {
        return exec(QStringLiteral("DELETE FROM host_tokens WHERE last_used < ?"), {nowSecs - TokenLifetimeSecs})
            && exec(QStringLiteral("INSERT INTO host_tokens (hash, account, last_used) VALUES (?, ?, ?)"),
                    {hashOfToken(token), text(name), nowSecs})
            && exec(QStringLiteral("DELETE FROM host_tokens WHERE account = ? AND hash NOT IN"
                                   " (SELECT hash FROM host_tokens WHERE account = ?"
                                   " ORDER BY last_used DESC LIMIT ?)"),
                    {text(name), text(name), TokensPerAccount});
    });
    return stored ? token : QByteArray();
}

std::optional<Account> AccountStore::redeemToken(const QByteArray& name, QByteArrayView token, qint64 nowSecs)
{
    const QString hash = hashOfToken(token);
    std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("SELECT account, last_used FROM host_tokens WHERE hash = ?"), {hash});
    if (!query || !query->next())
        return std::nullopt;
    const QString owner = query->value(0).toString();
    const qint64 lastUsedSecs = query->value(1).toLongLong();
    query.reset();
    if (owner != text(name))
        return std::nullopt;
    if (nowSecs - lastUsedSecs > TokenLifetimeSecs) {
        exec(QStringLiteral("DELETE FROM host_tokens WHERE hash = ?"), {hash});
        return std::nullopt;
    }
    if (!exec(QStringLiteral("UPDATE host_tokens SET last_used = ? WHERE hash = ?"), {nowSecs, hash}))
        return std::nullopt;
    return find(name);
}

bool AccountStore::withdrawTokens(const QByteArray& name)
{
    return exec(QStringLiteral("DELETE FROM host_tokens WHERE account = ?"), {text(name)});
}

bool AccountStore::exec(const QString& sql, const QVariantList& values)
{
    return m_db.execute(sql, values).has_value();
}

bool AccountStore::updateAccount(const QString& sql, const QVariant& value, const QByteArray& name)
{
    const std::optional<QSqlQuery> query = m_db.execute(sql, {value, text(name)});
    return query && query->numRowsAffected() == 1;
}

} // namespace zorbix::server
