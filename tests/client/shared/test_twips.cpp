// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/twips.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace zorbix;

// Checks the conversion between twips and pixels, through WidgetGeometry for child controls and
// TopLevelGeometry for windows. A twip is 1/1440 inch, so the 15 twips per pixel expected here
// correspond to 96 dots per inch: reading multiplies pixels by 15, writing divides by 15 and
// rounds. The windows are never shown, so their sizes are the ones the tests set and no window
// frame is added.
class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void fifteenTwipsPerPixel();
    void controlGeometryInTwips();
    void assignmentRoundsToWholePixels_data();
    void assignmentRoundsToWholePixels();
    void clientAreaOfAPlainWindow();
    void clientAreaOfAMainWindowIsBelowItsMenu();
    void topLevelSizeAndState();
    void screenSize();
};

void TestTwips::fifteenTwipsPerPixel()
{
    QWidget widget;
    QCOMPARE(twipsPerPixelX(&widget), 15.0);
    QCOMPARE(twipsPerPixelY(&widget), 15.0);
    // A null widget is accepted and gives the same factor.
    QCOMPARE(twipsPerPixelX(nullptr), 15.0);
}

void TestTwips::controlGeometryInTwips()
{
    QWidget window;
    auto* control = new QWidget(&window);
    control->setGeometry(2, 4, 10, 20);
    const WidgetGeometry geometry(control);
    QCOMPARE(geometry.left(), 30.0);
    QCOMPARE(geometry.top(), 60.0);
    QCOMPARE(geometry.width(), 150.0);
    QCOMPARE(geometry.height(), 300.0);
}

void TestTwips::assignmentRoundsToWholePixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("below half a pixel") << 22.0 << 1;
    QTest::newRow("above half a pixel") << 23.0 << 2;
    QTest::newRow("exact") << 30.0 << 2;
    // 7.5 / 15 is exactly 0.5 and must become 1, just as 1462.5 / 15 = 97.5 becomes 98 in the last
    // row.
    QTest::newRow("half rounds away from 0") << 7.5 << 1;
    QTest::newRow("negative") << -22.0 << -1;
    QTest::newRow("fraction of a twip") << 1462.5 << 98;
}

void TestTwips::assignmentRoundsToWholePixels()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QWidget window;
    auto* control = new QWidget(&window);
    control->setGeometry(5, 6, 7, 8);
    WidgetGeometry geometry(control);

    geometry.setLeft(twips);
    geometry.setTop(twips);
    QCOMPARE(control->pos(), QPoint(pixels, pixels));
    // A widget's size cannot be negative, so the row with -22 twips (-1.47, rounded to -1) checks
    // the position alone.
    if (pixels >= 0) {
        geometry.setWidth(twips);
        geometry.setHeight(twips);
        QCOMPARE(control->size(), QSize(pixels, pixels));
    }
}

void TestTwips::clientAreaOfAPlainWindow()
{
    QWidget window;
    window.resize(255, 212);
    // The control sits two levels down, in a parent that was given no size, so 255 * 15 = 3825 has
    // to come from the outermost window.
    auto* control = new QWidget(new QWidget(&window));
    const WidgetGeometry geometry(control);
    QCOMPARE(geometry.windowClientWidth(), 3825.0);
    QCOMPARE(geometry.windowClientHeight(), 3180.0);
}

void TestTwips::clientAreaOfAMainWindowIsBelowItsMenu()
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto* central = new QWidget;
    window.setCentralWidget(central);
    auto* control = new QLabel(central);
    window.resize(300, 200);
    // An unshown window has not laid out its menu bar yet; without this call the central widget
    // would not have its final height.
    window.layout()->activate();
    QVERIFY(central->height() < 200);

    const WidgetGeometry geometry(control);
    QCOMPARE(geometry.windowClientWidth(), central->width() * 15.0);
    QCOMPARE(geometry.windowClientHeight(), central->height() * 15.0);
    const TopLevelGeometry top(&window);
    QCOMPARE(top.clientHeight(), central->height() * 15.0);
    // The full height, 200 * 15, still includes the menu bar that clientHeight() leaves out.
    QCOMPARE(top.height(), 3000.0);
}

void TestTwips::topLevelSizeAndState()
{
    QWidget window;
    window.setGeometry(10, 20, 100, 50);
    TopLevelGeometry geometry(&window);
    QCOMPARE(geometry.left(), 150.0);
    QCOMPARE(geometry.top(), 300.0);
    geometry.setWidth(3000);
    geometry.setHeight(1500);
    geometry.setLeft(450);
    geometry.setTop(600);
    // These are 450, 600, 3000 and 1500 twips divided by 15; without a frame the outer rectangle
    // equals the client area.
    QCOMPARE(window.frameGeometry(), QRect(30, 40, 200, 100));
    QCOMPARE(geometry.clientWidth(), 3000.0);
    QCOMPARE(geometry.state(), WindowState::Normal);
    window.setWindowState(Qt::WindowMinimized);
    QCOMPARE(geometry.state(), WindowState::Minimized);
    window.setWindowState(Qt::WindowMaximized);
    QCOMPARE(geometry.state(), WindowState::Maximized);
}

void TestTwips::screenSize()
{
    QWidget window;
    const TopLevelGeometry geometry(&window);
    const QSize screen = window.screen()->geometry().size();
    QCOMPARE(geometry.screenWidth(), screen.width() * 15.0);
    QCOMPARE(geometry.screenHeight(), screen.height() * 15.0);
}

QTEST_MAIN(TestTwips)
#include "test_twips.moc"
