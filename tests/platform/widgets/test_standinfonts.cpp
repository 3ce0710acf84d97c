// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/standinfonts.h"
#include "support/evencolumns.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QTest>
#include <QWidget>

using zorbix::applyStandInFonts;
using zorbix::standInFont;

namespace {

// Checks which installed font takes the place of a missing old family: for single requests, across
// a tree of widgets, and when a family is chosen by its measured advances. The results depend on
// the fonts of the machine, so the whole run is skipped where one of the old families is
// installed, and one test skips itself without DejaVu Sans Mono. Most fonts asked for here name a
// family and a size only and leave weight and slant unset, which the widget test relies on for
// inheritance.
QFont namedFont(const QString& family, int points)
{
    QFont font;
    font.setFamily(family);
    font.setPointSize(points);
    return font;
}

} // namespace

class TestStandInFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void standIn_data();
    void standIn();
    void installedAndUnknownFamiliesKept_data();
    void installedAndUnknownFamiliesKept();
    void widgetFontsKeepSizeStyleAndInheritance();
    void terminalPrefersThePackagedMonospace();
    void evenlySpacedFamilyChosenByItsAdvances();
    void standInsHaveTheLettersOfLatinGreekAndCyrillic_data();
    void standInsHaveTheLettersOfLatinGreekAndCyrillic();
    void fontDrawingDrawsEveryCharacter_data();
    void fontDrawingDrawsEveryCharacter();
};

// The cases below are about machines without the old families.
void TestStandInFonts::initTestCase()
{
    // One of the three is enough to skip, because an installed family is kept and its row would
    // then expect the wrong font. A skip in initTestCase() skips every test of the class.
    for (const char* family : {"Terminal", "MS Sans Serif", "Times New Roman"})
        if (QFontDatabase::hasFamily(QLatin1String(family)))
            QSKIP("this machine has the old families");
}

void TestStandInFonts::standIn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // Whether text in the font keeps its columns aligned, which is expected of the Terminal rows
    // alone.
    QTest::addColumn<bool>("evenColumns");
    QTest::addColumn<QFont::StyleHint>("hint");
    QTest::newRow("Terminal") << "Terminal" << 9.0 << true << false << true << QFont::TypeWriter;
    // Fractional sizes must come through unrounded, so the test compares pointSizeF().
    QTest::newRow("MS Sans Serif, fractional")
        << "MS Sans Serif" << 9.75 << false << true << false << QFont::SansSerif;
    QTest::newRow("Times New Roman") << "Times New Roman" << 12.0 << true << false << false
                                     << QFont::Serif;
    // The old name is recognised whatever its case.
    QTest::newRow("case of the name") << "TERMINAL" << 8.25 << false << false << true
                                      << QFont::TypeWriter;
}

void TestStandInFonts::standIn()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, evenColumns);
    QFETCH(QFont::StyleHint, hint);
    const QFont font = standInFont(family, points, bold, italic);
    QVERIFY(QFontDatabase::hasFamily(font.family()));
    // QFontInfo reports the font Qt really uses. If it has the same family, Qt made no further
    // substitution of its own.
    QCOMPARE(QFontInfo(font).family(), font.family());
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.styleHint(), hint);
    QCOMPARE(columnsLineUp(font), evenColumns);
}

void TestStandInFonts::installedAndUnknownFamiliesKept_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("installed") << "DejaVu Serif";
    QTest::newRow("no stand-in") << "Wingdings";
}

void TestStandInFonts::installedAndUnknownFamiliesKept()
{
    QFETCH(QString, family);
    QCOMPARE(standInFont(family, 10, false, false).family(), family);
}

// A child that names its own missing family gets the stand-in with its own size; one that
// only inherits the family shows the container's stand-in and still follows the container.
void TestStandInFonts::widgetFontsKeepSizeStyleAndInheritance()
{
    QWidget window;
    QFont windowFont = namedFont(QStringLiteral("Terminal"), 9);
    windowFont.setBold(true);
    window.setFont(windowFont);
    auto* named = new QWidget(&window);
    // Sets family and size but no weight, so this widget takes bold from the window.
    named->setFont(namedFont(QStringLiteral("MS Sans Serif"), 18));
    auto* inheriting = new QWidget(&window);
    // Only the size is set, so the family still comes from the window.
    QFont sizeOnly;
    sizeOnly.setPointSize(14);
    inheriting->setFont(sizeOnly);
    auto* grandchild = new QWidget(named);

    applyStandInFonts(&window);

    QVERIFY(columnsLineUp(window.font()));
    QCOMPARE(window.font().pointSize(), 9);
    QVERIFY(window.font().bold());
    QCOMPARE(named->font().family(), standInFont(QStringLiteral("MS Sans Serif"), 18, true, false).family());
    QCOMPARE(named->font().pointSize(), 18);
    QVERIFY(named->font().bold());
    QCOMPARE(grandchild->font().family(), named->font().family());
    QCOMPARE(inheriting->font().family(), window.font().family());
    QCOMPARE(inheriting->font().pointSize(), 14);

    QFont serif = window.font();
    serif.setFamily(QStringLiteral("DejaVu Serif"));
    window.setFont(serif);
    QCOMPARE(inheriting->font().family(), QStringLiteral("DejaVu Serif"));
}

// The setup installs DejaVu Sans Mono; other monospace faces a desktop brings (Noto Sans
// Mono) may be the system's fixed font, but the stand-in stays the same everywhere.
void TestStandInFonts::terminalPrefersThePackagedMonospace()
{
    if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Mono")))
        QSKIP("this machine lacks DejaVu Sans Mono");
    // The bold face must not lead to another family than the regular one.
    for (const bool bold : {false, true})
        QCOMPARE(standInFont(QStringLiteral("Terminal"), 9, bold, false).family(),
                 QStringLiteral("DejaVu Sans Mono"));
}

void TestStandInFonts::evenlySpacedFamilyChosenByItsAdvances()
{
    const QFont font = namedFont(QStringLiteral("Terminal"), 9);
    // Candidates are tried in order: DejaVu Sans has uneven advances, the second name is not
    // installed, and so the third is chosen.
    QCOMPARE(zorbix::firstEvenlySpacedFamily({QStringLiteral("DejaVu Sans"),
                                              QStringLiteral("No Such Family"),
                                              QStringLiteral("DejaVu Sans Mono")},
                                             font),
             QStringLiteral("DejaVu Sans Mono"));
    // When no candidate is evenly spaced the result is an empty name, not the last one tried.
    QCOMPARE(zorbix::firstEvenlySpacedFamily({QStringLiteral("DejaVu Serif")}, font), QString());
}

void TestStandInFonts::standInsHaveTheLettersOfLatinGreekAndCyrillic_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("Terminal") << "Terminal";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif";
    QTest::newRow("Times New Roman") << "Times New Roman";
}

// Each in its own face, none taken from another.
void TestStandInFonts::standInsHaveTheLettersOfLatinGreekAndCyrillic()
{
    QFETCH(QString, family);
    const QFont font = standInFont(family, 9, false, false);
    const QRawFont face = QRawFont::fromFont(font);
    for (const QString& letters : {QStringLiteral(u"AaZzÉéßÅåĄąŁłŃńŚśŹźŻżİıŞşĞğŐőČč"),
                                   QStringLiteral(u"ΑαΩωΆάΐΰςΣσ"), QStringLiteral(u"АаЯяЁёЇїЄєІіҐґЎўЂђ")})
        for (const QChar c : letters)
            QVERIFY2(face.supportsCharacter(c), qPrintable(font.family() + u' ' + c));
}

void TestStandInFonts::fontDrawingDrawsEveryCharacter_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnIn");
    QTest::newRow("a face with the letters") << "DejaVu Serif" << QStringLiteral(u"Привет, γεια, żółw") << "DejaVu Serif";
    QTest::newRow("a symbol face, Cyrillic") << "Standard Symbols PS" << QStringLiteral(u"Привет") << "DejaVu Sans";
    QTest::newRow("a symbol face, Polish") << "Standard Symbols PS" << QStringLiteral(u"żółw") << "DejaVu Sans";
}

void TestStandInFonts::fontDrawingDrawsEveryCharacter()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QString, drawnIn);
    if (!QFontDatabase::hasFamily(family))
        QSKIP("this machine lacks the face");
    QFont font = namedFont(family, 18);
    font.setItalic(true);
    const QFont drawn = zorbix::fontDrawing(font, text);
    QCOMPARE(drawn.family(), drawnIn);
    QCOMPARE(drawn.pointSize(), 18);
    QVERIFY(drawn.italic());
    const QFontMetrics metrics(drawn);
    for (const QChar c : text)
        QVERIFY2(metrics.inFontUcs4(c.unicode()), qPrintable(QString(c)));
}

QTEST_MAIN(TestStandInFonts)
#include "test_standinfonts.moc"
