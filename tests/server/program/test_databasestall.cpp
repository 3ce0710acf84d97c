// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-host while its database stops answering: every process of a private PostgreSQL
// server frozen, or SQLite's write lock held by another program, with a won round's
// points waiting to be written. A player who talks meanwhile is answered all along; a
// login meanwhile waits for the database and is answered once it is back, or refused,
// saying why, once the host's database-timeout has passed, as is an operator's command.
#include "support/hostprocess.h"
#include "support/postgrescluster.h"
#include "support/testclient.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace zorbix::protocol;

namespace {

const QByteArray Password = "a password for the stall";
const QByteArray DatabaseAway = "the host's database is not answering; try again in a moment";
// Long rounds and no pause: the only word is dealt again at once after a win.
const QStringList GameOptions{"--round-base-seconds", "600", "--round-longest-seconds", "600", "--pause-seconds", "0"};
// A talk line is answered within a millisecond or two; a host that waits for its database
// answers it only when the database is back, seconds later.
constexpr int PromptMs = 2000;
// Under the game's flood limit (5 lines within 3 s).
constexpr int LineEveryMs = 700;
// The lines said while the database is stopped: some 4 s of it, under the default timeout.
constexpr int LinesWhileStopped = 6;

// The talker says one line after another; false, with the line, when one of them is not
// answered promptly.
bool talkPromptly(TestClient& talker, int lines, QByteArray* late)
{
    for (int i = 0; i < lines; ++i) {
        const QByteArray line = "line " + QByteArray::number(i);
        const quint32 id = talker.writeLater("sau:tlkout", line);
        const bool answered = talker.waitUntil(
            [&] { return talker.take<Reply>([id](const Reply& reply) { return reply.id == id; }).has_value(); },
            PromptMs);
        if (!answered) {
            *late = line;
            return false;
        }
        QTest::qWait(LineEveryMs);
    }
    return true;
}

// The host's database stopped and started again: the cluster's processes frozen, or
// another program's connection holding SQLite's write lock. Started again when it goes.
class Outage
{
public:
    Outage(PostgresCluster* cluster, const QString& sqliteFile) : m_cluster(cluster), m_file(sqliteFile) {}
    ~Outage() { end(); }

    bool begin()
    {
        if (m_cluster)
            return m_cluster->freeze();
        m_lock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
        m_lock.setDatabaseName(m_file);
        QSqlQuery query(m_lock);
        if (m_lock.open() && query.exec(QStringLiteral("BEGIN IMMEDIATE"))
            && query.exec(QStringLiteral("INSERT INTO words (word) VALUES ('zebra')")))
            return true;
        qWarning() << "cannot hold the write lock:" << query.lastError().text();
        return false;
    }

    void end()
    {
        if (m_cluster) {
            m_cluster->thaw();
            return;
        }
        if (!m_lock.isValid())
            return;
        QSqlQuery(m_lock).exec(QStringLiteral("ROLLBACK"));
        m_lock.close();
        m_lock = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    }

private:
    PostgresCluster* m_cluster;
    QString m_file;
    QSqlDatabase m_lock;
};

} // namespace

class DatabaseStallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();

    void talkGoesOnWhileALoginWaitsForTheDatabase_data();
    void talkGoesOnWhileALoginWaitsForTheDatabase();
    void loginIsRefusedWhenTheDatabaseStaysAway();

private:
    // Serves with the options; the talker and the winner in the game, at its first puzzle.
    bool serveAndEnter(const QStringList& options);
    // The outage begins and the winner wins, so that a write waits for the database.
    bool stopTheDatabase();

    PostgresCluster m_cluster;
    QTemporaryDir m_dir;
    QString m_folder; // the host's data folder
    std::unique_ptr<HostProcess> m_host;
    std::unique_ptr<Outage> m_outage;
    std::unique_ptr<TestClient> m_talker;
    std::unique_ptr<TestClient> m_winner;
    int m_hosts = 0;
};

void DatabaseStallTest::initTestCase_data()
{
    QTest::addColumn<bool>("postgres");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
}

void DatabaseStallTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(m_cluster.start(&error), qPrintable(error));
}

// A host of its own for each test, with the three players and one word.
void DatabaseStallTest::init()
{
    QFETCH_GLOBAL(bool, postgres);
    m_folder = m_dir.filePath(QStringLiteral("host-%1").arg(++m_hosts));
    m_host = std::make_unique<HostProcess>(m_folder);
    if (postgres) {
        QString error;
        const std::optional<QString> uri = m_cluster.createDatabase(&error);
        QVERIFY2(uri, qPrintable(error));
        m_host->useDatabase(*uri);
    }
    m_outage =
        std::make_unique<Outage>(postgres ? &m_cluster : nullptr, m_folder + QStringLiteral("/zorbix-host.sqlite"));
    m_talker = std::make_unique<TestClient>();
    m_winner = std::make_unique<TestClient>();
    for (const char* name : {"talker", "winner", "newcomer"})
        QVERIFY(m_host->addUser(QString::fromLatin1(name), Password));
    QVERIFY(m_host->command({"words", "add", "planet"}));
}

void DatabaseStallTest::cleanup()
{
    m_outage.reset();
    m_talker.reset();
    m_winner.reset();
    m_host.reset();
}

bool DatabaseStallTest::serveAndEnter(const QStringList& options)
{
    if (!m_host->serve({}, GameOptions + options) || !m_talker->connectTo(m_host->port())
        || !m_winner->connectTo(m_host->port()) || !m_talker->enter("talker", Password)
        || !m_winner->enter("winner", Password))
        return false;
    return m_winner->waitForUnsolicited("sa:word").has_value();
}

bool DatabaseStallTest::stopTheDatabase()
{
    if (!m_outage->begin())
        return false;
    m_winner->writeLater("sau:tlkout", "planet");
    return true;
}

void DatabaseStallTest::talkGoesOnWhileALoginWaitsForTheDatabase_data()
{
    QTest::addColumn<bool>("byToken");
    QTest::newRow("password") << false;
    QTest::newRow("remember-me token") << true;
}

void DatabaseStallTest::talkGoesOnWhileALoginWaitsForTheDatabase()
{
    QFETCH(bool, byToken);
    QVERIFY2(serveAndEnter({}), m_host->log().constData());
    QByteArray token;
    if (byToken) {
        TestClient first;
        QVERIFY(first.connectTo(m_host->port()));
        const std::optional<LoginResult> remembered = first.logIn("newcomer", Password, LoginMethod::Password, true);
        QVERIFY(remembered && remembered->status == LoginStatus::Accepted && !remembered->token.isEmpty());
        token = remembered->token;
    }

    QVERIFY(stopTheDatabase());
    TestClient newcomer;
    QVERIFY(newcomer.connectTo(m_host->port()));
    newcomer.startLogIn("newcomer", byToken ? token : Password, byToken ? LoginMethod::Token : LoginMethod::Password);
    QByteArray late;
    QVERIFY2(talkPromptly(*m_talker, LinesWhileStopped, &late), "not answered promptly: " + late);
    m_outage->end();

    const std::optional<LoginResult> result = newcomer.waitFor<LoginResult>();
    QVERIFY2(result, m_host->log().right(2000).constData());
    QCOMPARE(result->status, LoginStatus::Accepted);
    const std::optional<Reply> won = m_winner->waitFor<Reply>();
    QVERIFY(won);
    QCOMPARE(won->result, 1);
}

void DatabaseStallTest::loginIsRefusedWhenTheDatabaseStaysAway()
{
    QVERIFY2(serveAndEnter({"--database-timeout", "1"}), m_host->log().constData());
    QVERIFY(stopTheDatabase());
    TestClient newcomer;
    QVERIFY(newcomer.connectTo(m_host->port()));
    newcomer.startLogIn("newcomer", Password);
    QByteArray late;
    QVERIFY2(talkPromptly(*m_talker, LinesWhileStopped, &late), "not answered promptly: " + late);

    const std::optional<Closing> closing = newcomer.waitFor<Closing>();
    QVERIFY2(closing, m_host->log().right(2000).constData());
    QCOMPARE(closing->reason, DatabaseAway);
    QVERIFY(!newcomer.first<LoginResult>());
    const Finished bans = runToEnd(HostProcess::program(), {"ctl", "bans", "--data", m_folder}, {}, HostProcess::WaitMs);
    QVERIFY2(bans.exitCode != 0 && bans.output.contains("the host's database is not answering"), bans.output.constData());
    m_outage->end();
    // The database back, the same login goes through.
    TestClient again;
    QVERIFY(again.connectTo(m_host->port()));
    const std::optional<LoginResult> result = again.logIn("newcomer", Password);
    QVERIFY(result);
    QCOMPARE(result->status, LoginStatus::Accepted);
}

QTEST_GUILESS_MAIN(DatabaseStallTest)
#include "test_databasestall.moc"
