// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-bench-admin: what an attack on the admin address costs an honest player. The host
// runs with an admin address; in each phase one player talks at a steady rate and times the
// echo of each line, while an attacker (on a thread of its own) does one thing to the admin
// address: nothing, one header line streamed without end, many heads sent a byte at a time,
// or a flood of idle connections, each reconnecting whenever the host closes it. The bench
// prints, per phase, the player's reply latency, the host's memory and CPU, and what the
// attacker managed; the bound it reports is the player's p99 within 2 ms of the quiet phase.
// Run by hand; it asserts nothing.
//
//   zorbix-bench-admin [--seconds 5] [--host PROGRAM] [--flood 4000]
#include "benchprocess.h"
#include "support/testclient.h"

#include "protocol/message.h"
#include "protocol/packets.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds LinePeriod = 50ms;
constexpr qint64 HeadChunk = 64 * 1024;
constexpr qint64 UnsentBound = 1 << 20; // the streamer keeps this much waiting to be sent
constexpr int SlowConnections = 64;
constexpr std::chrono::milliseconds SlowByteEvery = 100ms;
constexpr double BoundOverQuietMs = 2.0;
const QByteArray Password = QByteArrayLiteral("bench password");

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

enum class Attack { None, BigHeader, SlowHeaders, Flood };

QString nameOf(Attack attack)
{
    switch (attack) {
    case Attack::None: return QStringLiteral("quiet");
    case Attack::BigHeader: return QStringLiteral("big header");
    case Attack::SlowHeaders: return QStringLiteral("slow headers");
    case Attack::Flood: return QStringLiteral("flood");
    }
    return {};
}

// The attacker's sockets, on the thread it is moved to; its counters are read from the
// bench's own thread.
class Attacker : public QObject
{
public:
    Attacker(Attack attack, quint16 port, int flood) : m_attack(attack), m_port(port), m_flood(flood) {}

    void start();
    void stop();

    std::atomic<quint64> connections = 0; // opened
    std::atomic<quint64> closedByHost = 0;
    std::atomic<quint64> bytesSent = 0;
    std::atomic<int> open = 0; // at the latest count

private:
    void openOne();
    void feed(QTcpSocket& socket);
    void countOpen();

    const Attack m_attack;
    const quint16 m_port;
    const int m_flood;
    std::vector<QTcpSocket*> m_sockets;
    QTimer* m_slow = nullptr;
    bool m_stopping = false;
};

void Attacker::start()
{
    const int sockets = m_attack == Attack::BigHeader ? 1 : m_attack == Attack::SlowHeaders ? SlowConnections : m_flood;
    for (int i = 0; m_attack != Attack::None && i < sockets; ++i)
        openOne();
    if (m_attack == Attack::SlowHeaders) {
        m_slow = new QTimer(this);
        connect(m_slow, &QTimer::timeout, this, [this] {
            for (QTcpSocket* socket : m_sockets) {
                if (socket->state() == QAbstractSocket::ConnectedState)
                    bytesSent += socket->write("a");
            }
        });
        m_slow->start(SlowByteEvery);
    }
}

void Attacker::openOne()
{
    auto* socket = new QTcpSocket(this);
    m_sockets.push_back(socket);
    ++connections;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        const QByteArray start = "GET /metrics HTTP/1.1\r\nX-Attack: ";
        bytesSent += socket->write(start);
        if (m_attack == Attack::BigHeader)
            feed(*socket);
        countOpen();
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
        if (m_attack == Attack::BigHeader)
            feed(*socket);
    });
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (m_stopping)
            return;
        ++closedByHost;
        std::erase(m_sockets, socket);
        socket->deleteLater();
        countOpen();
        QTimer::singleShot(10ms, this, [this] { openOne(); });
    });
    socket->connectToHost(QHostAddress::LocalHost, m_port);
}

void Attacker::feed(QTcpSocket& socket)
{
    static const QByteArray chunk(HeadChunk, 'a');
    while (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < UnsentBound)
        bytesSent += socket.write(chunk);
}

void Attacker::countOpen()
{
    open = int(std::count_if(m_sockets.begin(), m_sockets.end(), [](const QTcpSocket* socket) {
        return socket->state() == QAbstractSocket::ConnectedState;
    }));
}

void Attacker::stop()
{
    m_stopping = true;
    if (m_slow)
        m_slow->stop();
    for (QTcpSocket* socket : m_sockets)
        socket->abort();
    qDeleteAll(m_sockets);
    m_sockets.clear();
}

struct Row
{
    Attack attack = Attack::None;
    std::vector<double> latenciesMs;
    qint64 lines = 0;
    qint64 unanswered = 0;
    double hostCpuPercent = 0;
    qint64 rssKiB = 0;
    quint64 attackerConnections = 0;
    quint64 closedByHost = 0;
    quint64 attackerBytes = 0;
    int attackerOpen = 0;
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

// Waits for the condition as each message arrives, not at a poll's pace.
bool waitForMessage(TestClient& player, const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    QObject::connect(&player, &TestClient::messageArrived, &loop, [&] {
        if (condition())
            loop.quit();
    });
    loop.exec();
    return condition();
}

// Talks for the phase, a line each period, and times each line's echo.
void talk(TestClient& player, std::chrono::seconds seconds, Row& row)
{
    QElapsedTimer phase;
    phase.start();
    for (int line = 0; phase.elapsed() < std::chrono::milliseconds(seconds).count(); ++line) {
        const QByteArray text = "bench line " + QByteArray::number(line);
        const QByteArray echo = "PLAYER: " + text;
        QElapsedTimer timer;
        timer.start();
        player.send(zorbix::protocol::Write{quint32(line + 1000), QByteArray(zorbix::packets::TalkOut), text});
        const bool echoed = waitForMessage(
            player, [&] { return player.unsolicited(zorbix::packets::Talking).endsWith(echo); }, 5s);
        ++row.lines;
        if (echoed)
            row.latenciesMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        else
            ++row.unanswered;
        spinFor(std::max(0ms, LinePeriod - std::chrono::milliseconds(timer.elapsed())));
    }
}

std::optional<Row> runPhase(const QString& host, const QString& data, Attack attack, std::chrono::seconds seconds,
                            int flood)
{
    ServerProcess server;
    if (!server.start(host, {QStringLiteral("serve"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                             QStringLiteral("--admin-listen"), QStringLiteral("127.0.0.1:0"),
                             QStringLiteral("--flood-lines"), QStringLiteral("1000"), QStringLiteral("--data"),
                             data})) {
        std::fprintf(stderr, "zorbix-bench-admin: the host did not start\n");
        return std::nullopt;
    }
    const QRegularExpressionMatch admin =
        QRegularExpression(QStringLiteral("admin address on 127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(server.log()));
    if (!admin.hasMatch()) {
        std::fprintf(stderr, "zorbix-bench-admin: the host named no admin address\n");
        return std::nullopt;
    }
    TestClient player;
    if (!player.connectTo(server.port()) || !player.enter("player", Password)) {
        std::fprintf(stderr, "zorbix-bench-admin: the player could not enter\n%s\n", server.log().right(2000).constData());
        return std::nullopt;
    }
    QThread thread;
    auto* attacker = new Attacker(attack, quint16(admin.captured(1).toUInt()), flood);
    attacker->moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(attacker, [attacker] { attacker->start(); });
    spinFor(1s);

    Row row;
    row.attack = attack;
    const std::optional<double> cpuBefore = cpuSeconds(server.pid());
    talk(player, seconds, row);
    const std::optional<double> cpuAfter = cpuSeconds(server.pid());
    row.rssKiB = vmRssKiB(server.pid()).value_or(0);
    if (cpuBefore && cpuAfter)
        row.hostCpuPercent = 100 * (*cpuAfter - *cpuBefore) / double(seconds.count());
    row.attackerConnections = attacker->connections;
    row.closedByHost = attacker->closedByHost;
    row.attackerBytes = attacker->bytesSent;
    row.attackerOpen = attacker->open;
    QMetaObject::invokeMethod(attacker, [attacker] { attacker->stop(); }, Qt::BlockingQueuedConnection);
    QObject::connect(&thread, &QThread::finished, attacker, &QObject::deleteLater);
    thread.quit();
    thread.wait();
    server.stop();
    return row;
}

void printRow(const Row& row, double quietP99)
{
    const double p99 = percentile(row.latenciesMs, 0.99);
    out() << QStringLiteral("%1  %2  %3  %4  %5  %6 MiB  %7 %  %8 / %9 / %10 MiB / %11 open  %12\n")
                 .arg(nameOf(row.attack), -12)
                 .arg(row.lines, 5)
                 .arg(percentile(row.latenciesMs, 0.5), 7, 'f', 3)
                 .arg(p99, 7, 'f', 3)
                 .arg(row.latenciesMs.empty() ? 0 : *std::max_element(row.latenciesMs.begin(), row.latenciesMs.end()), 8,
                      'f', 3)
                 .arg(double(row.rssKiB) / 1024, 6, 'f', 1)
                 .arg(row.hostCpuPercent, 5, 'f', 1)
                 .arg(row.attackerConnections)
                 .arg(row.closedByHost)
                 .arg(double(row.attackerBytes) / (1024 * 1024), 0, 'f', 1)
                 .arg(row.attackerOpen)
                 .arg(row.unanswered > 0 ? QStringLiteral("%1 unanswered").arg(row.unanswered)
                      : p99 <= quietP99 + BoundOverQuietMs ? QStringLiteral("within bound")
                                                           : QStringLiteral("OUT OF BOUND"));
}

void raiseDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("An honest player's replies while the admin address is attacked."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Seconds of talk per phase."),
                                           QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("The zorbix-host to run."),
                                        QStringLiteral("PROGRAM"), QStringLiteral(ZORBIX_HOST_PROGRAM));
    const QCommandLineOption floodOption(QStringLiteral("flood"), QStringLiteral("Idle connections in the flood."),
                                         QStringLiteral("N"), QStringLiteral("4000"));
    parser.addOptions({secondsOption, hostOption, floodOption});
    parser.process(app);
    raiseDescriptorLimit();
    const std::chrono::seconds seconds(std::max(1, parser.value(secondsOption).toInt()));
    const QString host = parser.value(hostOption);

    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    if (!importBenchWords(host, data, dir.filePath(QStringLiteral("words.txt")))
        || !runCommands(host, {{QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("player"),
                                QStringLiteral("--data"), data}},
                        Password + '\n', 1, 60s)) {
        std::fprintf(stderr, "zorbix-bench-admin: cannot prepare the host's data\n");
        return 1;
    }
    out() << "phase         lines   p50 ms  p99 ms    max ms  host RSS  host CPU  attacker: connections / closed by host"
             " / sent / open\n";
    double quietP99 = 0;
    for (const Attack attack : {Attack::None, Attack::BigHeader, Attack::SlowHeaders, Attack::Flood}) {
        const std::optional<Row> row = runPhase(host, data, attack, seconds, parser.value(floodOption).toInt());
        if (!row)
            return 1;
        if (attack == Attack::None)
            quietP99 = percentile(row->latenciesMs, 0.99);
        printRow(*row, quietP99);
        out().flush();
    }
    return 0;
}
