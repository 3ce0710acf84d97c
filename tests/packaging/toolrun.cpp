// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolrun.h"

#include <QProcess>

QString ToolRun::report() const
{
    // The exit code is shown only for a normal end; otherwise it carries no meaning.
    const QString status = finished ? QStringLiteral("exit %1").arg(exitCode) : QStringLiteral("did not finish");
    return command + QStringLiteral(" -> ") + status + u'\n' + QString::fromLocal8Bit(out + err);
}

ToolRun runTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment, int timeoutMs)
{
    ToolRun run;
    run.command = program + u' ' + arguments.join(u' ');
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(timeoutMs);
    // The wait also fails when the program never started, and then there is nothing to kill.
    if (!ended && process.state() != QProcess::NotRunning) {
        process.kill();
        // Waits for the killed process to be gone before its remaining output is read and the
        // QProcess is destroyed.
        process.waitForFinished();
    }
    // A crash ends the wait too, so the exit status is needed to tell it from a normal end.
    run.finished = ended && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray gunzipped(const QString& path)
{
    const ToolRun run = runTool(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    return run.succeeded() ? run.out : QByteArray();
}
