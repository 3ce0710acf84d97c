// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmark reads about a process from /proc (resident memory now and at its
// peak, CPU time so far), and the cores it keeps the server and the players on.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

std::optional<qint64> residentKiB(qint64 pid);     // VmRSS
std::optional<qint64> peakResidentKiB(qint64 pid); // VmHWM
std::optional<double> cpuSeconds(qint64 pid);      // user + system

// "12-13" or "4,6,8-9"; empty for a list that does not parse. Empty means "any core".
QList<int> parseCpuList(const QString& text);
// Keeps the calling thread (and the threads it starts from now on) on those cores.
bool pinCurrentThread(const QList<int>& cpus);
