// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/loadedlibraries.h"
#include "widgets/hsgraph.h"

#include <QtTest>

using zorbix::HSGraph;

class TestHSGraph : public QObject
{
    Q_OBJECT

private slots:
    // First, before any other test has made a graph.
    void chartLibraryIsLoadedWithTheFirstGraph();
    void drawsWrittenValuesInOrder();
    void showsNothingBeforeDrawMode2();
    void rewritingFromPointOneReplacesTheData();
    void currentPointLaterThanWrittenDataPadsWithZero();
    void emptyDataDrawsNoBars();
    void pointsAreShownByTheNamesGivenThem();
};

namespace {

// Writes from point 1 on, so three values leave the current point at 4. An empty list only moves
// the point back to 1.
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
    // Mode 0 is set explicitly here, and it shows no more than the untouched graph did.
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
    // Two values replace five: the old 3, 4 and 5 must not remain behind the 60.
    QCOMPARE(graph.values(), (QList<double>{50, 60}));
}

void TestHSGraph::currentPointLaterThanWrittenDataPadsWithZero()
{
    HSGraph graph;
    // The first value goes to point 3, so points 1 and 2 were never written and read as 0.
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
    // Writes nothing, yet going back to point 1 is enough to drop the 3 and 4 shown before.
    write(graph, {});
    graph.refresh();
    graph.setDrawMode(HSGraph::DrawWithData);
    QVERIFY(graph.values().isEmpty());
}

void TestHSGraph::pointsAreShownByTheNamesGivenThem()
{
    HSGraph graph;
    graph.setThisPoint(1);
    graph.setLabelText(QStringLiteral("ann"));
    graph.setGraphData(120);
    graph.setGraphData(95); // no name
    graph.setLabelText(QStringLiteral("carol"));
    graph.setGraphData(40);
    graph.setLabelText(QStringLiteral("named, no value"));
    graph.setDrawMode(HSGraph::DrawWithData);
    QCOMPARE(graph.labels(), (QStringList{"ann", "", "carol"}));

    // Written again from point 1, the names go with the values.
    graph.setThisPoint(1);
    graph.setGraphData(7);
    graph.refresh();
    QCOMPARE(graph.labels(), QStringList{QString()});
}

// Qt Charts comes with the first graph (the high scores dialog), not with the program.
void TestHSGraph::chartLibraryIsLoadedWithTheFirstGraph()
{
    // Proves that neither library came in with the program itself, without which the checks after
    // the graph would mean nothing.
    QVERIFY(!isLoaded("libQt6Charts.so.6"));
    QVERIFY(!isLoaded("libzorbix_barchart.so"));
    HSGraph graph;
    QVERIFY(isLoaded("libzorbix_barchart.so"));
    QVERIFY(isLoaded("libQt6Charts.so.6"));
    const QList<QWidget*> parts = graph.findChildren<QWidget*>();
    // The class is compared by name, so this test needs no Qt Charts type and does not itself
    // depend on the library whose late loading it checks. Matching the end of the name allows for
    // a namespace before it.
    QVERIFY(std::any_of(parts.begin(), parts.end(), [](const QWidget* part) {
        return QByteArray(part->metaObject()->className()).endsWith("QChartView");
    }));
}

QTEST_MAIN(TestHSGraph)
#include "test_hsgraph.moc"
