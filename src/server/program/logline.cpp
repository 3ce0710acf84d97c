// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/logline.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zorbix::server::logline {

namespace {

// journald reads "<N>" at a line's start as its priority (syslog's numbers).
char priorityDigit(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return '7';
    case QtInfoMsg:
        return '6';
    case QtWarningMsg:
        return '4';
    case QtCriticalMsg:
        return '3';
    case QtFatalMsg:
        return '2';
    }
    return '6';
}

bool isJournal()
{
    const QByteArray stream = qgetenv("JOURNAL_STREAM");
    const qsizetype colon = stream.indexOf(':');
    struct stat standardError{};
    if (colon <= 0 || fstat(STDERR_FILENO, &standardError) != 0)
        return false;
    bool deviceOk = false;
    bool inodeOk = false;
    const qulonglong device = stream.first(colon).toULongLong(&deviceOk);
    const qulonglong inode = stream.sliced(colon + 1).toULongLong(&inodeOk);
    return deviceOk && inodeOk && device == standardError.st_dev && inode == standardError.st_ino;
}

void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const char* label = type == QtWarningMsg ? "warning: " : type == QtCriticalMsg || type == QtFatalMsg ? "error: " : "";
    write(type, QLatin1String(label) + message);
}

} // namespace

bool toJournal()
{
    static const bool journal = isJournal();
    return journal;
}

void install()
{
    qInstallMessageHandler(handle);
}

// One write() per line, so that lines from several threads never interleave.
void write(QtMsgType type, const QString& line)
{
    QByteArray bytes;
    bytes.reserve(line.size() + 16);
    if (toJournal())
        bytes.append('<').append(priorityDigit(type)).append('>');
    else
        bytes.append("zorbix-host: ");
    for (const char c : line.toUtf8())
        bytes.append(static_cast<unsigned char>(c) < 0x20 ? ' ' : c);
    bytes.append('\n');
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(STDERR_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (written <= 0)
            return;
        done += written;
    }
}

} // namespace zorbix::server::logline
