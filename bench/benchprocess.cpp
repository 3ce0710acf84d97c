// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchprocess.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>
#include <sched.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Waiting here means polling inside a nested event loop: spinUntil tests a condition every 10 ms
// while sockets, timers and child processes go on being served, and runCommands and
// ServerProcess::start are built on it. runCommands keeps a bounded number of children going by
// starting the next one from a child's finished signal. ServerProcess gathers the server's
// standard error as it arrives and finds the port in that text, so port() is 0 until start() has
// succeeded. The /proc readers answer nullopt when the process's file cannot be opened.
constexpr std::chrono::seconds StartLimit = 30s;
// How long stop() lets the server end by itself after terminate() before it turns to kill().
constexpr std::chrono::seconds StopLimit = 30s;

// An empty list succeeds without a system call, so the affinity already in force stays. Pid 0
// means the calling thread, which is how both callers use it.
bool setAffinity(pid_t pid, const QList<int>& cores)
{
    if (cores.isEmpty())
        return true;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int core : cores)
        CPU_SET(core, &set);
    return sched_setaffinity(pid, sizeof set, &set) == 0;
}

} // namespace

// The condition is called at least twice, even when it holds at once, so it must bear another call
// after it has turned true. Other handlers run during the wait and may change what the caller
// sees.
bool spinUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (condition() || deadline.hasExpired())
            loop.quit();
    });
    tick.start(10ms);
    if (!condition())
        loop.exec();
    return condition();
}

void spinFor(std::chrono::milliseconds time)
{
    // A condition that never holds makes the wait last for the whole limit.
    spinUntil([] { return false; }, time);
}

std::optional<qint64> statusKiB(qint64 pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The colon makes the whole field name match. A line "VmRSS:  5120 kB" is cut to "5120 kB" and
    // gives 5120.
    const QByteArray key = QByteArray(field) + ':';
    // A /proc file tells no size, so it is read whole rather than up to its "end".
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').constFirst().toLongLong();
    }
    return std::nullopt;
}

// Fields 14 and 15 of /proc/<pid>/stat.
std::optional<double> cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = stat.readAll();
    // The command name in parentheses may hold blanks; the fields are counted after it.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Index 0 is field 3, so fields 14 and 15 are at 11 and 12, and 13 entries are needed. At 100
    // ticks a second, 250 user and 50 system ticks make 3.0 seconds.
    if (fields.size() < 13)
        return std::nullopt;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / ticks;
}

QList<int> parseCores(const QString& text)
{
    QList<int> cores;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        // A single number is both ends of its range: "7" gives 7, "2-4" gives 2, 3 and 4, and a
        // reversed range gives nothing.
        const QStringList range = part.split(u'-');
        const int first = range.constFirst().toInt();
        const int last = range.constLast().toInt();
        for (int core = first; core <= last; ++core)
            cores << core;
    }
    return cores;
}

bool pinThisThread(const QList<int>& cores)
{
    return setAffinity(0, cores);
}

void pinChild(QProcess& process, const QList<int>& cores)
{
    // The modifier runs in the child between fork and exec. The list is captured by value because
    // the process may be started after the caller's list is gone.
    process.setChildProcessModifier([cores] { setAffinity(0, cores); });
}

bool runCommands(const QString& program, const QList<QStringList>& commands, const QByteArray& input, int atOnce,
                 std::chrono::milliseconds limit)
{
    qsizetype next = 0;
    int running = 0;
    int failures = 0;
    std::vector<std::unique_ptr<QProcess>> processes;
    // A std::function, so that the finished handler can call it again. With 17 commands and 4 at
    // once, four start right away and each exit starts one more until next is 17.
    const std::function<void()> startNext = [&] {
        while (running < atOnce && next < commands.size()) {
            auto process = std::make_unique<QProcess>();
            QObject::connect(process.get(), &QProcess::finished, [&](int code, QProcess::ExitStatus status) {
                --running;
                failures += code == 0 && status == QProcess::NormalExit ? 0 : 1;
                startNext();
            });
            process->setStandardOutputFile(QProcess::nullDevice());
            process->start(program, commands.at(next));
            process->write(input);
            // The command sees end of file once the input is written, so one that reads to the end
            // can finish.
            process->closeWriteChannel();
            processes.push_back(std::move(process));
            ++running;
            ++next;
        }
    };
    startNext();
    const auto done = [&] { return next == commands.size() && running == 0; };
    spinUntil(done, limit);
    return done() && failures == 0;
}

bool importBenchWords(const QString& hostProgram, const QString& dataDir, const QString& wordFile)
{
    QFile file(wordFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("lantern\nmarble\norange\nplanet\nribbon\nsilver\ntunnel\nwindow\n");
    file.close();
    return runCommands(hostProgram, {{QStringLiteral("words"), QStringLiteral("import"), wordFile, QStringLiteral("--replace"),
                                      QStringLiteral("--data"), dataDir}},
                       {}, 1, 60s);
}

ServerProcess::ServerProcess()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zorbix.host.session.info=false"));
    m_process.setProcessEnvironment(environment);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setReadChannel(QProcess::StandardError);
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_log += m_process.readAllStandardError(); });
}

ServerProcess::~ServerProcess()
{
    stop();
}

bool ServerProcess::start(const QString& program, const QStringList& arguments, const QList<int>& cores)
{
    pinChild(m_process, cores);
    m_process.start(program, arguments);
    static const QRegularExpression listening(QStringLiteral(R"(listening on 127\.0\.0\.1:(\d+))"));
    spinUntil(
        [&] {
            // The whole log is searched at each tick, so a line that arrives in two pieces is
            // found once it is complete. A server that exits early ends the wait too.
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_log));
            if (match.hasMatch())
                m_port = quint16(match.captured(1).toUInt());
            return m_port != 0 || m_process.state() == QProcess::NotRunning;
        },
        StartLimit);
    if (m_port == 0)
        std::fprintf(stderr, "%s did not start:\n%s\n", qPrintable(program), m_log.constData());
    return m_port != 0;
}

void ServerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(int(std::chrono::milliseconds(StopLimit).count()))) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
