// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share: running the event loop for a while or until something
// holds, a process's memory and CPU time read from /proc, processes pinned to chosen
// cores, and a server child process (zorbix-host serve, or the host benchmark's relay)
// found listening on a loopback port.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

// Runs the event loop until the condition holds or the limit passes; whether it holds.
bool spinUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);
void spinFor(std::chrono::milliseconds time);

// A field of /proc/<pid>/status in KiB ("VmRSS", "RssAnon").
std::optional<qint64> statusKiB(qint64 pid, const char* field);
inline std::optional<qint64> vmRssKiB(qint64 pid)
{
    return statusKiB(pid, "VmRSS");
}
// User and system CPU time of a process so far, all its threads.
std::optional<double> cpuSeconds(qint64 pid);

// "2" or "2,3" or "2-5": the cores; empty for none given.
QList<int> parseCores(const QString& text);
// Keeps the calling thread (and the threads it starts later) on those cores.
bool pinThisThread(const QList<int>& cores);
// A child started by the process runs on those cores from its first instruction.
void pinChild(QProcess& process, const QList<int>& cores);

// Runs admin commands of program, a few at a time, each given input on its standard input;
// true when every one exits with 0 within the limit.
bool runCommands(const QString& program, const QList<QStringList>& commands, const QByteArray& input, int atOnce,
                 std::chrono::milliseconds limit);
// Fills the host's data folder with the benchmarks' few words (written to wordFile first).
bool importBenchWords(const QString& hostProgram, const QString& dataDir, const QString& wordFile);

// zorbix-host serve or another server printing "listening on 127.0.0.1:PORT" on its
// standard error, as a child process.
class ServerProcess
{
public:
    ServerProcess();
    ~ServerProcess();

    bool start(const QString& program, const QStringList& arguments, const QList<int>& cores = {});
    void stop();

    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }
    QByteArray log() const { return m_log; }

private:
    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
};
