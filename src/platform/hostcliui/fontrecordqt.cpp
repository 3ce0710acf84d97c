// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcliui/fontrecordqt.h"

#include <cmath>

namespace hostcli {

// Converts between the font record's fields and Qt's colour and font types, one read and one write
// function for each. Red sits in the lowest byte: 0x0080FF reads as red 255, green 128, blue 0,
// and setRecordColour shifts them back into the same places.
QColor recordColour(const FontRecord& record)
{
    const qint32 bgr = record.colour();
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void setRecordColour(FontRecord& record, const QColor& colour)
{
    record.setColour(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

QFont recordFont(const FontRecord& record, QFont font)
{
    if (const QByteArray face = record.faceName(); !face.isEmpty())
        font.setFamily(QString::fromLatin1(face));
    if (record.sizeTenths() > 0)
        font.setPointSizeF(record.sizeTenths() / 10.0);
    font.setBold(record.bold());
    font.setItalic(record.italic());
    font.setUnderline(record.underline());
    font.setStrikeOut(record.strikethrough());
    return font;
}

void setRecordFont(FontRecord& record, const QFont& font)
{
    record.setFaceName(font.family().toLatin1());
    // Rounding keeps 10.5 points at 105 tenths. A font sized in pixels reports -1 points and gives
    // -10, which recordFont skips as not above 0.
    record.setSizeTenths(static_cast<qint16>(std::lround(font.pointSizeF() * 10.0)));
    record.setBold(font.bold());
    record.setItalic(font.italic());
    record.setUnderline(font.underline());
    record.setStrikethrough(font.strikeOut());
}

} // namespace hostcli
