// SPDX-License-Identifier: GPL-3.0-or-later
// The send time a bench bot writes at the end of each talk line, read back from the line as
// another player sees it: "NAME: index sendTimeNs".
#pragma once

#include <QByteArrayView>
#include <optional>

inline std::optional<qint64> stampOf(QByteArrayView value)
{
    const qsizetype space = value.lastIndexOf(' ');
    if (space < 0 || !value.contains(": "))
        return std::nullopt;
    bool ok = false;
    const qint64 stamp = value.sliced(space + 1).toLongLong(&ok);
    return ok ? std::optional(stamp) : std::nullopt;
}
