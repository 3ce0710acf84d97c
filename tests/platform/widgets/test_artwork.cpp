// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/artwork.h"

#include <QSet>
#include <QTest>

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void iconIsSixColouredLettersOverBlack();
    void backgroundPictureIsOnePalettePixel();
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

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
