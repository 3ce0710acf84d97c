// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between the database engines a Database can run on: how the connection is
// made and checked, where the schema version is kept, how a migration gets the database to
// itself, and what the engine's errors mean to an operator. The migrations themselves are
// the same plain SQL for every engine. A call that fails says why through error, in an
// operator's words.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <optional>

namespace zorbix::storage {

class Engine
{
public:
    virtual ~Engine() = default;

    // The Qt SQL driver, such as "QSQLITE".
    virtual QString driverName() const = 0;
    // Where the database is, as messages name it.
    virtual QString location() const = 0;
    // Names the database and sets the connection's options, before it opens.
    virtual void prepare(QSqlDatabase& db) const = 0;
    // After opening and before anything is written: false, with the reason, for a database
    // that cannot be trusted.
    virtual bool check(QSqlDatabase& db, QString* error) const = 0;
    // Starts the transaction a migration runs in: another connection that starts one waits
    // until this one has ended.
    virtual bool beginExclusive(QSqlDatabase& db, QString* error) const = 0;
    virtual std::optional<int> schemaVersion(QSqlDatabase& db, QString* error) const = 0;
    virtual bool setSchemaVersion(QSqlDatabase& db, int version, QString* error) const = 0;
    // After the migration: how the connection keeps what is committed.
    virtual bool configure(QSqlDatabase& db, QString* error) const = 0;
    // An error of the engine in an operator's words: locked, read-only, damaged, ...
    virtual QString explain(const QSqlError& error) const = 0;
};

} // namespace zorbix::storage
