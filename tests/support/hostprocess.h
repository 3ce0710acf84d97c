// SPDX-License-Identifier: GPL-3.0-or-later
// A zorbix-host child process for the tests that need a real host: its data folder filled
// through its own admin commands (accounts, words, certificates), then `serve` on a free
// loopback port, stopped with the signal a test chooses and served again on the same port.
#pragma once

#include "support/testaccounts.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How a program run to its end ended.
struct Finished
{
    int exitCode = -1; // also when it crashed or did not end in time
    QByteArray output; // standard output, then standard error
};

// Runs the program with the arguments and the input, and waits at most timeoutMs.
Finished runToEnd(const QString& program, const QStringList& arguments, const QByteArray& input, int timeoutMs);

class HostProcess
{
public:
    // Bounds every wait for the host process.
    static constexpr int WaitMs = 30'000;

    // The data folder is made by the host when missing.
    explicit HostProcess(QString dataDir);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // From now on every command and serve use this database instead of the data folder's.
    void useDatabase(const QString& uri) { m_database = uri; }
    // From now on commands and serve run this zorbix-host instead of the tree's (a bench
    // measuring an older one).
    void useProgram(const QString& program) { m_program = program; }

    static QString program();
    // For the host and its commands from now on; an empty value removes the variable.
    void setEnvironment(const QString& name, const QString& value);
    // Runs an admin command (the data folder is added); true when it exits with 0.
    bool command(QStringList arguments, const QByteArray& input = {});
    bool addUser(const QString& name, const QByteArray& password);
    // Each account through `user add`, a sysop with --sysop.
    bool addAccounts(const QList<TestAccount>& accounts);
    bool importWords(const QString& file);
    // cert.pem and key.pem for 127.0.0.1 in dir.
    static bool makeCertificate(const QString& dir);
    static QString fingerprintOf(const QString& certificateFile);

    // Serves on 127.0.0.1 (TLS with the certificate in certDir, if one is given) and
    // waits until it listens.
    bool serve(const QString& certDir = {}, const QStringList& options = {});
    // Serves again as serve() did last, on the same port.
    bool serveAgain();
    // From the next serve on, the log holds what the host says of each connection
    // ("logged in", "login refused", ...).
    void logSessions();
    quint16 port() const { return m_port; }
    // The admin address's port, when the host was given one on 127.0.0.1.
    quint16 adminPort() const { return m_adminPort; }
    qint64 pid() const { return m_process.processId(); }
    // How the host ended, once stop() has seen it end.
    const QProcess& process() const { return m_process; }
    // Sends the signal and waits for the host to end.
    bool stop(int signal);
    // Waits for the host to end by itself.
    bool waitUntilEnded();
    QByteArray log() const { return m_log; }

private:
    QStringList whereTheDataIs() const;
    bool start(quint16 port);

    QString m_dataDir;
    QString m_database;
    QString m_program = program();
    QStringList m_serveArguments; // after "serve --listen ADDRESS"
    QProcessEnvironment m_environment;
    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
    quint16 m_adminPort = 0;
};
