// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/hostprocess.h"

#include "protocol/fingerprint.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QtDebug>

#include <csignal>

namespace {

// The host logs every connection; the tests need only where it listens and its warnings.
QProcessEnvironment hostEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zorbix.host.session.info=false"));
    return environment;
}

} // namespace

// Gives the exit code with standard output followed by standard error, so the two are not in the
// order they were written. A program that fails to start, crashes or outlasts timeoutMs gives a
// default Finished instead, and its output is dropped.
Finished runToEnd(const QString& program, const QStringList& arguments, const QByteArray& input, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // Ends the program's input once the written bytes are sent; without it, a program that reads
    // to the end would wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput() + process.readAllStandardError()};
}

HostProcess::HostProcess(QString dataDir) : m_dataDir(std::move(dataDir)), m_environment(hostEnvironment())
{
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // Where the host says it listens, and what a failing test shows of it.
    m_process.setReadChannel(QProcess::StandardError);
    // Reading empties the process's own buffer, so m_log is where the text is kept. start() relies
    // on this running while it waits for output.
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_log += m_process.readAllStandardError(); });
}

HostProcess::~HostProcess()
{
    // Checked first because processId() is 0 once the process has ended, and kill() with 0 signals
    // the caller's whole process group.
    if (m_process.state() != QProcess::NotRunning)
        stop(SIGKILL);
}

QStringList HostProcess::whereTheDataIs() const
{
    QStringList arguments{QStringLiteral("--data"), m_dataDir};
    if (!m_database.isEmpty())
        arguments << QStringLiteral("--database") << m_database;
    return arguments;
}

QString HostProcess::program()
{
    return QStringLiteral(ZORBIX_HOST_PROGRAM);
}

void HostProcess::setEnvironment(const QString& name, const QString& value)
{
    // An empty value removes the variable rather than setting it empty. Changes reach processes
    // started afterwards, not one already running.
    if (value.isEmpty())
        m_environment.remove(name);
    else
        m_environment.insert(name, value);
}

// Succeeds only on a normal exit with code 0 within the wait. The data options go after the given
// arguments, so the subcommand words stay in front.
bool HostProcess::command(QStringList arguments, const QByteArray& input)
{
    arguments << whereTheDataIs();
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(m_program, arguments);
    if (!process.waitForStarted(WaitMs))
        return false;
    process.write(input);
    process.closeWriteChannel();
    const bool done = process.waitForFinished(WaitMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (!done)
        qWarning().noquote() << "zorbix-host" << arguments.join(u' ') << "failed:" << process.readAllStandardError();
    return done;
}

bool HostProcess::addUser(const QString& name, const QByteArray& password)
{
    // The password goes through standard input as one line, which keeps it out of the argument
    // list that command() prints on failure.
    return command({QStringLiteral("user"), QStringLiteral("add"), name}, password + '\n');
}

bool HostProcess::addAccounts(const QList<TestAccount>& accounts)
{
    for (const TestAccount& account : accounts) {
        QStringList arguments{QStringLiteral("user"), QStringLiteral("add"), QString::fromUtf8(account.name)};
        if (account.sysop)
            arguments.append(QStringLiteral("--sysop"));
        if (!command(arguments, account.password + '\n'))
            return false;
    }
    return true;
}

bool HostProcess::importWords(const QString& file)
{
    return command({QStringLiteral("words"), QStringLiteral("import"), file, QStringLiteral("--replace")});
}

bool HostProcess::makeCertificate(const QString& dir)
{
    // Runs without the data options and without m_environment, so it inherits the test's own
    // environment. The name matches the address start() listens on.
    QProcess process;
    process.start(program(), {QStringLiteral("cert"), QStringLiteral("--out"), dir, QStringLiteral("--name"),
                              QStringLiteral("127.0.0.1")});
    return process.waitForFinished(WaitMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString HostProcess::fingerprintOf(const QString& certificateFile)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificateFile);
    // A file may hold several certificates; the first one counts. A missing or unreadable one
    // gives an empty string.
    return certificates.isEmpty() ? QString()
                                  : zorbix::protocol::certificateFingerprint(certificates.constFirst().toDer());
}

bool HostProcess::serve(const QString& certDir, const QStringList& options)
{
    // Kept in a member so that serveAgain() can start the host with the same data, certificate and
    // options.
    m_serveArguments = whereTheDataIs();
    if (!certDir.isEmpty())
        m_serveArguments << QStringLiteral("--cert") << QDir(certDir).filePath(QStringLiteral("cert.pem"))
                         << QStringLiteral("--key") << QDir(certDir).filePath(QStringLiteral("key.pem"));
    m_serveArguments << options;
    // Port 0 lets the system pick a free port; start() then reads the real one from the log.
    return start(0);
}

bool HostProcess::serveAgain()
{
    // Passed by value, so start() can reset m_port and still ask for the old port. If an earlier
    // start failed, m_port is 0 and a new port is picked.
    return start(m_port);
}

void HostProcess::logSessions()
{
    setEnvironment(QStringLiteral("QT_LOGGING_RULES"), {});
}

bool HostProcess::start(quint16 port)
{
    // Cleared first, or the listening line of an earlier run would match at once and report its
    // port.
    m_log.clear();
    m_port = 0;
    m_adminPort = 0;
    m_process.setProcessEnvironment(m_environment);
    m_process.start(m_program, QStringList{QStringLiteral("serve"), QStringLiteral("--listen"),
                                           QStringLiteral("127.0.0.1:%1").arg(port)}
                                   + m_serveArguments);
    static const QRegularExpression listening(QStringLiteral(R"(listening on 127\.0\.0\.1:(\d+))"));
    static const QRegularExpression admin(QStringLiteral(R"(admin address on 127\.0\.0\.1:(\d+))"));
    const QDeadlineTimer deadline(WaitMs);
    // Also ends when the process exits, so a host that fails at startup is reported without
    // waiting out the deadline.
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_log));
        if (match.hasMatch()) {
            m_port = quint16(match.captured(1).toUInt());
            // With no admin line logged by now, the capture is empty and converts to 0, meaning no
            // admin port.
            m_adminPort = quint16(admin.match(QString::fromUtf8(m_log)).captured(1).toUInt());
            return true;
        }
        // Waits only for the time left, so a host that keeps logging other lines cannot extend the
        // total beyond WaitMs.
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    }
    qWarning().noquote() << "zorbix-host serve did not start:" << m_log;
    return false;
}

bool HostProcess::stop(int signal)
{
    ::kill(pid_t(m_process.processId()), signal);
    // True means the process has ended, whatever its exit code or the signal that ended it.
    return waitUntilEnded();
}

bool HostProcess::waitUntilEnded()
{
    // The state is tested first because waitForFinished() returns false for a process that has
    // already ended.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(WaitMs);
}
