// SPDX-License-Identifier: GPL-3.0-or-later
// The one database of a host, on one connection: opened and checked, brought to the current
// schema in one exclusive transaction, then used for queries and transactions by the game's
// store and the host's accounts alike. The engine behind it (an SQLite file, or a
// PostgreSQL server that several hosts share) is an Engine.
//
// A Database belongs to the thread that opens it: every call after open() comes from that
// thread, so a writer thread of its own can own one.
#pragma once

#include "storage/engine.h"
#include "storage/target.h"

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
    // The same for either engine; on PostgreSQL, a server that cannot be reached or refuses
    // the login is refused here.
    bool open(const Target& target, QString* error = nullptr);
    bool isOpen() const;
    QString location() const;

    // On an engine whose connection can go away: whether it still answers, else a new
    // connection, without the checks and migrations of open(). True when connected.
    bool restore(QString* error = nullptr);
    // Called after restore() has made a new connection, so that the caller can read again
    // what it may have missed meanwhile.
    void onRestored(std::function<void()> restored) { m_restored = std::move(restored); }
    // Listens on the channels, on this and every later connection; heard runs with the
    // channel and the payload of each notification. Nothing on an engine without them.
    void listen(const QStringList& channels, std::function<void(const QString&, const QString&)> heard);
    // Wakes the listeners of the channel once the current transaction commits.
    bool notify(const QString& channel, const QString& payload);
    // The engine's statement for a language's common list in the order it was filled.
    QString wordsInInsertionOrder() const;

    // The query run with the values bound in order; nothing (and a warning) on failure. On
    // an engine whose connection can go away, a lost connection is made again and the
    // query tried once more.
    std::optional<QSqlQuery> execute(const QString& sql, const QVariantList& values = {});
    // The query prepared once and run for each row: columns holds the values of each
    // placeholder, in order, one for each row. False (and a warning) on failure. For many
    // rows at once, inside inTransaction.
    bool executeBatch(const QString& sql, const QList<QVariantList>& columns);
    // Rows inserted with one statement for every few hundred or thousand of them (as suits
    // the engine) rather than one for each, the statement of a whole batch prepared once: head names the table and its
    // columns ("INSERT INTO words (language, word)"), tail ends the statement ("ON CONFLICT
    // DO NOTHING"). For many rows at once, inside inTransaction: a server's round trip a
    // row would take minutes for a list of millions.
    class RowInserter
    {
    public:
        RowInserter(Database& database, QString head, int columns, QString tail);
        // The row's values, as many as the columns; false (and a warning) when the batch it
        // completed failed.
        bool add(const QVariantList& row);
        // Inserts the rows still held; false on failure.
        bool finish();

    private:
        QString statement(qsizetype rows) const;
        bool insert(QSqlQuery& query, bool prepare);

        Database& m_db;
        QString m_head;
        int m_columns;
        qsizetype m_rows; // in a whole batch
        QString m_tail;
        QSqlQuery m_whole;
        bool m_wholePrepared = false;
        QVariantList m_values;
    };
    // Rows of `columns` values each, the values one row after another, through a RowInserter.
    bool insertRows(const QString& head, int columns, const QVariantList& values, const QString& tail);
    // Runs work in one transaction: committed when work and the commit succeed, else rolled
    // back. work reports its own failure through error.
    bool inTransaction(const std::function<bool()>& work, QString* error = nullptr);

    // From now on a statement that fails is not logged, only kept in lastFailure(): for a
    // caller that tells of an outage once rather than of each try.
    void keepFailuresQuiet() { m_quiet = true; }
    // Why the latest statement that failed did, in an operator's words; empty for none.
    QString lastFailure() const { return m_lastFailure; }

private:
    bool open(std::unique_ptr<Engine> engine, QString* error);
    bool migrate(QString* error);
    bool upgrade(QString* error);
    bool answers();
    void subscribe();
    std::optional<QSqlQuery> run(const QString& sql, const QVariantList& values);
    void failed(const char* what, const QString& sql, const QSqlError& error);
    void close();

    const QString m_connection;
    std::unique_ptr<Engine> m_engine;
    QSqlDatabase m_db;
    std::function<void()> m_restored;
    QStringList m_channels;
    std::function<void(const QString&, const QString&)> m_heard;
    bool m_inTransaction = false;
    bool m_quiet = false;
    QString m_lastFailure;
};

} // namespace zorbix::storage
