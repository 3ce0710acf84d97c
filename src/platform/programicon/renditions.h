// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon's renditions as zorbix-iconbake writes them at build time: between the
// bake and programicon.cpp only.
#pragma once

#include <QRgb>
#include <span>

namespace zorbix {

struct IconRendition
{
    qreal scale;
    int side;
    int bytesPerLine;
    // side rows of bytesPerLine bytes, each pixel an index into the icon's colours.
    const uchar* pixels;
};

struct StoredIcon
{
    std::span<const QRgb> colours;
    std::span<const IconRendition> renditions;
};

StoredIcon storedProgramIcon();

} // namespace zorbix
