// SPDX-License-Identifier: GPL-3.0-or-later
// The database in one SQLite file: write-ahead logging with a sync at every commit, the
// schema version in the file's user_version, and a busy timeout so that the host and its
// admin commands can share the file.
#pragma once

#include "storage/engine.h"

namespace zorbix::storage {

class SqliteEngine final : public Engine
{
public:
    // How long a connection waits for another one's lock before it reports the file locked.
    static constexpr int BusyTimeoutMs = 5000;

    explicit SqliteEngine(QString path);

    QString driverName() const override;
    QString location() const override { return m_path; }
    void prepare(QSqlDatabase& db) const override;
    bool check(QSqlDatabase& db, QString* error) const override;
    bool beginExclusive(QSqlDatabase& db, QString* error) const override;
    std::optional<int> schemaVersion(QSqlDatabase& db, QString* error) const override;
    bool setSchemaVersion(QSqlDatabase& db, int version, QString* error) const override;
    bool configure(QSqlDatabase& db, QString* error) const override;
    QString explain(const QSqlError& error) const override;
    bool canLoseConnection() const override { return false; }
    // The table in the order of its rows, not the key's index and a sort of what it finds.
    QString wordsInInsertionOrder() const override
    {
        return QStringLiteral("SELECT word FROM words NOT INDEXED WHERE language = ? ORDER BY rowid");
    }
    // SQLite's statements grow slow to prepare with thousands of parameters; its rows cost no
    // round trip.
    qsizetype rowsPerInsert() const override { return 100; }
    QString notifyStatement() const override { return {}; }

private:
    bool switchToWriteAheadLog(QSqlDatabase& db, QString* error) const;

    QString m_path;
};

} // namespace zorbix::storage
