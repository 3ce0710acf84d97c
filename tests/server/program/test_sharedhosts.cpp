// SPDX-License-Identifier: GPL-3.0-or-later
// Several zorbix-host processes on one PostgreSQL database of a cluster this test starts:
// what they share (accounts, tokens, words, the high scores and the rounds' records), two
// first starts on an empty database, a database that goes away mid-game and comes back, and
// one that is not there.
#include "support/hostprocess.h"
#include "support/postgrescluster.h"
#include "storage/schema.h"
#include "support/testclient.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>

using namespace zorbix::protocol;
using namespace testaccounts;

namespace {

const QByteArray NotSaved = "Your points could not be saved.";
constexpr int CommandTimeoutMs = 60'000;
// Long rounds, so that no hint lowers a round's points while the test plays; no pause,
// so that the next round follows a win at once.
const QStringList GameOptions{"--round-base-seconds", "600", "--round-longest-seconds", "600", "--pause-seconds", "0"};

QByteArray sortedLetters(QByteArray text)
{
    text = text.left(text.indexOf('\t')).toLower();
    std::sort(text.begin(), text.end());
    return text;
}

Finished runHost(const QStringList& arguments)
{
    return runToEnd(HostProcess::program(), arguments, {}, CommandTimeoutMs);
}

// Solves round after round (the dictionary's other word is planet) until a puzzle of the
// word comes, or too many rounds have gone by.
bool solveUntilDealt(TestClient& player, const QByteArray& letters)
{
    constexpr int MostRounds = 50;
    for (int round = 0; round < MostRounds; ++round) {
        const std::optional<Reply> solved = player.write("sau:tlkout", "planet");
        const std::optional<QByteArray> next = player.waitForUnsolicited("sa:word");
        if (!solved || solved->result != 1 || !next)
            return false;
        if (sortedLetters(*next) == letters)
            return true;
        QTest::qWait(100);
    }
    return false;
}

// Waits for the current round's puzzle and answers it; false when no round came.
bool solveRound(TestClient& player)
{
    const std::optional<QByteArray> word = player.waitForUnsolicited("sa:word");
    if (!word)
        return false;
    const std::optional<Reply> solved = player.write("sau:tlkout", "planet");
    return solved && solved->result == 1;
}

} // namespace

class SharedHostsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void unusableSettingStopsTheHostWithOneLine_data();
    void unusableSettingStopsTheHostWithOneLine();
    void firstStartsOnAnEmptyDatabaseAllSucceed();
    void accountsAndTokensAreShared();
    void wordAddedOnOneHostIsDealtByTheOther();
    void hostThatLostItsConnectionReadsTheWordsAgain();
    void winnersOfBothHostsShareOneTable();
    void databaseRestartMidGameLosesNoPointAndCountsNoneTwice();

private:
    // A host on the test's database, with a data folder of its own (for its admin socket);
    // the second one is given the database as a variable rather than an option, and finds
    // its password through PGPASSFILE rather than the URI.
    std::unique_ptr<HostProcess> host(bool throughEnvironment = false);
    std::optional<qint64> storedPoints(const QString& player);

    PostgresCluster m_cluster;
    QTemporaryDir m_dir;
    QString m_uri;
    QString m_database;
    int m_hosts = 0;
};

void SharedHostsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(m_cluster.start(&error), qPrintable(error));
}

// A new database for each test, with ann, bob the sysop and one word.
void SharedHostsTest::init()
{
    QString error;
    const std::optional<QString> uri = m_cluster.createDatabase(&error);
    QVERIFY2(uri, qPrintable(error));
    m_uri = *uri;
    m_database = m_uri.section(u'/', 3).section(u'?', 0, 0);
    if (QByteArray(QTest::currentTestFunction()) == "unusableSettingStopsTheHostWithOneLine"
        || QByteArray(QTest::currentTestFunction()) == "firstStartsOnAnEmptyDatabaseAllSucceed")
        return;
    const std::unique_ptr<HostProcess> admin = host();
    QVERIFY(admin->addAccounts({Ann, Bob}));
    QVERIFY(admin->command({"words", "add", "planet"}));
}

std::unique_ptr<HostProcess> SharedHostsTest::host(bool throughEnvironment)
{
    auto process = std::make_unique<HostProcess>(m_dir.filePath(QStringLiteral("host-%1").arg(++m_hosts)));
    if (throughEnvironment) {
        process->setEnvironment(QStringLiteral("ZORBIX_HOST_DATABASE"), m_uri.section(u'?', 0, 0));
        process->setEnvironment(QStringLiteral("PGPASSFILE"), m_cluster.passwordFile());
    } else {
        process->useDatabase(m_uri);
    }
    return process;
}

std::optional<qint64> SharedHostsTest::storedPoints(const QString& player)
{
    const std::optional<QString> points =
        m_cluster.query(m_database, QStringLiteral("SELECT coalesce(sum(points), 0) FROM scores WHERE name = '%1'").arg(player));
    return points ? std::optional<qint64>(points->toLongLong()) : std::nullopt;
}

void SharedHostsTest::unusableSettingStopsTheHostWithOneLine_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QByteArray>("said");
    QTest::addColumn<int>("exitCode"); // a setting that cannot be right stops a service for good
    QTest::newRow("no server there") << "postgresql://zorbix@127.0.0.1:1/nowhere"
                                     << QByteArray("cannot connect to the PostgreSQL server") << 1;
    QTest::newRow("a password in the URI") << "postgresql://zorbix:secret@127.0.0.1:1/nowhere"
                                           << QByteArray("--database wants no password in the URI") << 2;
    QTest::newRow("not a PostgreSQL URI") << "mysql://zorbix@127.0.0.1/nowhere"
                                          << QByteArray("--database wants postgresql://USER@HOST:PORT/DATABASE") << 2;
    QTest::newRow("no database") << "postgresql://zorbix@127.0.0.1:5432" << QByteArray("with a user, a host and a database")
                                 << 2;
}

void SharedHostsTest::unusableSettingStopsTheHostWithOneLine()
{
    QFETCH(QString, database);
    QFETCH(QByteArray, said);
    QFETCH(int, exitCode);
    for (const QStringList& command : {QStringList{"serve", "--listen", "127.0.0.1:0"}, QStringList{"words", "list"}}) {
        const Finished finished = runHost(command + QStringList{"--database", database});
        QCOMPARE(finished.exitCode, exitCode);
        QVERIFY2(finished.output.contains(said), finished.output.constData());
        QCOMPARE(finished.output.count('\n'), 1);
        QVERIFY2(!finished.output.contains("secret"), finished.output.constData());
    }
}

void SharedHostsTest::firstStartsOnAnEmptyDatabaseAllSucceed()
{
    const QList<QByteArray> words{"alpha", "bravo", "charlie", "delta", "echo", "foxtrot"};
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        if (round > 0)
            init();
        std::vector<std::unique_ptr<QProcess>> commands;
        for (const QByteArray& word : words) {
            commands.push_back(std::make_unique<QProcess>());
            commands.back()->start(HostProcess::program(), {"words", "add", QString::fromLatin1(word), "--database", m_uri});
        }
        for (qsizetype i = 0; i < words.size(); ++i) {
            QProcess& command = *commands[size_t(i)];
            QVERIFY(command.waitForFinished(CommandTimeoutMs));
            QCOMPARE(command.readAllStandardOutput() + command.readAllStandardError(), "added " + words[i] + '\n');
            QCOMPARE(command.exitCode(), 0);
        }
        QCOMPARE(runHost({"words", "list", "--database", m_uri}).output, words.join('\n') + '\n');
        QCOMPARE(m_cluster.query(m_database, "SELECT version FROM zorbix_schema"),
                 QString::number(zorbix::storage::schema::CurrentVersion));
    }
}

void SharedHostsTest::accountsAndTokensAreShared()
{
    const std::unique_ptr<HostProcess> first = host();
    const std::unique_ptr<HostProcess> second = host(true);
    QVERIFY2(first->serve({}, GameOptions), first->log().constData());
    QVERIFY2(second->serve({}, GameOptions), second->log().constData());

    TestClient onFirst;
    QVERIFY(onFirst.connectTo(first->port()));
    const std::optional<LoginResult> remembered = onFirst.logIn(Ann.name, Ann.password, LoginMethod::Password, true);
    QVERIFY(remembered && remembered->status == LoginStatus::Accepted);
    QVERIFY(!remembered->token.isEmpty());
    // The token the first host issued stands in for the password on the second.
    TestClient onSecond;
    QVERIFY(onSecond.connectTo(second->port()));
    QVERIFY(onSecond.waitUntil([&] {
        TestClient attempt;
        return attempt.connectTo(second->port())
            && attempt.logIn("ann", remembered->token, LoginMethod::Token)->status == LoginStatus::Accepted;
    }));
    // A sysop right given with an admin command holds on the other host at the next login.
    QVERIFY(first->command({"user", "sysop", "ann", "on"}));
    QVERIFY(onSecond.enter(Ann));
    QCOMPARE(onSecond.read("sau:sysop")->text, QByteArray("1"));
    // A new password withdraws the token on every host.
    QVERIFY(first->command({"user", "passwd", "ann"}, "ann's new password\n"));
    for (HostProcess* where : {first.get(), second.get()}) {
        TestClient withToken;
        QVERIFY(withToken.connectTo(where->port()));
        QCOMPARE(withToken.logIn("ann", remembered->token, LoginMethod::Token)->status, LoginStatus::Refused);
        TestClient withPassword;
        QVERIFY(withPassword.connectTo(where->port()));
        QCOMPARE(withPassword.logIn("ann", "ann's new password")->status, LoginStatus::Accepted);
    }
}

void SharedHostsTest::wordAddedOnOneHostIsDealtByTheOther()
{
    const std::unique_ptr<HostProcess> first = host();
    const std::unique_ptr<HostProcess> second = host();
    QVERIFY2(first->serve({}, GameOptions), first->log().constData());
    QVERIFY2(second->serve({}, GameOptions), second->log().constData());
    TestClient bob;
    TestClient ann;
    QVERIFY(bob.join(first->port(), Bob));
    QVERIFY(ann.join(second->port(), Ann));
    QCOMPARE(sortedLetters(*ann.waitForUnsolicited("sa:word")), QByteArray("aelnpt"));

    const std::optional<Reply> added = bob.write("sau:addwor", "zebra");
    QVERIFY(added);
    QCOMPARE(added->text, QByteArray("*"));
    // The second host deals the new word as soon as it has heard of it: planet was
    // dealt last, so zebra is the only word it may deal next.
    QVERIFY2(solveUntilDealt(ann, "aberz"), "the second host never dealt the word added on the first");
}

// The host's connections are cut, and a word is added meanwhile without a notification
// (as one sent while the host was not listening): the host reads the words again once it
// is connected again.
void SharedHostsTest::hostThatLostItsConnectionReadsTheWordsAgain()
{
    const std::unique_ptr<HostProcess> game = host();
    QVERIFY2(game->serve({}, GameOptions), game->log().constData());
    TestClient ann;
    QVERIFY(ann.join(game->port(), Ann));
    QCOMPARE(sortedLetters(*ann.waitForUnsolicited("sa:word")), QByteArray("aelnpt"));
    QVERIFY(m_cluster.query(m_database, "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                        " WHERE application_name = 'zorbix-host';"
                                        " INSERT INTO words (word) VALUES ('zebra')"));
    QVERIFY2(solveUntilDealt(ann, "aberz"), "the host never read the words again");
}

void SharedHostsTest::winnersOfBothHostsShareOneTable()
{
    const std::unique_ptr<HostProcess> first = host();
    const std::unique_ptr<HostProcess> second = host();
    QVERIFY2(first->serve({}, GameOptions), first->log().constData());
    QVERIFY2(second->serve({}, GameOptions), second->log().constData());
    TestClient ann;
    TestClient bob;
    QVERIFY(ann.join(first->port(), Ann));
    QVERIFY(bob.join(second->port(), Bob));
    QVERIFY(solveRound(ann));
    QVERIFY(solveRound(bob));
    QVERIFY(solveRound(bob));
    for (TestClient* player : {&ann, &bob}) {
        QVERIFY(player->waitUntil([player] { return player->read("sa:hihsco")->text == "bob\t12\tann\t6"; }));
    }
    // What the rounds taught of their word, and the players' records, are shared as well.
    const Finished stats = runHost({"words", "stats", "--database", m_uri});
    QCOMPARE(stats.exitCode, 0);
    static const QRegularExpression planetLine(QStringLiteral(R"(\bplanet +3 +3 )"));
    QVERIFY2(QString::fromUtf8(stats.output).contains(planetLine), stats.output.constData());
    const Finished bobShown = runHost({"user", "show", "bob", "--database", m_uri});
    QVERIFY2(bobShown.output.contains("points         12") && bobShown.output.contains("best streak    2 in a row"),
             bobShown.output.constData());
}

void SharedHostsTest::databaseRestartMidGameLosesNoPointAndCountsNoneTwice()
{
    const std::unique_ptr<HostProcess> game = host();
    QVERIFY2(game->serve({}, GameOptions), game->log().constData());
    TestClient ann;
    TestClient bob;
    QVERIFY(ann.join(game->port(), Ann));
    QVERIFY(bob.join(game->port(), Bob));
    QVERIFY(solveRound(ann));
    QVERIFY(ann.waitUntil([&] { return storedPoints("ann") == 6; }));

    QVERIFY(m_cluster.stop());
    // The rounds go on, the talk too, and ann hears that her points wait.
    constexpr int RoundsWhileAway = 3;
    for (int round = 0; round < RoundsWhileAway; ++round)
        QVERIFY(solveRound(ann));
    ann.writeLater("sau:tlkout", "still here");
    QVERIFY(bob.waitFor<Unsolicited>([](const Unsolicited& m) { return m.value == "ANN: still here"; }));
    QVERIFY(ann.waitUntil([&] { return ann.unsolicited("sa:tlking").contains(NotSaved); }));

    QString error;
    QVERIFY2(m_cluster.start(&error), qPrintable(error));
    QVERIFY(ann.waitUntil([&] { return storedPoints("ann") == 6 * (1 + RoundsWhileAway); }, 30'000));
    QCOMPARE(m_cluster.query(m_database, "SELECT count(*) FROM ended_rounds WHERE name = 'ann'"),
             QString::number(1 + RoundsWhileAway));
    // What the rounds taught of their word counts once too.
    QCOMPARE(m_cluster.query(m_database, "SELECT sum(deals) FROM word_stats"), QString::number(1 + RoundsWhileAway));
    QVERIFY(game->stop(SIGTERM));
    QCOMPARE(storedPoints("ann"), 6 * (1 + RoundsWhileAway));
    QCOMPARE(game->log().count("does not take writes"), 1);
    QCOMPARE(game->log().count("takes writes again"), 1);
}

QTEST_GUILESS_MAIN(SharedHostsTest)
#include "test_sharedhosts.moc"
