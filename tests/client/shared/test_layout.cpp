// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/layout.h"

#include <QListWidget>
#include <QPushButton>
#include <QRectF>
#include <QTest>
#include <optional>

using namespace zorbix;

namespace {

// A control with exact floating geometry inside a window with a given client size.
class PlainGeometry : public Geometry
{
public:
    // The client size may be left out for a control that serves as a reference or is laid out
    // against one. A rule applied with a null reference measures against the client size, so such
    // a control has to be given one.
    explicit PlainGeometry(QRectF rect, QSizeF client = {}) : m_rect(rect), m_client(client) {}
    double left() const override { return m_rect.left(); }
    double top() const override { return m_rect.top(); }
    double width() const override { return m_rect.width(); }
    double height() const override { return m_rect.height(); }
    // moveLeft() and moveTop() shift the rectangle and keep its size. QRectF::setLeft() would hold
    // the right edge still and change the width, which would spoil the checks of the move rules.
    void setLeft(double twips) override { m_rect.moveLeft(twips); }
    void setTop(double twips) override { m_rect.moveTop(twips); }
    // The corner stays put when the size is set, so a sizing rule shows up only in the right or
    // bottom edge.
    void setWidth(double twips) override { m_rect.setWidth(twips); }
    void setHeight(double twips) override { m_rect.setHeight(twips); }
    double windowClientWidth() const override { return m_client.width(); }
    double windowClientHeight() const override { return m_client.height(); }
    QRectF rect() const { return m_rect; }
    void setRect(QRectF rect) { m_rect = rect; }
    void setClient(QSizeF client) { m_client = client; }

private:
    QRectF m_rect;
    QSizeF m_client;
};

// Sibling and Container build the same scene; what tells them apart is the InsideReference bit
// that the rows add to the rule. Window stands for a null reference, which makes the client area
// the thing measured against.
enum class Reference { Window, Sibling, Container };

// The table's scene: a control, a reference control and the window's client area, each as
// designed and as they are when the rules are applied again.
const QRectF Control(300, 400, 200, 100);
// From here to the next rectangle the left edge moves by 50, the top by 60, the right edge by 350
// and the bottom by 260. The four differ, so a rule that follows the wrong edge gives a wrong
// number.
const QRectF ReferenceDesigned(100, 200, 1000, 800);
const QRectF ReferenceNow(150, 260, 1300, 1000);
const QSizeF ClientDesigned(2000, 1500);
const QSizeF ClientNow(2400, 1800);

// The control, with or without a reference control, as designed.
struct Scene
{
    // For Window the optional stays empty, and ref() then returns null.
    explicit Scene(Reference kind)
    {
        if (kind != Reference::Window)
            reference.emplace(ReferenceDesigned, ClientDesigned);
    }
    // The pointer leads into this Scene, so it must not outlive it.
    const Geometry* ref() const { return reference ? &*reference : nullptr; }

    PlainGeometry control{Control, ClientDesigned};
    std::optional<PlainGeometry> reference;
};

// Rows for moving rules expect the designed size, and rows for sizing rules expect the designed
// corner. Comparing whole rectangles thus also proves that a rule leaves the rest alone.
QRectF moved(double left, double top) { return QRectF(left, top, Control.width(), Control.height()); }
QRectF sized(double width, double height) { return QRectF(Control.topLeft(), QSizeF(width, height)); }

} // namespace

// This stands outside the unnamed namespace because the macro specializes a Qt template, which has
// to be done at global scope.
Q_DECLARE_METATYPE(Reference)

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void captureAndApply_data();
    void captureAndApply();
    void applyWithUnchangedReferenceKeepsPlace_data();
    void applyWithUnchangedReferenceKeepsPlace();
    void listKeepsItsMargins_data();
    void listKeepsItsMargins();
    void negativeSizeIsZeroAndRestored();
    void moveWithBottomKeepsLeft();
    void centringOnAReferenceIgnoresTheMetric();
    void insideReferenceFollowsAMovingPanel();
    void topAndLeftMetricsDependOnTheFlag_data();
    void topAndLeftMetricsDependOnTheFlag();
    void unknownRuleCodesAreInert_data();
    void unknownRuleCodesAreInert();
    void centringInALowerRectangleGoesAboveIt();
    void worksOnRealWidgets();
};

void TestLayout::captureAndApply_data()
{
    QTest::addColumn<qint32>("rule");
    QTest::addColumn<Reference>("reference");
    QTest::addColumn<float>("metric");
    QTest::addColumn<QRectF>("applied");

    // The typed parameters bring each value to its column's type, for example the integer -200 to
    // float. QTest does not accept a value whose type differs from that of the column.
    const auto row = [](const char* name, qint32 rule, Reference reference, float metric, QRectF applied) {
        QTest::newRow(name) << rule << reference << metric << applied;
    };
    // Without the flag a metric is the reference's edge minus the control's edge. Here that is 200
    // - 400 = -200, and with the reference's top now at 260 the control goes to 260 + 200 = 460.
    row("sibling MoveWithTop", MoveWithTop, Reference::Sibling, -200, moved(300, 460));
    row("sibling MoveWithBottom", MoveWithBottom, Reference::Sibling, 600, moved(300, 660));
    row("sibling MoveWithRight", MoveWithRight, Reference::Sibling, 800, moved(650, 400));
    row("sibling MoveWithLeft", MoveWithLeft, Reference::Sibling, -200, moved(350, 400));
    // Sizing rules measure to the control's far edge: 200 - (400 + 100) = -300. With the
    // reference's top at 260 the bottom edge lands on 560, so the height becomes 560 - 400 = 160.
    row("sibling SizeWithTop", SizeWithTop, Reference::Sibling, -300, sized(200, 160));
    row("sibling SizeWithBottom", SizeWithBottom, Reference::Sibling, 500, sized(200, 360));
    row("sibling SizeWithLeft", SizeWithLeft, Reference::Sibling, -400, sized(250, 100));
    row("sibling SizeWithRight", SizeWithRight, Reference::Sibling, 600, sized(550, 100));
    // Centring has no distance to remember, hence the metric 0. The place follows from the
    // reference as it is now: 260 + (1000 - 100) / 2 = 710.
    row("sibling CenterVertically", CenterVertically, Reference::Sibling, 0, moved(300, 710));
    row("sibling CenterHorizontally", CenterHorizontally, Reference::Sibling, 0, moved(700, 400));

    const qint32 in = InsideReference;
    // With the flag, the metric of a top or left move is the control's own position, and applying
    // it puts the control back there even though the reference has moved.
    row("inside MoveWithTop", MoveWithTop | in, Reference::Container, 400, moved(300, 400));
    // With the flag the reference's position drops out and its size alone counts: 800 - 400 = 400
    // is captured, and a height of 1000 gives 1000 - 400 = 600.
    row("inside MoveWithBottom", MoveWithBottom | in, Reference::Container, 400, moved(300, 600));
    row("inside MoveWithRight", MoveWithRight | in, Reference::Container, 700, moved(600, 400));
    row("inside MoveWithLeft", MoveWithLeft | in, Reference::Container, 300, moved(300, 400));
    row("inside SizeWithTop", SizeWithTop | in, Reference::Container, -500, sized(200, 100));
    row("inside SizeWithBottom", SizeWithBottom | in, Reference::Container, 300, sized(200, 300));
    row("inside SizeWithLeft", SizeWithLeft | in, Reference::Container, -500, sized(200, 100));
    row("inside SizeWithRight", SizeWithRight | in, Reference::Container, 500, sized(500, 100));
    row("inside CenterVertically", CenterVertically | in, Reference::Container, 0, moved(300, 450));
    row("inside CenterHorizontally", CenterHorizontally | in, Reference::Container, 0, moved(550, 400));

    row("window MoveWithTop", MoveWithTop, Reference::Window, -400, moved(300, 400));
    // With no reference the client area acts as a rectangle whose corner is at 0, 0. The metric is
    // 1500 - 400 = 1100, and the taller client gives 1800 - 1100 = 700.
    row("window MoveWithBottom", MoveWithBottom, Reference::Window, 1100, moved(300, 700));
    row("window MoveWithRight", MoveWithRight, Reference::Window, 1700, moved(700, 400));
    row("window MoveWithLeft", MoveWithLeft, Reference::Window, -300, moved(300, 400));
    row("window SizeWithTop", SizeWithTop, Reference::Window, -500, sized(200, 100));
    row("window SizeWithBottom", SizeWithBottom, Reference::Window, 1000, sized(200, 400));
    row("window SizeWithLeft", SizeWithLeft, Reference::Window, -500, sized(200, 100));
    row("window SizeWithRight", SizeWithRight, Reference::Window, 1500, sized(600, 100));
    row("window CenterVertically", CenterVertically, Reference::Window, 0, moved(300, 850));
    row("window CenterHorizontally", CenterHorizontally, Reference::Window, 0, moved(1100, 400));

    // Against the window the flag only turns the sign of the top and left move metrics. The
    // resulting places, and the other two rows, equal those without the flag.
    row("window flagged MoveWithTop", MoveWithTop | in, Reference::Window, 400, moved(300, 400));
    row("window flagged MoveWithLeft", MoveWithLeft | in, Reference::Window, 300, moved(300, 400));
    row("window flagged SizeWithBottom", SizeWithBottom | in, Reference::Window, 1000, sized(200, 400));
    row("window flagged CenterHorizontally", CenterHorizontally | in, Reference::Window, 0, moved(1100, 400));
}

void TestLayout::captureAndApply()
{
    QFETCH(qint32, rule);
    QFETCH(Reference, reference);
    QFETCH(float, metric);
    QFETCH(QRectF, applied);

    Scene scene(reference);

    QCOMPARE(CaptureLayout(scene.control, scene.ref(), rule), metric);

    // The surroundings change only after the capture, as in a real resize, while the control still
    // has its designed rectangle when the rule is applied.
    scene.control.setClient(ClientNow);
    if (scene.reference)
        scene.reference->setRect(ReferenceNow);
    ApplyLayout(scene.control, scene.ref(), rule, metric);
    QCOMPARE(scene.control.rect(), applied);
}

void TestLayout::applyWithUnchangedReferenceKeepsPlace_data()
{
    QTest::addColumn<qint32>("rule");
    QTest::addColumn<Reference>("reference");
    // The centring rules are not in this list because they ignore where the control was: beside
    // the designed sibling, CenterHorizontally would move it from 300 to 100 + (1000 - 200) / 2 =
    // 500.
    const qint32 rules[] = {MoveWithTop,    MoveWithBottom, MoveWithRight, MoveWithLeft,
                            SizeWithTop,    SizeWithBottom, SizeWithLeft,  SizeWithRight};
    for (const qint32 rule : rules) {
        QTest::addRow("0x%03x window", rule) << rule << Reference::Window;
        QTest::addRow("0x%03x flagged window", rule) << (rule | InsideReference) << Reference::Window;
        QTest::addRow("0x%03x sibling", rule) << rule << Reference::Sibling;
        QTest::addRow("0x%03x container", rule) << (rule | InsideReference) << Reference::Container;
    }
}

void TestLayout::applyWithUnchangedReferenceKeepsPlace()
{
    QFETCH(qint32, rule);
    QFETCH(Reference, reference);
    Scene scene(reference);

    // The metric is used with the same rule and flag it was captured with; capture and apply are
    // inverse to each other only under that condition.
    ApplyLayout(scene.control, scene.ref(), rule, CaptureLayout(scene.control, scene.ref(), rule));
    QCOMPARE(scene.control.rect(), Control);
}

void TestLayout::listKeepsItsMargins_data()
{
    QTest::addColumn<QSizeF>("client");
    QTest::newRow("as designed") << QSizeF(3825, 3180);
    QTest::newRow("larger") << QSizeF(6000, 5000);
    QTest::newRow("wider") << QSizeF(4500, 3180);
    QTest::newRow("narrower and higher") << QSizeF(3000, 4000);
}

void TestLayout::listKeepsItsMargins()
{
    QFETCH(QSizeF, client);
    PlainGeometry list(QRectF(30, 60, 3765, 2370), QSizeF(3825, 3180));
    const float right = CaptureLayout(list, nullptr, SizeWithRight);
    const float bottom = CaptureLayout(list, nullptr, SizeWithBottom);
    // The right margin is 3825 - (30 + 3765) = 30 and the bottom margin 3180 - (60 + 2370) = 750.
    QCOMPARE(right, 30.0f);
    QCOMPARE(bottom, 750.0f);

    list.setClient(client);
    ApplyLayout(list, nullptr, SizeWithRight, right);
    ApplyLayout(list, nullptr, SizeWithBottom, bottom);
    // QRectF::right() is left plus width, so this difference is the whole margin. The integer
    // QRect::right() would be one less.
    QCOMPARE(client.width() - list.rect().right(), 30.0);
    QCOMPARE(client.height() - list.rect().bottom(), 750.0);
    QCOMPARE(list.rect().topLeft(), QPointF(30, 60));
}

void TestLayout::negativeSizeIsZeroAndRestored()
{
    PlainGeometry list(QRectF(30, 60, 3765, 2370), QSizeF(3825, 3180));
    const float right = CaptureLayout(list, nullptr, SizeWithRight);
    const float bottom = CaptureLayout(list, nullptr, SizeWithBottom);

    // The margins need more room than this client has: the width would be 50 - 30 - 30 = -10 and
    // the height 500 - 750 - 60 = -310. Both have to stop at 0.
    list.setClient(QSizeF(50, 500));
    ApplyLayout(list, nullptr, SizeWithRight, right);
    ApplyLayout(list, nullptr, SizeWithBottom, bottom);
    QCOMPARE(list.rect().size(), QSizeF(0, 0));

    // The metric is a distance from the window's edge and does not depend on the current size, so
    // the zero size loses nothing: 3825 - 30 - 30 gives 3765 again.
    list.setClient(QSizeF(3825, 3180));
    ApplyLayout(list, nullptr, SizeWithRight, right);
    ApplyLayout(list, nullptr, SizeWithBottom, bottom);
    QCOMPARE(list.rect(), QRectF(30, 60, 3765, 2370));
}

void TestLayout::moveWithBottomKeepsLeft()
{
    PlainGeometry button(QRectF(1500, 2600, 900, 400), QSizeF(3825, 3180));
    const float bottom = CaptureLayout(button, nullptr, MoveWithBottom);
    button.setClient(QSizeF(5000, 4000));
    ApplyLayout(button, nullptr, MoveWithBottom, bottom);
    // The captured distance is 3180 - 2600 = 580, and 4000 - 580 = 3420. The client also became
    // wider, which must not touch the left edge.
    QCOMPARE(button.rect(), QRectF(1500, 3420, 900, 400));
}

void TestLayout::centringOnAReferenceIgnoresTheMetric()
{
    const PlainGeometry list(QRectF(30, 60, 3765, 2370));
    PlainGeometry button(QRectF(1500, 2600, 900, 400));
    // The metric 1234 would be plainly visible in the result if it were used. The left edge comes
    // from the list alone: 30 + (3765 - 900) / 2 = 1462.5.
    ApplyLayout(button, &list, CenterHorizontally, 1234.0f);
    QCOMPARE(button.rect(), QRectF(1462.5, 2600, 900, 400));
}

void TestLayout::insideReferenceFollowsAMovingPanel()
{
    PlainGeometry panel(QRectF(0, 1000, 3000, 1500));
    PlainGeometry inside(QRectF(100, 1000, 2800, 300));
    PlainGeometry drifting(QRectF(100, 1000, 2800, 300));
    // The flagged metric is the panel's height minus the control's top, 1500 - 1000 = 500. The
    // unflagged one is taken from the panel's bottom edge in the window, 2500 - 1000 = 1500.
    const float insideMetric = CaptureLayout(inside, &panel, MoveWithBottom | InsideReference);
    const float driftingMetric = CaptureLayout(drifting, &panel, MoveWithBottom);

    panel.setRect(QRectF(0, 1800, 3000, 1500));
    ApplyLayout(inside, &panel, MoveWithBottom | InsideReference, insideMetric);
    ApplyLayout(drifting, &panel, MoveWithBottom, driftingMetric);
    // The panel moved down by 800 at the same height. With the flag the top is 1500 - 500 = 1000
    // as before; without it the top follows the panel to 3300 - 1500 = 1800.
    QCOMPARE(inside.rect().top(), 1000.0);
    QCOMPARE(drifting.rect().top(), 1800.0);
}

void TestLayout::topAndLeftMetricsDependOnTheFlag_data()
{
    QTest::addColumn<qint32>("rule");
    QTest::addColumn<double>("position");
    QTest::newRow("MoveWithTop") << qint32(MoveWithTop) << Control.top();
    QTest::newRow("MoveWithLeft") << qint32(MoveWithLeft) << Control.left();
}

void TestLayout::topAndLeftMetricsDependOnTheFlag()
{
    QFETCH(qint32, rule);
    QFETCH(double, position);
    PlainGeometry control(Control, ClientDesigned);
    const float clear = CaptureLayout(control, nullptr, rule);
    const float flagged = CaptureLayout(control, nullptr, rule | InsideReference);
    QCOMPARE(clear, float(-position));
    QCOMPARE(flagged, float(position));

    // A metric captured with the flag does not fit the rule without it. The position is then taken
    // as 0 - 400 = -400, or 0 - 300 = -300 for left, so both calls have to agree on the flag.
    ApplyLayout(control, nullptr, rule, flagged);
    QCOMPARE(control.rect().topLeft(), rule == MoveWithTop ? QPointF(300, -400) : QPointF(-300, 400));
    ApplyLayout(control, nullptr, rule | InsideReference, flagged);
    QCOMPARE(control.rect(), Control);
}

void TestLayout::unknownRuleCodesAreInert_data()
{
    QTest::addColumn<qint32>("rule");
    QTest::newRow("no rule") << qint32(0);
    // A rule code names one rule, plus the flag if wanted. Combined rule bits do not run two
    // rules; they match none.
    QTest::newRow("two rule bits") << qint32(0x003);
    QTest::newRow("flag alone") << qint32(InsideReference);
    QTest::newRow("two rule bits with flag") << qint32(0x403);
    QTest::newRow("two size bits") << qint32(SizeWithLeft | SizeWithRight);
    QTest::newRow("unknown bit") << qint32(0x801);
}

void TestLayout::unknownRuleCodesAreInert()
{
    QFETCH(qint32, rule);
    PlainGeometry control(Control, ClientDesigned);
    const PlainGeometry reference(ReferenceDesigned);
    QCOMPARE(CaptureLayout(control, nullptr, rule), 0.0f);
    QCOMPARE(CaptureLayout(control, &reference, rule), 0.0f);
    // A metric other than 0 makes an applied rule visible, since nearly the same call with a known
    // code would move or size the control.
    ApplyLayout(control, nullptr, rule, 123.0f);
    ApplyLayout(control, &reference, rule, 123.0f);
    QCOMPARE(control.rect(), Control);
}

void TestLayout::centringInALowerRectangleGoesAboveIt()
{
    const PlainGeometry strip(QRectF(0, 500, 2000, 200));
    PlainGeometry control(QRectF(100, 900, 300, 400));
    ApplyLayout(control, &strip, CenterVertically, 0);
    // The centre formula also holds when the control is taller than its reference: 500 + (200 -
    // 400) / 2 = 400. The result is not held at the reference's top edge.
    QCOMPARE(control.rect().top(), 400.0);
}

void TestLayout::worksOnRealWidgets()
{
    QWidget window;
    window.resize(255, 212);
    auto* list = new QListWidget(&window);
    list->setGeometry(2, 4, 251, 158);
    auto* ok = new QPushButton(&window);
    ok->setGeometry(50, 180, 60, 24);
    WidgetGeometry listGeometry(list);
    WidgetGeometry okGeometry(ok);
    const float right = CaptureLayout(listGeometry, nullptr, SizeWithRight);
    const float bottom = CaptureLayout(listGeometry, nullptr, SizeWithBottom);
    const float okBottom = CaptureLayout(okGeometry, nullptr, MoveWithBottom);
    // Widget pixels count as 15 twips here: the right margin of 255 - (2 + 251) = 2 pixels is 30
    // twips, and the bottom margin of 212 - (4 + 158) = 50 pixels is 750.
    QCOMPARE(right, 30.0f);
    QCOMPARE(bottom, 750.0f);

    window.resize(400, 300);
    ApplyLayout(listGeometry, nullptr, SizeWithRight, right);
    ApplyLayout(listGeometry, nullptr, SizeWithBottom, bottom);
    ApplyLayout(okGeometry, nullptr, MoveWithBottom, okBottom);
    // This has to come after the list has its new width, because the button is centred on the list
    // as it is now: 2 + (396 - 60) / 2 = 170 pixels.
    ApplyLayout(okGeometry, &listGeometry, CenterHorizontally, 0);
    QCOMPARE(list->geometry(), QRect(2, 4, 396, 246));
    QCOMPARE(ok->geometry(), QRect(170, 268, 60, 24));
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
