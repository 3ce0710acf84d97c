// SPDX-License-Identifier: GPL-3.0-or-later
// Texts between the client and the host are 8-bit strings in UTF-8, so every character a
// player can type travels: these convert them to and from the window toolkit's strings,
// and read the number a host text begins with.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace zorbix {

QByteArray toHostText(const QString& text);
QString fromHostText(const QByteArray& text);

// The decimal number the text begins with, blanks before it ignored; 0 when there is none.
double leadingNumber(const QString& text);
// The number rounded to a 16-bit integer (half to even), saturating at the 16-bit range.
qint16 toInt16(double value);

} // namespace zorbix
