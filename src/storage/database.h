// SPDX-License-Identifier: GPL-3.0-or-later
// The one database of a host, on one connection: opened and checked, brought to the current
// schema in one exclusive transaction, then used for queries and transactions by the game's
// store and the host's accounts alike. The engine behind it (SQLite today) is an Engine.
//
// A Database belongs to the thread that opens it: every call after open() comes from that
// thread, so a writer thread of its own can own one.
#pragma once

#include "storage/engine.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace zorbix::storage {

class Database
{
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the SQLite file, creating it when missing. Refuses, leaving the file as it was,
    // one that is locked by another process past the busy timeout, read-only, not an SQLite
    // database, damaged, another program's, or from a newer version of this one; the error
    // names the file and says which. Call once.
    bool open(const QString& path, QString* error = nullptr);
    bool isOpen() const;

    // The query run with the values bound in order; nothing (and a warning) on failure.
    std::optional<QSqlQuery> execute(const QString& sql, const QVariantList& values = {});
    // The query of one placeholder, prepared once and run for each of the values; false (and
    // a warning) on failure. For many rows at once, inside inTransaction.
    bool executeBatch(const QString& sql, const QVariantList& values);
    // Runs work in one transaction: committed when work and the commit succeed, else rolled
    // back. work reports its own failure through error.
    bool inTransaction(const std::function<bool()>& work, QString* error = nullptr);

private:
    bool open(std::unique_ptr<Engine> engine, QString* error);
    bool migrate(QString* error);
    bool upgrade(QString* error);
    void close();

    const QString m_connection;
    std::unique_ptr<Engine> m_engine;
    QSqlDatabase m_db;
};

} // namespace zorbix::storage
