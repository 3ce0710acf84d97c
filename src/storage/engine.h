// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between the database engines a Database can run on: how the connection is
// made and checked, where the schema version is kept, how a migration gets the database to
// itself, and what the engine's errors mean to an operator. The migrations themselves are
// the same plain SQL for every engine. A call that fails says why through error, in an
// operator's words.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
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

    // Whether the connection can go away under a running host (a database server can; a
    // file cannot), so that a failure is worth a new connection.
    virtual bool canLoseConnection() const = 0;
    // The statement that reads a language's common list (its one value) in the order the
    // words were added, where the engine keeps that order.
    virtual QString wordsInInsertionOrder() const = 0;
    // How many rows one statement inserts of many (Database::RowInserter).
    virtual qsizetype rowsPerInsert() const = 0;
    // The statement, with the channel and the payload bound, that wakes the other
    // connections listening on that channel at the commit; empty when the engine has none.
    virtual QString notifyStatement() const = 0;

protected:
    // Runs a statement that returns nothing; false with the reason, explained, on failure.
    bool run(QSqlDatabase& db, const QString& statement, QString* error) const
    {
        QSqlQuery query(db);
        if (query.exec(statement))
            return true;
        if (error)
            *error = explain(query.lastError());
        return false;
    }
};

} // namespace zorbix::storage
