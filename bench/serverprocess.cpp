// SPDX-License-Identifier: GPL-3.0-or-later
#include "serverprocess.h"

#include "procstats.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>

using namespace std::chrono_literals;

namespace {
// StartLimit bounds the wait for the server's listening line, StopLimit the time it has to end
// after terminate() before it is killed.
constexpr std::chrono::seconds StartLimit = 30s;
constexpr std::chrono::seconds StopLimit = 30s;
} // namespace

// The condition is tried at once, then every 10 ms from a timer while events are handled, and once
// more at the end to give the result. It therefore runs repeatedly and has to bear that.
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
    // With a condition that never holds, only the deadline ends the wait; sockets and processes
    // are still served meanwhile, as they would not be in a sleep.
    spinUntil([] { return false; }, time);
}

ServerProcess::ServerProcess()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // One line per connection would be most of what the host does at a few thousand players.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zorbix.host.session.info=false"));
    m_process.setProcessEnvironment(environment);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setReadChannel(QProcess::StandardError);
    // The log grows as events are handled, which is why start() waits in spinUntil rather than
    // blocking.
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_log += m_process.readAllStandardError(); });
}

ServerProcess::~ServerProcess()
{
    stop();
}

bool ServerProcess::start(const QString& program, const QStringList& arguments, const QList<int>& cpus)
{
    // The modifier runs in the child before the program is executed, so the server has its cores
    // from its first instruction and this process keeps its own.
    m_process.setChildProcessModifier([cpus] { pinCurrentThread(cpus); });
    m_process.start(program, arguments);
    static const QRegularExpression listening(QStringLiteral(R"(listening on 127\.0\.0\.1:(\d+))"));
    spinUntil(
        [&] {
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_log));
            if (match.hasMatch())
                m_port = quint16(match.captured(1).toUInt());
            // A server that exits early ends the wait at once instead of after the full 30 s.
            return m_port != 0 || m_process.state() == QProcess::NotRunning;
        },
        StartLimit);
    if (m_port == 0)
        std::fprintf(stderr, "zorbix-bench-host: %s did not start:\n%s\n", qPrintable(program), m_log.constData());
    return m_port != 0;
}

void ServerProcess::stop()
{
    // This makes a second call harmless, such as the destructor's after an explicit stop().
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(int(std::chrono::milliseconds(StopLimit).count()))) {
        m_process.kill();
        // After the kill, this waits for the child to be gone, so that m_process is not left
        // running.
        m_process.waitForFinished();
    }
}
