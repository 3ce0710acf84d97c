// SPDX-License-Identifier: GPL-3.0-or-later
// A font record filled field by field, for the tests of the font dialog and its callers.
#pragma once

#include "hostcli/fontrecord.h"

#include <QByteArray>

inline hostcli::FontRecord fontRecordOf(const QByteArray& face, qint16 tenths, qint32 colour, bool bold,
                                        bool italic, bool underline, bool strikethrough)
{
    hostcli::FontRecord record;
    record.setFaceName(face);
    record.setSizeTenths(tenths);
    record.setColour(colour);
    record.setBold(bold);
    record.setItalic(italic);
    record.setUnderline(underline);
    record.setStrikethrough(strikethrough);
    return record;
}
