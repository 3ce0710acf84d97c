// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/accountstore.h"

#include "storage/database.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <algorithm>

namespace zorbix::storage {

namespace {

constexpr qsizetype LongestName = 16;
constexpr qsizetype TokenBytes = 32;

QString text(const QByteArray& name)
{
    return QString::fromUtf8(name);
}

bool run(Database& db, const QString& sql, const QVariantList& values)
{
    return db.execute(sql, values).has_value();
}

// The token is stored only while the account's password is the one it was issued under: a
// password change between the issue and a later write withdraws it all the same.
bool storeToken(Database& db, const QString& account, const QString& passwordHash, const QString& hash,
                qint64 nowSecs)
{
    return run(db, QStringLiteral("DELETE FROM host_tokens WHERE last_used < ?"), {nowSecs - AccountStore::TokenLifetimeSecs})
        && run(db, QStringLiteral("INSERT INTO host_tokens (hash, account, last_used) SELECT ?, ?, ?"
                                  " WHERE EXISTS (SELECT 1 FROM accounts WHERE name = ? AND hash = ?)"),
               {hash, account, nowSecs, account, passwordHash})
        && run(db, QStringLiteral("DELETE FROM host_tokens WHERE account = ? AND hash NOT IN"
                                  " (SELECT hash FROM host_tokens WHERE account = ?"
                                  " ORDER BY last_used DESC LIMIT ?)"),
               {account, account, AccountStore::TokensPerAccount});
}

bool sessionLapsed(qint64 issuedSecs, const QVariant& endedSecs, qint64 nowSecs, qint64 resumeWindowSecs)
{
    if (endedSecs.isNull())
        return nowSecs - issuedSecs > AccountStore::OpenSessionLongestSecs;
    return nowSecs - endedSecs.toLongLong() > resumeWindowSecs;
}

QString tableOf(const TokenFound& found)
{
    return found.session ? QStringLiteral("session_tokens") : QStringLiteral("host_tokens");
}

} // namespace

QByteArray AccountStore::randomToken()
{
    QByteArray secret(TokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    return secret.toHex();
}

QString AccountStore::hashOfToken(QByteArrayView token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex());
}

QByteArray AccountStore::normalizedName(QByteArrayView name)
{
    return name.toByteArray().toLower();
}

bool AccountStore::isValidName(QByteArrayView normalized)
{
    return !normalized.isEmpty() && normalized.size() <= LongestName
        && std::all_of(normalized.begin(), normalized.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
           });
}

AccountStore::AccountStore(Database& database)
    : m_db(database)
{
}

AccountStore::Outcome AccountStore::add(const QByteArray& name, const PasswordHash& hash, bool sysop)
{
    if (find(name))
        return Outcome::NameTaken;
    if (hash.text.isEmpty())
        return Outcome::Failed;
    const std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("INSERT INTO accounts (name, hash, sysop) VALUES (?, ?, ?) ON CONFLICT DO NOTHING"),
                     {text(name), text(hash.text), int(sysop)});
    if (!query)
        return Outcome::Failed;
    // Another admin command may have made the same name in the meantime.
    return query->numRowsAffected() == 1 ? Outcome::Done : Outcome::NameTaken;
}

AccountStore::Outcome AccountStore::setPassword(const QByteArray& name, const PasswordHash& hash)
{
    if (!find(name))
        return Outcome::NoSuchAccount;
    const bool changed = !hash.text.isEmpty() && m_db.inTransaction([&] {
        return updateAccount(QStringLiteral("UPDATE accounts SET hash = ? WHERE name = ?"), text(hash.text), name)
            && withdrawTokens(name);
    });
    return changed ? Outcome::Done : Outcome::Failed;
}

AccountStore::Outcome AccountStore::setSysop(const QByteArray& name, bool sysop)
{
    if (!find(name))
        return Outcome::NoSuchAccount;
    return updateAccount(QStringLiteral("UPDATE accounts SET sysop = ? WHERE name = ?"), int(sysop), name)
        ? Outcome::Done
        : Outcome::Failed;
}

std::optional<Account> AccountStore::find(const QByteArray& name)
{
    return readAccount(m_db, name).value_or(std::nullopt);
}

std::optional<std::optional<Account>> AccountStore::readAccount(Database& db, const QByteArray& name)
{
    std::optional<QSqlQuery> query =
        db.execute(QStringLiteral("SELECT hash, sysop FROM accounts WHERE name = ?"), {text(name)});
    if (!query)
        return std::nullopt;
    if (!query->next())
        return std::make_optional(std::optional<Account>());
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
    const std::optional<Account> account = find(name);
    if (!account)
        return {};
    const std::pair<QByteArray, Write> issued = newToken(name, account->hash, nowSecs);
    return m_db.inTransaction([&] { return issued.second(m_db); }) ? issued.first : QByteArray();
}

std::optional<Account> AccountStore::redeemToken(const QByteArray& name, QByteArrayView token, qint64 nowSecs,
                                                qint64 resumeWindowSecs)
{
    const std::optional<TokenFound> found = readToken(m_db, name, token, nowSecs, resumeWindowSecs);
    if (!found)
        return std::nullopt;
    const std::optional<Write> write = afterRead(*found, nowSecs);
    if (write && !m_db.inTransaction([&] { return (*write)(m_db); }))
        return std::nullopt;
    return found->account;
}

// One look in both tables: a token is either kind, never both.
std::optional<TokenFound> AccountStore::readToken(Database& db, const QByteArray& name, QByteArrayView token,
                                                  qint64 nowSecs, qint64 resumeWindowSecs)
{
    TokenFound found{hashOfToken(token), std::nullopt, false, false};
    std::optional<QSqlQuery> query = db.execute(
        QStringLiteral("SELECT account, last_used, CAST(NULL AS BIGINT), 0 FROM host_tokens WHERE hash = ?"
                       " UNION ALL SELECT account, issued, ended, 1 FROM session_tokens WHERE hash = ?"),
        {found.hash, found.hash});
    if (!query)
        return std::nullopt;
    if (!query->next() || query->value(0).toString() != text(name))
        return found;
    const qint64 sinceSecs = query->value(1).toLongLong();
    const QVariant endedSecs = query->value(2);
    found.session = query->value(3).toInt() == 1;
    query.reset();
    found.lapsed = found.session ? sessionLapsed(sinceSecs, endedSecs, nowSecs, resumeWindowSecs)
                                 : nowSecs - sinceSecs > TokenLifetimeSecs;
    if (found.lapsed)
        return found;
    const std::optional<std::optional<Account>> account = readAccount(db, name);
    if (!account)
        return std::nullopt;
    found.account = *account;
    return found;
}

std::optional<AccountStore::Write> AccountStore::afterRead(const TokenFound& found, qint64 nowSecs)
{
    if (found.lapsed || (found.session && found.account))
        return [hash = found.hash, table = tableOf(found)](Database& db) {
            return run(db, QStringLiteral("DELETE FROM %1 WHERE hash = ?").arg(table), {hash});
        };
    if (found.account)
        return [hash = found.hash, nowSecs](Database& db) {
            return run(db, QStringLiteral("UPDATE host_tokens SET last_used = ? WHERE hash = ?"), {nowSecs, hash});
        };
    return std::nullopt;
}

std::pair<QByteArray, AccountStore::Write> AccountStore::newToken(const QByteArray& name,
                                                                  const QByteArray& passwordHash, qint64 nowSecs)
{
    const QByteArray token = randomToken();
    return {token, [name = text(name), password = text(passwordHash), hash = hashOfToken(token), nowSecs](Database& db) {
                return storeToken(db, name, password, hash, nowSecs);
            }};
}

AccountStore::Write AccountStore::keepSessionToken(const QByteArray& name, const QByteArray& passwordHash,
                                                  const QString& hash, qint64 nowSecs, qint64 resumeWindowSecs)
{
    return [name = text(name), password = text(passwordHash), hash, nowSecs,
            resumeWindowSecs](Database& db) {
        return run(db,
                   QStringLiteral("DELETE FROM session_tokens WHERE ended < ? OR (ended IS NULL AND issued < ?)"),
                   {nowSecs - resumeWindowSecs, nowSecs - OpenSessionLongestSecs})
            && run(db, QStringLiteral("INSERT INTO session_tokens (hash, account, issued) SELECT ?, ?, ?"
                                      " WHERE EXISTS (SELECT 1 FROM accounts WHERE name = ? AND hash = ?)"),
                   {hash, name, nowSecs, name, password});
    };
}

AccountStore::Write AccountStore::endSessionToken(const QString& hash, qint64 nowSecs)
{
    return [hash, nowSecs](Database& db) {
        return run(db, QStringLiteral("UPDATE session_tokens SET ended = ? WHERE hash = ?"), {nowSecs, hash});
    };
}

AccountStore::Write AccountStore::dropSessionToken(const QString& hash)
{
    return [hash](Database& db) { return run(db, QStringLiteral("DELETE FROM session_tokens WHERE hash = ?"), {hash}); };
}

AccountStore::Outcome AccountStore::remove(const QByteArray& name, Scores scores)
{
    if (!find(name))
        return Outcome::NoSuchAccount;
    const bool removed = m_db.inTransaction([&] {
        return run(m_db, QStringLiteral("DELETE FROM accounts WHERE name = ?"), {text(name)}) && withdrawTokens(name)
            && run(m_db, QStringLiteral("DELETE FROM bans WHERE account = ?"), {text(name)})
            && (scores == Scores::Kept || run(m_db, QStringLiteral("DELETE FROM scores WHERE name = ?"), {text(name)}));
    });
    return removed ? Outcome::Done : Outcome::Failed;
}

AccountStore::Outcome AccountStore::rename(const QByteArray& from, const QByteArray& to)
{
    if (!find(from))
        return Outcome::NoSuchAccount;
    if (find(to))
        return Outcome::NameTaken;
    std::optional<QSqlQuery> scored =
        m_db.execute(QStringLiteral("SELECT EXISTS (SELECT 1 FROM scores WHERE name = ?)"), {text(to)});
    if (!scored || !scored->next())
        return Outcome::Failed;
    if (scored->value(0).toBool())
        return Outcome::ScoresTaken;
    scored.reset();
    const QVariantList names{text(to), text(from)};
    const bool renamed = m_db.inTransaction([&] {
        return withdrawTokens(from) && run(m_db, QStringLiteral("UPDATE accounts SET name = ? WHERE name = ?"), names)
            && run(m_db, QStringLiteral("UPDATE scores SET name = ? WHERE name = ?"), names)
            && run(m_db, QStringLiteral("UPDATE bans SET account = ? WHERE account = ?"), names)
            && run(m_db, QStringLiteral("UPDATE ended_rounds SET name = ? WHERE name = ?"), names);
    });
    return renamed ? Outcome::Done : Outcome::Failed;
}

bool AccountStore::withdrawTokens(const QByteArray& name)
{
    return run(m_db, QStringLiteral("DELETE FROM host_tokens WHERE account = ?"), {text(name)})
        && run(m_db, QStringLiteral("DELETE FROM session_tokens WHERE account = ?"), {text(name)});
}

bool AccountStore::updateAccount(const QString& sql, const QVariant& value, const QByteArray& name)
{
    const std::optional<QSqlQuery> query = m_db.execute(sql, {value, text(name)});
    return query && query->numRowsAffected() == 1;
}

} // namespace zorbix::storage
