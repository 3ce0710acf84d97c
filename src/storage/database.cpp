// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/database.h"

#include "storage/postgresengine.h"
#include "storage/report.h"
#include "storage/schema.h"
#include "storage/sqliteengine.h"

#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <atomic>
#include <utility>

namespace zorbix::storage {

namespace {

// Runs a host's SQL over one named Qt connection and leaves what differs between engines to an
// Engine. Opening goes through check, migration and configuration in that order, and a failure at
// any step closes everything again. Afterwards queries go through run, with execute adding one
// retry on a new connection when the old one is lost. Inside a transaction that retry is off,
// since the earlier statements would be gone. restore makes the new connection, renews the
// subscriptions and then tells the owner.
Q_LOGGING_CATEGORY(lcStorage, "zorbix.storage")

std::atomic<int> connectionCount = 0;

} // namespace

// Qt keeps connections in one register by name for the whole process, and adding a name twice
// replaces the first connection. The counter gives every Database its own name, and being atomic
// it does so across threads.
Database::Database()
    : m_connection(QStringLiteral("zorbix-database-%1").arg(++connectionCount))
{
}

Database::~Database()
{
    close();
}

bool Database::isOpen() const
{
    return m_db.isOpen();
}

bool Database::open(const QString& path, QString* error)
{
    return open(std::make_unique<SqliteEngine>(path), error);
}

// A target with PostgreSQL settings uses them, and its file is then ignored.
bool Database::open(const Target& target, QString* error)
{
    if (target.postgres)
        return open(std::make_unique<PostgresEngine>(*target.postgres), error);
    return open(target.file, error);
}

// Empty before open() and after a failed one, as close() drops the engine.
QString Database::location() const
{
    return m_engine ? m_engine->location() : QString();
}

QString Database::wordsInInsertionOrder() const
{
    return m_engine->wordsInInsertionOrder();
}

// The engine is kept before anything can fail, since the error text needs its location and its
// explanation.
bool Database::open(std::unique_ptr<Engine> engine, QString* error)
{
    if (m_engine) {
        report(error, QStringLiteral("The database is open already."));
        return false;
    }
    m_engine = std::move(engine);
    // Made here, not in the constructor: the connection belongs to the thread that opens it.
    m_db = QSqlDatabase::addDatabase(m_engine->driverName(), m_connection);
    // Done while the connection is still closed, because Qt applies connection settings only when
    // it opens.
    m_engine->prepare(m_db);
    QString reason;
    // The steps stop at the first failure, which leaves its cause in reason. Configuring waits
    // until the migration's transaction has been committed.
    if (!m_db.open())
        reason = m_engine->explain(m_db.lastError());
    else if (m_engine->check(m_db, &reason) && migrate(&reason) && m_engine->configure(m_db, &reason))
        return true;
    report(error, QStringLiteral("%1: %2").arg(m_engine->location(), reason));
    // Also resets m_engine, so a failed open leaves the object as it was before.
    close();
    return false;
}

// Reading the version and bringing the schema up to date are one exclusive transaction, so
// that several first starts at once wait for each other, and the last of them finds the
// work done. The version is written even when it stays the same: a database that cannot be
// written is refused here, at the start, not at the first score.
bool Database::migrate(QString* error)
{
    if (!m_engine->beginExclusive(m_db, error))
        return false;
    // Statements of a migration that ran before the failing one are undone by this rollback, so
    // the schema is never left between two versions.
    if (!upgrade(error)) {
        m_db.rollback();
        return false;
    }
    if (!m_db.commit()) {
        report(error, m_engine->explain(m_db.lastError()));
        m_db.rollback();
        return false;
    }
    return true;
}

bool Database::upgrade(QString* error)
{
    const std::optional<int> version = m_engine->schemaVersion(m_db, error);
    if (!version)
        return false;
    // A newer schema is refused before any statement runs, as this program cannot know what it
    // changed.
    if (*version > schema::CurrentVersion) {
        report(error, QStringLiteral("the store was written by a newer version of Zorbix Frenzy"
                                       " (schema %1; this one knows up to %2)")
                            .arg(*version)
                            .arg(schema::CurrentVersion));
        return false;
    }
    // Version 0 is acceptable only for an empty database. Tables without a version were not made
    // by these migrations, which set one in the same transaction.
    if (*version == 0 && !m_db.tables().isEmpty()) {
        report(error, QStringLiteral("the file holds another program's database"));
        return false;
    }
    QSqlQuery query(m_db);
    for (const schema::Migration& migration : schema::migrations()) {
        // With a stored version of 2, migrations 1 and 2 are skipped and the later ones run in the
        // order of the list.
        if (migration.version <= *version)
            continue;
        for (const char* statement : migration.statements) {
            if (!query.exec(QString::fromLatin1(statement))) {
                report(error, m_engine->explain(query.lastError()));
                return false;
            }
        }
    }
    return m_engine->setSchemaVersion(m_db, schema::CurrentVersion, error);
}

void Database::close()
{
    if (!m_engine)
        return;
    // Closing, dropping the handle and removing the name must stay in this order; Qt warns about a
    // connection removed while still in use.
    m_db.close();
    // The connection can only be removed once no handle to it is left.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_engine.reset();
}

// A query that needs nothing from the schema, so its failure points to the connection and not to
// the SQL.
bool Database::answers()
{
    QSqlQuery query(m_db);
    return query.exec(QStringLiteral("SELECT 1"));
}

bool Database::restore(QString* error)
{
    if (!m_engine) {
        report(error, QStringLiteral("The database is not open."));
        return false;
    }
    // An engine that cannot lose its connection is not even asked, and a connection that still
    // answers is kept.
    if (!m_engine->canLoseConnection() || answers())
        return true;
    m_db.close();
    // On failure the engine and the channels are kept, so a later call can try again.
    if (!m_db.open()) {
        report(error, m_engine->explain(m_db.lastError()));
        return false;
    }
    // Subscribing comes before the callback: a change made while the owner reads again then
    // arrives as a notification instead of falling between the two.
    subscribe();
    if (m_restored)
        m_restored();
    return true;
}

void Database::listen(const QStringList& channels, std::function<void(const QString&, const QString&)> heard)
{
    if (m_engine->notifyStatement().isEmpty())
        return;
    m_channels = channels;
    m_heard = std::move(heard);
    // The driver is also the context object, so the connection ends with it. It outlives the close
    // and open in restore(), which therefore only has to subscribe again.
    QObject::connect(m_db.driver(), &QSqlDriver::notification, m_db.driver(),
                     [this](const QString& channel, QSqlDriver::NotificationSource, const QVariant& payload) {
                         if (m_heard)
                             m_heard(channel, payload.toString());
                     });
    subscribe();
}

// A new connection listens on nothing: the subscriptions are made again on each.
void Database::subscribe()
{
    QSqlDriver* driver = m_db.driver();
    for (const QString& channel : std::as_const(m_channels)) {
        // A channel that cannot be subscribed is logged and the rest are still tried.
        if (!driver->subscribedToNotifications().contains(channel) && !driver->subscribeToNotification(channel))
            qCWarning(lcStorage) << "cannot listen on" << channel << driver->lastError().text();
    }
}

// Succeeds without doing anything on an engine that has no notifications.
bool Database::notify(const QString& channel, const QString& payload)
{
    const QString statement = m_engine->notifyStatement();
    return statement.isEmpty() || run(statement, {channel, payload}).has_value();
}

std::optional<QSqlQuery> Database::execute(const QString& sql, const QVariantList& values)
{
    std::optional<QSqlQuery> query = run(sql, values);
    // Inside a transaction a new connection would lose what the transaction did so far.
    if (!query && !m_inTransaction && m_engine && m_engine->canLoseConnection() && !answers() && restore())
        query = run(sql, values);
    return query;
}

std::optional<QSqlQuery> Database::run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        failed("prepare", sql, query.lastError());
        return std::nullopt;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        failed("run", sql, query.lastError());
        return std::nullopt;
    }
    return std::optional<QSqlQuery>(std::move(query));
}

bool Database::executeBatch(const QString& sql, const QList<QVariantList>& columns)
{
    QSqlQuery query(m_db);
    if (!query.prepare(sql)) {
        failed("prepare", sql, query.lastError());
        return false;
    }
    for (const QVariantList& values : columns)
        query.addBindValue(values);
    if (!query.execBatch()) {
        failed("run", sql, query.lastError());
        return false;
    }
    return true;
}

Database::RowInserter::RowInserter(Database& database, QString head, int columns, QString tail)
    : m_db(database), m_head(std::move(head)), m_columns(columns), m_rows(database.m_engine->rowsPerInsert()),
      m_tail(std::move(tail)), m_whole(database.m_db)
{
    m_values.reserve(m_rows * columns);
}

QString Database::RowInserter::statement(qsizetype rows) const
{
    const QString row = u'(' + QStringList(m_columns, QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
    return m_head + QStringLiteral(" VALUES ") + QStringList(rows, row).join(QStringLiteral(", ")) + u' ' + m_tail;
}

bool Database::RowInserter::add(const QVariantList& row)
{
    m_values.append(row);
    if (m_values.size() < m_rows * m_columns)
        return true;
    const bool prepare = !m_wholePrepared;
    m_wholePrepared = true;
    return insert(m_whole, prepare);
}

bool Database::RowInserter::finish()
{
    if (m_values.isEmpty())
        return true;
    QSqlQuery rest(m_db.m_db);
    return insert(rest, true);
}

bool Database::RowInserter::insert(QSqlQuery& query, bool prepare)
{
    if (prepare && !query.prepare(statement(m_values.size() / m_columns))) {
        m_db.failed("prepare", m_head, query.lastError());
        return false;
    }
    for (qsizetype i = 0; i < m_values.size(); ++i)
        query.bindValue(int(i), m_values.at(i));
    m_values.clear();
    if (!query.exec()) {
        m_db.failed("run", m_head, query.lastError());
        return false;
    }
    return true;
}

bool Database::insertRows(const QString& head, int columns, const QVariantList& values, const QString& tail)
{
    RowInserter rows(*this, head, columns, tail);
    for (qsizetype at = 0; at < values.size(); at += columns) {
        if (!rows.add(values.mid(at, columns)))
            return false;
    }
    return rows.finish();
}

void Database::failed(const char* what, const QString& sql, const QSqlError& error)
{
    m_lastFailure = m_engine ? m_engine->explain(error) : error.text();
    if (!m_quiet)
        qCWarning(lcStorage) << "cannot" << what << sql << error.text();
}

bool Database::inTransaction(const std::function<bool()>& work, QString* error)
{
    if (!m_db.transaction() && !(restore() && m_db.transaction())) {
        m_lastFailure = m_engine->explain(m_db.lastError());
        report(error, m_lastFailure);
        return false;
    }
    m_inTransaction = true;
    const bool worked = work();
    m_inTransaction = false;
    if (!worked) {
        m_db.rollback();
        return false;
    }
    if (!m_db.commit()) {
        m_lastFailure = m_engine->explain(m_db.lastError());
        report(error, m_lastFailure);
        m_db.rollback();
        return false;
    }
    return true;
}

} // namespace zorbix::storage
