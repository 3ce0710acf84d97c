// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/hsgraph.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QtTest>

using zorbix::HSGraph;

class TestHSGraph : public QObject
{
    Q_OBJECT

private slots:
    void drawsWrittenValuesInOrder();
    void showsNothingBeforeDrawMode2();
    void rewritingFromPointOneReplacesTheData();
    void currentPointLaterThanWrittenDataPadsWithZero();
    void emptyDataDrawsNoBars();
    void barsCarryReadableLabels();
};

namespace {

void write(HSGraph& graph, const QList<double>& values)
{
    graph.setThisPoint(1);
    for (double value : values)
        graph.setGraphData(value);
}

} // namespace

void TestHSGraph::drawsWrittenValuesInOrder()
{
    HSGraph graph;
    write(graph, {120, 95, 40});
    QCOMPARE(graph.thisPoint(), 4);
    graph.refresh();
    graph.setDrawMode(HSGraph::DrawWithData);
    QCOMPARE(graph.values(), (QList<double>{120, 95, 40}));
}

void TestHSGraph::showsNothingBeforeDrawMode2()
{
    HSGraph graph;
    write(graph, {7, 8});
    graph.refresh();
    QVERIFY(graph.values().isEmpty());
    graph.setDrawMode(0);
    QVERIFY(graph.values().isEmpty());
}

void TestHSGraph::rewritingFromPointOneReplacesTheData()
{
    HSGraph graph;
    write(graph, {1, 2, 3, 4, 5});
    graph.refresh();
    graph.setDrawMode(HSGraph::DrawWithData);
    write(graph, {50, 60});
    graph.refresh();
    graph.setDrawMode(HSGraph::DrawWithData);
    QCOMPARE(graph.values(), (QList<double>{50, 60}));
}

void TestHSGraph::currentPointLaterThanWrittenDataPadsWithZero()
{
    HSGraph graph;
    graph.setThisPoint(3);
    graph.setGraphData(9);
    graph.setDrawMode(HSGraph::DrawWithData);
    QCOMPARE(graph.values(), (QList<double>{0, 0, 9}));
}

void TestHSGraph::emptyDataDrawsNoBars()
{
    HSGraph graph;
    write(graph, {3, 4});
    graph.setDrawMode(HSGraph::DrawWithData);
    write(graph, {});
    graph.refresh();
    graph.setDrawMode(HSGraph::DrawWithData);
    QVERIFY(graph.values().isEmpty());
}

void TestHSGraph::barsCarryReadableLabels()
{
    HSGraph graph;
    write(graph, {120, 95});
    graph.setDrawMode(HSGraph::DrawWithData);
    const auto series = graph.chart()->series();
    auto it = std::find_if(series.begin(), series.end(),
                           [](QAbstractSeries* s) { return qobject_cast<QBarSeries*>(s); });
    QVERIFY(it != series.end());
    auto* bars = static_cast<QBarSeries*>(*it);
    QVERIFY(bars->isLabelsVisible());
    QCOMPARE(bars->barSets().size(), 1);
    QCOMPARE(bars->barSets().first()->count(), 2);
}

QTEST_MAIN(TestHSGraph)
#include "test_hsgraph.moc"
