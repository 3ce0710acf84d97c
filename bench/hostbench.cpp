// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-bench-host: how zorbix-host carries talk, from a few players to past the point
// where one core cannot carry all that is offered, beside a minimal relay on the same
// framing. Each point is "players @ talk lines a second in all": the server starts on
// loopback, the players log in and enter, every player talks at the same rate for a
// bounded time, and the bench prints what was delivered, latencies, refusals, lines that
// should have arrived and did not, and the players (by tenth of the order they connected
// in) who got no reply at all. The idle run has the players sit in the game and measures
// the server's CPU, its memory per player, then loads it past saturation and measures the
// memory again a while after everyone has left. The server and the players can be kept on
// separate cores; each run is repeated and the medians are printed at the end. With
// --database, the host runs once more at each point with its accounts, words and scores in
// that PostgreSQL database ("host-pg"). Run by hand; it asserts nothing.
//
//   zorbix-bench-host [--points 100@100,1000@1000,...] [--seconds 5] [--repeat 3]
//                     [--idle 3000] [--idle-seconds 10] [--leave-seconds 60]
//                     [--server-cpus 14] [--bot-cpus 12-13] [--host PROGRAM] [--data DIR]
//                     [--database postgresql://USER@HOST:PORT/DB]
#include "benchprocess.h"
#include "crowdgroup.h"
#include "relay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <sys/resource.h>

namespace {

using crowd::BotReport;
using crowd::CrowdGroup;
using crowd::GameMessageArrival;
using crowd::TalkSchedule;

using namespace std::chrono_literals;

// Turns the command line into a series of measured runs and prints their figures as Markdown
// tables. main() first has Bench::prepare() fill each store with words, accounts and login tokens,
// because the runs depend on them. Each call of Bench::talk() or Bench::idle() then starts a
// server process of its own, sets a Crowd on its port and samples the server by process id. A
// Crowd spreads the players over CrowdGroups, whose reports fillTalkRow() adds up once the crowd
// has stopped. Started with --relay, the same program serves as the relay instead.
constexpr std::chrono::seconds SetupLimit = 300s; // logging in every player
constexpr std::chrono::seconds SettleTime = 2s;   // for the joins' messages to drain before memory is read
constexpr std::chrono::seconds WarmUp = 1s;       // talk before counting starts
constexpr std::chrono::seconds DrainTime = 3s;    // after the last line, for late deliveries
constexpr int CommandsAtOnce = 8;                 // `zorbix-host user add` processes run together
constexpr int PasswordChecksAtOnce = 8;           // when the players first log in with passwords
constexpr int Tenths = 10;
const QString AccountPrefix = QStringLiteral("bench");
const QString TokensFile = QStringLiteral("tokens.txt");
const QString OnPostgres = QStringLiteral("host-pg");

// One stream for all the tables, made at first use. Progress notes on the runs and errors go to
// stderr, so redirecting stdout keeps the tables apart from them.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Sockets for every player and then some; the default soft limit of 1024 is too low.
void raiseDescriptorLimit()
{
    rlimit limit{};
    // A process may raise its soft limit as far as the hard one without privileges. A failure is
    // passed over here and would show later as players unable to connect.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

struct Point
{
    int players = 0;
    int linesPerSecond = 0; // in all
    // Printed in the tables, and also the key by which printTalkMedians() gathers the repeats of a
    // point.
    QString name() const { return QStringLiteral("%1@%2").arg(players).arg(linesPerSecond); }
};

// Reads text such as "1000@1500" as 1000 players and 1500 lines a second in all. "1000" fails for
// want of a rate and "1@10" for having one player: a line counts as delivered only when another
// player receives it, so a point needs two.
std::optional<Point> parsePoint(const QString& text)
{
    const QStringList parts = text.split(u'@');
    bool playersOk = false;
    bool rateOk = false;
    // value() gives an empty string for a part that is not there, which toInt() reports as not a
    // number, so the size can be checked afterwards.
    Point point{parts.value(0).toInt(&playersOk), parts.value(1).toInt(&rateOk)};
    if (parts.size() != 2 || !playersOk || !rateOk || point.players < 2 || point.players > 20'000
        || point.linesPerSecond < 1 || point.linesPerSecond > 1'000'000)
        return std::nullopt;
    return point;
}

// parseOptions() sets every field from the command line or from the parser's own default texts, so
// a default changed only here has no effect on a run.
struct Options
{
    QList<Point> points;
    QStringList servers{QStringLiteral("host"), QStringLiteral("relay")};
    int seconds = 5;
    int repeat = 3;
    int idlePlayers = 3000;
    int idleSeconds = 10;
    Point loadAfterIdle{3000, 2000};
    int leaveSeconds = 60;
    int threads = 8;
    // An empty list means that no cores were chosen, and the heading printed by main() then says
    // "any".
    QList<int> serverCpus;
    QList<int> botCpus;
    QString hostProgram = QStringLiteral(ZORBIX_HOST_PROGRAM);
    QString data;
    QString database; // the PostgreSQL database of the host-pg runs; none without
};

// The figures of one talk run. The rates are per second of the counted window, not of the whole
// time the players talked.
struct TalkRow
{
    Point point;
    QString server;
    double sentPerSecond = 0;
    double refusedPerSecond = 0;
    double offeredPerSecond = 0;   // deliveries the sent lines ask for
    double deliveredPerSecond = 0; // lines arriving in the window
    double p50Ms = 0;
    double p99Ms = 0;
    quint64 missing = 0; // deliveries of lines answered (not refused) in the window that never came
    double serverCpuPercent = 0;
    double botsCpuPercent = 0;
    int notIn = 0;
    int cutOff = 0;
    quint64 shedNotices = 0;
    QList<int> starvedPerTenth; // players who talked in the window and got no reply at all
    double gameMessageSpreadMs = 0; // the slowest arrival of a puzzle, hint or answer after its first
    int gameMessagesMissed = 0;     // (message, player) pairs that never arrived

    // Can pass 1, because lines sent during the warm-up may arrive inside the window while the
    // offered figure counts only lines sent in it. With nothing offered it is 0 rather than a
    // division by zero.
    double deliveredShare() const { return offeredPerSecond > 0 ? deliveredPerSecond / offeredPerSecond : 0; }
    int starved() const { return std::accumulate(starvedPerTenth.begin(), starvedPerTenth.end(), 0); }
};

// The figures of one idle run. A memory or CPU reading that could not be taken leaves its figure
// at 0.
struct IdleRow
{
    QString server;
    int players = 0; // those who got in
    double freshMiB = 0;
    double arrivedMiB = 0; // just after the crowd got in, its arrival's messages still on their way
    double idleMiB = 0;    // after the idle window
    double kibPerPlayer = 0;
    double idleCpuPercent = 0;
    double peakMiB = 0;
    double afterMiB = 0; // leaveSeconds after the players left
};

// Takes KiB: 51200 becomes 50. A missing reading becomes 0, so the tables do not tell the two
// apart.
double mib(std::optional<qint64> kib)
{
    return kib ? double(*kib) / 1024 : 0;
}

// Sorts its own copy, so the caller's list keeps its order. 4, 1, 3 gives 3; 1, 2, 4, 9 gives the
// mean of the middle two, 3; an empty list gives 0.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Why the host cut the players it cut, from its log: the budget for all output, or a
// reader's own limit.
void reportCuts(const QByteArray& log)
{
    // These phrases have to match the wording of the host's log; if it changes, the counts drop to
    // zero and nothing is printed.
    const qsizetype overBudget = log.count("cutting off the slowest reader");
    const qsizetype overOwnLimit = log.count("reads too slowly");
    if (overBudget + overOwnLimit > 0)
        std::fprintf(stderr, "zorbix-bench-host: cut %lld players past the output budget for all, %lld over their own limit\n",
                     qlonglong(overBudget), qlonglong(overOwnLimit));
}

// Every player's connection, spread over a few groups, each on a thread of its own.
class Crowd
{
public:
    // Takes the first players accounts, so accounts must hold at least that many, and players must
    // be at least 1 for the clamp below to be valid. With 10 players and 4 threads, group 0 gets
    // players 0, 4 and 8, group 1 gets 1, 5 and 9, group 2 gets 2 and 6, and group 3 gets 3 and 7.
    Crowd(quint16 port, std::vector<BenchAccount>& accounts, int players, const Options& options)
    {
        // Never more groups than players, so no group is empty.
        const int groupCount = std::clamp(options.threads, 1, players);
        for (int g = 0; g < groupCount; ++g) {
            std::vector<BenchAccount*> members;
            std::vector<int> indices;
            // Interleaved, so that the groups connecting at once connect in index order.
            for (int i = g; i < players; i += groupCount) {
                // The groups keep these pointers, so the vector must not be resized while the
                // crowd exists.
                members.push_back(&accounts[std::size_t(i)]);
                indices.push_back(i);
            }
            m_groups.push_back(std::make_unique<CrowdGroup>(port, std::move(members), std::move(indices), options.botCpus));
        }
        // Started only when every group is built, so that they begin connecting close together.
        for (const auto& group : m_groups)
            group->start();
    }

    // Takes the getter to add up, such as &CrowdGroup::joined. Those getters read atomics, so the
    // sum can be taken while the groups run, though players may move on between two groups.
    int total(int (CrowdGroup::*counter)() const) const
    {
        int sum = 0;
        for (const auto& group : m_groups)
            sum += (group.get()->*counter)();
        return sum;
    }

    // Waits until every player has either got in or failed, so that refused players do not make it
    // sit out the whole limit. A false result is a report, not a stop: the measuring runs carry on
    // with the players they have.
    bool waitUntilIn(int players)
    {
        const bool done =
            spinUntil([&] { return total(&CrowdGroup::joined) + total(&CrowdGroup::failed) >= players; }, SetupLimit);
        if (!done || total(&CrowdGroup::failed) > 0)
            std::fprintf(stderr, "zorbix-bench-host: %d of %d players in, %d refused or unable to connect\n",
                         total(&CrowdGroup::joined), players, total(&CrowdGroup::failed));
        return done && total(&CrowdGroup::failed) == 0;
    }

    // Every group gets the same schedule, so they share one window, and the players' offsets,
    // worked out from their overall index, interleave across the groups.
    void startTalking(const TalkSchedule& schedule)
    {
        for (const auto& group : m_groups)
            group->startTalking(schedule);
    }

    // Joins the threads one after another. The groups' reports, histograms and game messages may
    // be read only after this returns.
    void stop()
    {
        for (const auto& group : m_groups)
            group->stop();
    }

    const std::vector<std::unique_ptr<CrowdGroup>>& groups() const { return m_groups; }

private:
    // By pointer, because a group cannot be moved: it holds atomics, and its thread keeps the
    // address it was started with.
    std::vector<std::unique_ptr<CrowdGroup>> m_groups;
};

// Keeps what outlasts a single run: the options, the data folder, the password all accounts share
// and the accounts of each store. prepare() must have succeeded before talk() or idle(), which
// take the accounts as they are.
class Bench
{
public:
    explicit Bench(Options options) : m_options(std::move(options)) {}

    bool prepare();
    std::optional<TalkRow> talk(const QString& server, const Point& point);
    std::optional<IdleRow> idle(const QString& server);

private:
    // The accounts and tokens of a server are its store's: the relay takes the host's.
    static QString storeOf(const QString& server) { return server == OnPostgres ? OnPostgres : QStringLiteral("host"); }
    QStringList stores() const;
    // Where a store's data is: the folder's SQLite file, or the PostgreSQL database (and a
    // folder of its own for the admin socket).
    QStringList whereFor(const QString& store) const;
    // "relay" leads to the accounts of "host", while "host-pg" has its own. The map creates an
    // empty entry for a store it does not know.
    std::vector<BenchAccount>& accountsOf(const QString& server) { return m_accounts[storeOf(server)]; }
    bool prepareStore(const QString& store, const QString& words, int count);
    bool makeAccounts(const QString& store, int count);
    bool logInOnce(const QString& store, int count);
    QString tokensFile(const QString& store) const;
    void saveTokens(const QString& store);
    void loadTokens(const QString& store);
    bool startServer(ServerProcess& process, const QString& server, int players, const QList<int>& cpus,
                     int passwordChecks = 2) const;
    TalkSchedule talkFor(const Point& point) const;
    void fillTalkRow(TalkRow& row, const Crowd& crowd, const TalkSchedule& schedule) const;

    Options m_options;
    // Filled only when no data folder was given; the folder is deleted together with the Bench.
    std::optional<QTemporaryDir> m_temporary;
    QDir m_dataDir;
    QByteArray m_password;
    std::map<QString, std::vector<BenchAccount>> m_accounts; // by store
};

// How many accounts to prepare, enough for the largest crowd of any run. The load after the idle
// run counts only if there is an idle run: with points up to 2000, 500 idle players and a load of
// 3000 it gives 3000, but 2000 when --idle is 0.
int mostPlayers(const Options& options)
{
    int most = options.idlePlayers > 0 ? std::max(options.idlePlayers, options.loadAfterIdle.players) : 0;
    for (const Point& point : options.points)
        most = std::max(most, point.players);
    return most;
}

bool Bench::prepare()
{
    // Without --data everything is made afresh in a temporary folder; a named folder is created if
    // need be and keeps its accounts and tokens for the next run.
    if (m_options.data.isEmpty()) {
        m_temporary.emplace();
        if (!m_temporary->isValid())
            return false;
        m_dataDir = QDir(m_temporary->path());
    } else {
        m_dataDir = QDir(m_options.data);
        if (!m_dataDir.mkpath(QStringLiteral(".")))
            return false;
    }
    QFile passwordFile(m_dataDir.filePath(QStringLiteral("password.txt")));
    // A kept folder's accounts were made with the password stored beside them, so that one must be
    // used again; a new one would not match them.
    if (passwordFile.open(QIODevice::ReadOnly)) {
        m_password = passwordFile.readAll().trimmed();
    } else {
        m_password = QByteArray::number(QRandomGenerator::system()->generate64(), 16)
            + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        // A password that cannot be stored ends the preparation, since a later run on the same
        // folder could not log in to the accounts made with it.
        if (!passwordFile.open(QIODevice::WriteOnly) || passwordFile.write(m_password) != m_password.size())
            return false;
    }
    passwordFile.close();
    const QString words = m_dataDir.filePath(QStringLiteral("words.txt"));
    QFile file(words);
    // Opening for writing empties the file, so the word list is the same on every run, whatever a
    // kept folder held.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("lantern\nmarble\norange\nplanet\nribbon\nsilver\ntunnel\nwindow\n");
    file.close();
    const int count = mostPlayers(m_options);
    for (const QString& store : stores()) {
        if (!prepareStore(store, words, count))
            return false;
    }
    return true;
}

// The places that hold accounts. The relay is not among them, and the PostgreSQL store is there
// only when a database was named.
QStringList Bench::stores() const
{
    QStringList stores{QStringLiteral("host")};
    if (!m_options.database.isEmpty())
        stores << OnPostgres;
    return stores;
}

// For "host" this gives --data DIR/host; for "host-pg" it gives --data DIR/host-pg and --database
// with its address. The same arguments serve the admin commands and the server, so that both work
// on one store.
QStringList Bench::whereFor(const QString& store) const
{
    const QStringList folder{QStringLiteral("--data"), m_dataDir.filePath(store)};
    if (store == OnPostgres)
        return folder + QStringList{QStringLiteral("--database"), m_options.database};
    return folder;
}

bool Bench::prepareStore(const QString& store, const QString& words, int count)
{
    QProcess import;
    import.start(m_options.hostProgram, QStringList{QStringLiteral("words"), QStringLiteral("import"), words, QStringLiteral("--replace")} + whereFor(store));
    if (!import.waitForFinished(60'000) || import.exitCode() != 0)
        return false;
    if (!makeAccounts(store, count))
        return false;
    loadTokens(store);
    return logInOnce(store, count);
}

// Each account costs the host one password hash; a few are made at a time, and only the
// ones a kept data folder (or database) lacks.
bool Bench::makeAccounts(const QString& store, int count)
{
    std::vector<BenchAccount>& accounts = m_accounts[store];
    const QStringList where = whereFor(store);
    QProcess list;
    list.start(m_options.hostProgram, QStringList{QStringLiteral("user"), QStringLiteral("list")} + where);
    list.waitForFinished(60'000);
    // The first word of each line is taken as the account's name. If the command printed nothing,
    // every account counts as missing.
    const QByteArray existing = list.readAllStandardOutput();
    QSet<QByteArray> known;
    for (const QByteArray& line : existing.split('\n'))
        known.insert(line.trimmed().split(' ').constFirst());
    // Resized before any Crowd exists, because a Crowd keeps pointers into this vector.
    accounts.resize(std::size_t(count));
    QList<int> missing;
    for (int i = 0; i < count; ++i) {
        accounts[std::size_t(i)].name = (AccountPrefix + QString::number(i)).toUtf8();
        accounts[std::size_t(i)].password = m_password;
        // Every account gets its name and password, known or not; only the unknown ones have to be
        // added on the host.
        if (!known.contains(accounts[std::size_t(i)].name))
            missing << i;
    }
    if (missing.isEmpty())
        return true;
    out() << "making " << missing.size() << " accounts for " << store << "..." << Qt::endl;
    // The counters and the process list are captured by reference below, so the handlers may run
    // only while this function does.
    qsizetype next = 0;
    int running = 0;
    int failures = 0;
    std::vector<std::unique_ptr<QProcess>> processes;
    // Tops the running commands up to eight, and each one that finishes calls it again. It is a
    // std::function because a lambda cannot refer to itself by its own name.
    const std::function<void()> startNext = [&] {
        while (running < CommandsAtOnce && next < missing.size()) {
            const BenchAccount& account = accounts[std::size_t(missing[next])];
            auto process = std::make_unique<QProcess>();
            QObject::connect(process.get(), &QProcess::finished, [&](int code) {
                --running;
                failures += code == 0 ? 0 : 1;
                startNext();
            });
            process->setStandardOutputFile(QProcess::nullDevice());
            process->start(m_options.hostProgram,
                           QStringList{QStringLiteral("user"), QStringLiteral("add"), QString::fromUtf8(account.name)} + where);
            // The password goes in through standard input, not the argument list, and closing the
            // channel tells the command that no more will come.
            process->write(m_password + '\n');
            process->closeWriteChannel();
            // Finished processes stay in the list until the function returns: the handler runs
            // inside the process's own signal, where destroying it would pull the object from
            // under the call.
            processes.push_back(std::move(process));
            ++running;
            ++next;
        }
    };
    startNext();
    spinUntil([&] { return next == missing.size() && running == 0; }, 30min);
    // Asked again because the wait also ends when its 30 minutes are up, with commands still
    // unfinished.
    return next == missing.size() && running == 0 && failures == 0;
}

// The players without a token log in once with their password, on a host with every
// core, and keep the token it issues: the measured runs log in with tokens, which cost
// the host no password hash. Password checks are slow, so this takes a few rounds.
bool Bench::logInOnce(const QString& store, int count)
{
    constexpr int Rounds = 5;
    std::vector<BenchAccount>& accounts = m_accounts[store];
    // Looks at the first count accounts only, the ones that the crowd below will use.
    const auto withoutToken = [&] {
        return int(std::count_if(accounts.begin(), accounts.begin() + count,
                                 [](const BenchAccount& a) { return a.token.isEmpty(); }));
    };
    // Each round sends in the whole crowd: players who already have a token log in with it, and
    // only the rest cost a password check. A round that leaves some without is followed by
    // another, up to five.
    for (int round = 0; round < Rounds && withoutToken() > 0; ++round) {
        out() << "logging " << withoutToken() << " players in once on " << store << " for their tokens..." << Qt::endl;
        ServerProcess process;
        // An empty list of cores leaves the server unpinned; nothing is measured here, so it may
        // use the whole machine.
        if (!startServer(process, store, count, {}, PasswordChecksAtOnce))
            return false;
        Options everywhere = m_options;
        // The players are released from their cores too, through a copy that leaves the options of
        // the measured runs unchanged.
        everywhere.botCpus.clear();
        Crowd crowd(process.port(), accounts, count, everywhere);
        // The result is passed over on purpose: what counts is how many tokens are still missing
        // when the loop comes round.
        crowd.waitUntilIn(count);
        // The group threads write the tokens into the accounts, so they must have ended before
        // saveTokens() and withoutToken() read them.
        crowd.stop();
        saveTokens(store);
    }
    return withoutToken() == 0;
}

// Gives tokens.txt for the host's own store and host-pg-tokens.txt for PostgreSQL, as a token is
// good only in the store that issued it.
QString Bench::tokensFile(const QString& store) const
{
    return m_dataDir.filePath(store == OnPostgres ? OnPostgres + u'-' + TokensFile : TokensFile);
}

// Writes one "name token" line per account that has a token, replacing the old file. If it cannot
// be opened, this run still has its tokens in memory and only a later run must log in with
// passwords again.
void Bench::saveTokens(const QString& store)
{
    QFile file(tokensFile(store));
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const BenchAccount& account : m_accounts[store]) {
        if (!account.token.isEmpty())
            file.write(account.name + ' ' + account.token + '\n');
    }
}

// A missing file is normal on a first run and leaves the accounts without tokens.
void Bench::loadTokens(const QString& store)
{
    QFile file(tokensFile(store));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QHash<QByteArray, QByteArray> tokens;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Only lines of exactly two fields count, which also passes over the empty piece after the
        // last newline.
        if (fields.size() == 2)
            tokens.insert(fields[0], fields[1]);
    }
    // An account without a line gets an empty token, the sign for CrowdGroup to log in with the
    // password.
    for (BenchAccount& account : m_accounts[store])
        account.token = tokens.value(account.name);
}

// The host's limits the bench raises, since the whole crowd comes at once, talks faster than
// a person does and, the first time, logs in with passwords. Every other setting is the
// host's default for real players.
QStringList raisedHostLimits(int players, int passwordChecks)
{
    // Leaves room for 100 connections beyond the players and never goes below 2000: 3000 players
    // give 3100, 1000 give 2000. The login queue gets the same size because the whole crowd may be
    // waiting in it at once.
    const QString connections = QString::number(std::max(2000, players + 100));
    return {QStringLiteral("--max-connections"), connections,
            QStringLiteral("--frame-rate"), QStringLiteral("1000"),
            QStringLiteral("--frame-burst"), QStringLiteral("1000"),
            QStringLiteral("--login-queue"), connections,
            QStringLiteral("--login-timeout"), QString::number(std::chrono::seconds(SetupLimit).count()),
            QStringLiteral("--password-checks"), QString::number(passwordChecks)};
}

bool Bench::startServer(ServerProcess& process, const QString& server, int players, const QList<int>& cpus,
                        int passwordChecks) const
{
    // The relay is this very program started again with --relay, and it takes neither a store nor
    // the host's limits.
    if (server == QLatin1String("relay"))
        return process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--relay")}, cpus);
    // Short rounds, so that puzzles, hints and answers fall inside every window.
    return process.start(m_options.hostProgram,
                         QStringList{QStringLiteral("serve"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")}
                             + whereFor(storeOf(server))
                             + QStringList{QStringLiteral("--round-base-seconds"), QStringLiteral("6"),
                                           QStringLiteral("--round-seconds-per-letter"), QStringLiteral("0"),
                                           QStringLiteral("--pause-seconds"), QStringLiteral("1")}
                             + raisedHostLimits(players, passwordChecks),
                         cpus);
}

// The times count from now, so call this just before startTalking(); a schedule made earlier would
// have used up part of its warm-up.
TalkSchedule Bench::talkFor(const Point& point) const
{
    TalkSchedule schedule;
    schedule.players = point.players;
    // The time between two lines of one player: 1000 players at 2000 lines a second in all each
    // talk every 0.5 s, and 3000 at the same rate every 1.5 s.
    schedule.periodNs = qint64(1e9 * point.players / point.linesPerSecond);
    // The lead of 100 ms is longer than the 50 ms an idle group may sleep before it notices the
    // schedule, so the groups can be ready for the first line.
    schedule.sendFromNs = steadyNowNs() + std::chrono::nanoseconds(100ms).count();
    schedule.windowFromNs = schedule.sendFromNs + std::chrono::nanoseconds(WarmUp).count();
    schedule.windowToNs = schedule.windowFromNs + std::chrono::nanoseconds(std::chrono::seconds(m_options.seconds)).count();
    return schedule;
}

// One measured run on a fresh server. It returns nothing only if the server does not start;
// players who stay out or are cut show up in the row instead.
std::optional<TalkRow> Bench::talk(const QString& server, const Point& point)
{
    ServerProcess process;
    if (!startServer(process, server, point.players, m_options.serverCpus))
        return std::nullopt;
    Crowd crowd(process.port(), accountsOf(server), point.players, m_options);
    TalkRow row;
    row.point = point;
    row.server = server;
    if (!crowd.waitUntilIn(point.players))
        std::fprintf(stderr, "zorbix-bench-host: not every player got in:\n%s\n", process.log().right(4000).constData());
    // Lets the messages caused by the joins drain first, so that they do not weigh on the talk.
    spinFor(SettleTime);

    const TalkSchedule schedule = talkFor(point);
    crowd.startTalking(schedule);
    spinUntil([&] { return steadyNowNs() >= schedule.windowFromNs; }, 10s);
    // For attaching a profiler to the server while it carries the talk.
    std::fprintf(stderr, "zorbix-bench-host: %s (pid %lld) at %s, counting for %d s\n", qPrintable(server),
                 process.pid(), qPrintable(point.name()), m_options.seconds);
    // CPU time is read at both edges of the window, which keeps the warm-up and the drain out of
    // it. The bench's own figure covers its whole process, all player threads included.
    const std::optional<double> serverCpuBefore = cpuSeconds(process.pid());
    const std::optional<double> botsCpuBefore = cpuSeconds(QCoreApplication::applicationPid());
    spinUntil([&] { return steadyNowNs() >= schedule.windowToNs; }, std::chrono::seconds(m_options.seconds) + 10s);
    const std::optional<double> serverCpuAfter = cpuSeconds(process.pid());
    const std::optional<double> botsCpuAfter = cpuSeconds(QCoreApplication::applicationPid());
    // The players keep receiving a while after the last line, so that lines sent late in the
    // window can still count as delivered.
    spinFor(DrainTime);
    row.notIn = point.players - crowd.total(&CrowdGroup::joined);
    // The reports are filled in as the group threads end, so the crowd must stop before
    // fillTalkRow() reads them.
    crowd.stop();
    // 100 % is one core kept busy: 5 s of CPU time in a window of 5 s. A process with several
    // threads can go above it.
    if (serverCpuBefore && serverCpuAfter)
        row.serverCpuPercent = 100 * (*serverCpuAfter - *serverCpuBefore) / m_options.seconds;
    if (botsCpuBefore && botsCpuAfter)
        row.botsCpuPercent = 100 * (*botsCpuAfter - *botsCpuBefore) / m_options.seconds;
    fillTalkRow(row, crowd, schedule);
    // Stopped before its log is searched, so that cuts noted late are counted too.
    process.stop();
    reportCuts(process.log());
    return row;
}

// Adds up the reports of a stopped crowd. It expects row.point to be set and the row's counters to
// be zero, since it adds to them.
void Bench::fillTalkRow(TalkRow& row, const Crowd& crowd, const TalkSchedule& schedule) const
{
    const double seconds = m_options.seconds;
    LatencyHistogram latencies;
    quint64 sent = 0;
    quint64 refused = 0;
    quint64 acknowledged = 0;
    quint64 delivered = 0;
    quint64 deliveredOfWindow = 0;
    int joined = 0;
    row.starvedPerTenth = QList<int>(Tenths, 0);
    // When one message reached its first and its last player, and how many arrivals it had. The
    // first time starts at the largest value so that any arrival replaces it.
    struct Spread
    {
        qint64 firstNs = std::numeric_limits<qint64>::max();
        qint64 lastNs = 0;
        int players = 0;
    };
    // Keyed by message across all groups, because the first and the last player to see one may be
    // in different groups.
    std::map<quint64, Spread> spreads;
    for (const auto& group : crowd.groups()) {
        latencies.merge(group->histogram());
        for (const BotReport& report : group->reports()) {
            joined += report.joined ? 1 : 0;
            row.cutOff += report.cutOff ? 1 : 0;
            sent += report.sent;
            refused += report.refused;
            // Refused lines get a reply as well, so they are taken out: nobody should have
            // received them.
            acknowledged += report.answered - report.refused;
            delivered += report.deliveredInWindow;
            deliveredOfWindow += report.deliveredOfWindow;
            row.shedNotices += report.shedNotices;
            // Sorts a player who got no reply into a tenth by index: of 3000 players, index 299
            // falls in tenth 0, 300 in tenth 1 and 2999 in tenth 9. As an index is below the
            // number of players, the result stays below 10.
            if (report.sent > 0 && report.answered == 0)
                ++row.starvedPerTenth[report.index * Tenths / row.point.players];
        }
        for (const std::vector<GameMessageArrival>& arrivals : group->gameMessages()) {
            for (const GameMessageArrival& arrival : arrivals) {
                Spread& spread = spreads[arrival.key];
                spread.firstNs = std::min(spread.firstNs, arrival.atNs);
                spread.lastNs = std::max(spread.lastNs, arrival.atNs);
                ++spread.players;
            }
        }
    }
    // Players who were cut off cannot be expected to have seen every message, so they are left out
    // of the count of misses.
    const int present = joined - row.cutOff;
    for (const auto& [key, spread] : spreads) {
        // Messages first seen after the window are skipped, as the run may end before they have
        // reached everyone.
        if (spread.firstNs >= schedule.windowToNs)
            continue;
        row.gameMessageSpreadMs = std::max(row.gameMessageSpreadMs, double(spread.lastNs - spread.firstNs) / 1e6);
        // Held at 0 or more: a message that came twice with the same text shares one key and can
        // have more arrivals than there are players.
        row.gameMessagesMissed += std::max(present - spread.players, 0);
    }
    row.sentPerSecond = double(sent) / seconds;
    row.refusedPerSecond = double(refused) / seconds;
    // Each line is meant for every player but its sender: 100 players sending 100 lines a second
    // ask for 9900 deliveries a second.
    row.offeredPerSecond = row.sentPerSecond * std::max(joined - 1, 0);
    row.deliveredPerSecond = double(delivered) / seconds;
    const quint64 expected = acknowledged * quint64(std::max(joined - 1, 0));
    // 500 acknowledged lines among 100 players make 49500 expected deliveries; if 49480 came, 20
    // are missing. The comparison comes first because the numbers are unsigned, and lines
    // delivered without an acknowledged reply can push the count past what was expected.
    row.missing = expected > deliveredOfWindow ? expected - deliveredOfWindow : 0;
    row.p50Ms = std::chrono::duration<double, std::milli>(latencies.percentile(0.50)).count();
    row.p99Ms = std::chrono::duration<double, std::milli>(latencies.percentile(0.99)).count();
}

// Fresh, with every player sitting in the game, at the peak of a load past saturation,
// and a while after everyone has left.
std::optional<IdleRow> Bench::idle(const QString& server)
{
    ServerProcess process;
    // One server carries both crowds below, so its limits are set for the larger of the two.
    const int players = std::max(m_options.idlePlayers, m_options.loadAfterIdle.players);
    if (!startServer(process, server, players, m_options.serverCpus))
        return std::nullopt;
    IdleRow row;
    row.server = server;
    spinFor(SettleTime);
    // The baseline for the memory per player, taken after a pause and before anyone connects.
    const std::optional<qint64> fresh = vmRssKiB(process.pid());
    row.freshMiB = mib(fresh);
    {
        // The inner block ends this crowd before the next one begins, as both use the same
        // accounts.
        Crowd crowd(process.port(), accountsOf(server), m_options.idlePlayers, m_options);
        crowd.waitUntilIn(m_options.idlePlayers);
        spinFor(SettleTime);
        row.players = crowd.total(&CrowdGroup::joined);
        row.arrivedMiB = mib(vmRssKiB(process.pid()));
        std::fprintf(stderr, "zorbix-bench-host: %s (pid %lld) with %d idle players, counting for %d s\n",
                     qPrintable(server), process.pid(), m_options.idlePlayers, m_options.idleSeconds);
        // The CPU is sampled only after the crowd has settled, so the cost of logging in stays out
        // of the idle figure.
        const std::optional<double> cpuBefore = cpuSeconds(process.pid());
        spinFor(std::chrono::seconds(m_options.idleSeconds));
        const std::optional<double> cpuAfter = cpuSeconds(process.pid());
        if (cpuBefore && cpuAfter)
            row.idleCpuPercent = 100 * (*cpuAfter - *cpuBefore) / m_options.idleSeconds;
        // Read once the players have sat idle: what a crowd's arrival left queued is gone.
        const std::optional<qint64> idle = vmRssKiB(process.pid());
        row.idleMiB = mib(idle);
        // Growth over the fresh server, shared among those who really got in: from 20480 to 50480
        // KiB with 3000 players is 10 KiB each.
        if (fresh && idle && row.players > 0)
            row.kibPerPlayer = double(*idle - *fresh) / row.players;
        crowd.stop();
    }
    {
        // The second crowd talks at the load's rate on the same server, to drive its memory up.
        // What the players saw is not used here; only the server's memory is read afterwards.
        const Point load = m_options.loadAfterIdle;
        Crowd crowd(process.port(), accountsOf(server), load.players, m_options);
        crowd.waitUntilIn(load.players);
        const TalkSchedule schedule = talkFor(load);
        crowd.startTalking(schedule);
        spinUntil([&] { return steadyNowNs() >= schedule.windowToNs; }, std::chrono::seconds(m_options.seconds) + 10s);
        spinFor(DrainTime);
        crowd.stop();
    }
    // Gives the server time to release what the departed players held before its memory is read
    // again.
    spinFor(std::chrono::seconds(m_options.leaveSeconds));
    // VmHWM is the highest resident size since the process started, so it still shows the peak
    // when read after everyone has left. The process must still be running for both readings.
    row.peakMiB = mib(statusKiB(process.pid(), "VmHWM"));
    row.afterMiB = mib(vmRssKiB(process.pid()));
    process.stop();
    return row;
}

// Joins the counts with spaces so that all ten fit in one table cell.
QString tenths(const QList<int>& counts)
{
    QStringList parts;
    for (const int count : counts)
        parts << QString::number(count);
    return parts.join(u' ');
}

// The columns must stay in step with printTalkRow(), which fills the same eighteen in the same
// order.
void printTalkHeader()
{
    out() << "| point | server | sent/s | refused/s | offered/s | delivered/s | delivered % | p50 ms | p99 ms "
             "| missing | server CPU % | bots CPU % | not in | cut | shed notices | game msg spread ms | game msg missed "
             "| starved by tenth |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
          << Qt::endl;
}

void printTalkRow(const TalkRow& row)
{
    // Each arg() fills the lowest marker still open, so the order of the calls is the order of the
    // columns; moving one shifts the figures after it.
    out() << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 | %10 | %11 | %12 | %13 | %14 | %15 | %16 | %17 | %18 |")
                 .arg(row.point.name(), row.server)
                 .arg(row.sentPerSecond, 0, 'f', 0)
                 .arg(row.refusedPerSecond, 0, 'f', 0)
                 .arg(row.offeredPerSecond, 0, 'f', 0)
                 .arg(row.deliveredPerSecond, 0, 'f', 0)
                 .arg(100 * row.deliveredShare(), 0, 'f', 1)
                 .arg(row.p50Ms, 0, 'f', 2)
                 .arg(row.p99Ms, 0, 'f', 2)
                 .arg(row.missing)
                 .arg(row.serverCpuPercent, 0, 'f', 0)
                 .arg(row.botsCpuPercent, 0, 'f', 0)
                 .arg(row.notIn)
                 .arg(row.cutOff)
                 .arg(row.shedNotices)
                 .arg(row.gameMessageSpreadMs, 0, 'f', 1)
                 .arg(row.gameMessagesMissed)
                 .arg(tenths(row.starvedPerTenth))
          << Qt::endl;
}

void printIdleHeader()
{
    // Nine columns, in the order in which printIdleRow() fills them.
    out() << "| server | players | fresh MiB | arrived MiB | idle MiB | KiB/player | idle CPU % | peak MiB | MiB after leaving |\n"
             "|---|---|---|---|---|---|---|---|---|"
          << Qt::endl;
}

// Prints a row as soon as its run is over, so a long series shows its results as it goes.
void printIdleRow(const IdleRow& row)
{
    out() << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 |")
                 .arg(row.server)
                 .arg(row.players)
                 .arg(row.freshMiB, 0, 'f', 1)
                 .arg(row.arrivedMiB, 0, 'f', 1)
                 .arg(row.idleMiB, 0, 'f', 1)
                 .arg(row.kibPerPlayer, 0, 'f', 1)
                 .arg(row.idleCpuPercent, 0, 'f', 1)
                 .arg(row.peakMiB, 0, 'f', 1)
                 .arg(row.afterMiB, 0, 'f', 1)
          << Qt::endl;
}

// The median of each figure over the repeats, with its range to show the noise.
QString spread(const QList<double>& values, int decimals)
{
    // The list must not be empty, because both ends are read through iterators; the callers pass
    // groups of at least one row. For 3, 1, 2 without decimals the cell reads "2 (1–3)".
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1 (%2–%3)")
        .arg(median(values), 0, 'f', decimals)
        .arg(*low, 0, 'f', decimals)
        .arg(*high, 0, 'f', decimals);
}

// Picks one figure out of every row. The callers name Row themselves, because it cannot be deduced
// from a lambda, which turns into the plain function pointer only once the type is known.
template <typename Row>
QList<double> figures(const QList<Row>& rows, double (*figure)(const Row&))
{
    QList<double> values;
    for (const Row& row : rows)
        values << figure(row);
    return values;
}

void printTalkMedians(const QList<TalkRow>& rows)
{
    out() << "\nmedians (lowest–highest) over the repeats\n"
             "| point | server | delivered/s | delivered % | refused/s | p50 ms | p99 ms | missing | starved "
             "| game msg spread ms |\n|---|---|---|---|---|---|---|---|---|---|"
          << Qt::endl;
    // A list and not a set, so that the medians appear in the order in which the runs were first
    // made.
    QList<QPair<QString, QString>> keys;
    for (const TalkRow& row : rows) {
        if (!keys.contains(qMakePair(row.point.name(), row.server)))
            keys << qMakePair(row.point.name(), row.server);
    }
    for (const QPair<QString, QString>& key : keys) {
        // Named copies, not a structured binding: clang 14 cannot capture one in a lambda.
        const QString& point = key.first;
        const QString& server = key.second;
        // Every key came from some row, so this holds at least one entry, as spread() needs.
        // Repeats that failed to start are simply absent, and the median is over those that ran.
        QList<TalkRow> same;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(same),
                     [&](const TalkRow& r) { return r.point.name() == point && r.server == server; });
        out() << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 | %10 |")
                     .arg(point, server)
                     .arg(spread(figures<TalkRow>(same, [](const TalkRow& r) { return r.deliveredPerSecond; }), 0))
                     .arg(spread(figures<TalkRow>(same, [](const TalkRow& r) { return 100 * r.deliveredShare(); }), 1))
                     .arg(spread(figures<TalkRow>(same, [](const TalkRow& r) { return r.refusedPerSecond; }), 0))
                     .arg(spread(figures<TalkRow>(same, [](const TalkRow& r) { return r.p50Ms; }), 2))
                     .arg(spread(figures<TalkRow>(same, [](const TalkRow& r) { return r.p99Ms; }), 2))
                     .arg(spread(figures<TalkRow>(same, [](const TalkRow& r) { return double(r.missing); }), 0))
                     .arg(spread(figures<TalkRow>(same, [](const TalkRow& r) { return double(r.starved()); }), 0))
                     .arg(spread(figures<TalkRow>(same, [](const TalkRow& r) { return r.gameMessageSpreadMs; }), 1))
              << Qt::endl;
    }
}

// As for the talk runs, but grouped by server alone, since every idle run of a series has the same
// players and load.
void printIdleMedians(const QList<IdleRow>& rows)
{
    out() << "\nmedians (lowest–highest) over the repeats\n"
             "| server | KiB/player | idle CPU % | fresh MiB | peak MiB | MiB after leaving |\n|---|---|---|---|---|---|"
          << Qt::endl;
    QStringList servers;
    for (const IdleRow& row : rows) {
        if (!servers.contains(row.server))
            servers << row.server;
    }
    for (const QString& server : servers) {
        QList<IdleRow> same;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(same), [&](const IdleRow& r) { return r.server == server; });
        out() << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |")
                     .arg(server)
                     .arg(spread(figures<IdleRow>(same, [](const IdleRow& r) { return r.kibPerPlayer; }), 1))
                     .arg(spread(figures<IdleRow>(same, [](const IdleRow& r) { return r.idleCpuPercent; }), 1))
                     .arg(spread(figures<IdleRow>(same, [](const IdleRow& r) { return r.freshMiB; }), 1))
                     .arg(spread(figures<IdleRow>(same, [](const IdleRow& r) { return r.peakMiB; }), 1))
                     .arg(spread(figures<IdleRow>(same, [](const IdleRow& r) { return r.afterMiB; }), 1))
              << Qt::endl;
    }
}

// Listens on a port found by listen(), names it on stderr and then serves from the event loop. A
// port of 0 means that listening failed and ends the process with 1.
int runRelay()
{
    Relay relay;
    const quint16 port = relay.listen();
    if (port == 0)
        return 1;
    std::fprintf(stderr, "relay listening on 127.0.0.1:%u\n", unsigned(port));
    std::fflush(stderr);
    return QCoreApplication::exec();
}

// Returns nothing only for a malformed point or load. Other numbers are clamped instead: "abc"
// reads as 0, which becomes 1 for --seconds, but for --idle stays 0 and so turns the idle runs
// off.
std::optional<Options> parseOptions(const QCoreApplication& app, bool& relayMode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures zorbix-host against a minimal relay on loopback."));
    parser.addHelpOption();
    const QCommandLineOption points(QStringLiteral("points"),
                                    QStringLiteral("Talk runs as PLAYERS@LINES-A-SECOND-IN-ALL (default "
                                                   "100@100,1000@1000,1500@1500,2000@1500,3000@2000)."),
                                    QStringLiteral("P@R,..."),
                                    QStringLiteral("100@100,1000@1000,1500@1500,2000@1500,3000@2000"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Counted seconds per talk run (default 5)."),
                                     QStringLiteral("S"), QStringLiteral("5"));
    const QCommandLineOption repeat(QStringLiteral("repeat"), QStringLiteral("Runs of each (default 3)."),
                                    QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption servers(QStringLiteral("servers"), QStringLiteral("host, relay or both (default host,relay)."),
                                     QStringLiteral("S,..."), QStringLiteral("host,relay"));
    const QCommandLineOption idle(QStringLiteral("idle"), QStringLiteral("Players of the idle run, 0 for none (default 3000)."),
                                  QStringLiteral("N"), QStringLiteral("3000"));
    const QCommandLineOption idleSeconds(QStringLiteral("idle-seconds"),
                                         QStringLiteral("Seconds the idle CPU is measured over (default 10)."),
                                         QStringLiteral("S"), QStringLiteral("10"));
    const QCommandLineOption load(QStringLiteral("load"),
                                  QStringLiteral("The load after the idle run, P@R (default 3000@2000)."),
                                  QStringLiteral("P@R"), QStringLiteral("3000@2000"));
    const QCommandLineOption leaveSeconds(QStringLiteral("leave-seconds"),
                                          QStringLiteral("Seconds after the players leave before the memory is read (default 60)."),
                                          QStringLiteral("S"), QStringLiteral("60"));
    const QCommandLineOption threads(QStringLiteral("threads"), QStringLiteral("Threads for the players (default 8)."),
                                     QStringLiteral("T"), QStringLiteral("8"));
    const QCommandLineOption serverCpus(QStringLiteral("server-cpus"), QStringLiteral("Cores for the server, e.g. 14."),
                                        QStringLiteral("LIST"));
    const QCommandLineOption botCpus(QStringLiteral("bot-cpus"), QStringLiteral("Cores for the players, e.g. 12-13."),
                                     QStringLiteral("LIST"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("The zorbix-host program to measure."),
                                  QStringLiteral("PROGRAM"), QStringLiteral(ZORBIX_HOST_PROGRAM));
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("A folder kept between runs for the accounts and their tokens."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption relay(QStringLiteral("relay"), QStringLiteral("Run as the relay (used by the bench)."));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("Also run the host on this PostgreSQL database (host-pg)."),
                                      QStringLiteral("URI"));
    parser.addOptions({points, seconds, repeat, servers, idle, idleSeconds, load, leaveSeconds, threads, serverCpus,
                       botCpus, host, data, relay, database});
    // Handles --help and unknown options by itself, ending the program there.
    parser.process(app);
    // Set before the first early return, so that main() can rely on it even when no options come
    // back.
    relayMode = parser.isSet(relay);
    Options options;
    for (const QString& text : parser.value(points).split(u',', Qt::SkipEmptyParts)) {
        const std::optional<Point> point = parsePoint(text);
        if (!point)
            return std::nullopt;
        options.points << *point;
    }
    const std::optional<Point> loadPoint = parsePoint(parser.value(load));
    if (!loadPoint)
        return std::nullopt;
    options.loadAfterIdle = *loadPoint;
    options.servers = parser.value(servers).split(u',', Qt::SkipEmptyParts);
    options.seconds = std::clamp(parser.value(seconds).toInt(), 1, 120);
    options.repeat = std::clamp(parser.value(repeat).toInt(), 1, 20);
    options.idlePlayers = std::clamp(parser.value(idle).toInt(), 0, 20'000);
    options.idleSeconds = std::clamp(parser.value(idleSeconds).toInt(), 1, 600);
    options.leaveSeconds = std::clamp(parser.value(leaveSeconds).toInt(), 0, 3600);
    options.threads = std::clamp(parser.value(threads).toInt(), 1, 64);
    options.serverCpus = parseCores(parser.value(serverCpus));
    options.botCpus = parseCores(parser.value(botCpus));
    options.hostProgram = parser.value(host);
    options.data = parser.value(data);
    options.database = parser.value(database);
    // The PostgreSQL run goes right behind the host's, so "host,relay" becomes host, host-pg,
    // relay. Without "host" in the list it is not added, though its store is still prepared.
    if (!options.database.isEmpty() && options.servers.contains(QStringLiteral("host")))
        options.servers.insert(options.servers.indexOf(QStringLiteral("host")) + 1, OnPostgres);
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Has to come before the players open their sockets.
    raiseDescriptorLimit();
    bool relayMode = false;
    const std::optional<Options> options = parseOptions(app, relayMode);
    // Asked before the options are looked at, as the relay has no use for them.
    if (relayMode)
        return runRelay();
    if (!options) {
        std::fputs("zorbix-bench-host: --points and --load want PLAYERS@RATE, 2 to 20000 players\n", stderr);
        return 2;
    }
    // Keeps the main thread on the players' cores as well, so that its waiting and sampling do not
    // take time from the server's.
    if (!pinThisThread(options->botCpus)) {
        std::fputs("zorbix-bench-host: cannot keep the players on --bot-cpus\n", stderr);
        return 2;
    }
    Bench bench(*options);
    // May take long on a new data folder, with every account to make and log in once; a kept
    // folder shortens it.
    if (!bench.prepare()) {
        std::fputs("zorbix-bench-host: cannot prepare the host's data (words, accounts, tokens)\n", stderr);
        return 1;
    }
    out() << QStringLiteral("%1 s per talk run, %2 repeats, host %3, server cores %4, player cores %5, %6 player threads\n")
                 .arg(options->seconds)
                 .arg(options->repeat)
                 .arg(options->hostProgram)
                 .arg(options->serverCpus.isEmpty() ? QStringLiteral("any") : QString::number(options->serverCpus.size()))
                 .arg(options->botCpus.isEmpty() ? QStringLiteral("any") : QString::number(options->botCpus.size()))
                 .arg(options->threads);
    // Built by the same function that starts the host, for the largest crowd of the series; a
    // smaller point may run with a lower connection limit than the one printed.
    out() << QStringLiteral("each player connects from an address of its own (127.2.0.1 and up) and logs in with the "
                            "remember-me token of its first login; host limits raised: %1 (%2 for the first logins)\n")
                 .arg(raisedHostLimits(mostPlayers(*options), 2).join(u' '),
                      QStringLiteral("--password-checks %1").arg(PasswordChecksAtOnce));
    QList<TalkRow> talkRows;
    if (!options->points.isEmpty())
        printTalkHeader();
    // The repeats form the outer loop, so the runs of one point are spread over the whole session,
    // and a passing disturbance is less likely to hit all of them.
    for (int run = 0; run < options->repeat; ++run) {
        for (const Point& point : options->points) {
            for (const QString& server : options->servers) {
                // A run whose server did not start leaves no row, and the series goes on with the
                // next.
                if (const std::optional<TalkRow> row = bench.talk(server, point)) {
                    printTalkRow(*row);
                    talkRows << *row;
                }
            }
        }
    }
    QList<IdleRow> idleRows;
    if (options->idlePlayers > 0) {
        out() << '\n';
        printIdleHeader();
        for (int run = 0; run < options->repeat; ++run) {
            for (const QString& server : options->servers) {
                if (const std::optional<IdleRow> row = bench.idle(server)) {
                    printIdleRow(*row);
                    idleRows << *row;
                }
            }
        }
    }
    // Medians are printed only if some run produced a row.
    if (!talkRows.isEmpty())
        printTalkMedians(talkRows);
    if (!idleRows.isEmpty())
        printIdleMedians(idleRows);
    return 0;
}
