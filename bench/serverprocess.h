// SPDX-License-Identifier: GPL-3.0-or-later
// The server under measurement (zorbix-host serve, or this program's relay) as a child
// process on a free loopback port, kept on the cores it is given, its log collected.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <chrono>
#include <functional>

class ServerProcess
{
public:
    ServerProcess();
    ~ServerProcess();

    // Waits until the server says where it listens; false when it does not.
    bool start(const QString& program, const QStringList& arguments, const QList<int>& cpus);
    void stop();

    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }
    QByteArray log() const { return m_log; }

private:
    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
};

// Runs the event loop until the condition holds or the limit passes.
bool spinUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);
void spinFor(std::chrono::milliseconds time);
