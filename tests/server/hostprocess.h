// SPDX-License-Identifier: GPL-3.0-or-later
// The zorbix-host program as a child process, for the tests that run the real binary: a
// command run to its end, and `zorbix-host serve` on a free loopback port.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

struct Finished
{
    int exitCode = -1;
    QByteArray output; // standard output, then standard error
};

// Runs zorbix-host with the arguments, the input on its standard input.
Finished run(const QStringList& arguments, const QByteArray& input = {});

// zorbix-host serve on a free loopback port, found in its log; stopped with SIGTERM when
// still running at the end.
class RunningHost
{
public:
    ~RunningHost();

    // The arguments follow "serve --listen 127.0.0.1:0".
    bool start(const QStringList& arguments);
    bool waitForExit();

    QProcess& process() { return m_process; }
    quint16 port() const { return m_port; }
    const QByteArray& log() const { return m_log; }

private:
    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
};
