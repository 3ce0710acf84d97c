// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/artwork.h"
#include "widgets/dialogicons.h"

#include <QSet>
#include <QTest>

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void iconIsSixColouredLettersOverBlack();
    void backgroundPictureIsOnePalettePixel();
    void iconDrawnAnewAtEachScale_data();
    void iconDrawnAnewAtEachScale();
    void windowIconsCarryEveryCommonScale();
};

void TestArtwork::iconIsSixColouredLettersOverBlack()
{
    const QImage icon = zorbix::programIcon();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QCOMPARE(icon.colorCount(), 16);

    QHash<QRgb, int> pixels;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            ++pixels[icon.pixel(x, y)];
    QCOMPARE(pixels.size(), 7);
    QVERIFY(pixels.value(qRgb(0, 0, 0)) > icon.width() * icon.height() / 2);
}

void TestArtwork::backgroundPictureIsOnePalettePixel()
{
    const QImage picture = zorbix::backgroundPicture();
    QCOMPARE(picture.size(), QSize(1, 1));
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QCOMPARE(picture.depth(), 8);
    QCOMPARE(picture.colorCount(), 236);
    const QList<QRgb> palette = picture.colorTable();
    QCOMPARE(QSet<QRgb>(palette.begin(), palette.end()).size(), 236);
    QCOMPARE(picture.pixel(0, 0), qRgb(192, 192, 192));
}

void TestArtwork::iconDrawnAnewAtEachScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

// On a denser screen the icon keeps its 32 x 32 logical pixels and its 16-colour letters,
// drawn at that density rather than blown up from 32 x 32.
void TestArtwork::iconDrawnAnewAtEachScale()
{
    QFETCH(qreal, scale);
    const QImage icon = zorbix::programIcon(scale);
    QCOMPARE(icon.devicePixelRatio(), scale);
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(icon.colorCount(), 16);
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    QCOMPARE(colours.size(), 7);
    const QImage blownUp = zorbix::programIcon().scaled(icon.size()).convertToFormat(icon.format(), icon.colorTable());
    QVERIFY(blownUp != icon);
}

// The window system asks a window's icon for each size it has, in pixels.
void TestArtwork::windowIconsCarryEveryCommonScale()
{
    for (const QIcon& icon : {zorbix::programIconSet(), zorbix::eyeIcon(), zorbix::barChartIcon()}) {
        QCOMPARE(icon.availableSizes(),
                 QList<QSize>({QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(96, 96)}));
        for (const QSize& size : icon.availableSizes())
            QCOMPARE(icon.pixmap(size, 1.0).size(), size);
    }
}

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
