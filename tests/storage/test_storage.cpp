// SPDX-License-Identifier: GPL-3.0-or-later
// The host's one database, every test run once on a real SQLite file and once on a real
// PostgreSQL server of the test's own: what it refuses to open, the databases of earlier
// versions it brings up to date, several first starts at once, another connection's lock,
// the game's words and scores on it, won rounds that count once, and the storage thread.
#include "support/gamefakes.h"
#include "support/postgrescluster.h"

#include "game/dictionary.h"
#include "game/game.h"
#include "storage/database.h"
#include "storage/gamestore.h"
#include "storage/queuedgamestore.h"
#include "storage/schema.h"
#include "storage/target.h"
#include "storage/writequeue.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

using namespace zorbix::game;
using namespace zorbix::game::testing;
using zorbix::storage::Database;
using zorbix::storage::GameStore;
using zorbix::storage::QueuedGameStore;
using zorbix::storage::Target;
using zorbix::storage::WonRound;
using zorbix::storage::WriteQueue;
namespace schema = zorbix::storage::schema;

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// A plain connection of the test's own, standing for another program on the database.
class OtherConnection
{
public:
    explicit OtherConnection(const Target& target)
    {
        if (target.postgres) {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("other"));
            m_db.setHostName(target.postgres->host);
            m_db.setPort(target.postgres->port);
            m_db.setUserName(target.postgres->user);
            m_db.setDatabaseName(target.postgres->database);
            m_db.setConnectOptions(QStringLiteral("passfile=") + target.postgres->passwordFile);
        } else {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            m_db.setDatabaseName(target.file);
        }
        if (!m_db.open())
            qWarning() << "the other connection cannot open:" << m_db.lastError().text();
    }
    ~OtherConnection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

    bool run(const QStringList& statements)
    {
        QSqlQuery query(m_db);
        for (const QString& statement : statements) {
            if (!query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                return false;
            }
        }
        return true;
    }

    QVariant value(const QString& statement)
    {
        QSqlQuery query(m_db);
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

    QStringList tables() const { return m_db.tables(); }

private:
    QSqlDatabase m_db;
};

QString testData(const QString& name)
{
    return qEnvironmentVariable("ZORBIX_TEST_DATA") + u'/' + name;
}

qint64 pointsOf(Database& database, const QByteArray& player)
{
    for (const ScoreEntry& entry : GameStore(database).topScores(100)) {
        if (entry.name == player)
            return entry.points;
    }
    return 0;
}

// What the store records of the game's events.
class RecordingEvents final : public StoreEvents
{
public:
    void pointsNotSaved(const QByteArray& player) override { notSaved.append(player); }
    void wordsAdded(const QList<QByteArray>& words) override { added += words; }

    QList<QByteArray> notSaved;
    QList<QByteArray> added;
};

} // namespace

class TestStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void reopenKeepsWordsAndScores();
    void refusesFileItCannotTrust_data();
    void refusesFileItCannotTrust();
    void databasesOfEarlierVersionsMigrate_data();
    void databasesOfEarlierVersionsMigrate();
    void firstOpensAtOnceAllSucceed();
    void lockByAnotherProcessIsReportedAsLocked();
    void scoreAndWordSurviveKillAfterAck();
    void importsOnlyPlainWordsIntoAnEmptyTable();
    void importIsAllOrNothing();
    void importsTheCommonWordLists();
    void sysopWordPersists();
    void wonRoundCountsOnceHoweverOftenWritten();
    void queuedWritesWaitOutALockInOrder();
    void fullQueueRefusesAtOnce();
    void wordsAndScoresOfOtherHostsReachTheGame();

private:
    bool onPostgres() const { return m_target.isPostgres(); }
    // A new database of the row's engine, for a test that needs more than one.
    std::optional<Target> freshTarget(const QString& name);
    // The words as the engine lists them back: in the order added on SQLite, by name on
    // PostgreSQL.
    QList<QByteArray> inListOrder(QList<QByteArray> words) const;

    PostgresCluster m_cluster;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    Target m_target;
};

void TestStorage::initTestCase_data()
{
    QTest::addColumn<bool>("postgres");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
}

// One cluster for the whole program: starting a server takes a few seconds.
void TestStorage::initTestCase()
{
    QString error;
    QVERIFY2(m_cluster.start(&error), qPrintable(error));
}

void TestStorage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("zorbix.db"));
    const std::optional<Target> target = freshTarget(QStringLiteral("zorbix.db"));
    QVERIFY(target);
    m_target = *target;
}

std::optional<Target> TestStorage::freshTarget(const QString& name)
{
    QFETCH_GLOBAL(bool, postgres);
    if (!postgres)
        return Target::sqliteFile(m_dir->filePath(name));
    QString error;
    const std::optional<QString> uri = m_cluster.createDatabase(&error);
    if (!uri) {
        qWarning().noquote() << error;
        return std::nullopt;
    }
    return Target::fromUri(*uri, &error);
}

QList<QByteArray> TestStorage::inListOrder(QList<QByteArray> words) const
{
    if (onPostgres())
        std::sort(words.begin(), words.end());
    return words;
}

void TestStorage::reopenKeepsWordsAndScores()
{
    {
        Database database;
        QString error;
        QVERIFY2(database.open(m_target, &error), qPrintable(error));
        GameStore store(database);
        QVERIFY(store.addWord("cider"));
        QVERIFY(store.addWord("lemon"));
        QVERIFY(!store.addWord("cider"));
        QVERIFY(store.addPoints("alice", 5));
        QVERIFY(store.addPoints("bob", 7));
        QVERIFY(store.addPoints("alice", 3));
        QVERIFY(store.addPoints("carol", 1));
    }
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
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

void TestStorage::refusesFileItCannotTrust()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    if (onPostgres() && (kind == "random" || kind == "damaged"))
        QSKIP("a file's bytes: SQLite's alone");
    if (kind == "random") {
        QByteArray noise(8192, '\0');
        for (char& byte : noise)
            byte = char(QRandomGenerator::global()->generate());
        writeFile(m_path, noise);
    } else if (kind == "damaged") {
        {
            Database database;
            QVERIFY(database.open(m_target));
            GameStore store(database);
            for (int i = 0; i < 2000; ++i)
                store.addPoints("player" + QByteArray::number(i), i);
        }
        QByteArray bytes = contentsOf(m_path);
        QVERIFY(bytes.size() > 8 * 4096);
        bytes.replace(4 * 4096, 4096, QByteArray(4096, '\x5a'));
        writeFile(m_path, bytes);
    } else if (kind == "newer") {
        OtherConnection other(m_target);
        const int newer = schema::CurrentVersion + 1;
        QVERIFY(other.run(onPostgres() ? QStringList{"CREATE TABLE words (word TEXT PRIMARY KEY NOT NULL)",
                                                     "CREATE TABLE zorbix_schema (version INTEGER NOT NULL)",
                                                     QStringLiteral("INSERT INTO zorbix_schema VALUES (%1)").arg(newer)}
                                       : QStringList{"CREATE TABLE words (word TEXT PRIMARY KEY NOT NULL)",
                                                     QStringLiteral("PRAGMA user_version = %1").arg(newer)}));
    } else {
        OtherConnection other(m_target);
        QVERIFY(other.run({"CREATE TABLE notes (body TEXT)"}));
    }
    const QByteArray before = contentsOf(m_path);
    const QStringList tablesBefore = OtherConnection(m_target).tables();

    Database database;
    QString error;
    QVERIFY(!database.open(m_target, &error));
    QVERIFY2(error.contains(m_target.describe()) && error.contains(reason), qPrintable(error));
    QVERIFY(!database.isOpen());
    QCOMPARE(contentsOf(m_path), before);
    QCOMPARE(OtherConnection(m_target).tables(), tablesBefore);
}

void TestStorage::databasesOfEarlierVersionsMigrate_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QList<QByteArray>>("words");
    QTest::addColumn<qint64>("alicePoints");
    QTest::addColumn<int>("accounts");
    QTest::newRow("schema 1, the embedded host's") << "schema1-embedded.sqlite" << QList<QByteArray>{"lemon"}
                                                   << qint64(42) << 0;
    QTest::newRow("schema 1 and the host's token table")
        << "schema1-host-with-tokens.sqlite" << QList<QByteArray>{"planet", "lemon"} << qint64(0) << 2;
}

void TestStorage::databasesOfEarlierVersionsMigrate()
{
    QFETCH(QString, fixture);
    QFETCH(QList<QByteArray>, words);
    QFETCH(qint64, alicePoints);
    QFETCH(int, accounts);
    if (onPostgres())
        QSKIP("files of earlier versions: SQLite's alone");
    QVERIFY(QFile::copy(testData(fixture), m_path));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    for (int opening = 0; opening < 2; ++opening) {
        Database database;
        QString error;
        QVERIFY2(database.open(m_target, &error), qPrintable(error));
        GameStore store(database);
        QCOMPARE(store.words(), words);
        const QList<ScoreEntry> top = store.topScores(10);
        QCOMPARE(top.isEmpty() ? 0 : top.first().points, alicePoints);
        QVERIFY(store.addPoints("alice", 1));
        alicePoints += 1;
        const std::optional<QSqlQuery> tokens = database.execute(QStringLiteral("SELECT count(*) FROM host_tokens"));
        QVERIFY(tokens && tokens->isActive());
        std::optional<QSqlQuery> held = database.execute(QStringLiteral("SELECT count(*) FROM accounts"));
        QVERIFY(held && held->next());
        QCOMPARE(held->value(0).toInt(), accounts);
    }
    OtherConnection other(m_target);
    QCOMPARE(other.value(QStringLiteral("PRAGMA user_version")).toInt(), schema::CurrentVersion);
    QCOMPARE(other.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(other.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// Each opener stands for one admin command or host starting on a new, empty database.
void TestStorage::firstOpensAtOnceAllSucceed()
{
    constexpr int Rounds = 10;
    constexpr int AtOnce = 8;
    for (int round = 0; round < Rounds; ++round) {
        const std::optional<Target> target = freshTarget(QStringLiteral("first-%1.db").arg(round));
        QVERIFY(target);
        QStringList errors(AtOnce);
        std::vector<std::unique_ptr<QThread>> openers;
        for (int i = 0; i < AtOnce; ++i) {
            openers.emplace_back(QThread::create([&target, &errors, i] {
                Database database;
                if (!database.open(*target, &errors[i]))
                    return;
                if (!GameStore(database).addWord("word" + QByteArray(1, char('a' + i))))
                    errors[i] = QStringLiteral("the word was not stored");
            }));
        }
        for (const std::unique_ptr<QThread>& opener : openers)
            opener->start();
        for (const std::unique_ptr<QThread>& opener : openers)
            QVERIFY(opener->wait(QDeadlineTimer(60'000)));
        for (const QString& error : std::as_const(errors))
            QVERIFY2(error.isEmpty(), qPrintable(error));
        Database database;
        QVERIFY(database.open(*target));
        QCOMPARE(GameStore(database).words().size(), AtOnce);
    }
}

void TestStorage::lockByAnotherProcessIsReportedAsLocked()
{
    if (onPostgres())
        QSKIP("a locked file: SQLite's alone (a PostgreSQL client waits for a lock)");
    {
        Database database;
        QVERIFY(database.open(m_target));
        QVERIFY(GameStore(database).addWord("lemon"));
    }
    Database database;
    QString error;
    {
        OtherConnection other(m_target);
        // Another program that keeps the file to itself while it writes.
        QVERIFY(other.run({"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "INSERT INTO words VALUES ('melon')"}));
        QVERIFY(!database.open(m_target, &error));
        QVERIFY2(error.contains(m_path) && error.contains("locked by another process"), qPrintable(error));
        QVERIFY2(!error.contains("damaged"), qPrintable(error));
    }
    QVERIFY2(database.open(m_target, &error), qPrintable(error));
    QCOMPARE(GameStore(database).words(), QList<QByteArray>{"lemon"});
}

void TestStorage::scoreAndWordSurviveKillAfterAck()
{
    QProcess child;
    const QString where = onPostgres() ? m_cluster.uri(m_target.postgres->database) : m_path;
    child.start(QStringLiteral(ZORBIX_STORAGE_CHILD), {where, "lemon", "alice", "42"});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QByteArray said;
    while (!said.contains('\n') && child.waitForReadyRead())
        said += child.readAllStandardOutput();
    QCOMPARE(said, QByteArray("acked\n"));
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    Database database;
    QString error;
    QVERIFY2(database.open(m_target, &error), qPrintable(error));
    GameStore store(database);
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
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    QString error;
    QVERIFY2(store.importWordListsIfEmpty({testData("words.txt"), second}, &error), qPrintable(error));
    const QList<QByteArray> imported =
        inListOrder({"cider", "cried", "lemon", "orange", "characteristics", "pear", "melon", "plum"});
    QCOMPARE(store.words(), imported);

    writeFile(second, "apple\n");
    QVERIFY(store.importWordListsIfEmpty({second}, &error));
    QCOMPARE(store.words(), imported);
}

void TestStorage::importIsAllOrNothing()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    QString error;
    const QString missing = m_dir->filePath(QStringLiteral("missing.txt"));
    QVERIFY(!store.importWordListsIfEmpty({testData("words.txt"), missing}, &error));
    QVERIFY2(error.contains(missing), qPrintable(error));
    QVERIFY(store.words().isEmpty());
}

void TestStorage::importsTheCommonWordLists()
{
    for (const QString& list : GameStore::commonWordLists()) {
        if (!QFile::exists(list))
            QSKIP("the scowl word lists are not installed");
    }
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    QString error;
    QVERIFY2(store.importWordListsIfEmpty(GameStore::commonWordLists(), &error), qPrintable(error));
    const QList<QByteArray> words = store.words();
    QVERIFY(words.size() > 1000);
    QVERIFY(words.contains("house"));
    for (const QByteArray& word : words)
        QVERIFY2(Dictionary::isWord(word), word.constData());
}

void TestStorage::sysopWordPersists()
{
    FakeClock clock;
    ScriptedRandom random;
    RecordingSink sink;
    {
        Database database;
        QVERIFY(database.open(m_target));
        GameStore store(database);
        QVERIFY(store.addWord("cider"));
        Game game(clock, random, store, sink);
        const PlayerId player = game.attach("alice", false);
        const PlayerId sysop = game.attach("root", true);
        QByteArray reply;
        game.write(player, "sau:addwor", "pear           ", reply);
        QCOMPARE(reply, QByteArray("-"));
        game.write(sysop, "sau:addwor", "Lemon          ", reply);
        QCOMPARE(reply, QByteArray("*"));
    }
    Database database;
    QVERIFY(database.open(m_target));
    QCOMPARE(GameStore(database).words(), (QList<QByteArray>{"cider", "lemon"}));
}

void TestStorage::wonRoundCountsOnceHoweverOftenWritten()
{
    Database database;
    QVERIFY(database.open(m_target));
    const WonRound first{QStringLiteral("host-a"), 1, "alice", 6};
    for (int attempt = 0; attempt < 3; ++attempt)
        QVERIFY(database.inTransaction([&] { return GameStore::recordWin(database, first, 1000); }));
    QCOMPARE(pointsOf(database, "alice"), 6);
    // Another round of the same host, and the same round number of another host, count.
    QVERIFY(database.inTransaction([&] { return GameStore::recordWin(database, {"host-a", 2, "alice", 3}, 1000); }));
    QVERIFY(database.inTransaction([&] { return GameStore::recordWin(database, {"host-b", 1, "alice", 4}, 1000); }));
    QCOMPARE(pointsOf(database, "alice"), 13);
    // Forgotten once old: only then could the same key count again.
    QVERIFY(GameStore::forgetOldWins(database, 1000 + GameStore::WonRoundMemorySecs + 1));
    QVERIFY(database.inTransaction([&] { return GameStore::recordWin(database, first, 2000); }));
    QCOMPARE(pointsOf(database, "alice"), 19);
}

// Another connection holds a lock on the scores: the writes are taken at once, wait, and
// are written in order, each once, when the lock is gone.
void TestStorage::queuedWritesWaitOutALockInOrder()
{
    Database database;
    QVERIFY(database.open(m_target));
    WriteQueue queue;
    QString error;
    QVERIFY2(queue.start(m_target, {}, &error), qPrintable(error));
    QueuedGameStore store(database, queue, QStringLiteral("this-run"));
    RecordingEvents events;
    store.setEvents(&events);
    constexpr int Wins = 20;
    {
        OtherConnection other(m_target);
        QVERIFY(other.run(onPostgres() ? QStringList{"BEGIN", "LOCK TABLE scores IN EXCLUSIVE MODE"}
                                       : QStringList{"BEGIN IMMEDIATE", "INSERT INTO words VALUES ('zebra')"}));
        for (int i = 1; i <= Wins; ++i)
            QVERIFY(store.addPoints(i % 2 ? "alice" : "bob", i));
        QVERIFY(queue.pending() > 0);
        // The game's table shows the wins at once, written or not.
        QCOMPARE(store.topScores(2).value(0).name, QByteArray("bob"));
        QCOMPARE(store.topScores(2).value(0).points, 110);
        QCOMPARE(store.topScores(2).value(1).points, 100);
        // SQLite gives up after its busy timeout: the players hear that their points wait.
        // A PostgreSQL client waits for the lock as long as it is held.
        if (!onPostgres())
            QTRY_COMPARE_WITH_TIMEOUT(events.notSaved.size(), Wins, 30'000);
        QVERIFY(other.run({"ROLLBACK"}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(queue.pending(), 0, 30'000);
    QCOMPARE(pointsOf(database, "alice"), 1 + 3 + 5 + 7 + 9 + 11 + 13 + 15 + 17 + 19);
    QCOMPARE(pointsOf(database, "bob"), 2 + 4 + 6 + 8 + 10 + 12 + 14 + 16 + 18 + 20);
    std::optional<QSqlQuery> rounds =
        database.execute(QStringLiteral("SELECT round FROM score_events WHERE host = 'this-run' ORDER BY round"));
    QVERIFY(rounds);
    QList<qint64> numbers;
    while (rounds->next())
        numbers.append(rounds->value(0).toLongLong());
    QCOMPARE(numbers.size(), Wins);
    QCOMPARE(numbers.last(), Wins);
    // The game's table follows what was written.
    QTRY_COMPARE(store.topScores(1).value(0).name, QByteArray("bob"));
    QCOMPARE(store.topScores(1).value(0).points, 110);
}

void TestStorage::fullQueueRefusesAtOnce()
{
    Database database;
    QVERIFY(database.open(m_target));
    constexpr int Capacity = 3;
    WriteQueue queue(Capacity);
    QString error;
    QVERIFY2(queue.start(m_target, {}, &error), qPrintable(error));
    QueuedGameStore store(database, queue, QStringLiteral("this-run"));
    OtherConnection other(m_target);
    QVERIFY(other.run(onPostgres() ? QStringList{"BEGIN", "LOCK TABLE scores IN EXCLUSIVE MODE"}
                                   : QStringList{"BEGIN IMMEDIATE", "INSERT INTO words VALUES ('zebra')"}));
    for (int i = 0; i < Capacity; ++i)
        QVERIFY(store.addPoints("alice", 1));
    QVERIFY(!store.addPoints("alice", 100));
    QVERIFY(other.run({"ROLLBACK"}));
    QTRY_COMPARE_WITH_TIMEOUT(queue.pending(), 0, 30'000);
    QCOMPARE(pointsOf(database, "alice"), Capacity);
    QVERIFY(store.addPoints("alice", 1));
}

void TestStorage::wordsAndScoresOfOtherHostsReachTheGame()
{
    if (!onPostgres())
        QSKIP("SQLite has no notifications: a host reads the words that others added at its next start");
    Database database;
    QVERIFY(database.open(m_target));
    WriteQueue queue;
    QString error;
    QVERIFY2(queue.start(m_target, {GameStore::WordsChannel, GameStore::ScoresChannel}, &error), qPrintable(error));
    QueuedGameStore store(database, queue, QStringLiteral("this-host"));
    RecordingEvents events;
    store.setEvents(&events);

    Database other;
    QVERIFY(other.open(m_target));
    QVERIFY(GameStore(other).addWord("zebra"));
    QTRY_COMPARE(events.added, QList<QByteArray>{"zebra"});
    QCOMPARE(GameStore(other).addWords({"apple", "zebra", "melon"}), 2);
    QTRY_COMPARE(events.added, (QList<QByteArray>{"zebra", "apple", "melon"}));
    QVERIFY(other.inTransaction([&] { return GameStore::recordWin(other, {"other-host", 1, "carol", 9}, 1000); }));
    QTRY_COMPARE(store.topScores(1).value(0).name, QByteArray("carol"));
}

QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
