// SPDX-License-Identifier: GPL-3.0-or-later
// The graph control's picture drawn with Qt Charts: one bar per value, each labelled with
// its value and named on the axis under it, the value axis kept as a grid. Made through the library's one entry point,
// zorbix_makeBarChart (see widgets/barchart.h).
#pragma once

#include "widgets/barchart.h"

#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QValueAxis;

namespace zorbix {

class BarChartView : public QWidget, public BarChart
{
public:
    explicit BarChartView(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void showBars(const QList<double>& values, const QStringList& labels) override;

    // The values the bars show, in order, and the names under them.
    QList<double> values() const;
    QStringList names() const;
    QChart* chart() const { return m_chart; }

private:
    void fitValueAxis(const QList<double>& values);

    QChart* m_chart;
    QBarSet* m_bars;
    QBarCategoryAxis* m_pointAxis;
    QValueAxis* m_valueAxis;
};

} // namespace zorbix

extern "C" Q_DECL_EXPORT zorbix::BarChart* zorbix_makeBarChart(QWidget* parent);
