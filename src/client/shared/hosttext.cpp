// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/hosttext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorbix {

QByteArray toHostText(const QString& text)
{
    return text.toUtf8();
}

QString fromHostText(const QByteArray& text)
{
    return QString::fromUtf8(text);
}

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    // For "  -12.5abc" the scan starts at 2 and stops at 7, so "-12.5" is converted; text after
    // the number is ignored.
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    // isDigit() also accepts digits of other scripts, so the limit of 128 keeps the scan to ASCII.
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
            ++i;
    }
    // A sign alone, a point alone or no digits at all counts as no number; "5." and ".5" pass.
    if (i == digitsStart || (i == digitsStart + 1 && text.at(digitsStart) == u'.'))
        return 0.0;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

qint16 toInt16(double value)
{
    constexpr double Lowest = std::numeric_limits<qint16>::min();
    constexpr double Highest = std::numeric_limits<qint16>::max();
    // Clamping comes before the cast because converting an out-of-range double to an integer is
    // undefined: 40000 gives 32767, and 2.5 gives 2.
    return static_cast<qint16>(std::nearbyint(std::clamp(value, Lowest, Highest)));
}

} // namespace zorbix
