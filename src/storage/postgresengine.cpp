// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/postgresengine.h"

#include "storage/report.h"

#include <QSqlQuery>

namespace zorbix::storage {

namespace {

// Any number of our own, the same in every host: it names the migration's lock.
constexpr qint64 MigrationLock = 0x5a6f7262'69780001;

// A libpq option value, quoted so that blanks and quotes in it stay part of it.
QString quoted(QString value)
{
    value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + value + u'\'';
}

// libpq's messages run over several lines; an operator's log wants one.
QString oneLine(const QString& text)
{
    return text.simplified();
}

} // namespace

PostgresEngine::PostgresEngine(PostgresAddress address)
    : m_address(std::move(address))
{
}

QString PostgresEngine::driverName() const
{
    return QStringLiteral("QPSQL");
}

void PostgresEngine::prepare(QSqlDatabase& db) const
{
    db.setHostName(m_address.host);
    db.setPort(m_address.port);
    db.setUserName(m_address.user);
    db.setDatabaseName(m_address.database);
    QStringList options{QStringLiteral("connect_timeout=%1").arg(ConnectTimeoutSecs),
                        QStringLiteral("application_name=zorbix-host")};
    if (!m_address.passwordFile.isEmpty())
        options << QStringLiteral("passfile=") + quoted(m_address.passwordFile);
    if (!m_address.sslMode.isEmpty())
        options << QStringLiteral("sslmode=") + quoted(m_address.sslMode);
    db.setConnectOptions(options.join(u';'));
}

bool PostgresEngine::check(QSqlDatabase& db, QString* error) const
{
    return run(db, QStringLiteral("SELECT 1"), error);
}

bool PostgresEngine::beginExclusive(QSqlDatabase& db, QString* error) const
{
    if (!db.transaction()) {
        report(error, explain(db.lastError()));
        return false;
    }
    return run(db, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(MigrationLock), error);
}

std::optional<int> PostgresEngine::schemaVersion(QSqlDatabase& db, QString* error) const
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT to_regclass('zorbix_schema') IS NOT NULL")) || !query.next()) {
        report(error, explain(query.lastError()));
        return std::nullopt;
    }
    if (!query.value(0).toBool())
        return 0;
    if (!query.exec(QStringLiteral("SELECT version FROM zorbix_schema")) || !query.next()) {
        report(error, explain(query.lastError()));
        return std::nullopt;
    }
    return query.value(0).toInt();
}

// The table is made with the first version: it is not one of the migrations, since
// SQLite keeps its version elsewhere.
bool PostgresEngine::setSchemaVersion(QSqlDatabase& db, int version, QString* error) const
{
    const std::optional<int> before = schemaVersion(db, error);
    if (!before)
        return false;
    if (*before == 0 && !run(db, QStringLiteral("CREATE TABLE zorbix_schema (version INTEGER NOT NULL)"), error))
        return false;
    return run(db, QStringLiteral("DELETE FROM zorbix_schema"), error)
        && run(db, QStringLiteral("INSERT INTO zorbix_schema (version) VALUES (%1)").arg(version), error);
}

bool PostgresEngine::configure(QSqlDatabase&, QString*) const
{
    return true;
}

QString PostgresEngine::explain(const QSqlError& error) const
{
    if (error.type() == QSqlError::ConnectionError)
        return QStringLiteral("cannot connect to the PostgreSQL server (%1)").arg(oneLine(error.databaseText()));
    return oneLine(error.text());
}

} // namespace zorbix::storage
