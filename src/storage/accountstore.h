// SPDX-License-Identifier: GPL-3.0-or-later
// The host's accounts, their remember-me tokens and the hashes of the session tokens its
// logins were given, in the host's one Database beside the game's words and scores, for the
// admin commands; a serving host reads and writes them through QueuedAccountStore, with the
// same reads and writes given a connection.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

namespace zorbix::storage {

class Database;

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

// A token offered for an account (a remember-me token or a login's session token), as the
// database holds it.
struct TokenFound
{
    QString hash;                   // the token's, as it is stored
    std::optional<Account> account; // when the token is the account's own and good
    bool lapsed = false;            // the account's, but unused for too long: to be removed
    bool session = false;           // a session token, good for one login
};

class AccountStore
{
public:
    static constexpr qsizetype ShortestPassword = 8;
    static constexpr qint64 TokenLifetimeSecs = 90 * 24 * 3600; // since the token's last use
    static constexpr int TokensPerAccount = 10;                 // the least recently used go
    // A session token whose connection never ended in the record (its host was killed)
    // lapses so long after it was issued.
    static constexpr qint64 OpenSessionLongestSecs = 30 * 24 * 3600;

    enum class Outcome { Done, NoSuchAccount, NameTaken, ScoresTaken, Failed };
    enum class Scores { Kept, Removed };

    // Account names are folded to lower case, so that no two names look alike in the
    // capitals the game shows them in; valid ones are 1 to 16 of a-z, 0-9, '-', '_'.
    static QByteArray normalizedName(QByteArrayView name);
    static bool isValidName(QByteArrayView normalized);

    // A write, run inside a transaction of the caller's; false when it did not go through.
    using Write = std::function<bool(Database&)>;

    // database is open, and outlives the store.
    explicit AccountStore(Database& database);

    // name is normalized.
    Outcome add(const QByteArray& name, const PasswordHash& hash, bool sysop);
    // Also withdraws every token of the account, its logins' session tokens too.
    Outcome setPassword(const QByteArray& name, const PasswordHash& hash);
    Outcome setSysop(const QByteArray& name, bool sysop);
    // The account goes with its remembered logins and its ban; its points, streak and
    // fastest solve stay in the high scores or go, as scores says.
    Outcome remove(const QByteArray& name, Scores scores);
    // The account, its points and its ban under the new name (normalized and valid); its
    // remembered logins are withdrawn, being for the old name. ScoresTaken when the new
    // name has points of its own, left by an account removed with its scores kept.
    Outcome rename(const QByteArray& from, const QByteArray& to);
    std::optional<Account> find(const QByteArray& name);
    // Every account by name; the hashes are left out.
    QList<Account> list();

    // A new token for the account (64 hex digits); only its hash is stored. Empty on failure.
    QByteArray issueToken(const QByteArray& name, qint64 nowSecs);
    // The account the token belongs to, when it is that name's and has not lapsed; a session
    // token lapses resumeWindowSecs after its connection ended, and is used up.
    std::optional<Account> redeemToken(const QByteArray& name, QByteArrayView token, qint64 nowSecs,
                                       qint64 resumeWindowSecs = 0);

    // The same on a connection of the caller's, the storage thread's say: a read gives
    // nothing when the database did not answer it.
    static std::optional<std::optional<Account>> readAccount(Database& db, const QByteArray& name);
    static std::optional<TokenFound> readToken(Database& db, const QByteArray& name, QByteArrayView token,
                                               qint64 nowSecs, qint64 resumeWindowSecs);
    // What the token's read leaves to write: its use (a session token's removal), or its
    // removal once lapsed; nothing for a token that is not the account's.
    static std::optional<Write> afterRead(const TokenFound& found, qint64 nowSecs);
    // A new token (64 hex digits) and the write that stores its hash for the account, as
    // long as the account's password hash is still passwordHash (the one it was issued
    // under): a password changed meanwhile withdraws it all the same.
    static std::pair<QByteArray, Write> newToken(const QByteArray& name, const QByteArray& passwordHash,
                                                 qint64 nowSecs);

    // A new token of either kind: 64 hex digits of the system's randomness.
    static QByteArray randomToken();
    // How a token is known in the database: the hex digits of its SHA-256.
    static QString hashOfToken(QByteArrayView token);
    // A session token's record, by its hash: kept for the account as long as its password
    // hash is still passwordHash (lapsed ones go meanwhile), ended when its connection ends,
    // dropped when it is withdrawn.
    static Write keepSessionToken(const QByteArray& name, const QByteArray& passwordHash, const QString& hash,
                                  qint64 nowSecs, qint64 resumeWindowSecs);
    static Write endSessionToken(const QString& hash, qint64 nowSecs);
    static Write dropSessionToken(const QString& hash);

private:
    bool updateAccount(const QString& sql, const QVariant& value, const QByteArray& name);
    bool withdrawTokens(const QByteArray& name);

    Database& m_db;
};

} // namespace zorbix::storage
