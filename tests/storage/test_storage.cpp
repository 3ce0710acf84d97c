// SPDX-License-Identifier: GPL-3.0-or-later
// The host's one database on real SQLite files: what it refuses to open, the databases of
// earlier versions it brings up to date, several first starts at once, another process's
// lock, and the game's words and scores on it.
#include "support/gamefakes.h"

#include "game/dictionary.h"
#include "game/game.h"
#include "storage/database.h"
#include "storage/gamestore.h"
#include "storage/schema.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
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

// A plain SQLite connection of the test's own, standing for another program on the file.
class OtherConnection
{
public:
    explicit OtherConnection(const QString& path)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        m_db.setDatabaseName(path);
        m_db.open();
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

private:
    QSqlDatabase m_db;
};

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
    void databasesOfEarlierVersionsMigrate_data();
    void databasesOfEarlierVersionsMigrate();
    void firstOpensAtOnceAllSucceed();
    void lockByAnotherProcessIsReportedAsLocked();
    void scoreAndWordSurviveKillAfterAck();
    void importsOnlyPlainWordsIntoAnEmptyTable();
    void importIsAllOrNothing();
    void importsTheCommonWordLists();
    void sysopWordPersists();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestStorage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("zorbix.db"));
}

void TestStorage::reopenKeepsWordsAndScores()
{
    {
        Database database;
        QString error;
        QVERIFY2(database.open(m_path, &error), qPrintable(error));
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
    QVERIFY(database.open(m_path));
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
    if (kind == "random") {
        QByteArray noise(8192, '\0');
        for (char& byte : noise)
            byte = char(QRandomGenerator::global()->generate());
        writeFile(m_path, noise);
    } else if (kind == "damaged") {
        {
            Database database;
            QVERIFY(database.open(m_path));
            GameStore store(database);
            for (int i = 0; i < 2000; ++i)
                store.addPoints("player" + QByteArray::number(i), i);
        }
        QByteArray bytes = contentsOf(m_path);
        QVERIFY(bytes.size() > 8 * 4096);
        bytes.replace(4 * 4096, 4096, QByteArray(4096, '\x5a'));
        writeFile(m_path, bytes);
    } else if (kind == "newer") {
        OtherConnection other(m_path);
        QVERIFY(other.run({"CREATE TABLE words (word TEXT PRIMARY KEY NOT NULL)",
                           QStringLiteral("PRAGMA user_version = %1").arg(schema::CurrentVersion + 1)}));
    } else {
        OtherConnection other(m_path);
        QVERIFY(other.run({"CREATE TABLE notes (body TEXT)"}));
    }
    const QByteArray before = contentsOf(m_path);

    Database database;
    QString error;
    QVERIFY(!database.open(m_path, &error));
    QVERIFY2(error.contains(m_path) && error.contains(reason), qPrintable(error));
    QVERIFY(!database.isOpen());
    QCOMPARE(contentsOf(m_path), before);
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
    QVERIFY(QFile::copy(testData(fixture), m_path));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    for (int opening = 0; opening < 2; ++opening) {
        Database database;
        QString error;
        QVERIFY2(database.open(m_path, &error), qPrintable(error));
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
    OtherConnection other(m_path);
    QCOMPARE(other.value(QStringLiteral("PRAGMA user_version")).toInt(), schema::CurrentVersion);
    QCOMPARE(other.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(other.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// Each opener stands for one admin command or host starting on a new data folder.
void TestStorage::firstOpensAtOnceAllSucceed()
{
    constexpr int Rounds = 10;
    constexpr int AtOnce = 8;
    for (int round = 0; round < Rounds; ++round) {
        const QString path = m_dir->filePath(QStringLiteral("first-%1.db").arg(round));
        QStringList errors(AtOnce);
        std::vector<std::unique_ptr<QThread>> openers;
        for (int i = 0; i < AtOnce; ++i) {
            openers.emplace_back(QThread::create([&path, &errors, i] {
                Database database;
                if (!database.open(path, &errors[i]))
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
        QVERIFY(database.open(path));
        QCOMPARE(GameStore(database).words().size(), AtOnce);
    }
}

void TestStorage::lockByAnotherProcessIsReportedAsLocked()
{
    {
        Database database;
        QVERIFY(database.open(m_path));
        QVERIFY(GameStore(database).addWord("lemon"));
    }
    Database database;
    QString error;
    {
        OtherConnection other(m_path);
        // Another program that keeps the file to itself while it writes.
        QVERIFY(other.run({"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "INSERT INTO words VALUES ('melon')"}));
        QVERIFY(!database.open(m_path, &error));
        QVERIFY2(error.contains(m_path) && error.contains("locked by another process"), qPrintable(error));
        QVERIFY2(!error.contains("damaged"), qPrintable(error));
    }
    QVERIFY2(database.open(m_path, &error), qPrintable(error));
    QCOMPARE(GameStore(database).words(), QList<QByteArray>{"lemon"});
}

void TestStorage::scoreAndWordSurviveKillAfterAck()
{
    QProcess child;
    child.start(QStringLiteral(ZORBIX_STORAGE_CHILD), {m_path, "lemon", "alice", "42"});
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
    QVERIFY2(database.open(m_path, &error), qPrintable(error));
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
    QVERIFY(database.open(m_path));
    GameStore store(database);
    QString error;
    QVERIFY2(store.importWordListsIfEmpty({testData("words.txt"), second}, &error), qPrintable(error));
    const QList<QByteArray> imported{"cider", "cried", "lemon", "orange", "characteristics", "pear", "melon", "plum"};
    QCOMPARE(store.words(), imported);

    writeFile(second, "apple\n");
    QVERIFY(store.importWordListsIfEmpty({second}, &error));
    QCOMPARE(store.words(), imported);
}

void TestStorage::importIsAllOrNothing()
{
    Database database;
    QVERIFY(database.open(m_path));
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
    QVERIFY(database.open(m_path));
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
        QVERIFY(database.open(m_path));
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
    QVERIFY(database.open(m_path));
    QCOMPARE(GameStore(database).words(), (QList<QByteArray>{"cider", "lemon"}));
}

QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
