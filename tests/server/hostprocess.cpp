// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostprocess.h"

#include "testclient.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Starts the host binary as a child process and collects what it prints. run() blocks until the
// end, while RunningHost lets the program go on and learns its port from the log, which grows only
// while Qt events are processed, as during start() and waitForExit().
const QString Host = QStringLiteral(ZORBIX_HOST_BINARY);
constexpr int CommandTimeoutMs = 60'000;

} // namespace

Finished run(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(Host, arguments);
    process.write(input);
    process.closeWriteChannel();
    // A failed start, a timeout and a crash all give the default Finished, with exit code -1.
    if (!process.waitForFinished(CommandTimeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput() + process.readAllStandardError()};
}

RunningHost::~RunningHost()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        m_process.waitForFinished(TestClient::WaitMs);
    }
}

bool RunningHost::start(const QStringList& arguments)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] { m_log += m_process.readAllStandardError(); });
    m_process.start(Host, QStringList{QStringLiteral("serve"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")}
                              + arguments);
    static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    QRegularExpressionMatch match;
    const bool up = QTest::qWaitFor(
        [&] {
            match = listening.match(QString::fromUtf8(m_log));
            // An ended process stops the wait too, so a host that refuses its arguments fails at
            // once and not after WaitMs.
            return match.hasMatch() || m_process.state() == QProcess::NotRunning;
        },
        TestClient::WaitMs);
    m_port = up && match.hasMatch() ? quint16(match.captured(1).toUInt()) : 0;
    return m_port != 0;
}

bool RunningHost::waitForExit()
{
    return QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, TestClient::WaitMs);
}
