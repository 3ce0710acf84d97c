// SPDX-License-Identifier: GPL-3.0-or-later
#include "programicon/programicon.h"
#include "widgets/artwork.h"

#include <QPixmap>
#include <QTest>

class TestProgramIcon : public QObject
{
    Q_OBJECT

private slots:
    void iconIsTheDrawnOne_data();
    void iconIsTheDrawnOne();
    void windowIconCarriesEveryCommonScale();
};

void TestProgramIcon::iconIsTheDrawnOne_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("side");
    QTest::newRow("1, baked") << 1.0 << 32;
    QTest::newRow("1.5, baked") << 1.5 << 48;
    QTest::newRow("2, baked") << 2.0 << 64;
    QTest::newRow("3, baked") << 3.0 << 96;
    QTest::newRow("1.25, drawn when asked") << 1.25 << 40;
}

// What the build baked is what the drawing gives on this machine, pixel for pixel and
// colour for colour, at its own scale.
void TestProgramIcon::iconIsTheDrawnOne()
{
    QFETCH(qreal, scale);
    QFETCH(int, side);
    const QImage icon = zorbix::programIcon(scale);
    const QImage drawn = zorbix::drawProgramIcon(scale);
    QCOMPARE(icon.size(), QSize(side, side));
    QCOMPARE(icon.devicePixelRatio(), scale);
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QCOMPARE(icon.colorTable(), drawn.colorTable());
    QCOMPARE(icon, drawn);
}

// The window system asks a window's icon for each size it has, in pixels.
void TestProgramIcon::windowIconCarriesEveryCommonScale()
{
    const QIcon icon = zorbix::programIconSet();
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(96, 96)}));
    for (const QSize& size : icon.availableSizes()) {
        const QImage shown = icon.pixmap(size, 1.0).toImage();
        QImage drawn = zorbix::drawProgramIcon(size.width() / 32.0);
        drawn.setDevicePixelRatio(1);
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    }
}

QTEST_MAIN(TestProgramIcon)
#include "test_programicon.moc"
