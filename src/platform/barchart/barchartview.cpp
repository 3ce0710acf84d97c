// SPDX-License-Identifier: GPL-3.0-or-later
#include "barchart/barchartview.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace zorbix {

namespace {

// Head room above the tallest bar so that its value label stays inside the plot.
constexpr double LabelHeadRoom = 1.6;

// A bar is narrower than most names: they stand upright under the bars, in a smaller face
// than the values, and one longer than the room for it is cut short.
constexpr double NamePointSize = 8;
constexpr int Upright = -90;

void nameBarsUpright(QBarCategoryAxis& axis)
{
    QFont font = axis.labelsFont();
    font.setPointSizeF(NamePointSize);
    axis.setLabelsFont(font);
    axis.setLabelsAngle(Upright);
}

// The axis shows each name once, so every bar's must differ from the others'.
QStringList barNames(qsizetype count, const QStringList& labels)
{
    QStringList names;
    for (qsizetype i = 0; i < count; ++i) {
        const QString number = QString::number(i + 1);
        const QString label = labels.value(i);
        if (label.isEmpty())
            names.append(number);
        else if (names.contains(label))
            names.append(QStringLiteral("%1 (%2)").arg(label, number));
        else
            names.append(label);
    }
    return names;
}

} // namespace

BarChartView::BarChartView(QWidget* parent)
    : QWidget(parent), m_chart(new QChart), m_bars(new QBarSet(QString())), m_pointAxis(new QBarCategoryAxis),
      m_valueAxis(new QValueAxis)
{
    auto* bars = new QBarSeries;
    bars->append(m_bars);
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bars->setLabelsFormat(QStringLiteral("@value"));
    m_bars->setColor(QColor(0x00, 0x80, 0x80));
    m_bars->setLabelColor(Qt::black);

    m_chart->addSeries(bars);
    m_chart->addAxis(m_pointAxis, Qt::AlignBottom);
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
    bars->attachAxis(m_pointAxis);
    bars->attachAxis(m_valueAxis);
    // The bars carry their values; the value axis keeps only its grid, which a small
    // graph has no room to label.
    m_valueAxis->setLabelsVisible(false);
    nameBarsUpright(*m_pointAxis);
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart->setBackgroundRoundness(0);
    fitValueAxis({});

    auto* view = new QChartView(m_chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void BarChartView::showBars(const QList<double>& values, const QStringList& labels)
{
    m_bars->remove(0, m_bars->count());
    m_bars->append(values);
    m_pointAxis->setCategories(barNames(values.size(), labels));
    fitValueAxis(values);
}

QStringList BarChartView::names() const
{
    return m_pointAxis->categories();
}

QList<double> BarChartView::values() const
{
    QList<double> shown;
    shown.reserve(m_bars->count());
    for (int i = 0; i < m_bars->count(); ++i)
        shown.append(m_bars->at(i));
    return shown;
}

// Zero is always in the range, since low and high both start there. Values 3 and 5 give 0 to 6.75;
// values -2 and 4 give -2.7 to 5.4, with head room at both ends.
void BarChartView::fitValueAxis(const QList<double>& values)
{
    double low = 0.0;
    double high = 0.0;
    for (double value : values) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Both are still zero when the list is empty or holds only zeros; the axis then runs from 0 to
    // 1.35 instead of having no height.
    if (low == high)
        high = 1.0;
    m_valueAxis->setRange(low * LabelHeadRoom, high * LabelHeadRoom);
}

} // namespace zorbix

zorbix::BarChart* zorbix_makeBarChart(QWidget* parent)
{
    return new zorbix::BarChartView(parent);
}
