// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/artwork.h"

#include <QFont>
#include <QPainter>
#include <array>

namespace zorbix {

namespace {

// The 16 colours every display of the time could show.
QList<QRgb> standardColours()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

const std::array<IconLetter, 6> IconLetters{{
    {u'Z', {1, 11}, qRgb(255, 0, 0)},
    {u'O', {12, 9}, qRgb(255, 255, 0)},
    {u'R', {23, 13}, qRgb(0, 255, 0)},
    {u'B', {3, 25}, qRgb(0, 255, 255)},
    {u'I', {15, 22}, qRgb(255, 0, 255)},
    {u'X', {21, 30}, qRgb(255, 255, 255)},
}};

// A 6 x 6 x 6 colour cube and a grey ramp; the ramp's step puts the window's light grey
// (192) in the palette without repeating one of the cube's greys.
QList<QRgb> backgroundPalette()
{
    QList<QRgb> palette;
    palette.reserve(BackgroundPaletteSize);
    for (int red = 0; red < 6; ++red)
        for (int green = 0; green < 6; ++green)
            for (int blue = 0; blue < 6; ++blue)
                palette.append(qRgb(red * 51, green * 51, blue * 51));
    for (int grey = 5; palette.size() < BackgroundPaletteSize; grey += 11)
        palette.append(qRgb(grey, grey, grey));
    return palette;
}

} // namespace

std::span<const IconLetter> programIconLetters()
{
    return IconLetters;
}

QImage drawProgramIcon(qreal scale)
{
    const int side = qRound(ProgramIconSize * scale);
    QImage drawn(side, side, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    painter.scale(scale, scale);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(IconLetterPixels);
    font.setBold(true);
    // Hard edges keep every pixel in one of the 16 colours.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    for (const IconLetter& letter : IconLetters) {
        painter.setPen(QColor(letter.colour));
        painter.drawText(letter.baseline, QString(letter.letter));
    }
    painter.end();
    QImage icon =
        drawn.convertToFormat(QImage::Format_Indexed8, standardColours(), Qt::ThresholdDither);
    icon.setDevicePixelRatio(scale);
    return icon;
}

QImage backgroundPicture()
{
    const QList<QRgb> palette = backgroundPalette();
    QImage picture(1, 1, QImage::Format_Indexed8);
    picture.setColorTable(palette);
    picture.setPixel(0, 0, static_cast<uint>(palette.indexOf(qRgb(192, 192, 192))));
    return picture;
}

} // namespace zorbix
