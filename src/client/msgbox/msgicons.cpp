// SPDX-License-Identifier: GPL-3.0-or-later
#include "msgbox/msgicons.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace zorbix {

namespace {

// Paints the message icons in code, in logical units, so one set of drawing steps serves every
// screen scale. messageIconPixmap prepares a transparent pixmap and a painter, then hands over to
// the stop sign or to the disc shared by the other three icons. Each shape is filled first and its
// glyph centred over it, both within this area, whose one-unit inset leaves room for the outline.
constexpr QRectF IconArea(1.0, 1.0, MessageIconSize - 2.0, MessageIconSize - 2.0);

QFont glyphFont(int pixelSize, bool serif)
{
    QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Sized in pixels, not points, so that the glyph keeps its proportion to the icon whatever the
    // screen's DPI.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// An octagon with flat top and bottom edges inside the icon area.
QPolygonF octagon()
{
    const QPointF centre = IconArea.center();
    // Half the area's width, 15, is the distance to a flat edge; dividing by the cosine of 22.5
    // degrees gives the distance to a corner, about 16.24.
    const double radius = IconArea.width() / 2.0 / std::cos(std::numbers::pi / 8.0);
    QPolygonF corners;
    for (int k = 0; k < 8; ++k) {
        // Starting half a step round puts edges, not corners, at the top and sides: corner 0 lies
        // at about (31, 22.2), on the area's right edge.
        const double angle = std::numbers::pi / 8.0 + k * std::numbers::pi / 4.0;
        corners << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return corners;
}

void drawStop(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x80, 0x00, 0x00), 1.0));
    painter.setBrush(QColor(0xE0, 0x00, 0x00));
    painter.drawPolygon(octagon());
    painter.setPen(Qt::white);
    painter.setFont(glyphFont(9, false));
    painter.drawText(IconArea, Qt::AlignCenter, QStringLiteral("STOP"));
}

void drawDisc(QPainter& painter, const QColor& ground, const QColor& ink, const QString& glyph,
              bool serif)
{
    painter.setPen(QPen(ground.darker(170), 1.0));
    painter.setBrush(ground);
    painter.drawEllipse(IconArea);
    painter.setPen(ink);
    painter.setFont(glyphFont(22, serif));
    painter.drawText(IconArea, Qt::AlignCenter, glyph);
}

} // namespace

QString messageIconName(MessageIcon icon)
{
    switch (icon) {
    //: Read out by a screen reader for the message box's icon of a stop sign.
    case MessageIcon::Stop: return QCoreApplication::translate("MessageIcons", "Stop");
    //: Read out by a screen reader for the message box's icon of a question mark.
    case MessageIcon::Question: return QCoreApplication::translate("MessageIcons", "Question");
    //: Read out by a screen reader for the message box's icon of an exclamation mark.
    case MessageIcon::Exclamation: return QCoreApplication::translate("MessageIcons", "Exclamation");
    //: Read out by a screen reader for the message box's icon of an information sign.
    case MessageIcon::Information: return QCoreApplication::translate("MessageIcons", "Information");
    }
    return QString();
}

QPixmap messageIconPixmap(MessageIcon icon, qreal scale)
{
    const int side = qRound(MessageIconSize * scale);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    // Must precede the painter, which takes its scaling from the pixmap: at scale 1.5 the 48
    // device pixels are drawn on as 32 units.
    pixmap.setDevicePixelRatio(scale);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    switch (icon) {
    case MessageIcon::Stop:
        drawStop(painter);
        break;
    case MessageIcon::Question:
        drawDisc(painter, QColor(0x00, 0xA0, 0x00), Qt::white, QStringLiteral("?"), false);
        break;
    case MessageIcon::Exclamation:
        drawDisc(painter, QColor(0xFF, 0xD8, 0x00), Qt::black, QStringLiteral("!"), false);
        break;
    case MessageIcon::Information:
        drawDisc(painter, QColor(0x00, 0x40, 0xD0), Qt::white, QStringLiteral("i"), true);
        break;
    }
    return pixmap;
}

} // namespace zorbix
