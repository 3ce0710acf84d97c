// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-bench-rooms: what moving between rooms costs on zorbix-host, whose rooms share its
// one game thread. The host runs with Debian's word lists (filled at its first start) and
// a second room; a crowd of players talks in the default room at a steady rate, while one
// player moves back and forth between the two rooms (/join, timed to the Placed that
// answers it) and then opens private rooms (/new, timed likewise, each left again so that
// it closes). Each phase runs once quiet and once under the crowd's talk; the bench prints
// the p50, p99 and worst of each. Run by hand; it asserts nothing.
//
//   zorbix-bench-rooms [--players 50] [--lines 1000] [--moves 200] [--host PROGRAM]
#include "benchprocess.h"
#include "protocol/message.h"
#include "protocol/packets.h"
#include "support/hostprocess.h"
#include "support/testclient.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using zorbix::protocol::Placed;

const QByteArray Password = QByteArrayLiteral("bench password");
constexpr std::chrono::milliseconds TalkTick = 10ms;
constexpr std::chrono::milliseconds PlacedLimit = 10s;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

struct Options
{
    int players = 50;
    int linesPerSecond = 1000;
    int moves = 200;
    QString hostProgram = QStringLiteral(ZORBIX_HOST_PROGRAM);
};

struct Figures
{
    QString phase;
    std::vector<double> ms;

    double at(double share) const
    {
        if (ms.empty())
            return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, std::size_t(share * double(sorted.size())))];
    }
};

// The crowd's lines, spread over the ticks of one timer: the players write without
// waiting for the answers, which the host sends all the same.
class Crowd
{
public:
    Crowd(std::vector<std::unique_ptr<TestClient>>& players, int linesPerSecond)
        : m_players(players), m_perTick(double(linesPerSecond) * double(TalkTick.count()) / 1000.0)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { talk(); });
    }

    void start() { m_timer.start(TalkTick); }
    void stop() { m_timer.stop(); }
    quint64 sent() const { return m_sent; }

private:
    void talk()
    {
        m_owed += m_perTick;
        for (; m_owed >= 1; m_owed -= 1) {
            TestClient& player = *m_players[m_next++ % m_players.size()];
            player.writeLater(zorbix::packets::TalkOut, "line " + QByteArray::number(++m_sent));
        }
    }

    std::vector<std::unique_ptr<TestClient>>& m_players;
    const double m_perTick;
    double m_owed = 0;
    std::size_t m_next = 0;
    quint64 m_sent = 0;
    QTimer m_timer;
};

// The time from the line to the Placed that answers it, seen as the bytes come in (the
// tests' waits look every 10 ms); nothing when none came.
std::optional<double> placedAfter(TestClient& mover, const QByteArray& line)
{
    QEventLoop loop;
    bool placed = false;
    // After the client's own reading of the bytes, which was connected first.
    const QMetaObject::Connection reading = QObject::connect(&mover.socket(), &QTcpSocket::readyRead, &loop, [&] {
        placed = mover.take<Placed>().has_value();
        if (placed)
            loop.quit();
    });
    QTimer::singleShot(PlacedLimit, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    mover.writeLater(zorbix::packets::TalkOut, line);
    loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(reading);
    return placed ? std::optional(ms) : std::nullopt;
}

Figures moves(TestClient& mover, int count, const QString& phase)
{
    Figures figures{phase, {}};
    for (int i = 0; i < count; ++i) {
        if (const std::optional<double> ms = placedAfter(mover, i % 2 == 0 ? "/join side" : "/join main"))
            figures.ms.push_back(*ms);
    }
    return figures;
}

// Each private room is left at once, so that it closes and the next may open.
Figures privateRooms(TestClient& mover, int count, const QString& phase)
{
    Figures figures{phase, {}};
    for (int i = 0; i < count; ++i) {
        if (const std::optional<double> ms = placedAfter(mover, "/new"))
            figures.ms.push_back(*ms);
        placedAfter(mover, "/join main");
        spinFor(5ms);
    }
    return figures;
}

void print(const Figures& figures)
{
    out() << QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                 .arg(figures.phase)
                 .arg(figures.ms.size())
                 .arg(figures.at(0.5), 0, 'f', 2)
                 .arg(figures.at(0.99), 0, 'f', 2)
                 .arg(figures.at(1.0), 0, 'f', 2);
    out().flush();
}

int run(const Options& options)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString config = dir.filePath(QStringLiteral("rooms.ini"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write("[room side]\n[limits]\nprivate-room-linger = 0\n") < 0)
        return 1;
    file.close();
    HostProcess host(data);
    host.useProgram(options.hostProgram);
    QList<QStringList> accounts;
    for (int i = 0; i <= options.players; ++i)
        accounts.append({QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("r%1").arg(i),
                         QStringLiteral("--data"), data});
    if (!runCommands(options.hostProgram, accounts, Password + '\n' + Password + '\n', 8, 300s)
        || !host.serve({}, {QStringLiteral("--config"), config, QStringLiteral("--max-per-address"),
                            QString::number(options.players + 8), QStringLiteral("--frame-rate"), QStringLiteral("1000"),
                            QStringLiteral("--frame-burst"), QStringLiteral("1000"), QStringLiteral("--flood-lines"),
                            QStringLiteral("1000")})) {
        std::fprintf(stderr, "zorbix-bench-rooms: the host did not start:\n%s\n", host.log().constData());
        return 1;
    }
    TestClient mover;
    mover.answerPings();
    if (!mover.connectTo(host.port()) || !mover.enter("r0", Password) || !mover.waitFor<Placed>())
        return 1;
    std::vector<std::unique_ptr<TestClient>> players;
    for (int i = 1; i <= options.players; ++i) {
        players.push_back(std::make_unique<TestClient>());
        players.back()->answerPings();
        if (!players.back()->connectTo(host.port()) || !players.back()->enter(QByteArray("r") + QByteArray::number(i), Password))
            return 1;
    }

    out() << "| phase | times | p50 ms | p99 ms | worst ms |\n|---|---|---|---|---|\n";
    print(moves(mover, options.moves, QStringLiteral("/join, quiet")));
    print(privateRooms(mover, options.moves / 4, QStringLiteral("/new, quiet")));
    Crowd crowd(players, options.linesPerSecond);
    crowd.start();
    spinFor(500ms);
    const QString load = QStringLiteral(", %1 players at %2 lines/s in main").arg(options.players).arg(options.linesPerSecond);
    print(moves(mover, options.moves, QStringLiteral("/join") + load));
    print(privateRooms(mover, options.moves / 4, QStringLiteral("/new") + load));
    crowd.stop();
    out() << "lines sent by the crowd: " << crowd.sent() << '\n';
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times moves between the rooms of zorbix-host."));
    parser.addHelpOption();
    const QCommandLineOption players(QStringLiteral("players"), QStringLiteral("Players talking in main."),
                                     QStringLiteral("N"), QStringLiteral("50"));
    const QCommandLineOption lines(QStringLiteral("lines"), QStringLiteral("Their lines a second in all."),
                                   QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption count(QStringLiteral("moves"), QStringLiteral("Moves timed in each phase."),
                                   QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption program(QStringLiteral("host"), QStringLiteral("The zorbix-host to run."),
                                     QStringLiteral("PROGRAM"), QStringLiteral(ZORBIX_HOST_PROGRAM));
    parser.addOptions({players, lines, count, program});
    parser.process(app);
    Options options;
    options.players = std::max(1, parser.value(players).toInt());
    options.linesPerSecond = std::max(1, parser.value(lines).toInt());
    options.moves = std::max(4, parser.value(count).toInt());
    options.hostProgram = parser.value(program);
    return run(options);
}
