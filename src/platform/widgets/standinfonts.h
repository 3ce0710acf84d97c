// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts for the families the window definitions name ("Terminal", "MS Sans Serif",
// "Times New Roman"): where this machine lacks one, a font of the same kind and size stands
// in, one with the Latin, Greek and Cyrillic letters. And a font for a text that draws none
// of its characters as a box.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace zorbix {

// The font with this family, size (points, may be fractional) and styles; a family this
// machine lacks is replaced by its stand-in, if it has one.
QFont standInFont(const QString& family, double points, bool bold, bool italic);
// Replaces a missing family by its stand-in in the font of root and of every widget below
// it, keeping size and styles. Widgets that inherit their family follow their container.
void applyStandInFonts(QWidget* root);
// The same for the widget's own font only, leaving the widgets below it alone.
void applyStandInFont(QWidget* widget);
// The first of these families this machine has that has every letter the game shows
// (Latin, Greek, Cyrillic), each equally wide at the font's size and styles; empty when none is.
QString firstEvenlySpacedFamily(const QStringList& families, const QFont& font);
// The font itself when it draws every character of the text (in its own face, or in one that
// Qt takes for a character it lacks); else the same size and styles in the first stand-in
// face that draws them all (a symbol face draws no letters, and Qt takes none for it). The
// font itself when no stand-in does either.
QFont fontDrawing(const QFont& font, const QString& text);

} // namespace zorbix
