// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/fieldtext.h"

#include <algorithm>

namespace zorbix {

namespace {

// The characters that force a new line (Unicode's mandatory breaks: line feed, vertical
// tab, form feed, carriage return, next line, line and paragraph separators).
bool breaksTheLine(QChar c)
{
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

int FieldCount(const QString& text)
{
    return CountParts(text, QString(FieldSeparator));
}

int CountParts(const QString& text, const QString& separator)
{
    // An empty separator would be found at every position without ever moving on.
    if (separator.isEmpty())
        return 1;
    int count = 1;
    for (qsizetype at = text.indexOf(separator); at >= 0;
         at = text.indexOf(separator, at + separator.size()))
        ++count;
    return count;
}

QString GetField(const QString& text, int n)
{
    qsizetype start = 0;
    for (int skipped = 0; skipped < n; ++skipped) {
        const qsizetype tab = text.indexOf(FieldSeparator, start);
        if (tab < 0)
            return QString();
        start = tab + 1;
    }
    const qsizetype end = text.indexOf(FieldSeparator, start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

bool SameText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Only spaces count as blanks: a TAB is the field separator, and trimming it would drop
// the empty last field of a packed text.
QString trimTrailing(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// One text is one line of a list, whatever it holds: a line break inside it would let another
// player's talk pose as a line of its own, a host notice say, and a list row shows one line.
QString asOneLine(QString text)
{
    std::replace_if(text.begin(), text.end(), breaksTheLine, u' ');
    return text;
}

} // namespace zorbix
