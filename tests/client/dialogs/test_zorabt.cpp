// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/zorabt.h"
#include "dialogtesting.h"
#include "support/windowevents.h"

#include <QLabel>
#include <QTimer>

using namespace dialogtesting;

// Drives the about box by calling its tick directly and checks when it closes, what a click
// changes, and that the main window comes up afterwards. The main window is made hidden before
// each test and the box is then built on it, mostly through openAbout, so that time passes only as
// the test counts it. A box that closes is deleted, so the tests wait for its guarded pointer to
// turn null before they look at the main window. Cleanup may therefore find the box already gone.
class TestZorAbt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void timerRunsFromLoad();
    void closesOnTheEleventhTickWithoutAClick();
    void clickClosesAtTheNextTick_data();
    void clickClosesAtTheNextTick();
    void leavesAVisibleMainWindowInFront();
    void everyWayOfClosingShowsTheMainWindow_data();
    void everyWayOfClosingShowsTheMainWindow();
    void hasNoTitleBar();
    void iconDrawnForTheScreensScale();

private:
    // Ticks driven by the test; the box's own timer is stopped so that it cannot tick too.
    zorbix::ZorAbt* openAbout();
    void ticks(int count);

    QPointer<QWidget> m_main;
    QPointer<zorbix::ZorAbt> m_about;
};

void TestZorAbt::init()
{
    // Left hidden on purpose: several tests check that it is the closing box that shows it.
    m_main = new QWidget;
    m_main->resize(300, 200);
}

void TestZorAbt::cleanup()
{
    // The box goes before the main window it was built on; the pointer is null here when the test
    // has already seen the box close.
    QVERIFY(closeAndWait(m_about.data()));
    delete m_main;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

zorbix::ZorAbt* TestZorAbt::openAbout()
{
    m_about = new zorbix::ZorAbt(m_main);
    // The timer runs as soon as the box is built, but no events are handled between the two lines,
    // so no tick has been counted yet.
    m_about->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    m_about->show();
    return m_about;
}

void TestZorAbt::ticks(int count)
{
    // The guarded pointer is read again before each tick, so the loop ends if a tick has deleted
    // the box.
    for (int i = 0; i < count && m_about; ++i)
        m_about->tick();
}

void TestZorAbt::timerRunsFromLoad()
{
    m_about = new zorbix::ZorAbt(m_main);
    auto* timer = m_about->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);
}

void TestZorAbt::closesOnTheEleventhTickWithoutAClick()
{
    openAbout();
    // Ten ticks leave the box open and the next one closes it, which pins the limit from both
    // sides. At 500 ms a tick that is 5.5 seconds.
    ticks(10);
    QVERIFY(m_about->isVisible());
    QVERIFY(!m_main->isVisible());
    m_about->tick();
    QTRY_VERIFY(m_about.isNull());
    QVERIFY(m_main->isVisible());
}

void TestZorAbt::clickClosesAtTheNextTick_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("ticksBefore");
    for (const char* target : {"About", "Image1", "Label1", "Label2", "Panel3D1"})
        QTest::addRow("%s once", target) << QString::fromLatin1(target) << 1 << 0;
    QTest::newRow("several clicks") << "Label2" << 3 << 0;
    // Four ticks have passed, so the box closes on the fifth instead of the eleventh.
    QTest::newRow("after some ticks") << "Image1" << 1 << 4;
}

void TestZorAbt::clickClosesAtTheNextTick()
{
    QFETCH(QString, target);
    QFETCH(int, clicks);
    QFETCH(int, ticksBefore);
    openAbout();
    ticks(ticksBefore);
    // findChild looks at descendants only, so the box itself, named About, needs its own branch.
    QWidget* clicked =
        target == m_about->objectName() ? m_about.data() : m_about->findChild<QWidget*>(target);
    QVERIFY(clicked);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(2, 2));
    // A click alone does not close the box; it takes effect at the tick below.
    QVERIFY(m_about->isVisible());
    m_about->tick();
    QTRY_VERIFY(m_about.isNull());
    QVERIFY(m_main->isVisible());
}

void TestZorAbt::leavesAVisibleMainWindowInFront()
{
    // Here the main window is already up and active, so closing the box has to hand the activation
    // back to it.
    QVERIFY(activate(m_main));
    openAbout();
    QTest::mouseClick(m_about, Qt::LeftButton, {}, QPoint(2, 2));
    m_about->tick();
    QTRY_VERIFY(m_about.isNull());
    QTRY_COMPARE(QApplication::activeWindow(), m_main.data());
}

void TestZorAbt::everyWayOfClosingShowsTheMainWindow_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("the timer") << "timer";
    QTest::newRow("a click, then a tick") << "click";
    QTest::newRow("the frame (close button, Alt+F4)") << "frame";
    QTest::newRow("from code") << "code";
}

// At start-up the main window waits hidden for the box: whichever way the box goes, the
// main window must come up, or the program runs on with no window.
void TestZorAbt::everyWayOfClosingShowsTheMainWindow()
{
    QFETCH(QString, way);
    openAbout();
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    QVERIFY(!m_main->isVisible());

    if (way == u"timer") {
        ticks(11);
    } else if (way == u"click") {
        QTest::mouseClick(m_about, Qt::LeftButton, {}, QPoint(2, 2));
        m_about->tick();
    } else if (way == u"frame") {
        closeFromFrame(*m_about);
    } else {
        m_about->close();
    }
    QTRY_VERIFY(m_about.isNull());
    QVERIFY(m_main->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), m_main.data());
}

void TestZorAbt::hasNoTitleBar()
{
    openAbout();
    QVERIFY(m_about->isWindow());
    QVERIFY(m_about->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(m_about->windowTitle(), QString());
}

void TestZorAbt::iconDrawnForTheScreensScale()
{
    openAbout();
    const QPixmap icon = m_about->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(icon.devicePixelRatio(), m_about->devicePixelRatioF());
    // Size in pixels divided by the scale: at scale 2 the pixmap must hold 64 x 64 pixels to
    // measure 32 x 32 here.
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
}

QTEST_MAIN(TestZorAbt)
#include "test_zorabt.moc"
