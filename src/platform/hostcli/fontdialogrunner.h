// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog behind dlgfont belongs to the program, since the library links no
// widgets: the client installs its own at start. Without one, dlgfont answers as a
// cancelled dialog does.
#pragma once

#include "hostcli/fontrecord.h"

#include <QtGlobal>
#include <functional>

namespace hostcli {

// Shows a font dialog over the window of ownerHandle (handles.h) on the record: -1 with
// the choice in the record, 0 when cancelled with the record untouched.
using FontDialogRunner = std::function<qint16(qint32 ownerHandle, qint16 ownerValue, FontRecord& record)>;

// Installs the dialog; an empty runner leaves none.
void setFontDialogRunner(FontDialogRunner runner);
// Runs the installed dialog; 0, with one line on stderr, when there is none.
qint16 runFontDialog(qint32 ownerHandle, qint16 ownerValue, FontRecord& record);

} // namespace hostcli
