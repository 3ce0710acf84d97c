// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/storage/sqlitestore.h"

#include "game/dictionary.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <utility>

namespace zorbix::storage {

namespace {

// Runs the game's SQL over one named Qt connection. open() has to succeed first: it checks the
// file, sets up its journal and creates the tables, in that order. After that, single statements
// go through execute(), which binds the values and logs a failure, while the schema and the word
// import go through inTransaction() so that they happen whole or not at all. The public calls turn
// a failed statement into false, nothing or an empty list, so a caller often cannot tell a failure
// from a plain "no".
Q_LOGGING_CATEGORY(lcStorage, "zorbix.storage")

std::atomic<int> connectionCount = 0;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString text(const QByteArray& utf8)
{
    return QString::fromUtf8(utf8);
}

// Schema version 1. Accounts belong to the network host; the embedded host leaves the
// table empty.
const char* const schemaVersion1[] = {
    "CREATE TABLE words (word TEXT PRIMARY KEY NOT NULL)",
    "CREATE TABLE scores (name TEXT PRIMARY KEY NOT NULL, points INTEGER NOT NULL)",
    "CREATE TABLE accounts (name TEXT PRIMARY KEY NOT NULL, hash TEXT NOT NULL,"
    " sysop INTEGER NOT NULL DEFAULT 0)",
    "PRAGMA user_version = 1",
};

} // namespace

// Qt keeps connections in a table by name for the whole process, and adding a name twice replaces
// the first connection. The atomic counter gives every store its own name, even when stores are
// made on different threads. m_connection must stay declared before m_db, which is built from it.
SqliteStore::SqliteStore()
    : m_connection(QStringLiteral("zorbix-store-%1").arg(++connectionCount)),
      m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection))
{
}

SqliteStore::~SqliteStore()
{
    m_db.close();
    // The connection can only be removed once no handle to it is left.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool SqliteStore::open(const QString& path, QString* error)
{
    if (m_db.isOpen()) {
        setError(error, QStringLiteral("The store is open already."));
        return false;
    }
    m_db.setDatabaseName(path);
    // The network host's admin commands may use the file while the host runs.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    // SQLite creates a missing file here but does not read an existing one until the first
    // statement, so a file that is no database at all can get past this point and is caught by
    // check().
    if (!m_db.open()) {
        setError(error, QStringLiteral("%1: %2").arg(path, m_db.lastError().text()));
        return false;
    }
    int version = 0;
    QString reason;
    // Nothing is written before the file has passed its checks.
    if (!check(&version, &reason) || !configure(&reason) || !migrate(version, &reason)) {
        // Closing leaves isOpen() false for a file that was refused.
        m_db.close();
        setError(error, QStringLiteral("%1: %2").arg(path, reason));
        return false;
    }
    return true;
}

bool SqliteStore::check(int* version, QString* error)
{
    QSqlQuery query(m_db);
    // quick_check answers with the single row "ok", or with rows that describe the damage. On a
    // file that is not a database the statement itself fails, and the verdict is then the driver's
    // error text.
    const bool readable = query.exec(QStringLiteral("PRAGMA quick_check")) && query.next();
    const QString verdict = readable ? query.value(0).toString() : query.lastError().text();
    if (!readable || verdict != QLatin1String("ok")) {
        setError(
            error,
            QStringLiteral("the file is damaged or not a Zorbix Frenzy store (%1)").arg(verdict));
        return false;
    }
    // A database in which user_version was never set reports 0.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        setError(error, query.lastError().text());
        return false;
    }
    *version = query.value(0).toInt();
    if (*version > kSchemaVersion) {
        setError(error, QStringLiteral("the store was written by a newer version of Zorbix Frenzy"
                                       " (schema %1; this one knows up to %2)")
                            .arg(*version)
                            .arg(kSchemaVersion));
        return false;
    }
    // Version 0 fits a new file as well as a database made by something else. Only the new one has
    // an empty sqlite_master, and only that may be given our tables.
    if (*version == 0) {
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
            setError(error, query.lastError().text());
            return false;
        }
        if (query.value(0).toInt() != 0) {
            setError(error, QStringLiteral("the file holds another program's database"));
            return false;
        }
    }
    return true;
}

// Write-ahead logging with a sync at every commit: a committed word or score survives a
// crash or a power cut.
bool SqliteStore::configure(QString* error)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.next() ||
        query.value(0).toString() != QLatin1String("wal")) {
        setError(error, QStringLiteral("cannot switch to write-ahead logging (%1)")
                            .arg(query.lastError().text()));
        return false;
    }
    // Unlike the journal mode, this setting is not kept in the file and has to be made each time
    // it is opened.
    if (!query.exec(QStringLiteral("PRAGMA synchronous = FULL"))) {
        setError(error, query.lastError().text());
        return false;
    }
    return true;
}

bool SqliteStore::migrate(int fromVersion, QString* error)
{
    // A store at the current version needs nothing; a new file, at 0, gets the whole list of
    // statements.
    if (fromVersion == kSchemaVersion)
        return true;
    return inTransaction(
        [&] {
            QSqlQuery query(m_db);
            // The version number is set by the last statement, inside the same transaction as the
            // tables. A failure on the way undoes both, so the file is at 0 and empty again and
            // the next open() starts afresh.
            for (const char* statement : schemaVersion1) {
                if (!query.exec(QString::fromLatin1(statement))) {
                    setError(error, query.lastError().text());
                    return false;
                }
            }
            return true;
        },
        error);
}

bool SqliteStore::inTransaction(const std::function<bool()>& work, QString* error)
{
    if (!m_db.transaction()) {
        setError(error, m_db.lastError().text());
        return false;
    }
    // No error is set here: work has already told its reason, and a second text would overwrite
    // it.
    if (!work()) {
        m_db.rollback();
        return false;
    }
    if (!m_db.commit()) {
        setError(error, m_db.lastError().text());
        // A commit that fails, say because the file is busy, can leave the transaction open, and
        // the next transaction() would then fail.
        m_db.rollback();
        return false;
    }
    return true;
}

std::optional<QSqlQuery> SqliteStore::execute(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_db);
    // Rows are read once from first to last, so Qt need not keep those already passed.
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        qCWarning(lcStorage) << "cannot prepare" << sql << query.lastError().text();
        return std::nullopt;
    }
    // Values are bound by position, so their order must be that of the question marks in the
    // statement. Names and words reach SQLite only this way, never as part of the SQL text.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qCWarning(lcStorage) << "cannot run" << sql << query.lastError().text();
        return std::nullopt;
    }
    return std::optional<QSqlQuery>(std::move(query));
}

QStringList SqliteStore::commonWordLists()
{
    return {QStringLiteral("/usr/share/dict/scowl/english-words.10"),
            QStringLiteral("/usr/share/dict/scowl/english-words.20")};
}

bool SqliteStore::importWordListsIfEmpty(const QStringList& paths, QString* error)
{
    // EXISTS gives one row, 0 or 1, even for an empty table, so a missing row means a failure. It
    // also stops at the first word instead of counting them all.
    std::optional<QSqlQuery> any = execute(QStringLiteral("SELECT EXISTS (SELECT 1 FROM words)"));
    if (!any || !any->next()) {
        setError(error, QStringLiteral("cannot read the words table"));
        return false;
    }
    if (any->value(0).toBool())
        return true;
    // The lists are Latin-1; a word is plain a-z, so filtering on bytes drops every line
    // with an accented letter whatever the encoding.
    QVariantList words;
    // All lists are read before the transaction begins: one that cannot be opened ends the import
    // with nothing written, and the database is not locked while files are read.
    for (const QString& path : paths) {
        QFile list(path);
        if (!list.open(QIODevice::ReadOnly)) {
            setError(error, QStringLiteral("%1: %2").arg(path, list.errorString()));
            return false;
        }
        while (!list.atEnd()) {
            // readLine() keeps the line end, which would make every word fail the test below.
            const QByteArray line = list.readLine().trimmed();
            if (game::Dictionary::isWord(line))
                words.append(QString::fromLatin1(line));
        }
    }
    return inTransaction(
        [&] {
            QSqlQuery insert(m_db);
            // Prepared once and run for each word. A word that is in more than one list, or twice
            // in one, is passed over instead of failing the import. The single transaction also
            // saves a sync to disk per word.
            insert.prepare(
                QStringLiteral("INSERT INTO words (word) VALUES (?) ON CONFLICT DO NOTHING"));
            for (const QVariant& word : std::as_const(words)) {
                insert.addBindValue(word);
                if (!insert.exec()) {
                    setError(error, insert.lastError().text());
                    // Undoes the words inserted so far. The table is then still empty, so a later
                    // call tries the import again instead of taking a part of the lists for the
                    // whole.
                    return false;
                }
            }
            return true;
        },
        error);
}

QList<QByteArray> SqliteStore::words()
{
    QList<QByteArray> words;
    // Ordering by rowid gives the words in the order they were added. A failed query gives an
    // empty list, just as an empty table does.
    if (std::optional<QSqlQuery> query =
            execute(QStringLiteral("SELECT word FROM words ORDER BY rowid"))) {
        while (query->next())
            words.append(query->value(0).toString().toLatin1());
    }
    return words;
}

bool SqliteStore::addWord(const QByteArray& word)
{
    const std::optional<QSqlQuery> query =
        execute(QStringLiteral("INSERT INTO words (word) VALUES (?) ON CONFLICT DO NOTHING"),
                {QString::fromLatin1(word)});
    // A duplicate is no error to SQLite but changes no row, so the count is what tells it from a
    // new word. False can therefore also mean that the statement failed, which leaves a warning in
    // the log.
    return query && query->numRowsAffected() == 1;
}

bool SqliteStore::addPoints(const QByteArray& player, qint64 points)
{
    // The first score inserts a row and later ones add to it: 10 stored and 6 scored make 16,
    // excluded.points being the 6. As one statement it leaves no gap between reading and writing
    // in which another connection's points could be lost.
    return execute(QStringLiteral(
                       "INSERT INTO scores (name, points) VALUES (?, ?)"
                       " ON CONFLICT (name) DO UPDATE SET points = points + excluded.points"),
                   {text(player), points})
        .has_value();
}

QList<game::ScoreEntry> SqliteStore::topScores(int count)
{
    QList<game::ScoreEntry> scores;
    // Equal points are ordered by name, so that the table comes out the same each time. SQLite
    // takes a negative count as no limit.
    std::optional<QSqlQuery> query = execute(
        QStringLiteral("SELECT name, points FROM scores ORDER BY points DESC, name LIMIT ?"),
        {count});
    if (query) {
        while (query->next())
            scores.append({query->value(0).toString().toUtf8(), query->value(1).toLongLong()});
    }
    return scores;
}

bool SqliteStore::addAccount(const Account& account)
{
    // A taken name keeps its row as it was, so adding an account cannot replace its hash or its
    // sysop flag.
    const std::optional<QSqlQuery> query =
        execute(QStringLiteral("INSERT INTO accounts (name, hash, sysop) VALUES (?, ?, ?)"
                               " ON CONFLICT DO NOTHING"),
                {text(account.name), text(account.hash), account.sysop});
    return query && query->numRowsAffected() == 1;
}

std::optional<Account> SqliteStore::account(const QByteArray& name)
{
    std::optional<QSqlQuery> query =
        execute(QStringLiteral("SELECT hash, sysop FROM accounts WHERE name = ?"), {text(name)});
    // An unknown name and a failed query look the same to the caller; only the failure is logged.
    if (!query || !query->next())
        return std::nullopt;
    // The name is compared byte for byte, case included, so the one passed in is the one stored.
    return Account{name, query->value(0).toString().toUtf8(), query->value(1).toBool()};
}

bool SqliteStore::setAccountHash(const QByteArray& name, const QByteArray& hash)
{
    return updateAccount(QStringLiteral("UPDATE accounts SET hash = ? WHERE name = ?"), text(hash),
                         name);
}

bool SqliteStore::setAccountSysop(const QByteArray& name, bool sysop)
{
    return updateAccount(QStringLiteral("UPDATE accounts SET sysop = ? WHERE name = ?"), sysop,
                         name);
}

bool SqliteStore::updateAccount(const QString& sql, const QVariant& value, const QByteArray& name)
{
    // The statement must take the new value first and the name second. An unknown name matches no
    // row and gives false; writing the value an account has already still counts as one row and
    // gives true.
    const std::optional<QSqlQuery> query = execute(sql, {value, text(name)});
    return query && query->numRowsAffected() == 1;
}

} // namespace zorbix::storage
