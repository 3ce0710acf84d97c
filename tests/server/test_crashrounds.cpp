// SPDX-License-Identifier: GPL-3.0-or-later
// Crash rounds: the real zorbix-host, bots scoring as fast as the flood limit lets them,
// and SIGKILL at a random moment; then the database must pass SQLite's integrity check and
// hold every point a bot was told it won, and none it was not (a line whose answer was
// lost with the host may or may not have counted, once). ZORBIX_CRASH_ROUNDS sets the
// number of rounds (scripts/soak runs many and prints the figures).
#include "support/hostprocess.h"
#include "support/testclient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <memory>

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
    bool intact = false;
    QHash<QByteArray, qint64> points;
};

Store readStore(const QString& file)
{
    Store store;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crash-check"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery check(QStringLiteral("PRAGMA integrity_check"), db);
            store.intact = check.next() && check.value(0).toString() == QLatin1String("ok") && !check.next();
            QSqlQuery scores(QStringLiteral("SELECT name, points FROM scores"), db);
            while (scores.next())
                store.points.insert(scores.value(0).toString().toUtf8(), scores.value(1).toLongLong());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crash-check"));
    return store;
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
    void acknowledgedPointsSurviveSigkill();

private:
    QTemporaryDir m_data;
};

void CrashRoundsTest::initTestCase()
{
    QVERIFY(m_data.isValid());
    const QString list = m_data.filePath("words.txt");
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Words.join('\n') + '\n');
    file.close();
    HostProcess admin(m_data.path());
    QVERIFY(admin.importWords(list));
    for (int bot = 0; bot < Bots; ++bot)
        QVERIFY(admin.addUser(QStringLiteral("bot%1").arg(bot), Password));
}

void CrashRoundsTest::acknowledgedPointsSurviveSigkill()
{
    const int rounds = roundsWanted();
    const QString database = QDir(m_data.path()).filePath("zorbix-host.sqlite");
    std::vector<BotAccount> accounts(Bots);
    for (int bot = 0; bot < Bots; ++bot)
        accounts[bot].name = "bot" + QByteArray::number(bot);
    QHash<QByteArray, qint64> stored = readStore(database).points;
    qint64 acknowledgedInAll = 0;
    int unansweredInAll = 0;
    int unansweredThatCounted = 0;
    QElapsedTimer clock;
    clock.start();

    for (int round = 1; round <= rounds; ++round) {
        HostProcess host(m_data.path());
        QVERIFY2(host.serve({}, {"--round-base-seconds", "3600", "--pause-seconds", "0", "--max-per-address", "64"}),
                 host.log().constData());
        std::vector<std::unique_ptr<ScoringBot>> bots;
        for (BotAccount& account : accounts) {
            bots.push_back(std::make_unique<ScoringBot>(account));
            QVERIFY2(bots.back()->join(host.port()), account.name.constData());
        }
        QTest::qWait(300 + QRandomGenerator::global()->bounded(1200));

        QVERIFY(host.stop(SIGKILL));
        QVERIFY(QTest::qWaitFor(
            [&] { return std::all_of(bots.begin(), bots.end(), [](const auto& bot) { return bot->isClosed(); }); },
            TestClient::WaitMs));

        const Store after = readStore(database);
        QVERIFY2(after.intact, qPrintable(QStringLiteral("round %1: the integrity check failed").arg(round)));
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
