// SPDX-License-Identifier: GPL-3.0-or-later
#include "programicon/programicon.h"

#include "programicon/renditions.h"
#include "widgets/artwork.h"

#include <QPixmap>
#include <algorithm>
#include <optional>

namespace zorbix {

namespace {

// The pixels stay in the program's own data; an image that is changed copies them first.
std::optional<QImage> storedRendition(qreal scale)
{
    const StoredIcon stored = storedProgramIcon();
    const auto found = std::find_if(stored.renditions.begin(), stored.renditions.end(),
                                    [scale](const IconRendition& rendition) { return qFuzzyCompare(rendition.scale, scale); });
    if (found == stored.renditions.end())
        return std::nullopt;
    QImage image(found->pixels, found->side, found->side, found->bytesPerLine, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(stored.colours.begin(), stored.colours.end()));
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

QImage programIcon(qreal scale)
{
    if (std::optional<QImage> stored = storedRendition(scale))
        return *stored;
    return drawProgramIcon(scale);
}

// A window icon is chosen by its size in pixels, so each rendition is added at its own.
QIcon programIconSet()
{
    QIcon icon;
    for (qreal scale : CommonScales) {
        QImage rendition = programIcon(scale);
        rendition.setDevicePixelRatio(1);
        icon.addPixmap(QPixmap::fromImage(rendition));
    }
    return icon;
}

} // namespace zorbix
