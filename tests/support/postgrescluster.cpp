// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/postgrescluster.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QtDebug>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {

// Runs a throwaway PostgreSQL server through its own command line tools, with runAsOwner() as the
// one way each tool is started. The first start() makes the cluster with initdb, and each start
// writes the password file before pg_ctl brings the server up. The port, once chosen, is kept, so
// URIs handed out earlier still hold after a stop and a new start. Hosts come in over TCP with
// this password, while query() and createDatabase() use psql over the socket in the cluster's
// folder.
const QByteArray Password = "a password for the tests only";

// The newest of Debian's PostgreSQL versions installed.
QString binaryFolder()
{
    // Folder names are version numbers, so they are compared as numbers: as plain text "16" would
    // sort before "9", and the walk from the end would try 9 first.
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(versions.begin(), versions.end(), numeric);
    for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
        const QString folder = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        // A version folder may lack the server's tools, so the search goes on to the next older
        // one.
        if (QFile::exists(folder + QStringLiteral("/pg_ctl")))
            return folder;
    }
    // initialize() takes the empty path to mean that PostgreSQL is not installed.
    return {};
}

// The processes whose parent is that one, from /proc.
QList<pid_t> childrenOf(pid_t parent)
{
    QList<pid_t> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isProcess = false;
        const pid_t pid = entry.toInt(&isProcess);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!isProcess || !stat.open(QIODevice::ReadOnly))
            continue;
        // "PID (NAME) STATE PPID ...": the name may hold blanks and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toInt() == parent)
            children.append(pid);
    }
    return children;
}

quint16 freePort()
{
    QTcpServer probe;
    // Port 0 lets the system choose a free one; the probe closes on return, which leaves the port
    // to the server.
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

PostgresCluster::PostgresCluster(bool durable)
    : m_durable(durable), m_binaries(binaryFolder())
{
}

PostgresCluster::~PostgresCluster()
{
    // The server has to end before m_dir is destroyed, since that removes the folder with its
    // data.
    stop();
}

QString PostgresCluster::tool(const QString& name) const
{
    return m_binaries + u'/' + name;
}

bool PostgresCluster::runAsOwner(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The caller's folder may be closed to the postgres user; the cluster's own is not.
    process.setWorkingDirectory(m_dir.path());
    if (geteuid() == 0) {
        const passwd* owner = getpwnam("postgres");
        if (!owner) {
            *output = QStringLiteral("there is no postgres user to run PostgreSQL as");
            return false;
        }
        // setpriv switches user and group and drops root's extra groups, then becomes the program
        // itself, so the exit code seen below is the program's.
        process.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(owner->pw_uid),
                                                             QStringLiteral("--regid=%1").arg(owner->pw_gid),
                                                             QStringLiteral("--clear-groups"), program}
                                                     + arguments);
    } else {
        process.start(program, arguments);
    }
    // A program that cannot be started, runs past 60,000 ms, crashes or exits with another code
    // than 0 counts as failed; the output read so far is handed over in each case.
    const bool done = process.waitForFinished(WaitSecs * 1000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    *output = QString::fromUtf8(process.readAll());
    return done;
}

bool PostgresCluster::initialize(QString* error)
{
    if (m_binaries.isEmpty()) {
        *error = QStringLiteral("PostgreSQL is not installed (package postgresql; scripts/setup installs it)");
        return false;
    }
    if (!m_dir.isValid()) {
        *error = QStringLiteral("cannot make a temporary folder");
        return false;
    }
    // QTemporaryDir makes its folder for the owner alone; others get leave to enter and read it,
    // but not to write.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QString secret = m_dir.filePath(QStringLiteral("initdb-password"));
    QFile secretFile(secret);
    if (!secretFile.open(QIODevice::WriteOnly) || secretFile.write(Password + '\n') < 0)
        return false;
    secretFile.close();
    // initdb will run as postgres, which must create the data folder in here and read the
    // password. A missing postgres user is left for runAsOwner() to report.
    if (geteuid() == 0) {
        const passwd* owner = getpwnam("postgres");
        if (owner && (chown(QFile::encodeName(m_dir.path()).constData(), owner->pw_uid, owner->pw_gid) != 0
                      || chown(QFile::encodeName(secret).constData(), owner->pw_uid, owner->pw_gid) != 0)) {
            *error = QStringLiteral("cannot hand the cluster's folder to the postgres user");
            return false;
        }
    }
    QString output;
    // Trust on the cluster's own socket, for the tests' own psql; a password over TCP, as
    // the hosts will meet it.
    if (!runAsOwner(tool(QStringLiteral("initdb")),
                    {QStringLiteral("--pgdata=") + m_dir.filePath(QStringLiteral("data")), QStringLiteral("--username=") + User,
                     QStringLiteral("--pwfile=") + secret, QStringLiteral("--auth-local=trust"),
                     QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("--encoding=UTF8"),
                     QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
                    &output)) {
        *error = QStringLiteral("initdb failed: %1").arg(output);
        return false;
    }
    // Set after initdb has succeeded, so a later start() goes straight to the server.
    m_initialized = true;
    return true;
}

bool PostgresCluster::start(QString* error)
{
    if (m_running)
        return true;
    if (!m_initialized && !initialize(error))
        return false;
    // The port stays the same across a restart, as a real server's does.
    if (m_port == 0)
        m_port = freePort();
    QFile pass(passwordFile());
    if (!pass.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || pass.write(QStringLiteral("127.0.0.1:%1:*:%2:").arg(m_port).arg(User).toUtf8() + Password + '\n') < 0) {
        *error = QStringLiteral("cannot write the password file");
        return false;
    }
    pass.close();
    // libpq ignores a password file that group or others can read.
    QFile::setPermissions(passwordFile(), QFile::ReadOwner | QFile::WriteOwner);
    // pg_ctl hands these to the server as its own options. The socket folder must be the one that
    // query() gives psql as its host.
    const QString settings = QStringLiteral("-c port=%1 -c listen_addresses=127.0.0.1 -c unix_socket_directories=%2"
                                            " -c fsync=%3 -c max_connections=200 -c shared_buffers=16MB")
                                 .arg(m_port)
                                 .arg(m_dir.path(), m_durable ? QStringLiteral("on") : QStringLiteral("off"));
    QString output;
    if (!runAsOwner(tool(QStringLiteral("pg_ctl")),
                    {QStringLiteral("--pgdata=") + m_dir.filePath(QStringLiteral("data")),
                     QStringLiteral("--log=") + m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("--wait"),
                     QStringLiteral("--timeout=%1").arg(WaitSecs), QStringLiteral("--options=") + settings,
                     QStringLiteral("start")},
                    &output)) {
        *error = QStringLiteral("pg_ctl start failed: %1").arg(output);
        return false;
    }
    m_running = true;
    return true;
}

bool PostgresCluster::stop()
{
    if (!m_running)
        return true;
    thaw();
    QString output;
    const bool stopped = runAsOwner(tool(QStringLiteral("pg_ctl")),
                                    {QStringLiteral("--pgdata=") + m_dir.filePath(QStringLiteral("data")),
                                     QStringLiteral("--mode=fast"), QStringLiteral("--wait"),
                                     QStringLiteral("--timeout=%1").arg(WaitSecs), QStringLiteral("stop")},
                                    &output);
    if (!stopped)
        qWarning().noquote() << "pg_ctl stop failed:" << output;
    m_running = !stopped;
    return stopped;
}

bool PostgresCluster::freeze()
{
    if (!m_running || !signalServer(SIGSTOP))
        return false;
    m_frozen = true;
    return true;
}

bool PostgresCluster::thaw()
{
    if (!m_frozen)
        return true;
    m_frozen = !signalServer(SIGCONT);
    return !m_frozen;
}

// The postmaster (the first line of its pid file) and every process it started.
bool PostgresCluster::signalServer(int signal)
{
    QFile pidFile(m_dir.filePath(QStringLiteral("data/postmaster.pid")));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const pid_t postmaster = pidFile.readLine().trimmed().toInt();
    if (postmaster <= 0)
        return false;
    bool all = kill(postmaster, signal) == 0;
    for (const pid_t child : childrenOf(postmaster))
        all = kill(child, signal) == 0 && all;
    return all;
}

QString PostgresCluster::passwordFile() const
{
    return m_dir.filePath(QStringLiteral("pgpass"));
}

QString PostgresCluster::uri(const QString& database) const
{
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3?passfile=%4").arg(User).arg(m_port).arg(database, passwordFile());
}

std::optional<QString> PostgresCluster::query(const QString& database, const QString& statement)
{
    QString output;
    // A host that begins with a slash means a socket folder to psql, where initdb's trust setting
    // asks for no password. The port is still needed, as it is part of the socket's file name.
    if (!runAsOwner(tool(QStringLiteral("psql")),
                    {QStringLiteral("--host=") + m_dir.path(), QStringLiteral("--port=%1").arg(m_port),
                     QStringLiteral("--username=") + User, QStringLiteral("--dbname=") + database,
                     QStringLiteral("--no-psqlrc"), QStringLiteral("--tuples-only"), QStringLiteral("--no-align"),
                     QStringLiteral("--set=ON_ERROR_STOP=1"), QStringLiteral("--command=") + statement},
                    &output)) {
        qWarning().noquote() << "psql failed:" << output;
        return std::nullopt;
    }
    // A statement without rows gives an empty string, which differs from the nullopt of a failure.
    return output.trimmed();
}

std::optional<QString> PostgresCluster::createDatabase(QString* error)
{
    // The counter rises before the attempt, so a name is not tried twice: test1, then test2, even
    // if test1 failed.
    const QString name = QStringLiteral("test%1").arg(++m_databases);
    // A connection needs some database to start from, and initdb makes this one.
    if (!query(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(name))) {
        *error = QStringLiteral("cannot make the database %1").arg(name);
        return std::nullopt;
    }
    return uri(name);
}
