// SPDX-License-Identifier: GPL-3.0-or-later
// HSGraph: a small graph control with four operations (current point, write a value at it,
// refresh, draw mode). In draw mode 2 it shows the points before the current point as bars,
// one per point in order, each with its value written on it (widgets/barchart.h).
#pragma once

#include <QList>
#include <QWidget>

namespace zorbix {

class BarChart;

class HSGraph : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DrawWithData = 2;

    explicit HSGraph(QWidget* parent = nullptr);

    // Points count from 1; the data ends just before the current point, so setting the
    // current point drops the points from it on until they are written again.
    void setThisPoint(int point);
    int thisPoint() const { return static_cast<int>(m_data.size()) + 1; }
    // Stores the value at the current point and moves to the next point.
    void setGraphData(double value);
    // Redraws the picture in the current draw mode.
    void refresh();
    // Mode 2 draws the current data; any other mode leaves the picture as it is.
    void setDrawMode(int mode);
    int drawMode() const { return m_drawMode; }

    // The values the picture shows, in point order.
    QList<double> values() const { return m_shown; }

private:
    void draw();

    QList<double> m_data; // points 1 .. current point - 1
    QList<double> m_shown;
    int m_drawMode = 0;
    BarChart* m_picture; // owned as a child widget; none when its library is missing
};

} // namespace zorbix
