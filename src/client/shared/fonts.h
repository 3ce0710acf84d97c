// SPDX-License-Identifier: GPL-3.0-or-later
// The font routines: the host library's font dialog run on a font record, and a window's
// font lent from one of its controls for measuring text, then given back.
#pragma once

#include "hostcli/fontrecord.h"

class QWidget;

namespace zorbix {

// Runs the font dialog for the owner on the record; true when the user chose a font.
// A minimized owner gets no dialog. The dialog is also given the owner's window state
// flags (Qt::WindowStates as a 16-bit value).
bool PickFont(QWidget* owner, hostcli::FontRecord& record);
// Gives the window the source's font (name, size, bold, italic, strikethrough, underline)
// and keeps the window's own, with its size rounded to whole points, for RestoreFont.
// There is one kept font for the whole program.
void BorrowFont(QWidget* window, QWidget* source);
// Gives the window the font that the latest BorrowFont kept.
void RestoreFont(QWidget* window);

} // namespace zorbix
