// SPDX-License-Identifier: GPL-3.0-or-later
// The host's one database, every test run once on a real SQLite file and once on a real
// PostgreSQL server of the test's own: what it refuses to open, the databases of earlier
// versions it brings up to date, several first starts at once, another connection's lock,
// the game's word lists, rounds and scores on it, rounds that count once, and the storage
// thread.
#include "support/gamefakes.h"
#include "support/postgrescluster.h"

#include "game/dictionary.h"
#include "game/game.h"
#include "storage/database.h"
#include "storage/gamestore.h"
#include "storage/queuedgamestore.h"
#include "storage/queuedreads.h"
#include "storage/schema.h"
#include "storage/target.h"
#include "storage/writequeue.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <memory>

using namespace zorbix::game;
using namespace zorbix::game::testing;
using zorbix::storage::Database;
using zorbix::storage::EndedRound;
using zorbix::storage::GameStore;
using zorbix::storage::QueuedGameStore;
using zorbix::storage::QueuedReads;
using zorbix::storage::Target;
using zorbix::storage::WriteQueue;
namespace schema = zorbix::storage::schema;

namespace {

// Gives an empty array for a file that is missing or cannot be read, so two calls on an absent
// file compare equal.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check here returns from this helper only: the test is marked failed, but the calling
// function runs on. Opening with WriteOnly truncates, so an existing file is replaced, not added
// to. The file closes with the local QFile, so the bytes are on disk when the call returns.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

Language languageOf(const QByteArray& code, bool folded = false)
{
    return Language::find(code).value_or(Language::english()).withDigraphsFolded(folded);
}

// The statements of a pg_dump file, comments left out.
QStringList statementsOf(const QString& path)
{
    QStringList statements;
    for (const QString& statement : QString::fromUtf8(contentsOf(path)).split(QStringLiteral(";\n"))) {
        QStringList lines = statement.split(u'\n');
        lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("--")) || line.isEmpty(); });
        if (!lines.isEmpty())
            statements.append(lines.join(u'\n'));
    }
    return statements;
}

// A plain connection of the test's own, standing for another program on the database.
class OtherConnection
{
public:
    // The connection name "other" is fixed, and Qt replaces a connection that is added again under
    // the same name. Two objects of this class must therefore not live at once; the tests keep
    // each one to its own block or to a single expression.
    explicit OtherConnection(const Target& target)
    {
        if (target.postgres) {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("other"));
            m_db.setHostName(target.postgres->host);
            m_db.setPort(target.postgres->port);
            m_db.setUserName(target.postgres->user);
            m_db.setDatabaseName(target.postgres->database);
            // Only the path of the password file is handed over: libpq reads the password from it,
            // so no password is set here.
            m_db.setConnectOptions(QStringLiteral("passfile=") + target.postgres->passwordFile);
        } else {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            m_db.setDatabaseName(target.file);
        }
        // A constructor cannot report failure to the test, so this only warns. The statements run
        // afterwards fail too, and the QVERIFY around run() then stops the test.
        if (!m_db.open())
            qWarning() << "the other connection cannot open:" << m_db.lastError().text();
    }
    ~OtherConnection()
    {
        // The order matters. Closing drops an uncommitted transaction and with it the locks it
        // held. Then the member must let go of its handle before removeDatabase(), or Qt warns
        // that the connection is still in use.
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

    // Stops at the first statement that fails; those before it keep their effect. All calls share
    // one session, so a BEGIN in one call holds its locks until a ROLLBACK in a later call, or
    // until the object is destroyed.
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

    // First column of the first row. A failed statement and an empty result both give an invalid
    // QVariant, which reads as 0 or as an empty string in the comparisons.
    QVariant value(const QString& statement)
    {
        QSqlQuery query(m_db);
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

    QStringList tables() const { return m_db.tables(); }

private:
    QSqlDatabase m_db;
};

// The directory comes from the environment of the test run. Without the variable the path starts
// at the root directory, and the tests that need the data fail on a missing file.
QString testData(const QString& name)
{
    return qEnvironmentVariable("ZORBIX_TEST_DATA") + u'/' + name;
}

// The defaults describe the plainest win: cider, solved in one second without a hint, as the first
// of a streak. Tests name the later arguments only where hints, times or streaks are what they
// check.
RoundRecord solvedBy(const QByteArray& player, qint64 points, const QByteArray& word = "cider",
                     int hints = 0, qint64 solveMs = 1'000, int streak = 1)
{
    return {.word = word, .solved = true, .hints = hints, .solveMs = solveMs, .solver = player,
            .points = points, .streak = streak};
}

// Gives anagrams the same key whatever their case: "MELON" and "lemon" both become "elmno". The
// argument is a copy, so the caller's word keeps its order.
QByteArray sortedLetters(QByteArray word)
{
    word = word.toLower();
    std::sort(word.begin(), word.end());
    return word;
}

// Runs what falls due, in order, until a new round is dealt: its answer panel reads "N letters".
void playToTheNextRound(Game& game, FakeClock& clock, const RecordingSink& sink)
{
    // Deliveries up to here belong to the round in play. Searching only behind this mark keeps
    // that round's own panel from being taken for the new one.
    const qsizetype before = sink.deliveries.size();
    // Looks the list up afresh at each call, because every tick may append to it; iterators kept
    // from before a tick could be invalid.
    const auto dealt = [&] {
        return std::any_of(sink.deliveries.cbegin() + before, sink.deliveries.cend(), [](const Delivery& delivery) {
            return delivery.name == "sa:word" && delivery.value.endsWith("letters");
        });
    };
    // Ends at the new deal, or when the game has nothing more due, so a game that has paused
    // cannot loop here for ever. The fake clock jumps straight to each due moment, which plays
    // whole rounds without any real waiting.
    for (auto due = game.nextDueMs(); due && !dealt(); due = game.nextDueMs()) {
        clock.now = *due;
        game.tick();
    }
}

// All other fields keep the defaults of RoundRecord, so no player gains points or a streak from
// it.
RoundRecord unsolved(const QByteArray& word)
{
    RoundRecord round;
    round.word = word;
    return round;
}

// The common list cider, lemon and melon, with melon retired.
void fillWithMelonRetired(GameStore& store)
{
    // Adding comes first because only a word of the common list can be retired. Retiring does not
    // remove it: words() still lists melon afterwards, and retiredWords() lists it as well.
    for (const QByteArray word : {"cider", "lemon", "melon"})
        QVERIFY(store.addWord(word));
    QCOMPARE(store.retire("melon"), GameStore::Retired::Done);
}

// Reads through a fresh GameStore, so the answer is what the database holds and not what a queued
// store shows ahead of its writes. A player without a score gives 0, and so would one below the
// first hundred.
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
    // Both handlers append and keep repeats, so a test can check how many calls came and in which
    // order. A word announced twice stands in the list twice.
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
    void wordListsAndStatisticsSurviveKillAfterAck();
    void importsOnlyPlainWordsIntoAnEmptyTable();
    void importIsAllOrNothing();
    void importsTheCommonWordLists();
    void importsTheLargerWordLists();
    void largerListIsLookedUpAsItWasWhenTaken();
    void sysopWordPersists();
    void roundsAddUpPerWordAndPerPlayer();
    void solveThatTeachesNothingStillScores();
    void retiringAWordAndBringingItBack();
    void retiredWordIsNotDealtAgainAfterARestart();
    void endedRoundCountsOnceHoweverOftenWritten();
    void queuedWritesWaitOutALockInOrder();
    void queuedStoreReadsTheListsAndTeachesOnce();
    void fullQueueRefusesAtOnce();
    void wordsAndScoresOfOtherHostsReachTheGame();
    void databaseOfSchema5BecomesEnglish();
    void wordsAndScoresAreKeptPerLanguage();
    void scoresAreKeptPerRoomWordsShared();
    void roomStoreServesTheListsItShares();
    void statsAreThePlayersInTheRoomAndOverall();
    void queuedStatsFollowTheRoundsQueuedBefore();
    void debianListIsReadInItsLanguage_data();
    void debianListIsReadInItsLanguage();
    void germanNounOfDebiansListIsDealtAndWon();
    void largerListInMemoryIsInMatchForm();
    void importOfManyBatchesCountsEachWordOnce();

private:
    // Reads the current target, so it is right only once init() has set one for the row.
    bool onPostgres() const { return m_target.isPostgres(); }
    // A new database of the row's engine, for a test that needs more than one.
    std::optional<Target> freshTarget(const QString& name);
    // The words as the engine lists them back: in the order added on SQLite, by name on
    // PostgreSQL.
    QList<QByteArray> inListOrder(QList<QByteArray> words) const;

    PostgresCluster m_cluster;
    // Holds the SQLite files and the word lists a test writes. Replacing the pointer deletes the
    // previous directory with all that is in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The same file that m_target names on the SQLite row, kept as a path for tests that read,
    // overwrite or copy its bytes.
    QString m_path;
    Target m_target;
};

// Being the data of initTestCase, these rows are global: every test function runs against both,
// and freshTarget() reads the column with QFETCH_GLOBAL.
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

// Runs before every test function and every data row. The directory must exist before
// freshTarget() is called, since the SQLite path is made inside it.
void TestStorage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("zorbix.db"));
    // The name must match the one in m_path: on SQLite both have to mean the same file. No file is
    // made at this point; the first connection to open it creates it.
    const std::optional<Target> target = freshTarget(QStringLiteral("zorbix.db"));
    QVERIFY(target);
    m_target = *target;
}

std::optional<Target> TestStorage::freshTarget(const QString& name)
{
    // Only the SQLite branch uses the name, so a test that asks for several targets must give each
    // its own. On PostgreSQL the cluster makes a new database at each call and the name is
    // ignored.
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

// For example {"pear", "melon", "plum"} stays as it is on SQLite and becomes {"melon", "pear",
// "plum"} on PostgreSQL. Tests whose words are added in alphabetical order compare without this
// helper, as both orders are then the same.
QList<QByteArray> TestStorage::inListOrder(QList<QByteArray> words) const
{
    if (onPostgres())
        std::sort(words.begin(), words.end());
    return words;
}

void TestStorage::reopenKeepsWordsAndScores()
{
    {
        // The inner block closes this first connection, so that what is compared below can only
        // have come from storage.
        Database database;
        QString error;
        QVERIFY2(database.open(m_target, &error), qPrintable(error));
        GameStore store(database);
        QVERIFY(store.addWord("cider"));
        QVERIFY(store.addWord("lemon"));
        // Adding a word that is already dealt is answered as such and makes no second entry: the
        // list read back has cider once.
        QCOMPARE(store.addToCommonList("cider"), GameStore::Added::AlreadyDealt);
        QVERIFY(store.roundEnded(solvedBy("alice", 5)));
        QVERIFY(store.roundEnded(solvedBy("bob", 7)));
        QVERIFY(store.roundEnded(solvedBy("alice", 3)));
        QVERIFY(store.roundEnded(solvedBy("carol", 1)));
    }
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    QCOMPARE(store.words(), (QList<QByteArray>{"cider", "lemon"}));
    // Asks for two of three players. Alice leads with 5 + 3 = 8 although bob's single win of 7 is
    // the largest, so points must be summed before ranking, and carol's 1 is cut off by the limit.
    const QList<ScoreEntry> top = store.topScores(2);
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0].name, QByteArray("alice"));
    QCOMPARE(top[0].points, 8);
    QCOMPARE(top[1].name, QByteArray("bob"));
    QCOMPARE(top[1].points, 7);
}

// The reason is a piece of the message that open() must give for this kind of database; the kind
// picks the branch that prepares it.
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
        // Two blocks of 4096 bytes, different at every run, with nothing in them laid out as a
        // database.
        QByteArray noise(8192, '\0');
        for (char& byte : noise)
            byte = char(QRandomGenerator::global()->generate());
        writeFile(m_path, noise);
    } else if (kind == "damaged") {
        {
            // The store is filled and closed in a block of its own. With write-ahead logging the
            // newest pages may still sit in the log beside the file; closing the last connection
            // moves them into the file, which is read only after that.
            Database database;
            QVERIFY(database.open(m_target));
            GameStore store(database);
            for (int i = 0; i < 2000; ++i)
                store.roundEnded(solvedBy("player" + QByteArray::number(i), i));
        }
        QByteArray bytes = contentsOf(m_path);
        // Makes sure that the 2000 players spread over enough of the file for the overwritten part
        // to lie well inside it.
        QVERIFY(bytes.size() > 8 * 4096);
        // Overwrites bytes 16384 to 20479 and keeps the length. The start of the file stays
        // intact, so it still looks like an SQLite database, and the damage shows only to a check
        // that reads further in.
        bytes.replace(4 * 4096, 4096, QByteArray(4096, '\x5a'));
        writeFile(m_path, bytes);
    } else if (kind == "newer") {
        OtherConnection other(m_target);
        // Counted from the current version, so the row stays one step ahead when the schema grows.
        const int newer = schema::CurrentVersion + 1;
        // The version is kept in a different place on each engine: in the zorbix_schema table on
        // PostgreSQL, in the file's own user_version on SQLite.
        QVERIFY(other.run(onPostgres() ? QStringList{"CREATE TABLE words (word TEXT PRIMARY KEY NOT NULL)",
                                                     "CREATE TABLE zorbix_schema (version INTEGER NOT NULL)",
                                                     QStringLiteral("INSERT INTO zorbix_schema VALUES (%1)").arg(newer)}
                                       : QStringList{"CREATE TABLE words (word TEXT PRIMARY KEY NOT NULL)",
                                                     QStringLiteral("PRAGMA user_version = %1").arg(newer)}));
    } else {
        // Holds a table that is not the game's and no mark of a schema version.
        OtherConnection other(m_target);
        QVERIFY(other.run({"CREATE TABLE notes (body TEXT)"}));
    }
    // Taken once the preparing connection is closed. On PostgreSQL there is no file at this path,
    // so the bytes compare as empty with empty and the list of tables is what shows a change.
    const QByteArray before = contentsOf(m_path);
    const QStringList tablesBefore = OtherConnection(m_target).tables();

    Database database;
    QString error;
    QVERIFY(!database.open(m_target, &error));
    // The message has to name the database as well as the cause.
    QVERIFY2(error.contains(m_target.describe()) && error.contains(reason), qPrintable(error));
    QVERIFY(!database.isOpen());
    // A refused database must be left as it was found: no byte changed, no table created.
    QCOMPARE(contentsOf(m_path), before);
    QCOMPARE(OtherConnection(m_target).tables(), tablesBefore);
}

// Each row gives what the fixture must still hold after the upgrade. A score of 0 stands for a
// fixture whose score table is empty.
void TestStorage::databasesOfEarlierVersionsMigrate_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QList<QByteArray>>("words");
    QTest::addColumn<qint64>("alicePoints");
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("bans");
    QTest::newRow("schema 1, the embedded host's") << "schema1-embedded.sqlite" << QList<QByteArray>{"lemon"}
                                                   << qint64(42) << 0 << 0;
    QTest::newRow("schema 1 and the host's token table")
        << "schema1-host-with-tokens.sqlite" << QList<QByteArray>{"planet", "lemon"} << qint64(0) << 2 << 0;
    QTest::newRow("schema 2, the host's") << "schema2-host.sqlite" << QList<QByteArray>{"planet", "lemon"}
                                          << qint64(42) << 2 << 0;
    QTest::newRow("schema 3, the host's with a ban") << "schema3-host-with-a-ban.sqlite"
                                                     << QList<QByteArray>{"planet", "lemon"} << qint64(42) << 2 << 1;
}

void TestStorage::databasesOfEarlierVersionsMigrate()
{
    QFETCH(QString, fixture);
    QFETCH(QList<QByteArray>, words);
    QFETCH(qint64, alicePoints);
    QFETCH(int, accounts);
    QFETCH(int, bans);
    if (onPostgres())
        QSKIP("files of earlier versions: SQLite's alone");
    // Works on a copy, because opening upgrades the file in place and the fixture must stay at its
    // old version.
    QVERIFY(QFile::copy(testData(fixture), m_path));
    // QFile::copy() carries the permissions over, so a read-only fixture would give a copy that
    // cannot be upgraded.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    // The first opening upgrades the file, the second must find it current and change nothing. A
    // point is added each time, so a fixture with 42 points is expected to show 42 and then 43; an
    // upgrade that ran again and lost or doubled scores would show here.
    for (int opening = 0; opening < 2; ++opening) {
        Database database;
        QString error;
        QVERIFY2(database.open(m_target, &error), qPrintable(error));
        GameStore store(database);
        QCOMPARE(store.words(), words);
        const QList<ScoreEntry> top = store.topScores(10);
        QCOMPARE(top.isEmpty() ? 0 : top.first().points, alicePoints);
        QVERIFY(store.roundEnded(solvedBy("alice", 1)));
        alicePoints += 1;
        QCOMPARE(store.playerRecord("alice")->bestStreak, 1);
        QVERIFY(store.largerWords().isEmpty());
        QVERIFY(store.retiredWords().isEmpty());
        // Only the table's presence is checked, as not every fixture came with tokens: the upgrade
        // has to create it where it was absent. An active query is one that ran without an error.
        const std::optional<QSqlQuery> tokens = database.execute(QStringLiteral("SELECT count(*) FROM host_tokens"));
        QVERIFY(tokens && tokens->isActive());
        // A result starts before its first row, so next() has to succeed before the count can be
        // read.
        std::optional<QSqlQuery> held = database.execute(QStringLiteral("SELECT count(*) FROM accounts"));
        QVERIFY(held && held->next());
        QCOMPARE(held->value(0).toInt(), accounts);
        std::optional<QSqlQuery> banned = database.execute(QStringLiteral("SELECT count(*) FROM bans"));
        QVERIFY(banned && banned->next());
        QCOMPARE(banned->value(0).toInt(), bans);
    }
    // Looks at the file through a plain connection, after the loop's own are closed. The
    // write-ahead journal mode is stored in the file itself, so it shows here although this
    // connection never asked for it.
    OtherConnection other(m_target);
    QCOMPARE(other.value(QStringLiteral("PRAGMA user_version")).toInt(), schema::CurrentVersion);
    QCOMPARE(other.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(other.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// Each opener stands for one admin command or host starting on a new, empty database.
void TestStorage::firstOpensAtOnceAllSucceed()
{
    // Whether the openers collide depends on timing, so the race is run ten times over.
    constexpr int Rounds = 10;
    constexpr int AtOnce = 8;
    for (int round = 0; round < Rounds; ++round) {
        // A new database for each round: only the first opening has to create the schema, and that
        // is the step the threads compete for.
        const std::optional<Target> target = freshTarget(QStringLiteral("first-%1.db").arg(round));
        QVERIFY(target);
        // Sized before the threads start, and each thread writes only to the slot of its own
        // number, so the list needs no lock. The main thread reads it after all of them have
        // ended.
        QStringList errors(AtOnce);
        std::vector<std::unique_ptr<QThread>> openers;
        for (int i = 0; i < AtOnce; ++i) {
            openers.emplace_back(QThread::create([&target, &errors, i] {
                // A Qt database connection may be used only in the thread that made it, so each
                // opener builds its own.
                Database database;
                if (!database.open(*target, &errors[i]))
                    return;
                // The words run from "worda" to "wordh", all different, so every thread has a row
                // of its own to leave behind.
                if (!GameStore(database).addWord("word" + QByteArray(1, char('a' + i))))
                    errors[i] = QStringLiteral("the word was not stored");
            }));
        }
        // All threads exist before the first one starts, which brings their openings close
        // together.
        for (const std::unique_ptr<QThread>& opener : openers)
            opener->start();
        for (const std::unique_ptr<QThread>& opener : openers)
            QVERIFY(opener->wait(QDeadlineTimer(60'000)));
        for (const QString& error : std::as_const(errors))
            QVERIFY2(error.isEmpty(), qPrintable(error));
        Database database;
        QVERIFY(database.open(*target));
        // Counting the words catches an opening that reported success but whose schema work wiped
        // out another's row.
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
        QVERIFY(other.run({"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "INSERT INTO words (word) VALUES ('melon')"}));
        QVERIFY(!database.open(m_target, &error));
        QVERIFY2(error.contains(m_path) && error.contains("locked by another process"), qPrintable(error));
        QVERIFY2(!error.contains("damaged"), qPrintable(error));
    }
    QVERIFY2(database.open(m_target, &error), qPrintable(error));
    QCOMPARE(GameStore(database).words(), QList<QByteArray>{"lemon"});
}

void TestStorage::wordListsAndStatisticsSurviveKillAfterAck()
{
    const QString largerList = m_dir->filePath(QStringLiteral("larger.txt"));
    writeFile(largerList, "recital\narticle\n");
    QProcess child;
    // The child tells the two engines apart by this argument: one that starts with "postgresql:"
    // is taken as a URI, anything else as a file path.
    const QString where = onPostgres() ? m_cluster.uri(m_target.postgres->database) : m_path;
    child.start(QStringLiteral(ZORBIX_STORAGE_CHILD), {where, largerList, "lemon", "melon", "alice", "42"});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QByteArray said;
    // Output may arrive in pieces, so it is gathered up to the line's end. waitForReadyRead()
    // turns false when the child exits or stays silent too long; the loop then ends and the
    // comparison below fails.
    while (!said.contains('\n') && child.waitForReadyRead())
        said += child.readAllStandardOutput();
    QCOMPARE(said, QByteArray("acked\n"));
    // The child now waits for input, with its calls returned and its database still open. Killing
    // it there skips any orderly closing, so what is found below must have been committed before
    // "acked" was printed.
    child.kill();
    QVERIFY(child.waitForFinished());
    // Shows that the child was really killed and had not ended by itself beforehand.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    Database database;
    QString error;
    QVERIFY2(database.open(m_target, &error), qPrintable(error));
    GameStore store(database);
    QCOMPARE(store.words(), (QList<QByteArray>{"lemon", "melon"}));
    QCOMPARE(store.retiredWords(), QList<QByteArray>{"melon"});
    const QList<QByteArray> larger = store.largerWords();
    // Compared as sets, so the order in which the larger list comes back does not matter.
    QCOMPARE(QSet<QByteArray>(larger.cbegin(), larger.cend()), (QSet<QByteArray>{"recital", "article"}));
    const QList<ScoreEntry> top = store.topScores(10);
    QCOMPARE(top.size(), 1);
    QCOMPARE(top[0].name, QByteArray("alice"));
    QCOMPARE(top[0].points, 42);
    const std::optional<GameStore::PlayerRecord> alice = store.playerRecord("alice");
    QVERIFY(alice);
    QCOMPARE(alice->bestStreak, 2);
    QCOMPARE(alice->fastestSolveMs, 4'200);
    // The child recorded two rounds of lemon: one solved after one hint in 4200 ms, then one
    // unsolved. That makes two deals, a 1 at index 1 of the solves by hint, and a run of one
    // unsolved round at the end.
    const WordRecord lemon = store.wordRecords().value("lemon");
    QCOMPARE(lemon.deals, 2);
    QCOMPARE(lemon.solvedAtHint, (std::array<qint64, 3>{0, 1, 0}));
    QCOMPARE(lemon.solveMs, 4'200);
    QCOMPARE(lemon.unsolvedRun, 1);
}

void TestStorage::importsOnlyPlainWordsIntoAnEmptyTable()
{
    const QString second = m_dir->filePath(QStringLiteral("second.txt"));
    writeFile(second, "pear\nplum\n");
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    QString error;
    QVERIFY2(store.importWordListsIfEmpty(GameStore::WordList::Common, {testData("words.txt"), second}, &error), qPrintable(error));
    // The first file has pear too, so the second file's pear is a duplicate that keeps its first
    // place, and plum is all the second file adds.
    const QList<QByteArray> imported =
        inListOrder({"cider", "cried", "lemon", "orange", "characteristics", "pear", "melon", "plum"});
    QCOMPARE(store.words(), imported);

    // A table that already has words is no error: the call succeeds and leaves the list alone, so
    // apple does not appear.
    writeFile(second, "apple\n");
    QVERIFY(store.importWordListsIfEmpty(GameStore::WordList::Common, {second}, &error));
    QCOMPARE(store.words(), imported);
}

void TestStorage::importIsAllOrNothing()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    QString error;
    const QString missing = m_dir->filePath(QStringLiteral("missing.txt"));
    // The first file is good and the second does not exist. The words of the first must not stay
    // behind, or the next start would find the table filled and skip the import for good.
    QVERIFY(!store.importWordListsIfEmpty(GameStore::WordList::Common, {testData("words.txt"), missing}, &error));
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
    QVERIFY2(store.importWordListsIfEmpty(GameStore::WordList::Common, GameStore::commonWordLists(), &error), qPrintable(error));
    const QList<QByteArray> words = store.words();
    QVERIFY(words.size() > 1000);
    QVERIFY(words.contains("house"));
    for (const QByteArray& word : words)
        QVERIFY2(Language::english().isWord(word), word.constData());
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
        QCOMPARE(game.addWord(player, "pear           "), Change::None);
        QCOMPARE(game.addWord(sysop, "Lemon          "), Change::Made);
    }
    Database database;
    QVERIFY(database.open(m_target));
    QCOMPARE(GameStore(database).words(), (QList<QByteArray>{"cider", "lemon"}));
}

void TestStorage::importsTheLargerWordLists()
{
    for (const QString& list : GameStore::largerWordLists()) {
        if (!QFile::exists(list))
            QSKIP("wamerican or the scowl word lists are not installed");
    }
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    QString error;
    QVERIFY2(store.importWordListsIfEmpty(GameStore::WordList::Larger, GameStore::largerWordLists(), &error),
             qPrintable(error));
    QVERIFY(store.words().isEmpty());
    const QList<QByteArray> words = store.largerWords();
    QVERIFY(words.size() > 50'000);
    QVERIFY(words.contains("recital"));
    for (const QByteArray& word : words)
        QVERIFY2(Language::english().isWord(word), word.constData());
}

// The game takes the larger list at its start and at a reload; words imported meanwhile
// wait for the next one, as they would in a list read whole.
void TestStorage::largerListIsLookedUpAsItWasWhenTaken()
{
    Database database;
    QVERIFY(database.open(m_path));
    GameStore store(database);
    const QString first = m_dir->filePath(QStringLiteral("first.txt"));
    const QString later = m_dir->filePath(QStringLiteral("later.txt"));
    writeFile(first, "recital\narticle\n");
    writeFile(later, "tearing\nrecital\n");
    QVERIFY(store.importWords(GameStore::WordList::Larger, {first}));
    QVERIFY(store.addWord("lemon"));
    // Taken between the two imports. The lookup must go on answering as of this moment, although
    // the second file adds tearing to the same table and repeats recital.
    const std::shared_ptr<const WordLookup> taken = store.largerList();
    QVERIFY(store.importWords(GameStore::WordList::Larger, {later}));

    QVERIFY(taken->contains("recital"));
    QVERIFY(taken->contains("article"));
    QVERIFY(!taken->contains("tearing"));
    QVERIFY(!taken->contains("lemon")); // the common list's
    const std::shared_ptr<const WordLookup> retaken = store.largerList();
    QVERIFY(retaken->contains("tearing"));
    QVERIFY(retaken->contains("recital"));
}

void TestStorage::roundsAddUpPerWordAndPerPlayer()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    // The order of the rounds counts, because a solve ends a word's run of unsolved rounds.
    for (const RoundRecord& round : {solvedBy("alice", 5, "cider", 0, 3'000, 3), unsolved("cider"),
                                     solvedBy("alice", 3, "cider", 2, 1'500, 1),
                                     solvedBy("alice", 3, "lemon", 1, 9'000, 2), unsolved("cider"),
                                     unsolved("cider")})
        QVERIFY(store.roundEnded(round));

    const WordRecords records = store.wordRecords();
    QCOMPARE(records.size(), 2);
    const WordRecord cider = records.value("cider");
    // Cider was dealt five times: solved without a hint in 3000 ms and with two hints in 1500 ms,
    // which adds up to 4500. The run of unsolved rounds was 1, fell to 0 at the second solve and
    // ended at 2.
    QCOMPARE(cider.deals, 5);
    QCOMPARE(cider.solvedAtHint, (std::array<qint64, 3>{1, 0, 1}));
    QCOMPARE(cider.solveMs, 4'500);
    QCOMPARE(cider.unsolvedRun, 2);
    const WordRecord lemon = records.value("lemon");
    QCOMPARE(lemon.deals, 1);
    QCOMPARE(lemon.solvedAtHint, (std::array<qint64, 3>{0, 1, 0}));
    QCOMPARE(lemon.unsolvedRun, 0);

    const std::optional<GameStore::PlayerRecord> alice = store.playerRecord("alice");
    QVERIFY(alice);
    // Points add up over all words, 5 + 3 + 3 = 11, while the streak keeps its highest value, 3 of
    // 3, 1 and 2, and the solve time its lowest.
    QCOMPARE(alice->points, 11);
    QCOMPARE(alice->bestStreak, 3);
    QCOMPARE(alice->fastestSolveMs, 1'500);
    // A player who never solved a round has no record at all, not one filled with zeros.
    QVERIFY(!store.playerRecord("bob"));
}

// A later solver in the solve window, or a computer opponent first, scores but teaches the
// word nothing: the word's record stays as the first person's solve left it.
void TestStorage::solveThatTeachesNothingStillScores()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    RoundRecord later = solvedBy("bob", 4, "cider", 0, 3'100, 0);
    later.teachesTheWord = false;
    for (const RoundRecord& round : {solvedBy("alice", 5, "cider", 0, 3'000, 1), later})
        QVERIFY(store.roundEnded(round));

    const WordRecord cider = store.wordRecords().value("cider");
    QCOMPARE(cider.deals, 1);
    QCOMPARE(cider.solvedAtHint, (std::array<qint64, 3>{1, 0, 0}));
    QCOMPARE(cider.solveMs, 3'000);
    const std::optional<GameStore::PlayerRecord> bob = store.playerRecord("bob");
    QVERIFY(bob);
    QCOMPARE(bob->points, 4);
    QCOMPARE(bob->fastestSolveMs, 3'100);
}

void TestStorage::retiringAWordAndBringingItBack()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    QCOMPARE(store.addToCommonList("cider"), GameStore::Added::New);
    // Brings lemon into the larger list only. It is therefore not a word that can be retired, and
    // adding it to the common list at the end still counts as new.
    QVERIFY(store.importWords(GameStore::WordList::Larger, {testData("words.txt")}));

    QCOMPARE(store.retire("lemon"), GameStore::Retired::NotInCommonList);
    QCOMPARE(store.retire("cider"), GameStore::Retired::Done);
    QCOMPARE(store.retire("cider"), GameStore::Retired::AlreadyRetired);
    QCOMPARE(store.retiredWords(), QList<QByteArray>{"cider"});
    // Retiring only marks the word; it stays in the list, which is why adding it again restores
    // it.
    QCOMPARE(store.words(), QList<QByteArray>{"cider"});

    QCOMPARE(store.addToCommonList("cider"), GameStore::Added::Restored);
    QVERIFY(store.retiredWords().isEmpty());
    QCOMPARE(store.addToCommonList("cider"), GameStore::Added::AlreadyDealt);
    QCOMPARE(store.addToCommonList("lemon"), GameStore::Added::New);
}

// The retired word is still a word: it wins as an anagram of the word dealt in its place.
void TestStorage::retiredWordIsNotDealtAgainAfterARestart()
{
    {
        Database database;
        QVERIFY(database.open(m_target));
        GameStore store(database);
        fillWithMelonRetired(store);
    }
    Settings settings;
    settings.idleRoundsBeforePause = 0;
    for (int start = 0; start < 2; ++start) {
        Database database;
        QVERIFY(database.open(m_target));
        GameStore store(database);
        FakeClock clock;
        ScriptedRandom random;
        QRandomGenerator numbers(start + 5);
        for (int i = 0; i < 2'000; ++i)
            random.script.append(numbers.generate());
        RecordingSink sink;
        Game game(clock, random, store, sink, settings);
        const PlayerId alice = game.attach("alice", false);
        game.enter(alice);
        int lemonRounds = 0;
        for (int round = 0; round < 40; ++round) {
            const QByteArray puzzle = sink.received(alice, "sa:word").last().split('\t').first();
            // Every other round of those letters is solved with the retired word; the others
            // run out and show which word was dealt.
            if (sortedLetters(puzzle) == "elmno" && ++lemonRounds % 2 == 0) {
                QCOMPARE(game.say(alice, "melon"), Said::TheAnswer);
            }
            playToTheNextRound(game, clock, sink);
        }
        const QList<QByteArray> answers = sink.received(alice, "sa:answer");
        QCOMPARE(QSet<QByteArray>(answers.cbegin(), answers.cend()), (QSet<QByteArray>{"CIDER", "LEMON"}));
        QVERIFY(lemonRounds >= 2);
        QVERIFY(store.wordRecords().contains("lemon"));
        QVERIFY(!store.wordRecords().contains("melon"));
    }
}

// What the round teaches and its points count once, whatever word the record carries.
void TestStorage::endedRoundCountsOnceHoweverOftenWritten()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    // recordRound() works on a bare database, so each attempt gets a transaction of its own here:
    // the memory of the round and its effects are stored together or not at all.
    const auto record = [&](const EndedRound& ended, qint64 nowSecs) {
        return database.inTransaction([&] { return GameStore::recordRound(database, ended, nowSecs); });
    };
    // Host name and round number together are the key by which a repeated write is recognised.
    const EndedRound first{QStringLiteral("host-a"), 1, solvedBy("alice", 6, "cider", 1, 2'000, 2)};
    for (int attempt = 0; attempt < 3; ++attempt)
        QVERIFY(record(first, 1000));
    QCOMPARE(pointsOf(database, "alice"), 6);
    QCOMPARE(store.wordRecords().value("cider").deals, 1);
    QCOMPARE(store.playerRecord("alice")->bestStreak, 2);
    // Another round of the same host, and the same round number of another host, count.
    QVERIFY(record({QStringLiteral("host-a"), 2, solvedBy("alice", 3)}, 1000));
    QVERIFY(record({QStringLiteral("host-b"), 1, solvedBy("alice", 4)}, 1000));
    QVERIFY(record({QStringLiteral("host-b"), 2, unsolved("cider")}, 1000));
    QVERIFY(record({QStringLiteral("host-b"), 2, unsolved("cider")}, 1000));
    // 6 + 3 + 4 = 13, with the repeated writes of the first round left out. Cider has four deals:
    // two solves without a hint, one with a single hint, and one unsolved round that was written
    // twice but counted once.
    QCOMPARE(pointsOf(database, "alice"), 13);
    const WordRecord cider = store.wordRecords().value("cider");
    QCOMPARE(cider.deals, 4);
    QCOMPARE(cider.solvedAtHint, (std::array<qint64, 3>{2, 1, 0}));
    QCOMPARE(cider.unsolvedRun, 1);
    // Forgotten once old: only then could the same key count again.
    QVERIFY(GameStore::forgetOldRounds(database, 1000 + GameStore::RoundMemorySecs + 1));
    // The clean-up ran one second past the time that rounds are remembered, so the key is free
    // again and the 6 points are added a second time: 13 + 6 = 19.
    QVERIFY(record(first, 2000));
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
    // However many tries the lock takes, the log tells of it once (SQLite fails each try;
    // PostgreSQL waits on the lock without failing).
    if (!onPostgres())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not take writes \\(.*locked")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot (run|prepare)|does not take writes")));
    {
        OtherConnection other(m_target);
        QVERIFY(other.run(onPostgres() ? QStringList{"BEGIN", "LOCK TABLE scores IN EXCLUSIVE MODE"}
                                       : QStringList{"BEGIN IMMEDIATE", "INSERT INTO words (word) VALUES ('zebra')"}));
        for (int i = 1; i <= Wins; ++i)
            QVERIFY(store.roundEnded(solvedBy(i % 2 ? "alice" : "bob", i)));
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
        database.execute(QStringLiteral("SELECT round FROM ended_rounds WHERE host = 'this-run' ORDER BY round"));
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

// The game reads its lists and records through the queued store; rounds written through it
// while a lock holds them up are learnt once each, in order, the last one ending the run.
void TestStorage::queuedStoreReadsTheListsAndTeachesOnce()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore direct(database);
    fillWithMelonRetired(direct);
    QVERIFY(direct.importWords(GameStore::WordList::Larger, {testData("words.txt")}));
    WriteQueue queue;
    QString error;
    QVERIFY2(queue.start(m_target, {}, &error), qPrintable(error));
    QueuedGameStore store(database, queue, QStringLiteral("this-run"));
    QCOMPARE(store.words(), (QList<QByteArray>{"cider", "lemon", "melon"}));
    QCOMPARE(store.retiredWords(), QList<QByteArray>{"melon"});
    const std::shared_ptr<const WordLookup> larger = store.largerList();
    for (const QByteArray word : {"cider", "cried", "lemon", "orange", "characteristics", "pear", "melon"})
        QVERIFY2(larger->contains(word), word.constData());
    QVERIFY(!larger->contains("zebra"));
    {
        OtherConnection other(m_target);
        QVERIFY(other.run(onPostgres() ? QStringList{"BEGIN", "LOCK TABLE word_stats IN EXCLUSIVE MODE"}
                                       : QStringList{"BEGIN IMMEDIATE", "INSERT INTO words (word) VALUES ('zebra')"}));
        for (const RoundRecord& round : {solvedBy("alice", 5, "cider", 0, 3'000, 3), unsolved("lemon"),
                                         solvedBy("bob", 4, "lemon", 2, 8'000, 1), unsolved("cider")})
            QVERIFY(store.roundEnded(round));
        QVERIFY(store.wordRecords().isEmpty());
        QVERIFY(other.run({"ROLLBACK"}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(queue.pending(), 0, 30'000);
    const WordRecords records = store.wordRecords();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.value("cider").deals, 2);
    QCOMPARE(records.value("cider").solvedAtHint, (std::array<qint64, 3>{1, 0, 0}));
    QCOMPARE(records.value("cider").unsolvedRun, 1);
    QCOMPARE(records.value("lemon").deals, 2);
    QCOMPARE(records.value("lemon").solvedAtHint, (std::array<qint64, 3>{0, 0, 1}));
    QCOMPARE(records.value("lemon").unsolvedRun, 0);
    QCOMPARE(direct.playerRecord("alice")->bestStreak, 3);
    QCOMPARE(direct.playerRecord("bob")->fastestSolveMs, 8'000);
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
                                   : QStringList{"BEGIN IMMEDIATE", "INSERT INTO words (word) VALUES ('zebra')"}));
    for (int i = 0; i < Capacity; ++i)
        QVERIFY(store.roundEnded(solvedBy("alice", 1)));
    QVERIFY(!store.roundEnded(solvedBy("alice", 100)));
    QVERIFY(other.run({"ROLLBACK"}));
    QTRY_COMPARE_WITH_TIMEOUT(queue.pending(), 0, 30'000);
    QCOMPARE(pointsOf(database, "alice"), Capacity);
    QVERIFY(store.roundEnded(solvedBy("alice", 1)));
}

void TestStorage::wordsAndScoresOfOtherHostsReachTheGame()
{
    if (!onPostgres())
        QSKIP("SQLite has no notifications: a host reads the words that others added at its next start");
    Database database;
    QVERIFY(database.open(m_target));
    WriteQueue queue;
    QString error;
    // Names the channels on which the queue's connection hears of words and scores that other
    // hosts have stored.
    QVERIFY2(queue.start(m_target, {GameStore::WordsChannel, GameStore::ScoresChannel}, &error), qPrintable(error));
    QueuedGameStore store(database, queue, QStringLiteral("this-host"));
    RecordingEvents events;
    store.setEvents(&events);

    // A second connection, writing without the queue, plays the part of another host.
    Database other;
    QVERIFY(other.open(m_target));
    QVERIFY(GameStore(other).addWord("zebra"));
    // The news arrives some time after the other host's write, so the test keeps running the event
    // loop until it is there or the time is up.
    QTRY_COMPARE(events.added, QList<QByteArray>{"zebra"});
    const QString list = m_dir->filePath(QStringLiteral("list.txt"));
    writeFile(list, "apple\nzebra\nmelon\n");
    // Three words in the file but only two added, as zebra was there already; the event that
    // follows names only the new ones.
    QCOMPARE(GameStore(other).importWords(GameStore::WordList::Common, {list})->added, 2);
    QTRY_COMPARE(events.added, (QList<QByteArray>{"zebra", "apple", "melon"}));
    // A retired word brought back is dealt again, though it was known.
    QCOMPARE(GameStore(other).retire("apple"), GameStore::Retired::Done);
    QCOMPARE(GameStore(other).addToCommonList("apple"), GameStore::Added::Restored);
    QTRY_COMPARE(events.added, (QList<QByteArray>{"zebra", "apple", "melon", "apple"}));
    // The round carries another host's name, and carol is the only player with points, so she can
    // reach the top of this store's table only by way of the database.
    QVERIFY(other.inTransaction([&] {
        return GameStore::recordRound(other, {QStringLiteral("other-host"), 1, solvedBy("carol", 9)}, 1000);
    }));
    QTRY_COMPARE(store.topScores(1).value(0).name, QByteArray("carol"));
}

// The words, records and scores of a database of schema 5 are English, in their order; a
// game in another language starts from nothing beside them.
void TestStorage::databaseOfSchema5BecomesEnglish()
{
    if (onPostgres()) {
        OtherConnection other(m_target);
        QVERIFY(other.run(statementsOf(testData(QStringLiteral("schema5-host.sql")))));
    } else {
        QVERIFY(QFile::copy(testData(QStringLiteral("schema5-host.sqlite")), m_path));
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }
    Database database;
    QString error;
    QVERIFY2(database.open(m_target, &error), qPrintable(error));
    GameStore english(database);
    QCOMPARE(english.words(), inListOrder({"lemon", "melon"}));
    QCOMPARE(english.retiredWords(), QList<QByteArray>{"melon"});
    const QList<QByteArray> larger = english.largerWords();
    QCOMPARE(QSet<QByteArray>(larger.cbegin(), larger.cend()), (QSet<QByteArray>{"recital", "article"}));
    QCOMPARE(english.topScores(10), (QList<ScoreEntry>{{"alice", 42}}));
    QVERIFY(GameStore(database, Language::english(), "friends").topScores(10).isEmpty());
    QCOMPARE(english.playerRecord("alice")->bestStreak, 2);
    QCOMPARE(english.wordRecords().value("lemon").deals, 2);
    QVERIFY(english.roundEnded(solvedBy("alice", 3, "lemon")));
    QCOMPARE(english.topScores(1).value(0).points, 45);

    GameStore german(database, languageOf("de"));
    QVERIFY(german.words().isEmpty());
    QVERIFY(german.largerWords().isEmpty());
    QVERIFY(german.topScores(10).isEmpty());
    QVERIFY(german.wordRecords().isEmpty());
    QCOMPARE(german.addToCommonList("lemon"), GameStore::Added::New);
    QCOMPARE(english.addToCommonList("lemon"), GameStore::Added::AlreadyDealt);
    OtherConnection other(m_target);
    QCOMPARE(other.value(onPostgres() ? QStringLiteral("SELECT version FROM zorbix_schema")
                                      : QStringLiteral("PRAGMA user_version"))
                 .toInt(),
             schema::CurrentVersion);
}

void TestStorage::wordsAndScoresAreKeptPerLanguage()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore english(database);
    GameStore german(database, languageOf("de"));
    GameStore polish(database, languageOf("pl"));
    QVERIFY(english.addWord("hand"));
    QVERIFY(german.addWord("hand"));
    QVERIFY(german.addWord("straße"));
    QVERIFY(polish.addWord("żółw"));
    QCOMPARE(german.words(), inListOrder({"hand", "straße"}));
    QCOMPARE(polish.words(), QList<QByteArray>{"żółw"});
    QCOMPARE(german.retire("hand"), GameStore::Retired::Done);
    QCOMPARE(german.retiredWords(), QList<QByteArray>{"hand"});
    QVERIFY(english.retiredWords().isEmpty());
    QCOMPARE(polish.retire("hand"), GameStore::Retired::NotInCommonList);

    QVERIFY(german.roundEnded(solvedBy("ann", 6, "straße")));
    QVERIFY(polish.roundEnded(solvedBy("ann", 4, "żółw")));
    QVERIFY(polish.roundEnded(unsolved("żółw")));
    QCOMPARE(german.topScores(10), (QList<ScoreEntry>{{"ann", 6}}));
    QCOMPARE(polish.topScores(10), (QList<ScoreEntry>{{"ann", 4}}));
    QVERIFY(english.topScores(10).isEmpty());
    QCOMPARE(polish.wordRecords().value("żółw").deals, 2);
    QVERIFY(german.wordRecords().value("straße").deals == 1 && !german.wordRecords().contains("żółw"));
    QCOMPARE(german.resetScores(std::nullopt), 1);
    QCOMPARE(polish.topScores(10).size(), 1);

    const auto counts = english.countsByLanguage(GameStore::WordList::Common);
    QVERIFY(counts);
    QCOMPARE(*counts, (QHash<QByteArray, qsizetype>{{"en", 1}, {"de", 2}, {"pl", 1}}));
}

// The rooms of a language deal the same words and learn from each other's rounds; a room's
// scores are its own, whoever else writes to the database, a write tried again included.
void TestStorage::scoresAreKeptPerRoomWordsShared()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore main(database);
    GameStore friends(database, Language::english(), "friends");
    QVERIFY(main.addWord("lemon"));
    QCOMPARE(friends.words(), QList<QByteArray>{"lemon"});
    QVERIFY(main.roundEnded(solvedBy("ann", 5, "lemon")));
    QVERIFY(friends.roundEnded(solvedBy("bob", 7, "lemon")));
    EndedRound ended{"host", 1, solvedBy("bob", 3, "lemon"), "en", "friends"};
    QVERIFY(database.inTransaction([&] { return GameStore::recordRound(database, ended, 0); }));
    QVERIFY(database.inTransaction([&] { return GameStore::recordRound(database, ended, 0); }));

    QCOMPARE(main.topScores(10), (QList<ScoreEntry>{{"ann", 5}}));
    QCOMPARE(friends.topScores(10), (QList<ScoreEntry>{{"bob", 10}}));
    QCOMPARE(friends.wordRecords().value("lemon").deals, 3);
    QVERIFY(!friends.playerRecord("ann"));
    QCOMPARE(friends.resetScores(std::nullopt), 1);
    QCOMPARE(main.topScores(10).size(), 1);
}

// The room's record ranks the player among the room's; the overall one adds up the rooms of
// the language (not another language's) and ranks among those totals.
void TestStorage::statsAreThePlayersInTheRoomAndOverall()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore main(database);
    GameStore friends(database, Language::english(), "friends");
    GameStore german(database, *Language::find("de"), "friends");
    QVERIFY(main.roundEnded(solvedBy("ann", 5, "lemon", 0, 4'000, 1)));
    QVERIFY(main.roundEnded(solvedBy("ann", 5, "lemon", 0, 2'000, 2)));
    QVERIFY(main.roundEnded(solvedBy("bob", 12, "cider", 0, 6'000, 1)));
    QVERIFY(friends.roundEnded(solvedBy("ann", 20, "cider", 1, 900, 1)));
    QVERIFY(friends.roundEnded(solvedBy("carl", 20, "cider", 0, 5'000, 4)));
    QVERIFY(german.roundEnded(solvedBy("bob", 90, "apfel", 0, 100, 9)));

    std::optional<PlayerStats> ann;
    main.readStats("ann", nullptr, [&](std::optional<PlayerStats> stats) { ann = std::move(stats); });
    QVERIFY(ann && ann->room && ann->overall);
    QCOMPARE(ann->room->points, 10);
    QCOMPARE(ann->room->rank, 2);
    QCOMPARE(ann->room->solved, 2);
    QCOMPARE(ann->room->bestStreak, 2);
    QCOMPARE(ann->room->fastestMs, 2'000);
    QCOMPARE(ann->overall->points, 30);
    QCOMPARE(ann->overall->rank, 1);
    QCOMPARE(ann->overall->solved, 3);
    QCOMPARE(ann->overall->bestStreak, 2);
    QCOMPARE(ann->overall->fastestMs, 900);

    std::optional<PlayerStats> carl;
    main.readStats("carl", nullptr, [&](std::optional<PlayerStats> stats) { carl = std::move(stats); });
    QVERIFY(carl && !carl->room && carl->overall);
    QCOMPARE(carl->overall->rank, 2); // bob's German points are not counted
    QCOMPARE(carl->overall->bestStreak, 4);

    std::optional<PlayerStats> nobody;
    main.readStats("dora", nullptr, [&](std::optional<PlayerStats> stats) { nobody = std::move(stats); });
    QVERIFY(nobody && !nobody->room && !nobody->overall);
}

// The queued store reads on the storage thread, answering later as an event, with the
// rounds queued before the read in its figures; without its reads it answers nothing.
void TestStorage::queuedStatsFollowTheRoundsQueuedBefore()
{
    Database database;
    QVERIFY(database.open(m_target));
    WriteQueue queue;
    QString error;
    QVERIFY2(queue.start(m_target, {}, &error), qPrintable(error));
    QueuedGameStore store(database, queue, QStringLiteral("this-run"));
    bool answered = false;
    std::optional<PlayerStats> ann;
    const auto keep = [&](std::optional<PlayerStats> stats) {
        answered = true;
        ann = std::move(stats);
    };
    store.readStats("ann", nullptr, keep);
    QVERIFY(answered && !ann);

    QueuedReads reads(database);
    reads.readThrough(&queue);
    store.readStatsThrough(reads);
    QObject context;
    answered = false;
    QVERIFY(store.roundEnded(solvedBy("ann", 5, "lemon", 0, 3'000, 1)));
    QVERIFY(store.roundEnded(solvedBy("ann", 4, "lemon", 0, 2'500, 2)));
    store.readStats("ann", &context, keep);
    QVERIFY(!answered);
    QTRY_VERIFY(answered);
    QVERIFY(ann && ann->room);
    QCOMPARE(ann->room->points, 9);
    QCOMPARE(ann->room->solved, 2);
    QCOMPARE(ann->room->bestStreak, 2);
    QCOMPARE(ann->room->fastestMs, 2'500);
}

// A room opened while the host runs is served the lists the default room's game was
// served, with the words added since, and none of them is read again: a word stored
// behind the stores' backs reaches neither.
void TestStorage::roomStoreServesTheListsItShares()
{
    Database database;
    QVERIFY(database.open(m_target));
    GameStore direct(database);
    QVERIFY(direct.addWord("lemon"));
    const QString larger = m_dir->filePath(QStringLiteral("larger.txt"));
    writeFile(larger, "melon\n");
    QVERIFY(direct.importWords(GameStore::WordList::Larger, {larger}));
    WriteQueue queue;
    QString error;
    QVERIFY2(queue.start(m_target, {}, &error), qPrintable(error));
    QueuedGameStore main(database, queue, QStringLiteral("run/main"));
    QCOMPARE(main.words(), QList<QByteArray>{"lemon"});
    const std::shared_ptr<const WordLookup> served = main.largerList();
    QVERIFY(main.retiredWords().isEmpty());
    QVERIFY(main.addWord("cider"));
    QVERIFY(direct.addWord("behind"));

    QueuedGameStore room(database, queue, QStringLiteral("run/1"), Language::english(), "friends", &main);
    QCOMPARE(room.words(), (QList<QByteArray>{"lemon", "cider"}));
    QCOMPARE(room.largerList(), served);
    QVERIFY(room.largerList()->contains("melon"));
    QTRY_COMPARE_WITH_TIMEOUT(queue.pending(), 0, 30'000);
    QVERIFY(room.roundEnded(solvedBy("bob", 4, "cider")));
    QTRY_COMPARE(room.topScores(10), (QList<ScoreEntry>{{"bob", 4}}));
    QVERIFY(main.topScores(10).isEmpty());
}

void TestStorage::debianListIsReadInItsLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QList<QByteArray>>("words");
    QTest::newRow("German nouns are kept, in small letters")
        << QByteArray("de") << QByteArray("Tisch\nhaben\nNATO\nHaus\n") << QList<QByteArray>{"tisch", "haben", "haus"};
    QTest::newRow("English capitals are names") << QByteArray("en") << QByteArray("Cider\nlemon\n")
                                                << QList<QByteArray>{"lemon"};
    QTest::newRow("Swedish in Latin-1") << QByteArray("sv") << QByteArray("\xe5sna\n\xe4pple\nhund\n")
                                        << QList<QByteArray>{"åsna", "äpple", "hund"};
    QTest::newRow("Polish beyond five letters is not common") << QByteArray("pl") << QByteArray("żółw\nżółwik\n")
                                                              << QList<QByteArray>{"żółw"};
    QTest::newRow("Bulgarian, a name left out") << QByteArray("bg") << QByteArray("мама\nМосква\nдума\n")
                                                << QList<QByteArray>{"мама", "дума"};
    QTest::newRow("French, decomposed in the file") << QByteArray("fr") << QByteArray("e\xcc\x81le\xcc\x80ve\n")
                                                    << QList<QByteArray>{"élève"};
}

void TestStorage::debianListIsReadInItsLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lines);
    QFETCH(QList<QByteArray>, words);
    const QString list = m_dir->filePath(QStringLiteral("list.txt"));
    writeFile(list, lines);
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database, languageOf(language));
    QString error;
    QVERIFY2(store.importWordListsIfEmpty(GameStore::WordList::Common, {list}, &error), qPrintable(error));
    QCOMPARE(store.words(), inListOrder(words));
}

// As the first start of a German host fills its dictionary from wngerman.
void TestStorage::germanNounOfDebiansListIsDealtAndWon()
{
    const QString list = m_dir->filePath(QStringLiteral("ngerman"));
    writeFile(list, "Tisch\n");
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database, languageOf("de"));
    QVERIFY(store.importWordListsIfEmpty(GameStore::WordList::Common, {list}));
    FakeClock clock;
    ScriptedRandom random;
    RecordingSink sink;
    Settings settings;
    settings.language = "de";
    settings.solveWindowMs = 0; // the points are written with the winning line
    Game game(clock, random, store, sink, settings);
    const PlayerId ann = game.attach("ann", false);
    game.enter(ann);
    const QByteArray puzzle = sink.received(ann, "sa:word").value(0).split('\t').first();
    QCOMPARE(sortedLetters(puzzle), QByteArray("chist"));
    QCOMPARE(game.say(ann, "Tisch"), Said::TheAnswer);
    QCOMPARE(store.topScores(1), (QList<ScoreEntry>{{"ann", 5}}));
}

// The network host's larger list: what the store keeps in the language's own form, folded
// once more by a host that folds German's digraphs.
void TestStorage::largerListInMemoryIsInMatchForm()
{
    const QString list = m_dir->filePath(QStringLiteral("larger.txt"));
    writeFile(list, "Straße\nÄpfel\n");
    Database database;
    QVERIFY(database.open(m_target));
    QVERIFY(GameStore(database, languageOf("de")).importWords(GameStore::WordList::Larger, {list}));
    writeFile(list, "élève\nélevé\n");
    const std::optional<GameStore::Imported> french =
        GameStore(database, languageOf("fr")).importWords(GameStore::WordList::Larger, {list});
    QVERIFY(french);
    QCOMPARE(french->added, 1); // both are "eleve" to a guess

    const auto strict = GameStore::largerSet(database, languageOf("de"));
    const auto folded = GameStore::largerSet(database, languageOf("de", true));
    const auto inFrench = GameStore::largerSet(database, languageOf("fr"));
    QVERIFY(strict && folded && inFrench);
    QVERIFY((*strict)->contains(QByteArray("straße")) && !(*strict)->contains(QByteArray("strasse")));
    QVERIFY((*folded)->contains(QByteArray("strasse")) && (*folded)->contains(QByteArray("aepfel")));
    QVERIFY((*inFrench)->contains(QByteArray("eleve")));
    QCOMPARE((*inFrench)->size(), 1);
    QCOMPARE((*strict)->size(), 2);
}

// Several of either engine's batches of rows (hundreds, or a thousand); a word again in a
// later batch is not new.
void TestStorage::importOfManyBatchesCountsEachWordOnce()
{
    QByteArray lines;
    QList<QByteArray> words;
    for (int i = 0; i < 2'500; ++i) {
        QByteArray word = "word";
        for (int n = i; n > 0 || word.size() == 4; n /= 26)
            word.append(char('a' + n % 26));
        words.append(word);
        lines += word + '\n';
    }
    for (int i = 0; i < 100; ++i)
        lines += words.at(i * 7) + '\n';
    const QString list = m_dir->filePath(QStringLiteral("many.txt"));
    writeFile(list, lines);
    Database database;
    QVERIFY(database.open(m_target));
    GameStore store(database);
    const std::optional<GameStore::Imported> imported = store.importWords(GameStore::WordList::Common, {list});
    QVERIFY(imported);
    QCOMPARE(imported->added, words.size());
    QCOMPARE(imported->skipped, 100);
    QCOMPARE(store.words(), inListOrder(words));
}

// Provides a QCoreApplication without a GUI; its event loop is what the waiting checks run while
// they poll.
QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
