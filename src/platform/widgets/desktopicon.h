// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon for the desktop (menus, launchers, software centres): the scattered
// letters of the client's own program icon on a black tile, as filled outlines that draw
// sharply at any size and that a scalable icon file can carry as they are.
#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRgb>

namespace zorbix {

struct IconShape
{
    QPainterPath outline; // filled with the non-zero winding rule
    QRgb colour;
};

// The icon's shapes on a square of side size, in drawing order.
QList<IconShape> desktopIconShapes(int size);
// Those shapes filled, antialiased, on a transparent size x size square.
QImage desktopIcon(int size);

} // namespace zorbix
