// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/zorhsc.h"
#include "dialogtesting.h"
#include "widgets/hsgraph.h"

#include <QTextLayout>
#include <QListWidget>
#include <QPushButton>

using namespace dialogtesting;
using zorbix::HSGraph;

// Checks the high-score window: a table of names and scores separated by tabs becomes padded lines
// in a list and values in a graph. The window reads the table when it is activated, so a test
// first puts the text into the fake and then activates it. A second window exists to take the
// activation away, so that coming back causes another read. The remaining tests check how the
// controls follow a resize and which ways of closing delete the window.
class TestZorHsc : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheTableAsListAndGraph_data();
    void showsTheTableAsListAndGraph();
    void reactivationRewritesFromPointOne();
    void scoresStartAtOneX();
    void resizesKeepTheMargins_data();
    void resizesKeepTheMargins();
    void okClosesAndDeletesTheWindow();
    void enterAndEscClose_data();
    void enterAndEscClose();

private:
    QStringList lines() const;
    HSGraph* graph() const { return m_high->findChild<HSGraph*>(QStringLiteral("HSGraph")); }

    hostcli::FakeBackend* m_fake = nullptr;
    QPointer<QWidget> m_high;
    QPointer<QWidget> m_other;
};

namespace {

// The key of the table in the fake's values, and the name under which its reads are counted.
const char* const ScoresName = "sa:hihsco";

// Padding for the expected lines: a name and its blanks fill 30 columns, so "abcd" takes 26 and
// "efg" 27.
QString blanks(int count)
{
    return QString(count, u' ');
}

} // namespace

void TestZorHsc::init()
{
    m_fake = installFakeHost();
    m_other = new QWidget;
    m_other->resize(200, 100);
    // Built but not activated here, which leaves each test time to set the table first.
    m_high = new zorbix::ZorHsc;
}

void TestZorHsc::cleanup()
{
    QVERIFY(closeAndWait(m_high));
    delete m_other;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QStringList TestZorHsc::lines() const
{
    QStringList shown;
    auto* list = m_high->findChild<QListWidget*>(QStringLiteral("UserList"));
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->item(i)->text());
    return shown;
}

void TestZorHsc::showsTheTableAsListAndGraph_data()
{
    const QString name30 = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd");
    const QString name31 = name30 + u'e';
    QTest::addColumn<QByteArray>("scores");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::addColumn<QList<double>>("expectedGraph");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::newRow("two entries") << QByteArray("abcd\t120\tefg\t95")
                                 << QStringList{"abcd" + blanks(26) + "120",
                                                "efg" + blanks(27) + "95"}
                                 << QList<double>{120, 95} << QStringList{"abcd", "efg"};
    QTest::newRow("empty") << QByteArray() << QStringList{} << QList<double>{} << QStringList{};
    QTest::newRow("no tab") << QByteArray("abcd") << QStringList{} << QList<double>{} << QStringList{};
    QTest::newRow("odd field count")
        << QByteArray("abcd\t120\tefg")
        << QStringList{"abcd" + blanks(26) + "120", "efg" + blanks(27)} << QList<double>{120, 0}
        << QStringList{"abcd", "efg"};
    QTest::newRow("30-character name")
        << (name30 + "\t7").toLatin1() << QStringList{name30 + "7"} << QList<double>{7} << QStringList{name30};
    QTest::newRow("31-character name")
        << (name31 + "\t7").toLatin1() << QStringList{name31 + " 7"} << QList<double>{7} << QStringList{name31};
    QTest::newRow("score with letters")
        << QByteArray("ab\t12abc") << QStringList{"ab" + blanks(28) + "12abc"} << QList<double>{12}
        << QStringList{"ab"};
    QTest::newRow("trailing blanks go, leading stay")
        << QByteArray("ab  \t 5  ") << QStringList{"ab" + blanks(28) + " 5"} << QList<double>{5}
        << QStringList{"ab"};
    QTest::newRow("score without a number")
        << QByteArray("ab\tnone") << QStringList{"ab" + blanks(28) + "none"} << QList<double>{0}
        << QStringList{"ab"};
    // As the chat log shows them: a character that starts a new line is a blank.
    QTest::newRow("line break in a name")
        << QByteArray("a\xc2\x85" "b\t5") << QStringList{"a b" + blanks(27) + "5"} << QList<double>{5}
        << QStringList{"a b"};
}

void TestZorHsc::showsTheTableAsListAndGraph()
{
    QFETCH(QByteArray, scores);
    QFETCH(QStringList, expectedLines);
    QFETCH(QList<double>, expectedGraph);
    QFETCH(QStringList, expectedNames);
    m_fake->values[ScoresName] = scores;
    QVERIFY(activate(m_high));
    QCOMPARE(lines(), expectedLines);
    QCOMPARE(graph()->values(), expectedGraph);
    QCOMPARE(graph()->labels(), expectedNames);
    QCOMPARE(graph()->drawMode(), HSGraph::DrawWithData);
}

void TestZorHsc::reactivationRewritesFromPointOne()
{
    m_fake->values[ScoresName] = "a\t5\tb\t4\tc\t3\td\t2\te\t1";
    QVERIFY(activate(m_high));
    QCOMPARE(graph()->values(), (QList<double>{5, 4, 3, 2, 1}));
    // The other window has to be active in between, so that the next activation is a real change
    // and causes a read.
    QVERIFY(activate(m_other));
    m_fake->values[ScoresName] = "f\t60\tg\t50";
    QVERIFY(activate(m_high));
    // One read for each of the two activations.
    QCOMPARE(readsOf(*m_fake, ScoresName), 2);
    QCOMPARE(lines(), (QStringList{"f" + blanks(29) + "60", "g" + blanks(29) + "50"}));
    // The second table is shorter than the first: the old points 3 to 5 must be gone, not left
    // behind the two new ones.
    QCOMPARE(graph()->values(), (QList<double>{60, 50}));
    QVERIFY(activate(m_other));
    // An empty table must clear both the list and the graph.
    m_fake->values[ScoresName] = "";
    QVERIFY(activate(m_high));
    QVERIFY(lines().isEmpty());
    QVERIFY(graph()->values().isEmpty());
}

// What the player reads: names of all kinds of letters, padded with blanks, put every score
// at the same distance from the list's left edge.
void TestZorHsc::scoresStartAtOneX()
{
    m_fake->values[ScoresName] =
        QByteArray("iiii\t120\tWWWWWWWW\t95\tm\t77\t") + QStringLiteral(u"Ægir Øster\t40\t").toUtf8() +
        QByteArray("Mm_.,;:!|\t12");
    QVERIFY(activate(m_high));
    auto* list = m_high->findChild<QListWidget*>(QStringLiteral("UserList"));
    QCOMPARE(list->font().pointSizeF(), 9.0);
    QCOMPARE(list->count(), 5);
    QList<qreal> scoreStarts;
    for (const QString& line : lines()) {
        QTextLayout layout(line, list->font(), list->viewport());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        scoreStarts << layout.lineAt(0).cursorToX(30);
    }
    QStringList starts;
    for (qreal x : scoreStarts)
        starts << QString::number(x);
    for (qreal x : scoreStarts)
        QVERIFY2(qAbs(x - scoreStarts.first()) < 0.5, qPrintable(starts.join(u' ')));
}

void TestZorHsc::resizesKeepTheMargins_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wider and higher") << QSize(600, 420);
    QTest::newRow("narrower and lower") << QSize(350, 260);
}

// Designed in a 5955 x 4110 inner area: graph 90 twips (6 pixels) and list 60 (4) from the
// right edge; graph's bottom 2175 (145) and list's top 2070 (138) and button's top 630 (42)
// above the bottom edge.
void TestZorHsc::resizesKeepTheMargins()
{
    QFETCH(QSize, size);
    QVERIFY(activate(m_high));
    m_high->resize(size);
    // A resize may reach the window late, so the size is waited for before the controls are
    // measured.
    QTRY_COMPARE(m_high->size(), size);
    const QRect graphRect = graph()->geometry();
    const QRect list = m_high->findChild<QListWidget*>(QStringLiteral("UserList"))->geometry();
    const QRect ok = m_high->findChild<QPushButton*>(QStringLiteral("Okbut"))->geometry();
    // Uses x plus width because QRect::right() lies one pixel short of the true edge.
    QCOMPARE(size.width() - (graphRect.x() + graphRect.width()), 6);
    QCOMPARE(size.width() - (list.x() + list.width()), 4);
    QCOMPARE(size.height() - (graphRect.y() + graphRect.height()), 145);
    QCOMPARE(size.height() - list.y(), 138);
    QCOMPARE(size.height() - ok.y(), 42);
    // The top left corner is fixed, so the graph grows both ways: at 600 x 420 it measures 592 x
    // 271.
    QCOMPARE(graphRect.topLeft(), QPoint(2, 4));
    QCOMPARE(list.x(), 68);
    // The list keeps its left edge and height: it gets wider and moves with the bottom edge. At
    // 600 x 420 it starts at y 282 and is 528 wide.
    QCOMPARE(list.height(), 134);
    QCOMPARE(ok.x(), 6);
}

void TestZorHsc::okClosesAndDeletesTheWindow()
{
    QVERIFY(activate(m_high));
    m_high->findChild<QPushButton*>(QStringLiteral("Okbut"))->click();
    QTRY_VERIFY(m_high.isNull());
}

void TestZorHsc::enterAndEscClose_data()
{
    addClosingKeyRows();
}

// Wherever the focus is in the window (the list has it when it opens), the keys close it.
void TestZorHsc::enterAndEscClose()
{
    QFETCH(int, key);
    QVERIFY(activate(m_high));
    // As default button, OK can answer Enter while another control has the focus.
    QVERIFY(m_high->findChild<QPushButton*>(QStringLiteral("Okbut"))->isDefault());
    pressKey(key);
    QTRY_VERIFY(m_high.isNull());
}

QTEST_MAIN(TestZorHsc)
#include "test_zorhsc.moc"
