// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/hostprocess.h"

#include "support/testclient.h"

#include <QRegularExpression>
#include <QTest>

Finished runToEnd(const QString& program, const QStringList& arguments, const QByteArray& input, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput() + process.readAllStandardError()};
}

HostProcess::HostProcess(QString program)
    : m_program(std::move(program))
{
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_log += m_process.readAllStandardError(); });
}

HostProcess::~HostProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        m_process.waitForFinished(TestClient::WaitMs);
    }
}

bool HostProcess::start(const QStringList& arguments)
{
    m_process.start(m_program, QStringList{QStringLiteral("serve"), QStringLiteral("--listen"),
                                           QStringLiteral("127.0.0.1:0")}
                                   + arguments);
    static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    QRegularExpressionMatch match;
    const bool up = QTest::qWaitFor(
        [&] {
            match = listening.match(QString::fromUtf8(m_log));
            return match.hasMatch() || m_process.state() == QProcess::NotRunning;
        },
        TestClient::WaitMs);
    m_port = up && match.hasMatch() ? quint16(match.captured(1).toUInt()) : 0;
    return m_port != 0;
}

bool HostProcess::waitForExit()
{
    return QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, TestClient::WaitMs);
}
