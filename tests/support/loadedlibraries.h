// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the test process has a shared library loaded (mapped from a file of that name),
// for the tests of what the client loads only when first needed.
#pragma once

#include <QByteArray>
#include <QFile>

inline bool isLoaded(const QByteArray& library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    // A /proc file tells no size, so it is read whole.
    return maps.readAll().contains('/' + library);
}
