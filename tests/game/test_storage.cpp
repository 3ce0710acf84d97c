// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefakes.h"

#include "game/dictionary.h"
#include "game/game.h"
#include "game/storage/sqlitestore.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace zorbix::game;
using namespace zorbix::game::testing;
using zorbix::storage::Account;
using zorbix::storage::SqliteStore;

namespace {

// Exercises SqliteStore against real files: what one store object writes, a later one on the same
// path must read back. QtTest runs init() before every test function and data row, so m_path names
// a fresh location each time and no test sees another's database. The free helpers read or build
// files without going through the store, mostly for the refusal cases. Where a test opens the path
// twice, an inner block destroys the first store before the second one opens.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check here marks the running test as failed but returns only from this helper, so the
// caller still carries on with its next line.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// Runs statements on a plain SQLite connection of the test's own, to build files that
// the store did not write.
void runSql(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
    }
    // db and query went out of scope with the block above. Qt warns about removing a connection
    // that is still in use, and its queries stop working.
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// The folder comes from the environment, so a run by hand needs ZORBIX_TEST_DATA set; unset,
// "words.txt" becomes "/words.txt".
QString testData(const QString& name)
{
    return qEnvironmentVariable("ZORBIX_TEST_DATA") + u'/' + name;
}

} // namespace

class TestStorage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reopenKeepsWordsAndScores();
    void refusesFileItCannotTrust_data();
    void refusesFileItCannotTrust();
    void scoreAndWordSurviveKillAfterAck();
    void importsOnlyPlainWordsIntoAnEmptyTable();
    void importIsAllOrNothing();
    void importsTheCommonWordLists();
    void accountsAreKept();
    void sysopWordPersists();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestStorage::init()
{
    // Replacing the pointer destroys the previous test's QTemporaryDir, which deletes that folder
    // and its database.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("zorbix.db"));
}

void TestStorage::reopenKeepsWordsAndScores()
{
    {
        SqliteStore store;
        QString error;
        QVERIFY2(store.open(m_path, &error), qPrintable(error));
        QVERIFY(store.addWord("cider"));
        QVERIFY(store.addWord("lemon"));
        // A duplicate is reported by false, and the list read after reopening must hold "cider"
        // once.
        QVERIFY(!store.addWord("cider"));
        QVERIFY(store.addPoints("alice", 5));
        QVERIFY(store.addPoints("bob", 7));
        // Points add up per name: 5 + 3 gives alice 8 and lifts her above bob's 7. Carol's single
        // point makes a third row that topScores(2) has to cut off.
        QVERIFY(store.addPoints("alice", 3));
        QVERIFY(store.addPoints("carol", 1));
    }
    SqliteStore store;
    QVERIFY(store.open(m_path));
    QCOMPARE(store.words(), (QList<QByteArray>{"cider", "lemon"}));
    const QList<ScoreEntry> top = store.topScores(2);
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0].name, QByteArray("alice"));
    QCOMPARE(top[0].points, 8);
    QCOMPARE(top[1].name, QByteArray("bob"));
    QCOMPARE(top[1].points, 7);
}

void TestStorage::refusesFileItCannotTrust_data()
{
    QTest::addColumn<QString>("kind");
    // A fragment looked for in the error text, not the whole message.
    QTest::addColumn<QString>("reason");
    QTest::newRow("random bytes") << "random"
                                  << "damaged or not a Zorbix Frenzy store";
    QTest::newRow("damaged pages") << "damaged"
                                   << "damaged or not a Zorbix Frenzy store";
    QTest::newRow("newer schema") << "newer"
                                  << "newer version";
    QTest::newRow("another program's database") << "foreign"
                                                << "another program";
}

// Builds one unacceptable file per row, then makes the same demands of all: open() fails, the
// error names both path and reason, the store stays closed and the file keeps every byte.
void TestStorage::refusesFileItCannotTrust()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    if (kind == "random") {
        QByteArray noise(8192, '\0');
        for (char& byte : noise)
            byte = char(QRandomGenerator::global()->generate());
        writeFile(m_path, noise);
    } else if (kind == "damaged") {
        {
            // The block closes this store before the file is edited as raw bytes. The 2000
            // different names are there to make the database span enough pages.
            SqliteStore store;
            QVERIFY(store.open(m_path));
            for (int i = 0; i < 2000; ++i)
                store.addPoints("player" + QByteArray::number(i), i);
        }
        QByteArray bytes = contentsOf(m_path);
        QVERIFY(bytes.size() > 8 * 4096);
        // Overwrites bytes 16384 to 20479 and keeps the length. The start of the file, with
        // SQLite's header, stays intact, so the header alone does not show the damage.
        bytes.replace(4 * 4096, 4096, QByteArray(4096, '\x5a'));
        writeFile(m_path, bytes);
    } else if (kind == "newer") {
        runSql(m_path,
               {"CREATE TABLE words (word TEXT PRIMARY KEY NOT NULL)", "PRAGMA user_version = 2"});
    } else {
        // No user_version is set, so it stays at SQLite's default of 0 and only the unfamiliar
        // table marks the file as foreign.
        runSql(m_path, {"CREATE TABLE notes (body TEXT)"});
    }
    const QByteArray before = contentsOf(m_path);

    SqliteStore store;
    QString error;
    QVERIFY(!store.open(m_path, &error));
    QVERIFY2(error.contains(m_path) && error.contains(reason), qPrintable(error));
    QVERIFY(!store.isOpen());
    QCOMPARE(contentsOf(m_path), before);
}

void TestStorage::scoreAndWordSurviveKillAfterAck()
{
    QProcess child;
    child.start(QStringLiteral(ZORBIX_STORAGE_CHILD), {m_path, "lemon", "alice", "42"});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QByteArray said;
    // Output may arrive in pieces, so it is gathered up to the newline. If the child exits or
    // stays silent too long, waitForReadyRead() returns false and the comparison below fails.
    while (!said.contains('\n') && child.waitForReadyRead())
        said += child.readAllStandardOutput();
    QCOMPARE(said, QByteArray("acked\n"));
    // On Unix this is SIGKILL: the child runs no destructors, so work put off until the store
    // closes would be lost.
    child.kill();
    QVERIFY(child.waitForFinished());
    // CrashExit shows the child was still running when killed; a normal exit could have closed the
    // store first and proved nothing.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    SqliteStore store;
    QString error;
    QVERIFY2(store.open(m_path, &error), qPrintable(error));
    QCOMPARE(store.words(), QList<QByteArray>{"lemon"});
    const QList<ScoreEntry> top = store.topScores(10);
    QCOMPARE(top.size(), 1);
    QCOMPARE(top[0].name, QByteArray("alice"));
    QCOMPARE(top[0].points, 42);
}

void TestStorage::importsOnlyPlainWordsIntoAnEmptyTable()
{
    const QString second = m_dir->filePath(QStringLiteral("second.txt"));
    writeFile(second, "pear\nplum\n");
    SqliteStore store;
    QVERIFY(store.open(m_path));
    QString error;
    QVERIFY2(store.importWordListsIfEmpty({testData("words.txt"), second}, &error),
             qPrintable(error));
    // The comparison covers order and count, so "pear", which second.txt also lists, may appear
    // only once.
    const QList<QByteArray> imported{"cider",           "cried", "lemon", "orange",
                                     "characteristics", "pear",  "melon", "plum"};
    QCOMPARE(store.words(), imported);

    writeFile(second, "apple\n");
    // On a table that already has words the import succeeds without adding any, so "apple" must
    // not turn up.
    QVERIFY(store.importWordListsIfEmpty({second}, &error));
    QCOMPARE(store.words(), imported);
}

void TestStorage::importIsAllOrNothing()
{
    SqliteStore store;
    QVERIFY(store.open(m_path));
    QString error;
    const QString missing = m_dir->filePath(QStringLiteral("missing.txt"));
    // The readable list comes first, so its words could already be in the table when the missing
    // one fails; none may remain.
    QVERIFY(!store.importWordListsIfEmpty({testData("words.txt"), missing}, &error));
    QVERIFY2(error.contains(missing), qPrintable(error));
    QVERIFY(store.words().isEmpty());
}

void TestStorage::importsTheCommonWordLists()
{
    for (const QString& list : SqliteStore::commonWordLists()) {
        if (!QFile::exists(list))
            QSKIP("the scowl word lists are not installed");
    }
    SqliteStore store;
    QVERIFY(store.open(m_path));
    QString error;
    QVERIFY2(store.importWordListsIfEmpty(SqliteStore::commonWordLists(), &error),
             qPrintable(error));
    const QList<QByteArray> words = store.words();
    // A floor rather than an exact count, since the installed lists may differ between systems.
    QVERIFY(words.size() > 1000);
    QVERIFY(words.contains("house"));
    for (const QByteArray& word : words)
        QVERIFY2(Dictionary::isWord(word), word.constData());
}

void TestStorage::accountsAreKept()
{
    {
        SqliteStore store;
        QVERIFY(store.open(m_path));
        QVERIFY(store.addAccount({"alice", "$argon2id$first", false}));
        // A taken name is refused even when the hash and the sysop flag differ.
        QVERIFY(!store.addAccount({"alice", "$argon2id$other", true}));
        QVERIFY(store.setAccountHash("alice", "$argon2id$second"));
        QVERIFY(store.setAccountSysop("alice", true));
        // Changing an unknown name returns false, and the lookup after it checks that no account
        // was created on the way.
        QVERIFY(!store.setAccountSysop("nobody", true));
        QCOMPARE(store.account("nobody"), std::nullopt);
    }
    SqliteStore store;
    QVERIFY(store.open(m_path));
    const std::optional<Account> alice = store.account("alice");
    QVERIFY(alice);
    QCOMPARE(alice->hash, QByteArray("$argon2id$second"));
    QVERIFY(alice->sysop);
}

void TestStorage::sysopWordPersists()
{
    FakeClock clock;
    ScriptedRandom random;
    RecordingSink sink;
    {
        SqliteStore store;
        QVERIFY(store.open(m_path));
        QVERIFY(store.addWord("cider"));
        // Declared after the store it is given, so it is destroyed first when the block ends.
        Game game(clock, random, store, sink);
        const PlayerId player = game.attach("alice", false);
        const PlayerId sysop = game.attach("root", true);
        QByteArray reply;
        // Attached without the sysop flag, this player gets "-", and "pear" must be absent after
        // reopening.
        game.write(player, "sau:addwor", "pear           ", reply);
        QCOMPARE(reply, QByteArray("-"));
        // The sysop's word goes in capitalised and padded with spaces, yet is expected back from
        // the store as "lemon".
        game.write(sysop, "sau:addwor", "Lemon          ", reply);
        QCOMPARE(reply, QByteArray("*"));
    }
    SqliteStore store;
    QVERIFY(store.open(m_path));
    QCOMPARE(store.words(), (QList<QByteArray>{"cider", "lemon"}));
}

QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
