// SPDX-License-Identifier: GPL-3.0-or-later
// The host's accounts and their remember-me tokens, in the host's one Database beside the
// game's words and scores. A serving host writes its tokens through the storage thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace zorbix::storage {

class Database;
class WriteQueue;

// A password's hash string (libsodium's), never the password: a type of its own, so that a
// password cannot be stored in its place.
struct PasswordHash
{
    explicit PasswordHash(QByteArray text) : text(std::move(text)) {}
    QByteArray text;
};

struct Account
{
    QByteArray name;
    QByteArray hash; // a password hash string, never the password
    bool sysop = false;
};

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

    // database is open, and outlives the store.
    explicit AccountStore(Database& database);
    // From now on the tokens are written through queue (nullptr: at once, as before), so
    // that a login never waits for a write; the accounts are still read here.
    void writeThrough(WriteQueue* queue) { m_queue = queue; }

    // name is normalized.
    Outcome add(const QByteArray& name, const PasswordHash& hash, bool sysop);
    // Also withdraws every token of the account.
    Outcome setPassword(const QByteArray& name, const PasswordHash& hash);
    Outcome setSysop(const QByteArray& name, bool sysop);
    std::optional<Account> find(const QByteArray& name);
    // Every account by name; the hashes are left out.
    QList<Account> list();

    // A new token for the account (64 hex digits); only its hash is stored. Empty on failure
    // (or, writing through the storage thread, when its queue is full).
    QByteArray issueToken(const QByteArray& name, qint64 nowSecs);
    // The account the token belongs to, when it is that name's and has not lapsed.
    std::optional<Account> redeemToken(const QByteArray& name, QByteArrayView token, qint64 nowSecs);

private:
    // The work in one transaction, now or on the storage thread.
    bool write(const std::function<bool(Database&)>& work, std::function<void()> held = {});
    bool updateAccount(const QString& sql, const QVariant& value, const QByteArray& name);
    bool withdrawTokens(const QByteArray& name);

    Database& m_db;
    WriteQueue* m_queue = nullptr;
};

} // namespace zorbix::storage
