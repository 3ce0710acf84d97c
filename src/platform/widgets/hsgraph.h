// SPDX-License-Identifier: GPL-3.0-or-later
// HSGraph: a small graph control with its operations (current point, write a value at it,
// name it, refresh, draw mode). In draw mode 2 it shows the points before the current point
// as bars, one per point in order, each with its value written on it and its name, or its
// number, under it (widgets/barchart.h).
#pragma once

#include <QList>
#include <QStringList>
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
    // Names the current point, the one the next value is written to; a point without a
    // name is shown by its number.
    void setLabelText(const QString& text);
    // Redraws the picture in the current draw mode.
    void refresh();
    // Mode 2 draws the current data; any other mode leaves the picture as it is.
    void setDrawMode(int mode);
    int drawMode() const { return m_drawMode; }

    // The values the picture shows, in point order, and the points' names.
    QList<double> values() const { return m_shown; }
    QStringList labels() const { return m_shownLabels; }

private:
    void draw();

    QList<double> m_data; // points 1 .. current point - 1
    QStringList m_labels; // by point; may run one past the data (the current point's)
    QList<double> m_shown;
    QStringList m_shownLabels;
    int m_drawMode = 0;
    BarChart* m_picture; // owned as a child widget; none when its library is missing
};

} // namespace zorbix
