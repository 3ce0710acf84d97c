// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-host as a child process: an admin command run to its end, or serve on a free
// loopback port, which it finds in the host's log (stopped with SIGTERM when the object
// goes, if still running).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

struct Finished
{
    int exitCode = -1; // also when the command crashed or did not end in time
    QByteArray output; // standard output, then standard error
};

// Feeds the input to the command's standard input; kills it when it has not ended in time.
Finished runToEnd(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                  int timeoutMs = 60'000);

class HostProcess
{
public:
    // program is the zorbix-host executable.
    explicit HostProcess(QString program);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // serve --listen 127.0.0.1:0 and the arguments; true once the host listens.
    bool start(const QStringList& arguments);
    bool waitForExit();

    QProcess& process() { return m_process; }
    quint16 port() const { return m_port; }
    const QByteArray& log() const { return m_log; }

private:
    QString m_program;
    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
};
