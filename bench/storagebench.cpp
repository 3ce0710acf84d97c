// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-bench-storage: what the host's storage costs, on SQLite and on PostgreSQL (a
// private cluster of its own, syncing its commits, unless --database names one).
//
// In this process, for each engine, as a host's first start and its rounds use a new
// database: how long filling the common and the larger word lists takes (each one
// transaction), on SQLite the file's size then; how long a game takes to load the lists and
// what it has learnt of its words, and the memory the loaded game holds; round records a
// second written one by one on the caller's thread (one transaction each, the way the game's
// thread wrote them before the storage thread) and through the storage thread (with what
// one costs the game's thread); and the database's part of a login (the account read, the
// token redeemed), and the account read as a serving host makes it, through the storage
// thread.
//
// Through zorbix-host on loopback, for each engine: logins by password and by token; one
// player winning round after round, as fast as the talk limit lets one player talk, while
// another talks as fast (the time to the winning line's result, and for each talk line to
// reach the winner); on SQLite, the same while another connection holds the write lock. At
// the end it checks that every won round's points are stored, once. Run by hand; it
// asserts nothing. --host measures another zorbix-host, an older one say.
//
//   zorbix-bench-storage [--seconds 10] [--rounds 2000] [--host PROGRAM]
//                        [--engines sqlite,postgresql] [--database URI]
#include "game/game.h"
#include "game/systemclock.h"
#include "game/systemrandom.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"
#include "storage/accountstore.h"
#include "storage/database.h"
#include "storage/gamestore.h"
#include "storage/queuedaccountstore.h"
#include "storage/queuedgamestore.h"
#include "storage/queuedreads.h"
#include "storage/writequeue.h"
#include "support/hostprocess.h"
#include "support/postgrescluster.h"

#include "logins/passwordhash.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <deque>
#include <functional>
#include <malloc.h>
#include <optional>
#include <span>

namespace {

using namespace zorbix::protocol;
using Clock = std::chrono::steady_clock;

constexpr int WaitMs = 30'000;
constexpr int Logins = 20;
// The game drops a player's lines beyond 5 within 3 s: both players stay under it.
constexpr std::chrono::milliseconds LineEvery{700};
const QByteArray Password = "a password for the bench";

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Percentiles
{
    double p50 = 0;
    double p99 = 0;
};

Percentiles percentiles(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) { return values[std::min(values.size() - 1, size_t(q * double(values.size())))]; };
    return {at(0.50), at(0.99)};
}

// A blocking client of the wire protocol: the host is another process, so waiting on the
// socket holds up nothing of its.
class Client
{
public:
    bool connect(quint16 port)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return m_socket.waitForConnected(WaitMs);
    }
    template <WireMessage M>
    void send(const M& message)
    {
        m_socket.write(toFrame(message));
        m_socket.flush();
    }
    // Reads until a message passes the test, keeping the others; what arrives meanwhile
    // goes to seen as well.
    std::optional<HostMessage> waitFor(const std::function<bool(const HostMessage&)>& test)
    {
        const QDeadlineTimer deadline(WaitMs);
        for (;;) {
            const auto it = std::find_if(m_pending.begin(), m_pending.end(), test);
            if (it != m_pending.end()) {
                std::optional<HostMessage> found(std::move(*it));
                m_pending.erase(it);
                return found;
            }
            if (deadline.hasExpired() || !readSome(int(deadline.remainingTime())))
                return std::nullopt;
        }
    }
    void drain()
    {
        while (readSome(0)) {
        }
        m_pending.clear();
    }
    std::optional<Reply> call(quint32 id)
    {
        const std::optional<HostMessage> m =
            waitFor([id](const HostMessage& m) { return std::holds_alternative<Reply>(m) && std::get<Reply>(m).id == id; });
        return m ? std::optional<Reply>(std::get<Reply>(*m)) : std::nullopt;
    }
    std::optional<LoginResult> logIn(const QByteArray& user, const QByteArray& secret, LoginMethod method, bool remember)
    {
        send(Hello{Magic, Version, ZorbixApplication.toByteArray()});
        send(Login{user, method, secret, remember});
        const std::optional<HostMessage> m = waitFor([](const HostMessage& m) { return std::holds_alternative<LoginResult>(m); });
        return m ? std::optional<LoginResult>(std::get<LoginResult>(*m)) : std::nullopt;
    }
    bool enter(const QByteArray& user)
    {
        const std::optional<LoginResult> result = logIn(user, Password, LoginMethod::Password, false);
        if (!result || result->status != LoginStatus::Accepted)
            return false;
        send(Announce{++lastId, "sau:entgam"});
        return call(lastId).has_value();
    }
    std::function<void(const HostMessage&)> seen;
    quint32 lastId = 0;

private:
    bool readSome(int timeoutMs)
    {
        if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(timeoutMs))
            return false;
        m_decoder.feed(m_socket.readAll());
        while (const std::optional<QByteArray> body = m_decoder.take()) {
            if (std::optional<HostMessage> message = decodeHostMessage(*body)) {
                if (seen)
                    seen(*message);
                m_pending.push_back(std::move(*message));
            }
        }
        return true;
    }

    QTcpSocket m_socket;
    FrameDecoder m_decoder{MaxFrameToClient};
    std::deque<HostMessage> m_pending;
};

bool isUnsolicited(const HostMessage& m, const QByteArray& name)
{
    return std::holds_alternative<Unsolicited>(m) && std::get<Unsolicited>(m).name == name;
}

struct Row
{
    QString engine;
    Percentiles solve;
    Percentiles talk;
    Percentiles talkerAnswer;
    Percentiles passwordLogin;
    Percentiles tokenLogin;
    qint64 won = 0;
    qint64 storedPoints = -1;
};

QByteArray loginAccount(int i)
{
    return "login" + QByteArray::number(i);
}

struct LoginTimes
{
    std::vector<double> password;
    std::vector<double> token;
};

// The host lets an account log in only a few times a minute: each login timed is another
// account's, first with its password (remembered), then with the token that gave.
LoginTimes timeLogins(quint16 port)
{
    LoginTimes times;
    std::vector<QByteArray> tokens;
    const auto timed = [port](const QByteArray& user, const QByteArray& secret, LoginMethod method,
                              bool remember) -> std::optional<std::pair<double, QByteArray>> {
        Client client;
        if (!client.connect(port))
            return std::nullopt;
        const Clock::time_point start = Clock::now();
        const std::optional<LoginResult> result = client.logIn(user, secret, method, remember);
        if (!result || result->status != LoginStatus::Accepted)
            return std::nullopt;
        return std::pair{ms(Clock::now() - start), result->token};
    };
    for (int i = 0; i < Logins; ++i) {
        const auto login = timed(loginAccount(i), Password, LoginMethod::Password, true);
        if (!login)
            break;
        times.password.push_back(login->first);
        tokens.push_back(login->second);
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto login = timed(loginAccount(int(i)), tokens[i], LoginMethod::Token, false);
        if (!login)
            break;
        times.token.push_back(login->first);
    }
    return times;
}

// The winner wins round after round and the talker talks, each a line every LineEvery,
// for the time given. Gives the won rounds, the solve times (a win is answered once its
// points are written), the talk delivery times to the winner (held with those answers) and
// the times the talker, who never wins, waits for the answers to its lines.
struct Play
{
    qint64 won = 0;
    std::vector<double> solve;
    std::vector<double> talk;
    std::vector<double> talkerAnswer;
};

Play play(Client& winner, Client& talker, std::chrono::seconds length)
{
    Play result;
    std::deque<Clock::time_point> talkSent;
    winner.seen = [&](const HostMessage& m) {
        if (isUnsolicited(m, "sa:tlking") && std::get<Unsolicited>(m).value.startsWith("TALKER: line") && !talkSent.empty()) {
            result.talk.push_back(ms(Clock::now() - talkSent.front()));
            talkSent.pop_front();
        }
    };
    const Clock::time_point end = Clock::now() + length;
    // A line late for its time starts the beat again: catching up would send past the
    // game's flood limit and lose the round.
    for (Clock::time_point next = Clock::now(); next < end; next = std::max(next + LineEvery, Clock::now())) {
        std::this_thread::sleep_until(next);
        const quint32 talkId = ++talker.lastId;
        const Clock::time_point talked = Clock::now();
        talker.send(Write{talkId, "sau:tlkout", "line"});
        talkSent.push_back(talked);
        if (talker.call(talkId))
            result.talkerAnswer.push_back(ms(Clock::now() - talked));
        talker.drain();
        const quint32 id = ++winner.lastId;
        const Clock::time_point start = Clock::now();
        winner.send(Write{id, "sau:tlkout", "planet"});
        const std::optional<Reply> reply = winner.call(id);
        if (!reply)
            break;
        result.solve.push_back(ms(Clock::now() - start));
        if (reply->result == 1)
            ++result.won;
        winner.waitFor([](const HostMessage& m) { return isUnsolicited(m, "sa:word"); });
    }
    winner.waitFor([&](const HostMessage&) { return talkSent.empty(); });
    winner.seen = {};
    return result;
}

// Another program's connection holding SQLite's write lock.
class LockHolder
{
public:
    explicit LockHolder(const QString& file)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        m_db.setDatabaseName(file);
        m_db.open();
        QSqlQuery(m_db).exec(QStringLiteral("BEGIN IMMEDIATE"));
        QSqlQuery(m_db).exec(QStringLiteral("INSERT INTO words (word) VALUES ('zebra')"));
    }
    ~LockHolder()
    {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }

private:
    QSqlDatabase m_db;
};

struct Engine
{
    QString name;
    QString dataDir;
    QString database;         // empty: the SQLite file in dataDir
    QString sqliteFile;       // for the lock and the check
    std::function<qint64()> storedPoints;
};

std::optional<Row> measure(const QString& program, const Engine& engine, std::chrono::seconds length, bool withLock)
{
    HostProcess host(engine.dataDir);
    host.useProgram(program);
    if (!engine.database.isEmpty())
        host.useDatabase(engine.database);
    const auto failed = [&](const char* step) {
        out() << engine.name << ": " << step << " failed\n" << host.log().right(2000) << Qt::endl;
        return std::nullopt;
    };
    for (int i = 0; i < Logins; ++i) {
        if (!host.addUser(QString::fromLatin1(loginAccount(i)), Password))
            return failed("adding the login accounts");
    }
    if (!host.command({"words", "add", "planet"}) || !host.addUser("winner", Password) || !host.addUser("talker", Password)
        || !host.serve({}, {"--pause-seconds", "0", "--round-base-seconds", "600", "--round-longest-seconds", "600",
                            "--max-per-address", "100"}))
        return failed("preparing the host");
    Row row;
    row.engine = engine.name + (withLock ? QStringLiteral(", write lock held") : QString());
    const LoginTimes logins = timeLogins(host.port());
    if (logins.password.size() < std::size_t(Logins) || logins.token.size() < std::size_t(Logins))
        return failed("a login");
    row.passwordLogin = percentiles(logins.password);
    row.tokenLogin = percentiles(logins.token);

    Client winner;
    Client talker;
    if (!winner.connect(host.port()) || !talker.connect(host.port()) || !winner.enter("winner") || !talker.enter("talker"))
        return failed("entering the game");
    winner.waitFor([](const HostMessage& m) { return isUnsolicited(m, "sa:word"); });
    std::optional<LockHolder> lock;
    if (withLock)
        lock.emplace(engine.sqliteFile);
    const Play played = play(winner, talker, length);
    lock.reset();
    host.stop(SIGTERM);
    row.won = played.won;
    row.solve = percentiles(played.solve);
    row.talk = percentiles(played.talk);
    row.talkerAnswer = percentiles(played.talkerAnswer);
    row.storedPoints = engine.storedPoints();
    return row;
}

void printHeader()
{
    out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                 .arg(QStringLiteral("through zorbix-host"), -34)
                 .arg(QStringLiteral("solve p50/p99 ms"), 18)
                 .arg(QStringLiteral("talk p50/p99 ms"), 18)
                 .arg(QStringLiteral("talker answer p50/p99"), 22)
                 .arg(QStringLiteral("password login p50/p99"), 23)
                 .arg(QStringLiteral("token login p50/p99"), 20)
                 .arg(QStringLiteral("won"), 6)
                 .arg(QStringLiteral("points stored / expected"));
}

void printRow(const Row& row)
{
    const auto pair = [](const Percentiles& p) { return QStringLiteral("%1 / %2").arg(p.p50, 0, 'f', 2).arg(p.p99, 0, 'f', 2); };
    out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 / %9\n")
                 .arg(row.engine, -34)
                 .arg(pair(row.solve), 18)
                 .arg(pair(row.talk), 18)
                 .arg(pair(row.talkerAnswer), 22)
                 .arg(pair(row.passwordLogin), 23)
                 .arg(pair(row.tokenLogin), 20)
                 .arg(row.won, 6)
                 .arg(row.storedPoints)
                 .arg(row.won * 6);
    out().flush();
}

double perSecond(int count, Clock::duration took)
{
    return double(count) / std::chrono::duration<double>(took).count();
}

// The heap in use, which (unlike the resident size) does not hide what reuses freed memory.
qint64 heapInUseKiB()
{
    return qint64(mallinfo2().uordblks / 1024);
}

// Once its last connection has closed, the file holds everything: no write-ahead log is left.
QString sizeOf(const zorbix::storage::Target& target)
{
    return QStringLiteral("%1 KiB").arg(QFileInfo(target.file).size() / 1024);
}

class NoSink final : public zorbix::game::MessageSink
{
public:
    void deliver(std::span<const zorbix::game::PlayerId>, const QByteArray&, const QByteArray&) override {}
};

bool open(zorbix::storage::Database& database, const QString& engine,
          const zorbix::storage::Target& target)
{
    QString error;
    if (database.open(target, &error))
        return true;
    out() << engine << ": " << error << Qt::endl;
    return false;
}

bool import(zorbix::storage::GameStore& store, zorbix::storage::GameStore::WordList list,
            const QStringList& files, const QString& name)
{
    const Clock::time_point start = Clock::now();
    QString error;
    if (!store.importWordListsIfEmpty(list, files, &error)) {
        out() << "  " << name << ": " << error << Qt::endl;
        return false;
    }
    out() << QStringLiteral("  %1: %2 words in %3 ms\n")
                 .arg(name)
                 .arg(store.count(list).value_or(0))
                 .arg(ms(Clock::now() - start), 0, 'f', 0);
    return true;
}

// Fills both lists of a new database, as a host's first start does.
bool fillLists(const QString& engine, const zorbix::storage::Target& target)
{
    using zorbix::storage::GameStore;
    zorbix::storage::Database database;
    if (!open(database, engine, target))
        return false;
    GameStore store(database);
    return import(store, GameStore::WordList::Common, GameStore::commonWordLists(), QStringLiteral("common list"))
        && import(store, GameStore::WordList::Larger, GameStore::largerWordLists(), QStringLiteral("larger list"));
}

// A round of the list's words: two in three solved, at 0, 1 or 2 hints, by ten players.
zorbix::game::RoundRecord roundOf(const QList<QByteArray>& words, int i, const QByteArray& players)
{
    return {.word = words.at(i % words.size()),
            .solved = i % 3 != 0,
            .hints = i % 3,
            .solveMs = 1'000 + i,
            .solver = players + QByteArray::number(i % 10),
            .points = 5,
            .streak = 1 + i % 4};
}

void startGame(zorbix::storage::GameStore& store)
{
    zorbix::game::SystemClock clock;
    zorbix::game::SystemRandom random;
    NoSink sink;
    const qint64 heapBefore = heapInUseKiB();
    const Clock::time_point start = Clock::now();
    const zorbix::game::Game game(clock, random, store, sink);
    out() << QStringLiteral("  game start: loads the lists and the word records in %1 ms, holding %2 KiB\n")
                 .arg(ms(Clock::now() - start), 0, 'f', 0)
                 .arg(heapInUseKiB() - heapBefore);
}

// Rounds recorded one by one on this thread, then as many through the storage thread.
void recordRounds(zorbix::storage::Database& database, const zorbix::storage::Target& target, int rounds)
{
    using namespace zorbix::storage;
    GameStore direct(database);
    const QList<QByteArray> words = direct.words();
    if (words.isEmpty())
        return;
    Clock::time_point start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        if (!direct.roundEnded(roundOf(words, i, "direct"))) {
            out() << "  could not record a round\n";
            return;
        }
    }
    const Clock::duration directTook = Clock::now() - start;
    out() << QStringLiteral("  round records one by one: %1 in %2 ms, %3 ms each (one synced transaction each), %4/s\n")
                 .arg(rounds)
                 .arg(ms(directTook), 0, 'f', 0)
                 .arg(ms(directTook) / rounds, 0, 'f', 2)
                 .arg(perSecond(rounds, directTook), 0, 'f', 0);

    WriteQueue queue(rounds + 1);
    QString error;
    if (!queue.start(target, {}, &error)) {
        out() << "  " << error << Qt::endl;
        return;
    }
    QueuedGameStore queued(database, queue, QStringLiteral("bench"));
    start = Clock::now();
    for (int i = 0; i < rounds; ++i)
        queued.roundEnded(roundOf(words, i, "queued"));
    const Clock::duration submitTook = Clock::now() - start;
    while (queue.pending() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const Clock::duration queuedTook = Clock::now() - start;
    out() << QStringLiteral("  round records queued: %1/s written, %2 µs each to queue\n")
                 .arg(perSecond(rounds, queuedTook), 0, 'f', 0)
                 .arg(ms(submitTook) * 1000 / rounds, 0, 'f', 2);
}

// A login's account read as a serving host makes it: on the storage thread, answered as an
// event on this one, which waits for none of it. The time from asking to the answer.
std::vector<double> timeQueuedAccountReads(zorbix::storage::Database& database, const zorbix::storage::Target& target)
{
    using namespace zorbix::storage;
    WriteQueue queue;
    QString error;
    if (!queue.start(target, {}, &error)) {
        out() << "  " << error << Qt::endl;
        return {};
    }
    QueuedReads reads(database);
    reads.readThrough(&queue);
    QueuedAccountStore accounts(database, reads);
    QObject asker;
    std::vector<double> times;
    for (int i = 0; i < Logins * 10; ++i) {
        bool answered = false;
        const Clock::time_point start = Clock::now();
        accounts.find("reader", &asker, [&answered](const std::optional<std::optional<Account>>&) { answered = true; });
        while (!answered)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        times.push_back(ms(Clock::now() - start));
    }
    return times;
}

void timeLoginReads(zorbix::storage::Database& database, const zorbix::storage::Target& target)
{
    zorbix::storage::AccountStore accounts(database);
    accounts.add("reader", zorbix::storage::PasswordHash(zorbix::server::passwordhash::make(Password)), false);
    std::vector<double> reads;
    std::vector<double> redeems;
    for (int i = 0; i < Logins * 10; ++i) {
        const QByteArray token = accounts.issueToken("reader", 1000 + i);
        Clock::time_point start = Clock::now();
        accounts.find("reader");
        reads.push_back(ms(Clock::now() - start));
        start = Clock::now();
        accounts.redeemToken("reader", token, 1000 + i);
        redeems.push_back(ms(Clock::now() - start));
    }
    const Percentiles read = percentiles(reads);
    const Percentiles redeem = percentiles(redeems);
    const Percentiles queued = percentiles(timeQueuedAccountReads(database, target));
    out() << QStringLiteral("  login: account read p50/p99 %1 / %2 ms, token redeem p50/p99 %3 / %4 ms\n")
                 .arg(read.p50, 0, 'f', 3)
                 .arg(read.p99, 0, 'f', 3)
                 .arg(redeem.p50, 0, 'f', 3)
                 .arg(redeem.p99, 0, 'f', 3);
    out() << QStringLiteral("  login: account read through the storage thread, asked to answered, p50/p99 %1 / %2 ms\n")
                 .arg(queued.p50, 0, 'f', 3)
                 .arg(queued.p99, 0, 'f', 3);
}

// The word lists, the game's start, round records and the database's part of a login, in
// this process, on a new database.
void measureStore(const QString& engine, const zorbix::storage::Target& target, int rounds)
{
    out() << engine << ", " << rounds << " rounds:\n";
    if (!fillLists(engine, target))
        return;
    const bool isFile = !target.postgres;
    if (isFile)
        out() << "  database: " << sizeOf(target) << " with both lists\n";
    {
        zorbix::storage::Database database;
        if (!open(database, engine, target))
            return;
        zorbix::storage::GameStore store(database);
        startGame(store);
        recordRounds(database, target, rounds);
        timeLoginReads(database, target);
    }
    if (isFile)
        out() << "  database: " << sizeOf(target) << " after the rounds\n";
    out().flush();
}

qint64 sqlitePoints(const QString& file)
{
    qint64 points = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT points FROM scores WHERE name = 'winner'")) && query.next())
            points = query.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return points;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures what the host's storage costs its players."));
    parser.addHelpOption();
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Seconds of play per run (default 10)."),
                                     QStringLiteral("S"), QStringLiteral("10"));
    const QCommandLineOption program(QStringLiteral("host"), QStringLiteral("The zorbix-host to measure."),
                                     QStringLiteral("PROGRAM"), QStringLiteral(ZORBIX_HOST_PROGRAM));
    const QCommandLineOption engines(QStringLiteral("engines"), QStringLiteral("sqlite, postgresql or both (default)."),
                                     QStringLiteral("LIST"), QStringLiteral("sqlite,postgresql"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("A PostgreSQL database to use instead of a private cluster."),
                                      QStringLiteral("URI"));
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Round records per engine (default 2000)."),
                                    QStringLiteral("N"), QStringLiteral("2000"));
    parser.addOptions({seconds, rounds, program, engines, database});
    parser.process(app);
    const std::chrono::seconds length(std::clamp(parser.value(seconds).toInt(), 1, 120));
    const QStringList wanted = parser.value(engines).split(u',');

    const int roundCount = std::clamp(parser.value(rounds).toInt(), 1, 1'000'000);

    QTemporaryDir dir;
    PostgresCluster cluster(true);
    std::optional<QString> uri = parser.isSet(database) ? std::optional<QString>(parser.value(database)) : std::nullopt;
    if (wanted.contains(QStringLiteral("postgresql")) && !uri) {
        QString error;
        if (!cluster.start(&error) || !(uri = cluster.createDatabase(&error))) {
            out() << "zorbix-bench-storage: no PostgreSQL: " << error << Qt::endl;
            return 1;
        }
    }
    if (wanted.contains(QStringLiteral("sqlite")))
        measureStore(QStringLiteral("SQLite"),
                     zorbix::storage::Target::sqliteFile(dir.filePath(QStringLiteral("store.sqlite"))), roundCount);
    if (uri) {
        QString error;
        QString storeUri = *uri;
        if (!parser.isSet(database) && !(storeUri = cluster.createDatabase(&error).value_or(QString())).isEmpty())
            measureStore(QStringLiteral("PostgreSQL"), *zorbix::storage::Target::fromUri(storeUri, &error), roundCount);
        else if (parser.isSet(database))
            out() << "(the in-process PostgreSQL figures need a database of their own: not with --database)\n";
    }
    out() << "\n" << parser.value(program) << ", " << length.count() << " s of play per run\n";
    printHeader();
    if (wanted.contains(QStringLiteral("sqlite"))) {
        for (const bool withLock : {false, true}) {
            const QString folder = dir.filePath(withLock ? QStringLiteral("locked") : QStringLiteral("sqlite"));
            const QString file = QDir(folder).filePath(QStringLiteral("zorbix-host.sqlite"));
            const Engine sqlite{QStringLiteral("SQLite"), folder, {}, file, [file] { return sqlitePoints(file); }};
            if (const std::optional<Row> row = measure(parser.value(program), sqlite, length, withLock))
                printRow(*row);
        }
    }
    if (uri) {
        const QString name = uri->section(u'/', 3).section(u'?', 0, 0);
        const Engine postgres{QStringLiteral("PostgreSQL"), dir.filePath(QStringLiteral("postgresql")), *uri, {},
                              [&cluster, name] {
                                  const std::optional<QString> points =
                                      cluster.query(name, QStringLiteral("SELECT points FROM scores WHERE name = 'winner'"));
                                  return points ? points->toLongLong() : -1;
                              }};
        if (const std::optional<Row> row = measure(parser.value(program), postgres, length, false))
            printRow(*row);
    }
    return 0;
}
