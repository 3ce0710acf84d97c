// SPDX-License-Identifier: GPL-3.0-or-later
// A file's bytes as they are on disk, for the tests of what a file must hold (or keep).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Empty when there is no file to read.
inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
