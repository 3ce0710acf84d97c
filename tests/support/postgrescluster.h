// SPDX-License-Identifier: GPL-3.0-or-later
// A private PostgreSQL cluster for the tests that need a real server: initdb and pg_ctl of
// Debian's postgresql package in a temporary folder, listening on a free loopback port and
// on a socket in that folder, stopped and removed when the object goes (so also when a
// test fails). PostgreSQL will not run as root: under root it runs as the postgres user.
// The hosts log in over TCP with a password that they read from a password file.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

class PostgresCluster
{
public:
    static constexpr int WaitSecs = 60;
    static inline const QString User = QStringLiteral("zorbix");

    // durable: the server syncs its commits to disk, as a real one does (the tests do
    // without, for speed; the benchmark does not).
    explicit PostgresCluster(bool durable = false);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // Makes the cluster on the first call, then starts the server; false with the reason.
    bool start(QString* error);
    // A fast shutdown: the connections are cut, as when a database server goes away.
    bool stop();
    bool isRunning() const { return m_running; }
    // Every process of the server stopped (SIGSTOP), and let go on again (SIGCONT): a server
    // that stops answering without closing its connections, as a frozen machine does. A
    // frozen server is let go on before it is stopped.
    bool freeze();
    bool thaw();

    // A new empty database, and the URI that names it with the password file.
    std::optional<QString> createDatabase(QString* error);
    QString uri(const QString& database) const;
    QString passwordFile() const;
    // The first column of the statement's rows, one per line, run by psql in the database.
    std::optional<QString> query(const QString& database, const QString& statement);

private:
    bool initialize(QString* error);
    bool runAsOwner(const QString& tool, const QStringList& arguments, QString* output);
    QString tool(const QString& name) const;
    bool signalServer(int signal);

    QTemporaryDir m_dir;
    const bool m_durable;
    QString m_binaries;
    quint16 m_port = 0;
    bool m_initialized = false;
    bool m_running = false;
    bool m_frozen = false;
    int m_databases = 0;
};
