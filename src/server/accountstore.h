// SPDX-License-Identifier: GPL-3.0-or-later
// The host's accounts and their remember-me tokens. Accounts live in the game store's
// accounts table; what that store does not keep (the token hashes, the list of all
// accounts) goes through a second connection on the same database file.
#pragma once

#include "game/storage/sqlitestore.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace zorbix::server {

class AccountStore
{
public:
    static constexpr qsizetype ShortestPassword = 8;
    static constexpr qint64 TokenLifetimeSecs = 90 * 24 * 3600; // since the token's last use
    static constexpr int TokensPerAccount = 10;                 // the least recently used go

    enum class Outcome { Done, NoSuchAccount, NameTaken, Failed };

    // Account names are folded to lower case, so that no two names look alike in the
    // capitals the game shows them in; valid ones are 1 to 16 of a-z, 0-9, '-', '_'.
    static QByteArray normalizedName(QByteArrayView name);
    static bool isValidName(QByteArrayView normalized);

    explicit AccountStore(storage::SqliteStore& store);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // path is the file the store has open.
    bool open(const QString& path, QString* error = nullptr);

    // name is normalized; the password is hashed here and never kept.
    Outcome add(const QByteArray& name, QByteArrayView password, bool sysop);
    // Also withdraws every token of the account.
    Outcome setPassword(const QByteArray& name, QByteArrayView password);
    Outcome setSysop(const QByteArray& name, bool sysop);
    std::optional<storage::Account> find(const QByteArray& name);
    // Every account by name; the hashes are left out.
    QList<storage::Account> list();

    // A new token for the account (64 hex digits); only its hash is stored. Empty on failure.
    QByteArray issueToken(const QByteArray& name, qint64 nowSecs);
    // The account the token belongs to, when it is that name's and has not lapsed.
    std::optional<storage::Account> redeemToken(const QByteArray& name, QByteArrayView token, qint64 nowSecs);

private:
    bool exec(const QString& sql, const QVariantList& values);
    bool withdrawTokens(const QByteArray& name);

    storage::SqliteStore& m_store;
    QString m_connection;
    QSqlDatabase m_db;
};

} // namespace zorbix::server
