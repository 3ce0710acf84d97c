// SPDX-License-Identifier: GPL-3.0-or-later
#include "procstats.h"

#include <QFile>
#include <sched.h>
#include <unistd.h>

namespace {

// A /proc file tells no size, so it is read whole rather than up to its "end".
QByteArray readProcFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The field is matched as a prefix with its colon, so "VmRSS:   1234 kB" leaves "1234 kB" after
// trimming, and 1234 is returned. A file that cannot be opened reads as empty text and ends in
// nullopt, like a missing field.
std::optional<qint64> statusFieldKiB(qint64 pid, QByteArrayView field)
{
    for (const QByteArray& line : readProcFile(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').constFirst().toLongLong();
    }
    return std::nullopt;
}

} // namespace

std::optional<qint64> residentKiB(qint64 pid)
{
    return statusFieldKiB(pid, "VmRSS:");
}

std::optional<qint64> peakResidentKiB(qint64 pid)
{
    return statusFieldKiB(pid, "VmHWM:");
}

// Fields 14 and 15 of /proc/<pid>/stat.
std::optional<double> cpuSeconds(qint64 pid)
{
    const QByteArray text = readProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command name in parentheses may hold blanks; the fields are counted after it.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Past the parenthesis and the blank the list begins with field 3, so fields 14 and 15 sit at
    // indexes 11 and 12 and at least 13 entries are needed. An unreadable file gives fewer.
    if (fields.size() < 13)
        return std::nullopt;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / ticks;
}

QList<int> parseCpuList(const QString& text)
{
    QList<int> cpus;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        // A negative number such as "-3" splits into an empty first part, which fails to parse.
        const QStringList range = part.split(u'-');
        bool firstOk = false;
        bool lastOk = false;
        const int first = range.constFirst().toInt(&firstOk);
        const int last = range.size() == 2 ? range.constLast().toInt(&lastOk) : first;
        // One bad part discards the whole list. The upper bound keeps each number inside the
        // fixed-size cpu_set_t that pinCurrentThread fills.
        if (!firstOk || (range.size() == 2 && !lastOk) || range.size() > 2 || first < 0 || last < first
            || last >= CPU_SETSIZE)
            return {};
        for (int cpu = first; cpu <= last; ++cpu)
            cpus << cpu;
    }
    return cpus;
}

bool pinCurrentThread(const QList<int>& cpus)
{
    if (cpus.isEmpty())
        return true;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cpus)
        CPU_SET(cpu, &set);
    // Pid 0 stands for the calling thread.
    return sched_setaffinity(0, sizeof set, &set) == 0;
}
