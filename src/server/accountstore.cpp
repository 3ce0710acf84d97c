// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/accountstore.h"

#include "server/passwordhash.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcAccounts, "zorbix.host.accounts")

std::atomic<int> connectionCount = 0;

constexpr qsizetype LongestName = 16;
constexpr qsizetype TokenBytes = 32;

// The token table sits beside the store's own tables and outside its schema versions:
// the store never touches it, and a host without it simply has no tokens yet.
const char* const tokenSchema[] = {
    "CREATE TABLE IF NOT EXISTS host_tokens (hash TEXT PRIMARY KEY NOT NULL,"
    " account TEXT NOT NULL, last_used INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS host_tokens_by_account ON host_tokens (account, last_used)",
};

QString hashOfToken(QByteArrayView token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex());
}

QString text(const QByteArray& name)
{
    return QString::fromUtf8(name);
}

} // namespace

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

AccountStore::AccountStore(storage::SqliteStore& store)
    : m_store(store),
      m_connection(QStringLiteral("zorbix-accounts-%1").arg(++connectionCount)),
      m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection))
{
}

AccountStore::~AccountStore()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool AccountStore::open(const QString& path, QString* error)
{
    m_db.setDatabaseName(path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    bool ready = m_db.open() && exec(QStringLiteral("PRAGMA synchronous = FULL"), {});
    for (const char* statement : tokenSchema)
        ready = ready && exec(QString::fromLatin1(statement), {});
    if (!ready && error)
        *error = QStringLiteral("%1: %2").arg(path, m_db.lastError().text());
    return ready;
}

AccountStore::Outcome AccountStore::add(const QByteArray& name, QByteArrayView password, bool sysop)
{
    if (m_store.account(name))
        return Outcome::NameTaken;
    const QByteArray hash = passwordhash::make(password);
    if (hash.isEmpty() || !m_store.addAccount({name, hash, sysop}))
        return Outcome::Failed;
    return Outcome::Done;
}

AccountStore::Outcome AccountStore::setPassword(const QByteArray& name, QByteArrayView password)
{
    if (!m_store.account(name))
        return Outcome::NoSuchAccount;
    const QByteArray hash = passwordhash::make(password);
    if (hash.isEmpty() || !m_store.setAccountHash(name, hash) || !withdrawTokens(name))
        return Outcome::Failed;
    return Outcome::Done;
}

AccountStore::Outcome AccountStore::setSysop(const QByteArray& name, bool sysop)
{
    if (!m_store.account(name))
        return Outcome::NoSuchAccount;
    return m_store.setAccountSysop(name, sysop) ? Outcome::Done : Outcome::Failed;
}

std::optional<storage::Account> AccountStore::find(const QByteArray& name)
{
    return m_store.account(name);
}

QList<storage::Account> AccountStore::list()
{
    QList<storage::Account> accounts;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name, sysop FROM accounts ORDER BY name"))) {
        qCWarning(lcAccounts) << "cannot list the accounts:" << query.lastError().text();
        return accounts;
    }
    while (query.next())
        accounts.append({query.value(0).toString().toUtf8(), {}, query.value(1).toBool()});
    return accounts;
}

QByteArray AccountStore::issueToken(const QByteArray& name, qint64 nowSecs)
{
    if (!m_store.account(name))
        return {};
    QByteArray secret(TokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    const QByteArray token = secret.toHex();
    const bool stored = m_db.transaction()
        && exec(QStringLiteral("DELETE FROM host_tokens WHERE last_used < ?"), {nowSecs - TokenLifetimeSecs})
        && exec(QStringLiteral("INSERT INTO host_tokens (hash, account, last_used) VALUES (?, ?, ?)"),
                {hashOfToken(token), text(name), nowSecs})
        && exec(QStringLiteral("DELETE FROM host_tokens WHERE account = ? AND hash NOT IN"
                               " (SELECT hash FROM host_tokens WHERE account = ?"
                               " ORDER BY last_used DESC LIMIT ?)"),
                {text(name), text(name), TokensPerAccount})
        && m_db.commit();
    if (!stored) {
        m_db.rollback();
        return {};
    }
    return token;
}

std::optional<storage::Account> AccountStore::redeemToken(const QByteArray& name, QByteArrayView token,
                                                          qint64 nowSecs)
{
    const QString hash = hashOfToken(token);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT account, last_used FROM host_tokens WHERE hash = ?"));
    query.addBindValue(hash);
    if (!query.exec() || !query.next())
        return std::nullopt;
    const QString owner = query.value(0).toString();
    const qint64 lastUsedSecs = query.value(1).toLongLong();
    query.finish();
    if (owner != text(name))
        return std::nullopt;
    if (nowSecs - lastUsedSecs > TokenLifetimeSecs) {
        exec(QStringLiteral("DELETE FROM host_tokens WHERE hash = ?"), {hash});
        return std::nullopt;
    }
    if (!exec(QStringLiteral("UPDATE host_tokens SET last_used = ? WHERE hash = ?"), {nowSecs, hash}))
        return std::nullopt;
    return m_store.account(name);
}

bool AccountStore::withdrawTokens(const QByteArray& name)
{
    return exec(QStringLiteral("DELETE FROM host_tokens WHERE account = ?"), {text(name)});
}

bool AccountStore::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_db);
    if (!query.prepare(sql)) {
        qCWarning(lcAccounts) << "cannot prepare" << sql << query.lastError().text();
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qCWarning(lcAccounts) << "cannot run" << sql << query.lastError().text();
        return false;
    }
    return true;
}

} // namespace zorbix::server
