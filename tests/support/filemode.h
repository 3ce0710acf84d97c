// SPDX-License-Identifier: GPL-3.0-or-later
// The permission bits of a file or folder as the system keeps them (of a link itself, not
// of what it points at), for the tests of what only its user may read.
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// 0 when there is nothing at the path.
inline mode_t modeOf(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}
