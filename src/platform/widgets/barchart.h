// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the graph control: one bar per value, in order, each with its value
// written on it and its label under it. It is drawn with Qt Charts by a library of its own, loaded when the first
// picture is made (the high scores dialog's first opening), not at start-up.
#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace zorbix {

inline constexpr char BarChartLibrary[] = "libzorbix_barchart.so";
inline constexpr char BarChartEntry[] = "zorbix_makeBarChart";

class BarChart
{
public:
    virtual ~BarChart() = default;
    // The picture's widget, a child of the parent it was made for.
    virtual QWidget* widget() = 0;
    // labels[i] names bar i; a bar without a label (an empty one, or none) shows its number
    // from 1. A label that an earlier bar shows already is followed by the bar's number.
    virtual void showBars(const QList<double>& values, const QStringList& labels) = 0;
};

// A new picture inside the parent (which owns it); nullptr when the library is missing.
BarChart* makeBarChart(QWidget* parent);

} // namespace zorbix
