// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a font lines up text padded with blanks in columns, as the player sees it: every
// character the game shows (its texts are 8-bit, printable Latin-1) is as wide as the blank.
#pragma once

#include <QFont>
#include <QFontMetricsF>

inline bool columnsLineUp(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal blank = metrics.horizontalAdvance(u' ');
    for (char16_t c = 0x21; c <= 0xFF; ++c) {
        if ((c < 0x7F || c >= 0xA0) && metrics.horizontalAdvance(QChar(c)) != blank)
            return false;
    }
    return true;
}
