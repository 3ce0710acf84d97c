// SPDX-License-Identifier: GPL-3.0-or-later
// Crash rounds: the real zorbix-host, bots scoring as fast as the flood limit lets them,
// and SIGKILL at a random moment; then the database must be intact and hold every point a
// bot was told it won, and none it was not (a line whose answer was lost with the host may
// or may not have counted, once). Once with the SQLite file (SQLite's integrity check), once
// with a database of a private PostgreSQL cluster (each player's total is the sum of the
// rounds the player won, and no round is recorded twice). ZORBIX_CRASH_ROUNDS sets the
// number of rounds (scripts/soak runs many and prints the figures). The moments of the kills
// are drawn from a seed the run prints; ZORBIX_CRASH_SEED gives it again, to repeat them.
#include "support/hostprocess.h"
#include "support/postgrescluster.h"
#include "support/testclient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>
#include <utility>

using namespace zorbix::protocol;
using namespace std::chrono_literals;

namespace {

const QByteArray Password = "a bot's password";
const QList<QByteArray> Words = {"anchor", "basket", "candle", "dragon", "engine", "falcon", "garden", "harbor",
                                 "island", "jungle", "kettle", "lantern", "marble", "napkin", "orange", "planet",
                                 "quartz", "ribbon", "silver", "tunnel", "velvet", "window", "yellow", "zipper"};
constexpr int Bots = 12;
// Five lines in three seconds is the game's flood limit; a bot stays just under it.
constexpr auto LineGap = 650ms;

QByteArray sortedLetters(QByteArray word)
{
    std::sort(word.begin(), word.end());
    return word;
}

// What a bot keeps from round to round.
struct BotAccount
{
    QByteArray name;
    QByteArray token;
    qint64 acknowledged = 0; // points the host said the bot won, in all rounds
};

// A player for one round: it answers every puzzle, one line at a time, and counts the
// points the host acknowledges and the line whose answer it is still waiting for.
class ScoringBot : public QObject
{
public:
    explicit ScoringBot(BotAccount& account)
        : m_account(account)
    {
        for (const QByteArray& word : Words)
            m_answers.insert(sortedLetters(word.toUpper()), word);
        m_pace.setSingleShot(true);
        m_pace.setTimerType(Qt::PreciseTimer);
        connect(&m_pace, &QTimer::timeout, this, &ScoringBot::answer);
        m_clock.start();
        connect(&m_client, &TestClient::messageArrived, this, &ScoringBot::read);
    }

    // Logs in (with the token of an earlier round when there is one) and enters the game.
    bool join(quint16 port)
    {
        if (!m_client.connectTo(port))
            return false;
        const std::optional<LoginResult> result = m_account.token.isEmpty()
            ? m_client.logIn(m_account.name, Password, LoginMethod::Password, true)
            : m_client.logIn(m_account.name, m_account.token, LoginMethod::Token);
        if (!result || result->status != LoginStatus::Accepted)
            return false;
        // The first login's is the remember-me token; a token login gets a session token,
        // which dies with the host.
        if (m_account.token.isEmpty())
            m_account.token = result->token;
        const std::optional<Reply> entered = m_client.announce("sau:entgam");
        m_playing = entered && entered->result == -1;
        answer();
        return m_playing;
    }

    const QByteArray& name() const { return m_account.name; }
    qint64 acknowledged() const { return m_acknowledged; }
    // The points of the line sent and not answered when the host died; 0 when none.
    qint64 unanswered() const { return m_sent ? m_sent->second.size() : 0; }
    bool isClosed() const { return m_client.isClosed(); }

private:
    void read()
    {
        while (const std::optional<Unsolicited> word = m_client.take<Unsolicited>(
                   [](const Unsolicited& m) { return m.name == "sa:word"; }))
            m_puzzle = word->value.split('\t').value(0);
        if (m_sent) {
            const quint32 id = m_sent->first;
            const std::optional<Reply> reply = m_client.take<Reply>([id](const Reply& r) { return r.id == id; });
            if (!reply)
                return;
            // No hint shows in a round this long: a solve is worth one point a letter.
            if (reply->result == 1) {
                m_acknowledged += m_sent->second.size();
                m_account.acknowledged += m_sent->second.size();
            }
            m_sent.reset();
        }
        answer();
    }

    // The answer to the latest puzzle, once the line before has been answered and the gap
    // that keeps the bot within the flood limit has passed.
    void answer()
    {
        const QByteArray word = m_answers.value(sortedLetters(m_puzzle));
        if (!m_playing || m_sent || word.isEmpty() || m_client.isClosed() || m_pace.isActive())
            return;
        if (const qint64 waitMs = m_nextLineMs - m_clock.elapsed(); waitMs > 0) {
            m_pace.start(int(waitMs));
            return;
        }
        m_sent.emplace(m_client.writeLater("sau:tlkout", word), word);
        m_nextLineMs = m_clock.elapsed() + LineGap.count();
    }

    BotAccount& m_account;
    TestClient m_client;
    QTimer m_pace;
    QElapsedTimer m_clock;
    qint64 m_nextLineMs = 0;
    bool m_playing = false;
    QHash<QByteArray, QByteArray> m_answers; // by the letters of the puzzle
    QByteArray m_puzzle;
    std::optional<std::pair<quint32, QByteArray>> m_sent; // request id and the line
    qint64 m_acknowledged = 0;
};

struct Store
{
    QString problem; // empty when the database is intact
    QHash<QByteArray, qint64> points;
};

Store readSqlite(const QString& file)
{
    Store store;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crash-check"));
        db.setDatabaseName(file);
        bool intact = false;
        if (db.open()) {
            QSqlQuery check(QStringLiteral("PRAGMA integrity_check"), db);
            intact = check.next() && check.value(0).toString() == QLatin1String("ok") && !check.next();
            QSqlQuery scores(QStringLiteral("SELECT name, points FROM scores"), db);
            while (scores.next())
                store.points.insert(scores.value(0).toString().toUtf8(), scores.value(1).toLongLong());
        }
        if (!intact)
            store.problem = QStringLiteral("the integrity check failed");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crash-check"));
    return store;
}

// The server itself is not killed, and what it keeps consistent survives a dead client;
// what must hold beyond that is the host's own bookkeeping: a round written twice would
// show as a total above the rounds won, or as a round key twice.
const QList<std::pair<QString, QString>> PostgresChecks = {
    {QStringLiteral("players whose total is not the sum of the rounds they won"),
     QStringLiteral("SELECT count(*) FROM (SELECT name, sum(points) AS won FROM ended_rounds"
                    " WHERE name IS NOT NULL GROUP BY name) AS rounds FULL JOIN scores USING (name)"
                    " WHERE coalesce(rounds.won, 0) <> coalesce(scores.points, 0)")},
    {QStringLiteral("rounds recorded more than once"),
     QStringLiteral("SELECT count(*) FROM (SELECT host, round FROM ended_rounds GROUP BY host, round"
                    " HAVING count(*) > 1) AS twice")},
};

Store readPostgres(PostgresCluster& cluster, const QString& database)
{
    QStringList problems;
    for (const auto& [what, statement] : PostgresChecks) {
        const std::optional<QString> count = cluster.query(database, statement);
        if (!count)
            problems.append(QStringLiteral("cannot count the %1").arg(what));
        else if (*count != QLatin1String("0"))
            problems.append(QStringLiteral("%1 %2").arg(*count, what));
    }
    const std::optional<QString> scores = cluster.query(database, QStringLiteral("SELECT name || ' ' || points FROM scores"));
    if (!scores)
        problems.append(QStringLiteral("cannot read the scores"));
    Store store;
    store.problem = problems.join(QStringLiteral("; "));
    for (const QString& line : scores.value_or(QString()).split(u'\n', Qt::SkipEmptyParts))
        store.points.insert(line.section(u' ', 0, 0).toUtf8(), line.section(u' ', 1).toLongLong());
    return store;
}

quint32 seedWanted()
{
    bool ok = false;
    const uint seed = qEnvironmentVariable("ZORBIX_CRASH_SEED").toUInt(&ok);
    return ok ? seed : QRandomGenerator::system()->generate();
}

int roundsWanted()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("ZORBIX_CRASH_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : 3;
}

} // namespace

class CrashRoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void acknowledgedPointsSurviveSigkill_data();
    void acknowledgedPointsSurviveSigkill();

private:
    bool fill(HostProcess& admin);
    // Starts the cluster and fills a new database of it, the first time a row wants it.
    void preparePostgres();
    std::unique_ptr<HostProcess> hostOn(bool onPostgres);
    Store readStore(bool onPostgres);

    QTemporaryDir m_data;
    PostgresCluster m_cluster;
    QString m_uri;
    QString m_database;
};

bool CrashRoundsTest::fill(HostProcess& admin)
{
    if (!admin.importWords(m_data.filePath("words.txt")))
        return false;
    for (int bot = 0; bot < Bots; ++bot)
        if (!admin.addUser(QStringLiteral("bot%1").arg(bot), Password))
            return false;
    return true;
}

void CrashRoundsTest::initTestCase()
{
    QVERIFY(m_data.isValid());
    QFile file(m_data.filePath("words.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Words.join('\n') + '\n');
    file.close();
    HostProcess admin(m_data.path());
    QVERIFY(fill(admin));
}

void CrashRoundsTest::preparePostgres()
{
    if (!m_uri.isEmpty())
        return;
    QString error;
    QVERIFY2(m_cluster.start(&error), qPrintable(error));
    const std::optional<QString> uri = m_cluster.createDatabase(&error);
    QVERIFY2(uri, qPrintable(error));
    m_uri = *uri;
    m_database = m_uri.section(u'/', 3).section(u'?', 0, 0);
    const std::unique_ptr<HostProcess> admin = hostOn(true);
    QVERIFY(fill(*admin));
}

// A host on the SQLite file of the data folder, or on the cluster's database with a data
// folder of its own (for its admin socket).
std::unique_ptr<HostProcess> CrashRoundsTest::hostOn(bool onPostgres)
{
    if (!onPostgres)
        return std::make_unique<HostProcess>(m_data.path());
    auto process = std::make_unique<HostProcess>(m_data.filePath("postgres-host"));
    process->useDatabase(m_uri);
    return process;
}

Store CrashRoundsTest::readStore(bool onPostgres)
{
    return onPostgres ? readPostgres(m_cluster, m_database)
                      : readSqlite(QDir(m_data.path()).filePath("zorbix-host.sqlite"));
}

void CrashRoundsTest::acknowledgedPointsSurviveSigkill_data()
{
    QTest::addColumn<bool>("onPostgres");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
}

void CrashRoundsTest::acknowledgedPointsSurviveSigkill()
{
    QFETCH(bool, onPostgres);
    if (onPostgres)
        preparePostgres();
    if (QTest::currentTestFailed())
        return;
    const int rounds = roundsWanted();
    const quint32 seed = seedWanted();
    QRandomGenerator pauses(seed);
    qInfo("the kills' moments are drawn from seed %u: ZORBIX_CRASH_SEED=%u draws them again", seed, seed);
    std::vector<BotAccount> accounts(Bots);
    for (int bot = 0; bot < Bots; ++bot)
        accounts[bot].name = "bot" + QByteArray::number(bot);
    QHash<QByteArray, qint64> stored = readStore(onPostgres).points;
    qint64 acknowledgedInAll = 0;
    int unansweredInAll = 0;
    int unansweredThatCounted = 0;
    QElapsedTimer clock;
    clock.start();

    for (int round = 1; round <= rounds; ++round) {
        const std::unique_ptr<HostProcess> host = hostOn(onPostgres);
        // Only the first correct line wins, so that a win is worth what its word is.
        QVERIFY2(host->serve({}, {"--round-base-seconds", "3600", "--pause-seconds", "0", "--max-per-address", "64",
                                  "--solve-window", "0"}),
                 host->log().constData());
        std::vector<std::unique_ptr<ScoringBot>> bots;
        for (BotAccount& account : accounts) {
            bots.push_back(std::make_unique<ScoringBot>(account));
            QVERIFY2(bots.back()->join(host->port()), account.name.constData());
        }
        QTest::qWait(300 + pauses.bounded(1200));

        QVERIFY(host->stop(SIGKILL));
        QVERIFY(QTest::qWaitFor(
            [&] { return std::all_of(bots.begin(), bots.end(), [](const auto& bot) { return bot->isClosed(); }); },
            TestClient::WaitMs));

        const Store after = readStore(onPostgres);
        QVERIFY2(after.problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(after.problem)));
        qint64 acknowledged = 0;
        int unanswered = 0;
        for (const auto& bot : bots) {
            const qint64 gained = after.points.value(bot->name()) - stored.value(bot->name());
            const bool lostLineCounted = bot->unanswered() > 0 && gained == bot->acknowledged() + bot->unanswered();
            QVERIFY2(gained == bot->acknowledged() || lostLineCounted,
                     qPrintable(QStringLiteral("round %1, %2: told %3 points, %4 stored, %5 unanswered")
                                    .arg(round)
                                    .arg(QString::fromUtf8(bot->name()))
                                    .arg(bot->acknowledged())
                                    .arg(gained)
                                    .arg(bot->unanswered())));
            acknowledged += bot->acknowledged();
            unanswered += bot->unanswered() > 0 ? 1 : 0;
            unansweredThatCounted += lostLineCounted ? 1 : 0;
        }
        QVERIFY2(acknowledged > 0, qPrintable(QStringLiteral("round %1: nobody scored").arg(round)));
        acknowledgedInAll += acknowledged;
        unansweredInAll += unanswered;
        stored = after.points;
        qInfo("round %d: %lld points acknowledged, %d lines unanswered at the kill, database intact", round,
              qlonglong(acknowledged), unanswered);
    }
    qInfo("%d rounds in %.1f s: %lld points acknowledged, every one stored once; %d lines unanswered at a kill, "
          "%d of them stored",
          rounds, clock.elapsed() / 1000.0, qlonglong(acknowledgedInAll), unansweredInAll, unansweredThatCounted);
}

QTEST_GUILESS_MAIN(CrashRoundsTest)
#include "test_crashrounds.moc"
