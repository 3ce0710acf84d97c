// SPDX-License-Identifier: GPL-3.0-or-later
// The game's durable storage in one SQLite file: dictionary words, scores per account, and
// the network host's accounts. Shared by the embedded host and the network host.
#pragma once

#include "game/game.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace zorbix::storage {

struct Account
{
    QByteArray name;
    QByteArray hash; // a password hash string, never the password
    bool sysop = false;
};

class SqliteStore final : public game::Store
{
public:
    static constexpr int kSchemaVersion = 1;

    SqliteStore();
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens the file, creating it when missing. Refuses, leaving the file as it was, one
    // that is not an SQLite database, fails its integrity check, belongs to another
    // program, or comes from a newer version of this one. Call once.
    bool open(const QString& path, QString* error = nullptr);
    bool isOpen() const { return m_db.isOpen(); }

    // Debian's lists of common English words (scowl sizes 10 and 20).
    static QStringList commonWordLists();
    // Fills an empty words table from word lists, one word a line, keeping only words of
    // 4 to 15 letters a-z; does nothing when words are there already. All or nothing.
    bool importWordListsIfEmpty(const QStringList& paths, QString* error = nullptr);

    QList<QByteArray> words() override;
    // False for a word already stored.
    bool addWord(const QByteArray& word) override;
    bool addPoints(const QByteArray& player, qint64 points) override;
    QList<game::ScoreEntry> topScores(int count) override;

    // False when the name is taken.
    bool addAccount(const Account& account);
    std::optional<Account> account(const QByteArray& name);
    bool setAccountHash(const QByteArray& name, const QByteArray& hash);
    bool setAccountSysop(const QByteArray& name, bool sysop);

private:
    bool check(int* version, QString* error);
    bool configure(QString* error);
    bool migrate(int fromVersion, QString* error);
    // Runs work in one transaction: committed when work and the commit succeed, else rolled
    // back. work reports its own failure through error.
    bool inTransaction(const std::function<bool()>& work, QString* error);
    // The query run with the values bound in order; nothing (and a warning) on failure.
    std::optional<QSqlQuery> execute(const QString& sql, const QVariantList& values = {});
    bool updateAccount(const QString& sql, const QVariant& value, const QByteArray& name);

    QString m_connection;
    QSqlDatabase m_db;
};

} // namespace zorbix::storage
