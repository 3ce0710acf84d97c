// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-bench-host: how zorbix-host carries talk for 10, 100 and 1,000 players in one
// game, beside a minimal relay on the same framing as the ceiling. For each size and each
// server it starts the server on loopback, lets the players log in and enter, has every
// player talk at a fixed rate for a bounded time, and prints lines delivered per second,
// p50/p99 delivery latency and the server's memory per player (VmRSS before and after the
// players join). Run by hand; it asserts nothing.
//
//   zorbix-bench-host [--sizes 10,100,1000] [--seconds 10] [--rate 1] [--threads N]
#include "benchprocess.h"
#include "botgroup.h"
#include "relay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds SetupLimit = 240s;   // logging in every player, password checks included
constexpr std::chrono::seconds SettleTime = 2s;     // for the joins' messages to drain before memory is read
constexpr std::chrono::seconds WarmUp = 1s;         // talk before counting starts
constexpr std::chrono::seconds DrainTime = 2s;      // after the last line, before the players leave
constexpr int CommandsAtOnce = 8;                    // `zorbix-host user add` processes run together
const QString AccountPrefix = QStringLiteral("bench");

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Sockets for every player and then some; the default soft limit of 1024 is too low.
void raiseDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

QString hostProgram()
{
    return QStringLiteral(ZORBIX_HOST_PROGRAM);
}

struct Row
{
    int players = 0;
    QString server;
    double sentPerSecond = 0;
    double deliveredPerSecond = 0;
    double expectedPerSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    double rssPerPlayerKiB = 0;
    double serverCpuPercent = 0; // of one core, while counting
    double botsCpuPercent = 0;
    int failed = 0;
    int dropped = 0;
    quint64 floodNotices = 0;
};

struct Options
{
    QList<int> sizes{10, 100, 1000};
    int seconds = 10;
    double rate = 1.0;
    int threads = 8;
};

class Bench
{
public:
    explicit Bench(Options options) : m_options(std::move(options)) {}

    bool prepare();
    std::optional<Row> run(const QString& server, int players);

private:
    bool makeAccounts(int count);
    bool startServer(ServerProcess& process, const QString& server, int players);

    Options m_options;
    QTemporaryDir m_data;
    QByteArray m_password;
    std::vector<BenchAccount> m_accounts;
};

bool Bench::prepare()
{
    if (!m_data.isValid())
        return false;
    m_password = QByteArray::number(QRandomGenerator::system()->generate64(), 16)
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    if (!importBenchWords(hostProgram(), m_data.filePath(QStringLiteral("host")), m_data.filePath(QStringLiteral("words.txt"))))
        return false;
    return makeAccounts(*std::max_element(m_options.sizes.begin(), m_options.sizes.end()));
}

// Each account costs the host one password hash; a few are made at a time.
bool Bench::makeAccounts(int count)
{
    out() << "making " << count << " accounts..." << Qt::endl;
    m_accounts.resize(std::size_t(count));
    QList<QStringList> commands;
    for (int i = 0; i < count; ++i) {
        BenchAccount& account = m_accounts[std::size_t(i)];
        account.name = (AccountPrefix + QString::number(i)).toUtf8();
        account.password = m_password;
        commands.append({QStringLiteral("user"), QStringLiteral("add"), QString::fromUtf8(account.name),
                         QStringLiteral("--data"), m_data.filePath(QStringLiteral("host"))});
    }
    return runCommands(hostProgram(), commands, m_password + '\n', CommandsAtOnce, SetupLimit);
}

bool Bench::startServer(ServerProcess& process, const QString& server, int players)
{
    if (server == QLatin1String("relay"))
        return process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--relay")});
    const QString connections = QString::number(std::max(2000, players + 100));
    return process.start(hostProgram(),
                         {QStringLiteral("serve"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                          QStringLiteral("--data"), m_data.filePath(QStringLiteral("host")),
                          QStringLiteral("--max-connections"), connections, QStringLiteral("--max-per-address"),
                          connections, QStringLiteral("--frame-rate"), QStringLiteral("1000"),
                          QStringLiteral("--frame-burst"), QStringLiteral("1000"), QStringLiteral("--login-queue"),
                          connections, QStringLiteral("--login-timeout"),
                          QString::number(std::chrono::seconds(SetupLimit).count())});
}

std::optional<Row> Bench::run(const QString& server, int players)
{
    ServerProcess process;
    if (!startServer(process, server, players))
        return std::nullopt;
    const std::optional<qint64> rssBefore = vmRssKiB(process.pid());

    const int groupCount = std::clamp(m_options.threads, 1, players);
    std::vector<std::unique_ptr<QThread>> threads;
    std::vector<BotGroup*> groups;
    for (int g = 0; g < groupCount; ++g) {
        std::vector<BenchAccount*> accounts;
        const int first = players * g / groupCount;
        const int last = players * (g + 1) / groupCount;
        for (int i = first; i < last; ++i)
            accounts.push_back(&m_accounts[std::size_t(i)]);
        auto* group = new BotGroup(process.port(), std::move(accounts), first, players);
        auto thread = std::make_unique<QThread>();
        group->moveToThread(thread.get());
        QObject::connect(thread.get(), &QThread::finished, group, &QObject::deleteLater);
        thread->start();
        groups.push_back(group);
        threads.push_back(std::move(thread));
    }
    const auto total = [&](auto counter) {
        quint64 sum = 0;
        for (const BotGroup* group : groups)
            sum += quint64((group->*counter)());
        return sum;
    };

    for (BotGroup* group : groups)
        QMetaObject::invokeMethod(group, &BotGroup::connectAll);
    spinUntil([&] { return int(total(&BotGroup::joined) + total(&BotGroup::failed)) >= players; }, SetupLimit);
    spinFor(SettleTime);
    const std::optional<qint64> rssAfter = vmRssKiB(process.pid());

    TalkSchedule schedule;
    schedule.linesPerSecond = m_options.rate;
    schedule.sendFromNs = steadyNowNs() + std::chrono::nanoseconds(100ms).count();
    schedule.windowFromNs = schedule.sendFromNs + std::chrono::nanoseconds(WarmUp).count();
    schedule.windowToNs = schedule.windowFromNs + std::chrono::nanoseconds(std::chrono::seconds(m_options.seconds)).count();
    for (BotGroup* group : groups)
        QMetaObject::invokeMethod(group, [group, schedule] { group->startTalking(schedule); });
    spinUntil([&] { return steadyNowNs() >= schedule.windowFromNs; }, 10s);
    // For attaching a profiler to the server while it carries the talk.
    std::fprintf(stderr, "zorbix-bench-host: %s (pid %lld) with %d players, counting for %d s\n", qPrintable(server),
                 process.pid(), players, m_options.seconds);
    const std::optional<double> serverCpuBefore = cpuSeconds(process.pid());
    const std::optional<double> botsCpuBefore = cpuSeconds(QCoreApplication::applicationPid());
    spinUntil([&] { return steadyNowNs() >= schedule.windowToNs; }, std::chrono::seconds(m_options.seconds) + 10s);
    const std::optional<double> serverCpuAfter = cpuSeconds(process.pid());
    const std::optional<double> botsCpuAfter = cpuSeconds(QCoreApplication::applicationPid());
    spinFor(DrainTime);

    LatencyHistogram latencies;
    for (BotGroup* group : groups) {
        QMetaObject::invokeMethod(group, &BotGroup::stop, Qt::BlockingQueuedConnection);
        LatencyHistogram part;
        QMetaObject::invokeMethod(group, [group] { return group->histogram(); }, Qt::BlockingQueuedConnection, &part);
        latencies.merge(part);
    }
    Row row;
    row.players = players;
    row.server = server;
    const double seconds = m_options.seconds;
    const int joined = int(total(&BotGroup::joined));
    row.sentPerSecond = double(total(&BotGroup::sent)) / seconds;
    row.deliveredPerSecond = double(total(&BotGroup::delivered)) / seconds;
    row.expectedPerSecond = row.sentPerSecond * std::max(joined - 1, 0);
    row.p50Ms = std::chrono::duration<double, std::milli>(latencies.percentile(0.50)).count();
    row.p99Ms = std::chrono::duration<double, std::milli>(latencies.percentile(0.99)).count();
    if (rssBefore && rssAfter && joined > 0)
        row.rssPerPlayerKiB = double(*rssAfter - *rssBefore) / joined;
    if (serverCpuBefore && serverCpuAfter)
        row.serverCpuPercent = 100 * (*serverCpuAfter - *serverCpuBefore) / seconds;
    if (botsCpuBefore && botsCpuAfter)
        row.botsCpuPercent = 100 * (*botsCpuAfter - *botsCpuBefore) / seconds;
    row.failed = players - joined;
    row.dropped = int(total(&BotGroup::dropped));
    row.floodNotices = total(&BotGroup::floodNotices);

    for (const auto& thread : threads) {
        thread->quit();
        thread->wait();
    }
    process.stop();
    if (row.failed > 0 || row.dropped > 0)
        std::fprintf(stderr, "zorbix-bench-host: %s log:\n%s\n", qPrintable(server), process.log().constData());
    return row;
}

void printHeader(const Options& options)
{
    out() << QStringLiteral("%1 s per size, each player %2 line(s) a second, bot threads %3, cores %4\n")
                 .arg(options.seconds)
                 .arg(options.rate)
                 .arg(options.threads)
                 .arg(QThread::idealThreadCount());
    out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11\n")
                 .arg(QStringLiteral("players"), 7)
                 .arg(QStringLiteral("server"), -6)
                 .arg(QStringLiteral("sent/s"), 9)
                 .arg(QStringLiteral("delivered/s"), 12)
                 .arg(QStringLiteral("offered/s"), 12)
                 .arg(QStringLiteral("p50 ms"), 8)
                 .arg(QStringLiteral("p99 ms"), 8)
                 .arg(QStringLiteral("KiB/player"), 10)
                 .arg(QStringLiteral("server CPU%"), 11)
                 .arg(QStringLiteral("bots CPU%"), 9)
                 .arg(QStringLiteral("not in / dropped / flood notices"));
    out().flush();
}

void printRow(const Row& row)
{
    out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 / %12 / %13\n")
                 .arg(row.players, 7)
                 .arg(row.server, -6)
                 .arg(row.sentPerSecond, 9, 'f', 1)
                 .arg(row.deliveredPerSecond, 12, 'f', 0)
                 .arg(row.expectedPerSecond, 12, 'f', 0)
                 .arg(row.p50Ms, 8, 'f', 2)
                 .arg(row.p99Ms, 8, 'f', 2)
                 .arg(row.rssPerPlayerKiB, 10, 'f', 1)
                 .arg(row.serverCpuPercent, 11, 'f', 0)
                 .arg(row.botsCpuPercent, 9, 'f', 0)
                 .arg(row.failed)
                 .arg(row.dropped)
                 .arg(row.floodNotices);
    out().flush();
}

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

std::optional<Options> parseOptions(const QCoreApplication& app, bool& relayMode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures zorbix-host against a minimal relay on loopback."));
    parser.addHelpOption();
    const QCommandLineOption sizes(QStringLiteral("sizes"), QStringLiteral("Players per run (default 10,100,1000)."),
                                   QStringLiteral("N,N,..."), QStringLiteral("10,100,1000"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Counted seconds per run (default 10)."),
                                     QStringLiteral("S"), QStringLiteral("10"));
    const QCommandLineOption rate(QStringLiteral("rate"), QStringLiteral("Lines a second per player (default 1)."),
                                  QStringLiteral("R"), QStringLiteral("1"));
    const QCommandLineOption threads(QStringLiteral("threads"), QStringLiteral("Threads for the players (default 8)."),
                                     QStringLiteral("T"), QStringLiteral("8"));
    const QCommandLineOption relay(QStringLiteral("relay"), QStringLiteral("Run as the relay (used by the bench)."));
    parser.addOptions({sizes, seconds, rate, threads, relay});
    parser.process(app);
    relayMode = parser.isSet(relay);
    Options options;
    options.sizes.clear();
    for (const QString& size : parser.value(sizes).split(u',')) {
        const int players = size.toInt();
        if (players < 2 || players > 20'000)
            return std::nullopt;
        options.sizes << players;
    }
    options.seconds = std::clamp(parser.value(seconds).toInt(), 1, 120);
    options.rate = std::clamp(parser.value(rate).toDouble(), 0.1, 100.0);
    options.threads = std::clamp(parser.value(threads).toInt(), 1, 64);
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    raiseDescriptorLimit();
    bool relayMode = false;
    const std::optional<Options> options = parseOptions(app, relayMode);
    if (relayMode)
        return runRelay();
    if (!options) {
        std::fputs("zorbix-bench-host: --sizes wants numbers from 2 to 20000\n", stderr);
        return 2;
    }
    Bench bench(*options);
    if (!bench.prepare()) {
        std::fputs("zorbix-bench-host: cannot prepare the host's data (words and accounts)\n", stderr);
        return 1;
    }
    printHeader(*options);
    for (const int players : options->sizes) {
        for (const QString& server : {QStringLiteral("host"), QStringLiteral("relay")}) {
            if (const std::optional<Row> row = bench.run(server, players))
                printRow(*row);
            else
                std::fprintf(stderr, "zorbix-bench-host: the %s run with %d players failed\n", qPrintable(server),
                             players);
        }
    }
    return 0;
}
