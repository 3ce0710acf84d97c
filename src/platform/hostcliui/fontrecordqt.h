// SPDX-License-Identifier: GPL-3.0-or-later
// The font record as Qt sees a font: its colour (0x00BBGGRR in the record) as a QColor,
// its face, size and styles as a QFont. The one place where the record's layout meets Qt's
// types, kept out of the record itself because the library links no Gui.
#pragma once

#include "hostcli/fontrecord.h"

#include <QColor>
#include <QFont>

namespace hostcli {

QColor recordColour(const FontRecord& record);
void setRecordColour(FontRecord& record, const QColor& colour);

// The font given the record's face (when it names one), size (when above 0) and styles.
QFont recordFont(const FontRecord& record, QFont font = QFont());
// The font's face (8-bit), size in tenths of a point (rounded) and styles into the record.
void setRecordFont(FontRecord& record, const QFont& font);

} // namespace hostcli
