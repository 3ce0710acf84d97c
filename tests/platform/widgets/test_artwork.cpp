// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/artwork.h"
#include "widgets/dialogicons.h"
#include "widgets/desktopicon.h"

#include <QSet>
#include <QTest>

// Judges the drawn pictures by their properties, not against stored image files: size, format,
// palette, distinct colours and the geometry of outlines. The program icon is drawn at scale 1 and
// at denser scales, and the window icons are asked for the sizes they list. The desktop icon is
// checked first as a list of shapes and then as a finished picture. Each test draws what it needs,
// so their order does not matter.
class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void iconIsSixColouredLettersOverBlack();
    void backgroundPictureIsOnePalettePixel();
    void iconDrawnAnewAtEachScale_data();
    void iconDrawnAnewAtEachScale();
    void windowIconsCarryEveryCommonScale();
    void desktopIconShowsTheLettersThatFit_data();
    void desktopIconShowsTheLettersThatFit();
};

void TestArtwork::iconIsSixColouredLettersOverBlack()
{
    const QImage icon = zorbix::drawProgramIcon();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QCOMPARE(icon.colorCount(), 16);

    QHash<QRgb, int> pixels;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            ++pixels[icon.pixel(x, y)];
    // Six letter colours and black make seven, which leaves no room for blended shades at the
    // letters' edges.
    QCOMPARE(pixels.size(), 7);
    // More than 512 of the 1024 pixels must be black. A picture without black gives a count of 0
    // and fails here too.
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
    // A set drops duplicates, so it holds 236 colours only if no palette entry occurs twice.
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
    const QImage icon = zorbix::drawProgramIcon(scale);
    QCOMPARE(icon.devicePixelRatio(), scale);
    // The side in device pixels divided by the scale: 48 / 1.5 = 32.
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(icon.colorCount(), 16);
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    // Still six letters and black, so drawing at a denser scale adds no in-between colours either.
    QCOMPARE(colours.size(), 7);
    // The default scaling only repeats pixels, and the conversion gives both images the same
    // format and colour table. What can still differ is the pixels themselves, which shows that
    // the icon was drawn anew.
    const QImage blownUp = zorbix::drawProgramIcon().scaled(icon.size()).convertToFormat(icon.format(), icon.colorTable());
    QVERIFY(blownUp != icon);
}

// The window system asks a window's icon for each size it has, in pixels.
void TestArtwork::windowIconsCarryEveryCommonScale()
{
    for (const QIcon& icon : {zorbix::eyeIcon(), zorbix::barChartIcon()}) {
        // A side of 32 at scales 1, 1.5, 2 and 3.
        QCOMPARE(icon.availableSizes(),
                 QList<QSize>({QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(96, 96)}));
        for (const QSize& size : icon.availableSizes())
            QCOMPARE(icon.pixmap(size, 1.0).size(), size);
    }
}

void TestArtwork::desktopIconShowsTheLettersThatFit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("letters");
    // The rows at 24 and 32 stand on either side of the change from two letters to six.
    QTest::newRow("16: the first and the last") << 16 << 2;
    QTest::newRow("24: the first and the last") << 24 << 2;
    QTest::newRow("32: all six") << 32 << 6;
    QTest::newRow("256: all six") << 256 << 6;
}

void TestArtwork::desktopIconShowsTheLettersThatFit()
{
    QFETCH(int, size);
    QFETCH(int, letters);
    const QList<zorbix::IconShape> shapes = zorbix::desktopIconShapes(size);
    // The rim, the face, then one shape a letter.
    QCOMPARE(shapes.size(), 2 + letters);
    const QRectF tile = shapes.at(0).outline.boundingRect();
    // The rim is the outermost shape and must not be cut off by the picture's edge.
    QVERIFY(QRectF(0, 0, size, size).contains(tile));
    for (qsizetype i = 2; i < shapes.size(); ++i) {
        const QRectF letter = shapes.at(i).outline.boundingRect();
        // The letter's whole bounding box must lie within the face, which is stricter than its
        // outline alone. Shape 2 is reported as letter 1.
        QVERIFY2(shapes.at(1).outline.contains(letter), qPrintable(QStringLiteral("letter %1 leaves the face").arg(i - 1)));
        // The least height grows with the icon: over 2 pixels at 16, over 32 at 256.
        QVERIFY(letter.height() > size / 8.0);
        // Compares with the earlier letters only, so each pair is tested once.
        for (qsizetype j = 2; j < i; ++j)
            QVERIFY2(!shapes.at(j).outline.intersects(shapes.at(i).outline),
                     qPrintable(QStringLiteral("letters %1 and %2 touch").arg(j - 1).arg(i - 1)));
    }
    const QImage icon = zorbix::desktopIcon(size);
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(qAlpha(icon.pixel(0, 0)) < 64); // the tile's rounded corner
}

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
