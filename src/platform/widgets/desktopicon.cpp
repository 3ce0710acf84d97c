// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/desktopicon.h"

#include "widgets/artwork.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zorbix {

namespace {

// On the 32 x 32 grid of the program icon.
constexpr qreal Grid = ProgramIconSize;
constexpr qreal TileInset = 0.5;
constexpr qreal TileRadius = 5;
constexpr qreal RimWidth = 0.5;
// The letters keep clear of the rounded corners.
constexpr qreal LetterInset = 1.5;

// Below this size the six letters blur into one another.
constexpr int SmallestFullIcon = 32;
// The small icon keeps the first and the last letter, larger.
constexpr int SmallLetterPixels = 19;

constexpr QRgb TileColour = qRgb(0, 0, 0);
constexpr QRgb RimColour = qRgb(96, 96, 96);

QPainterPath roundedSquare(qreal from, qreal to, qreal radius)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(from, from, to - from, to - from), radius, radius);
    return path;
}

// Outlines taken from a large font and scaled keep the glyph's proportions exactly,
// whatever pixel size the font would round to at the icon's scale.
constexpr int OutlinePixels = 100;

QFont outlineFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(OutlinePixels);
    return font;
}

QList<IconLetter> lettersFor(int size)
{
    const std::span<const IconLetter> all = programIconLetters();
    if (size >= SmallestFullIcon)
        return {all.begin(), all.end()};
    // Top left and bottom right, in the colours they have among the six.
    return {{all.front().letter, {2, 15}, all.front().colour},
            {all.back().letter, {14, 29}, all.back().colour}};
}

QPainterPath letterOutline(const IconLetter& letter, qreal pixels, qreal scale, qreal offset)
{
    QPainterPath glyph;
    glyph.addText(QPointF(0, 0), outlineFont(), QString(letter.letter));
    QTransform place;
    place.translate(offset + letter.baseline.x() * scale, offset + letter.baseline.y() * scale);
    place.scale(pixels * scale / OutlinePixels, pixels * scale / OutlinePixels);
    QPainterPath placed = place.map(glyph);
    placed.setFillRule(Qt::WindingFill);
    return placed;
}

} // namespace

QList<IconShape> desktopIconShapes(int size)
{
    const qreal unit = size / Grid;
    // Whole pixels keep the tile's edge and rim sharp on the small icons.
    const qreal inset = std::floor(TileInset * unit);
    const qreal rimWidth = std::max(1.0, std::round(RimWidth * unit));
    const qreal radius = TileRadius * unit;
    // The face over the rim's square leaves the rim showing round it.
    QList<IconShape> shapes{
        {roundedSquare(inset, size - inset, radius), RimColour},
        {roundedSquare(inset + rimWidth, size - inset - rimWidth, radius - rimWidth), TileColour}};
    const qreal pixels = size >= SmallestFullIcon ? IconLetterPixels : SmallLetterPixels;
    const qreal letterScale = unit * (Grid - 2 * LetterInset) / Grid;
    for (const IconLetter& letter : lettersFor(size))
        shapes.append({letterOutline(letter, pixels, letterScale, LetterInset * unit), letter.colour});
    return shapes;
}

QImage desktopIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const IconShape& shape : desktopIconShapes(size))
        painter.fillPath(shape.outline, QColor(shape.colour));
    return icon;
}

} // namespace zorbix
