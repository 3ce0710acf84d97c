// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/database.h"

#include "storage/report.h"
#include "storage/schema.h"
#include "storage/sqliteengine.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <atomic>
#include <utility>

namespace zorbix::storage {

namespace {

Q_LOGGING_CATEGORY(lcStorage, "zorbix.storage")

std::atomic<int> connectionCount = 0;

} // namespace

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

bool Database::open(std::unique_ptr<Engine> engine, QString* error)
{
    if (m_engine) {
        report(error, QStringLiteral("The database is open already."));
        return false;
    }
    m_engine = std::move(engine);
    // Made here, not in the constructor: the connection belongs to the thread that opens it.
    m_db = QSqlDatabase::addDatabase(m_engine->driverName(), m_connection);
    m_engine->prepare(m_db);
    QString reason;
    if (!m_db.open())
        reason = m_engine->explain(m_db.lastError());
    else if (m_engine->check(m_db, &reason) && migrate(&reason) && m_engine->configure(m_db, &reason))
        return true;
    report(error, QStringLiteral("%1: %2").arg(m_engine->location(), reason));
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
    if (*version > schema::CurrentVersion) {
        report(error, QStringLiteral("the store was written by a newer version of Zorbix Frenzy"
                                       " (schema %1; this one knows up to %2)")
                            .arg(*version)
                            .arg(schema::CurrentVersion));
        return false;
    }
    if (*version == 0 && !m_db.tables().isEmpty()) {
        report(error, QStringLiteral("the file holds another program's database"));
        return false;
    }
    QSqlQuery query(m_db);
    for (const schema::Migration& migration : schema::migrations()) {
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
    m_db.close();
    // The connection can only be removed once no handle to it is left.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_engine.reset();
}

std::optional<QSqlQuery> Database::execute(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        qCWarning(lcStorage) << "cannot prepare" << sql << query.lastError().text();
        return std::nullopt;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qCWarning(lcStorage) << "cannot run" << sql << query.lastError().text();
        return std::nullopt;
    }
    return std::optional<QSqlQuery>(std::move(query));
}

bool Database::executeBatch(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_db);
    if (!query.prepare(sql)) {
        qCWarning(lcStorage) << "cannot prepare" << sql << query.lastError().text();
        return false;
    }
    query.addBindValue(values);
    if (!query.execBatch()) {
        qCWarning(lcStorage) << "cannot run" << sql << query.lastError().text();
        return false;
    }
    return true;
}

bool Database::inTransaction(const std::function<bool()>& work, QString* error)
{
    if (!m_db.transaction()) {
        report(error, m_db.lastError().text());
        return false;
    }
    if (!work()) {
        m_db.rollback();
        return false;
    }
    if (!m_db.commit()) {
        report(error, m_db.lastError().text());
        m_db.rollback();
        return false;
    }
    return true;
}

} // namespace zorbix::storage
