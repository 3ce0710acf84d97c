// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialogicons.h"

#include "widgets/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace zorbix {

namespace {

// Drawn anew at every common scale, so that a window's icon is sharp on any screen.
QIcon drawnIcon(const std::function<void(QPainter&)>& paint)
{
    QIcon icon;
    for (qreal scale : CommonScales) {
        const int side = qRound(DialogIconSize * scale);
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // From here the painting code works in 32 x 32 units at every scale; at 1.5 they cover 48
        // pixels.
        painter.scale(scale, scale);
        paint(painter);
        // The painter has to let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon eyeIcon()
{
    return drawnIcon([](QPainter& painter) {
        QPainterPath lids;
        lids.moveTo(2, 16);
        // A quadratic curve goes only halfway to its control point: the lids reach y = 9 and y =
        // 23, just enough for the iris, which spans 9.5 to 22.5.
        lids.quadTo(16, 2, 30, 16);
        lids.quadTo(16, 30, 2, 16);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::white);
        painter.drawPath(lids);
        // Without this the iris, pupil and glint would each get the lids' black outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x00, 0x00, 0x80));
        painter.drawEllipse(QPointF(16, 16), 6.5, 6.5);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(16, 16), 3, 3);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(18, 14), 1.5, 1.5);
    });
}

QIcon barChartIcon()
{
    return drawnIcon([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(3, 2, 3, 29);
        painter.drawLine(3, 29, 30, 29);
        const int heights[] = {10, 18, 14, 23};
        const QColor colours[] = {Qt::red, Qt::blue, Qt::darkGreen, QColor(0x80, 0x00, 0x80)};
        QPolygonF line;
        for (int i = 0; i < 4; ++i) {
            // Bars are 5 wide and start every 6 units, standing on the axis at y = 29. The last
            // one spans x 24 to 29 with its top at 6, so its line point is (26.5, 3).
            const QRectF bar(6 + i * 6, 29 - heights[i], 5, heights[i]);
            painter.fillRect(bar, colours[i]);
            line.append(QPointF(bar.center().x(), bar.top() - 3));
        }
        // The line is drawn after the loop so that no bar covers it.
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawPolyline(line);
    });
}

} // namespace zorbix
