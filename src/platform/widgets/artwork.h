// SPDX-License-Identifier: GPL-3.0-or-later
// The client's pictures, drawn in code: the program icon (the letters of "ZORBIX" scattered
// over black in the 16 standard colours) and the main window's 1 x 1 background picture.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <span>

namespace zorbix {

inline constexpr int ProgramIconSize = 32;

// One letter of the program icon: where its baseline starts on the 32 x 32 grid, its colour.
struct IconLetter
{
    QChar letter;
    QPoint baseline;
    QRgb colour;
};
// The six letters of "ZORBIX", scattered so that no two touch, each in one of the 16 colours.
std::span<const IconLetter> programIconLetters();
// The bold sans-serif pixel size the letters are drawn at on the 32 x 32 grid.
inline constexpr int IconLetterPixels = 11;
inline constexpr int BackgroundPaletteSize = 236;

// The scales that screens commonly have; window icons carry a rendition for each.
inline const QList<qreal> CommonScales{1.0, 1.5, 2.0, 3.0};

// The program icon drawn now: 32 x 32 logical pixels, indexed with the 16-colour palette;
// each letter in a colour of its own. At a scale above 1 it is drawn at that many device
// pixels per logical pixel. The client shows the renditions drawn at build time
// (programicon/programicon.h), which come from this.
QImage drawProgramIcon(qreal scale = 1.0);
// 1 x 1, 8 bits per pixel, 236-colour palette; its one pixel is the window's light grey.
QImage backgroundPicture();

} // namespace zorbix
