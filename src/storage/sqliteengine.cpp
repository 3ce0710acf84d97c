// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sqliteengine.h"

#include "storage/report.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zorbix::storage {

namespace {

// SQLite's primary result codes, as the Qt driver gives them.
enum ResultCode { Busy = 5, Locked = 6, ReadOnly = 8, Corrupt = 11, Full = 13, CantOpen = 14, NotADatabase = 26 };

constexpr int JournalRetryMs = 20;

std::optional<int> resultCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended codes keep the primary one in their low byte.
    return ok ? std::optional<int>(code & 0xff) : std::nullopt;
}

bool isBusy(const QSqlError& error)
{
    const std::optional<int> code = resultCode(error);
    return code == Busy || code == Locked;
}

// SQLite cannot open a file whose folder it may not write in write-ahead mode, and says only
// that it cannot open it.
bool onReadOnlyFileSystem(const QString& path)
{
    struct statvfs system{};
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return statvfs(folder.constData(), &system) == 0 && (system.f_flag & ST_RDONLY) != 0;
}

const QString ReadOnlyText =
    QStringLiteral("the database is read-only (the file, its folder or its disk): it must be writable");

} // namespace

SqliteEngine::SqliteEngine(QString path)
    : m_path(std::move(path))
{
}

QString SqliteEngine::driverName() const
{
    return QStringLiteral("QSQLITE");
}

void SqliteEngine::prepare(QSqlDatabase& db) const
{
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
}

// Reading a file in write-ahead mode makes its -wal and -shm files beside it: a file this
// user cannot write is refused before it is read, so that refusing it leaves nothing behind.
bool SqliteEngine::check(QSqlDatabase& db, QString* error) const
{
    if (QFileInfo::exists(m_path) && ::access(QFile::encodeName(m_path).constData(), W_OK) != 0) {
        report(error, ReadOnlyText);
        return false;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        report(error, explain(query.lastError()));
        return false;
    }
    const QString verdict = query.value(0).toString();
    if (verdict != QLatin1String("ok")) {
        report(error, QStringLiteral("the file is damaged or not a Zorbix Frenzy store (%1)").arg(verdict));
        return false;
    }
    return true;
}

// IMMEDIATE takes the write lock at once, so that two first starts cannot both read an
// empty file and both create the tables.
bool SqliteEngine::beginExclusive(QSqlDatabase& db, QString* error) const
{
    return run(db, QStringLiteral("BEGIN IMMEDIATE"), error);
}

std::optional<int> SqliteEngine::schemaVersion(QSqlDatabase& db, QString* error) const
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        report(error, explain(query.lastError()));
        return std::nullopt;
    }
    return query.value(0).toInt();
}

bool SqliteEngine::setSchemaVersion(QSqlDatabase& db, int version, QString* error) const
{
    return run(db, QStringLiteral("PRAGMA user_version = %1").arg(version), error);
}

bool SqliteEngine::configure(QSqlDatabase& db, QString* error) const
{
    return switchToWriteAheadLog(db, error) && run(db, QStringLiteral("PRAGMA synchronous = FULL"), error);
}

// Write-ahead logging with a sync at every commit: a committed word or score survives a
// crash or a power cut. Changing a new file's journal needs the file to itself, and SQLite
// reports it busy at once, without waiting, while other first starts hold it; so this
// tries again until the busy timeout has passed.
bool SqliteEngine::switchToWriteAheadLog(QSqlDatabase& db, QString* error) const
{
    const QDeadlineTimer deadline(BusyTimeoutMs);
    for (;;) {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && query.next()) {
            if (query.value(0).toString() == QLatin1String("wal"))
                return true;
            report(error, QStringLiteral("cannot switch to write-ahead logging (the journal stays %1)")
                                .arg(query.value(0).toString()));
            return false;
        }
        if (!isBusy(query.lastError()) || deadline.hasExpired()) {
            report(error, explain(query.lastError()));
            return false;
        }
        QThread::msleep(JournalRetryMs);
    }
}

QString SqliteEngine::explain(const QSqlError& error) const
{
    switch (resultCode(error).value_or(-1)) {
    case Busy:
    case Locked:
        return QStringLiteral("the database is locked by another process (still locked after %1 s); try again once it"
                              " has finished")
            .arg(BusyTimeoutMs / 1000);
    case ReadOnly:
        return ReadOnlyText;
    case Full:
        return QStringLiteral("the disk is full");
    case CantOpen:
        if (onReadOnlyFileSystem(m_path))
            return ReadOnlyText;
        return QStringLiteral("cannot open the database file (%1)").arg(error.text());
    case Corrupt:
    case NotADatabase:
        return QStringLiteral("the file is damaged or not a Zorbix Frenzy store (%1)").arg(error.text());
    default:
        break;
    }
    return error.text();
}

} // namespace zorbix::storage
