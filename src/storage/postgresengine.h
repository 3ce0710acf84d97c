// SPDX-License-Identifier: GPL-3.0-or-later
// The database on a PostgreSQL server that several hosts share, through Qt's QPSQL driver:
// the schema version in a table of its own, a migration under a transaction-scoped
// advisory lock (a second host starting at once waits, then finds the work done), and
// NOTIFY to wake the other hosts.
#pragma once

#include "storage/engine.h"
#include "storage/target.h"

namespace zorbix::storage {

class PostgresEngine final : public Engine
{
public:
    // How long a connection attempt may take before the server counts as unreachable.
    static constexpr int ConnectTimeoutSecs = 5;

    explicit PostgresEngine(PostgresAddress address);

    QString driverName() const override;
    QString location() const override { return m_address.uri(); }
    void prepare(QSqlDatabase& db) const override;
    bool check(QSqlDatabase& db, QString* error) const override;
    bool beginExclusive(QSqlDatabase& db, QString* error) const override;
    std::optional<int> schemaVersion(QSqlDatabase& db, QString* error) const override;
    bool setSchemaVersion(QSqlDatabase& db, int version, QString* error) const override;
    bool configure(QSqlDatabase& db, QString* error) const override;
    QString explain(const QSqlError& error) const override;
    bool canLoseConnection() const override { return true; }
    QString wordsInInsertionOrder() const override
    {
        return QStringLiteral("SELECT word FROM words WHERE language = ? ORDER BY word");
    }
    // A round trip to the server for every thousand rows, at most 2000 parameters.
    qsizetype rowsPerInsert() const override { return 1000; }
    QString notifyStatement() const override { return QStringLiteral("SELECT pg_notify(?, ?)"); }

private:
    PostgresAddress m_address;
};

} // namespace zorbix::storage
