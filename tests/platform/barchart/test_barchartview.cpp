// SPDX-License-Identifier: GPL-3.0-or-later
// The graph control's picture: bars in order, each labelled with its value and named.
#include "barchart/barchartview.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QtTest>

using zorbix::BarChartView;

class TestBarChartView : public QObject
{
    Q_OBJECT

private slots:
    void showsTheValuesInOrder_data();
    void showsTheValuesInOrder();
    void barsCarryReadableLabels();
    void barsAreNamedByTheirLabels_data();
    void barsAreNamedByTheirLabels();
    void madeThroughTheLibraryEntry();
};

void TestBarChartView::showsTheValuesInOrder_data()
{
    QTest::addColumn<QList<double>>("first");
    QTest::addColumn<QList<double>>("then");
    QTest::newRow("three") << QList<double>{} << QList<double>{120, 95, 40};
    // The second call must replace the first: five bars followed by two leave exactly 50 and 60.
    // The next row expects an empty list to clear the bars.
    QTest::newRow("fewer replace more") << QList<double>{1, 2, 3, 4, 5} << QList<double>{50, 60};
    QTest::newRow("none") << QList<double>{3, 4} << QList<double>{};
}

void TestBarChartView::showsTheValuesInOrder()
{
    QFETCH(QList<double>, first);
    QFETCH(QList<double>, then);
    BarChartView view;
    view.showBars(first, {});
    view.showBars(then, {});
    QCOMPARE(view.values(), then);
}

void TestBarChartView::barsCarryReadableLabels()
{
    BarChartView view;
    view.showBars({120, 95}, {});
    const auto series = view.chart()->series();
    auto it = std::find_if(series.begin(), series.end(),
                           [](QAbstractSeries* s) { return qobject_cast<QBarSeries*>(s); });
    QVERIFY(it != series.end());
    auto* bars = static_cast<QBarSeries*>(*it);
    QVERIFY(bars->isLabelsVisible());
    QCOMPARE(bars->barSets().size(), 1);
    QCOMPARE(bars->barSets().first()->count(), 2);
}

void TestBarChartView::barsAreNamedByTheirLabels_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("a name each") << QStringList{"ann", "bob", "carol"} << QStringList{"ann", "bob", "carol"};
    QTest::newRow("no labels") << QStringList{} << QStringList{"1", "2", "3"};
    QTest::newRow("fewer labels than bars") << QStringList{"ann"} << QStringList{"ann", "2", "3"};
    QTest::newRow("an empty label") << QStringList{"ann", "", "carol"} << QStringList{"ann", "2", "carol"};
    QTest::newRow("a name twice") << QStringList{"ann", "bob", "ann"} << QStringList{"ann", "bob", "ann (3)"};
}

void TestBarChartView::barsAreNamedByTheirLabels()
{
    QFETCH(QStringList, labels);
    QFETCH(QStringList, names);
    BarChartView view;
    view.showBars({120, 95, 40}, labels);
    QCOMPARE(view.names(), names);
}

void TestBarChartView::madeThroughTheLibraryEntry()
{
    QWidget parent;
    zorbix::BarChart* chart = zorbix_makeBarChart(&parent);
    QVERIFY(chart);
    QCOMPARE(chart->widget()->parentWidget(), &parent);
    chart->showBars({7}, {QStringLiteral("ann")});
    QCOMPARE(static_cast<BarChartView*>(chart)->values(), QList<double>{7});
}

QTEST_MAIN(TestBarChartView)
#include "test_barchartview.moc"
