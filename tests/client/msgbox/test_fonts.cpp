// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakebackend.h"
#include "hostcli/fontdialog.h"
#include "hostcli/handles.h"
#include "shared/fonts.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace zorbix;

namespace {

// Sizes are in tenths of a point, so 120 means 12 pt. Going through the setters gives the tests a
// packed record whose bytes they can compare as a whole.
hostcli::FontRecord recordOf(const QByteArray& face, qint16 tenths, qint32 colour, bool bold,
                             bool italic, bool underline, bool strikethrough)
{
    hostcli::FontRecord record;
    record.setFaceName(face);
    record.setSizeTenths(tenths);
    record.setColour(colour);
    record.setBold(bold);
    record.setItalic(italic);
    record.setUnderline(underline);
    record.setStrikethrough(strikethrough);
    return record;
}

} // namespace

// Three groups of tests share this class. BorrowFont and RestoreFont work on real widgets,
// PickFont runs against a fake backend that logs its calls and supplies the answer, and FontDialog
// is filled and read directly without being shown.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so each one gets a new fake
    // with its own call log.
    void init();

    void borrowAndRestoreRoundsSize_data();
    void borrowAndRestoreRoundsSize();
    void borrowedFontMeasures_data();
    void borrowedFontMeasures();
    void restoreGivesStylesBack();

    void pickFontOnMinimizedOwnerShowsNoDialog();
    void pickFontCancelled();
    void pickFontChosen();

    void dialogReadsAndFillsRecord_data();
    void dialogReadsAndFillsRecord();
    void dialogSizeTravelsInTenths();
    void dialogReadsAnyNonZeroFlagAsOn();

private:
    // Not owned here: init() passes the unique_ptr to setBackend() and keeps this pointer for
    // setting answers and reading calls. The next init() replaces it.
    hostcli::FakeBackend* m_fake = nullptr;
};

void TestFonts::init()
{
    auto fake = std::make_unique<hostcli::FakeBackend>();
    // Must come before the move below, because a moved-from unique_ptr holds null.
    m_fake = fake.get();
    hostcli::setBackend(std::move(fake));
}

void TestFonts::borrowAndRestoreRoundsSize_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("restored");
    QTest::newRow("9") << 9.0 << 9.0;
    QTest::newRow("9.75") << 9.75 << 10.0;
    // The two ties go opposite ways: 8.5 drops to 8 and 9.5 rises to 10, since each goes to the
    // even neighbour. Plain rounding up would fail this row.
    QTest::newRow("8.5: half to even") << 8.5 << 8.0;
    QTest::newRow("9.5: half to even") << 9.5 << 10.0;
    QTest::newRow("12.25") << 12.25 << 12.0;
}

void TestFonts::borrowAndRestoreRoundsSize()
{
    QFETCH(double, size);
    QFETCH(double, restored);
    QWidget window;
    QFont own = window.font();
    own.setPointSizeF(size);
    window.setFont(own);
    auto* label = new QLabel(&window);
    QFont lent(QStringLiteral("DejaVu Serif"));
    lent.setPointSize(18);
    label->setFont(lent);

    // The window takes the label's 18 pt here, and RestoreFont later brings back its own size as
    // whole points, so 9.75 returns as 10.
    BorrowFont(&window, label);
    QCOMPARE(window.font().pointSizeF(), 18.0);
    RestoreFont(&window);
    QCOMPARE(window.font().pointSizeF(), restored);
    QCOMPARE(window.font().family(), own.family());
}

void TestFonts::borrowedFontMeasures_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("regular") << false << false;
    QTest::newRow("bold") << true << false;
    QTest::newRow("italic") << false << true;
    QTest::newRow("bold italic") << true << true;
}

// Text width and line height depend on family, size, weight and slant together, so equal metrics
// show that the whole font was borrowed and not just its point size.
void TestFonts::borrowedFontMeasures()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QWidget window;
    QFont own(QStringLiteral("DejaVu Sans"));
    own.setPointSize(9);
    window.setFont(own);
    auto* label = new QLabel(&window);
    QFont lent(QStringLiteral("DejaVu Serif"));
    lent.setPointSize(24);
    lent.setBold(bold);
    lent.setItalic(italic);
    label->setFont(lent);
    const QString caption = QStringLiteral("Waiting For Zorbix...");

    BorrowFont(&window, label);
    const QFontMetrics measured(window.font());
    QCOMPARE(measured.horizontalAdvance(caption), QFontMetrics(lent).horizontalAdvance(caption));
    QCOMPARE(measured.height(), QFontMetrics(lent).height());
    QCOMPARE(window.font().bold(), bold);
    QCOMPARE(window.font().italic(), italic);
    RestoreFont(&window);
    // The window's own size is a whole 9 pt, so the rounding on restore cannot change the measured
    // width.
    QCOMPARE(QFontMetrics(window.font()).horizontalAdvance(caption),
             QFontMetrics(own).horizontalAdvance(caption));
}

void TestFonts::restoreGivesStylesBack()
{
    QWidget window;
    QFont own(QStringLiteral("DejaVu Sans"));
    own.setPointSize(10);
    own.setBold(true);
    own.setUnderline(true);
    own.setStrikeOut(true);
    window.setFont(own);
    auto* label = new QLabel(&window);
    QFont lent(QStringLiteral("DejaVu Serif"));
    lent.setPointSize(14);
    // The false values must be set explicitly. A child label inherits attributes its font leaves
    // unset, so without these calls it would take bold, underline and strikeout from the window,
    // and the test could not tell lent styles from own ones.
    lent.setBold(false);
    lent.setItalic(true);
    lent.setUnderline(false);
    lent.setStrikeOut(false);
    label->setFont(lent);

    BorrowFont(&window, label);
    QVERIFY(!window.font().bold() && window.font().italic());
    QVERIFY(!window.font().underline() && !window.font().strikeOut());
    RestoreFont(&window);
    QCOMPARE(window.font().family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(window.font().bold() && !window.font().italic());
    QVERIFY(window.font().underline() && window.font().strikeOut());
}

void TestFonts::pickFontOnMinimizedOwnerShowsNoDialog()
{
    QWidget owner;
    owner.showMinimized();
    QVERIFY(owner.isMinimized());
    // The fake would confirm a dialog, so a false result from PickFont can come only from the
    // owner being minimized.
    m_fake->dlgfontResult = hostcli::True;
    hostcli::FontRecord record = recordOf("Arial", 120, 0, false, false, false, false);
    const auto before = record.bytes;

    QVERIFY(!PickFont(&owner, record));
    QVERIFY(m_fake->calls.filter(QStringLiteral("dlgfont")).isEmpty());
    QCOMPARE(record.bytes, before);
}

void TestFonts::pickFontCancelled()
{
    QWidget owner;
    owner.show();
    m_fake->dlgfontResult = 0;
    // This choice differs from the record passed in, so copying it despite the cancel would show
    // up in the byte comparison.
    m_fake->dlgfontChoice = recordOf("Courier", 180, 0xFF, true, false, false, false);
    hostcli::FontRecord record = recordOf("Arial", 120, 0, false, false, false, false);
    const auto before = record.bytes;

    QVERIFY(!PickFont(&owner, record));
    // The logged arguments are the owner's handle, its window state, the face name and the size in
    // tenths. A normally shown owner has state 0.
    QCOMPARE(
        m_fake->calls,
        QStringList{
            QStringLiteral("dlgfont(%1, 0, \"Arial\", 120)").arg(hostcli::handleOf(&owner))});
    QCOMPARE(record.bytes, before);
}

void TestFonts::pickFontChosen()
{
    QWidget owner;
    owner.showMaximized();
    m_fake->dlgfontResult = hostcli::True;
    m_fake->dlgfontChoice = recordOf("Courier", 180, 0xFF, true, false, false, false);
    hostcli::FontRecord record = recordOf("Arial", 120, 0, false, false, false, false);

    QVERIFY(PickFont(&owner, record));
    // On acceptance the caller's record takes over the chosen one completely, flags and colour
    // included.
    QCOMPARE(record.bytes, m_fake->dlgfontChoice.bytes);
    const qint32 handle = hostcli::handleOf(&owner);
    QCOMPARE(hostcli::objectOf(handle), &owner);
    // The owner is maximized, so the state argument is the value of Qt::WindowMaximized, which is
    // 2.
    QCOMPARE(m_fake->calls, QStringList{QStringLiteral("dlgfont(%1, %2, \"Arial\", 120)")
                                            .arg(handle)
                                            .arg(int(Qt::WindowMaximized))});
}

void TestFonts::dialogReadsAndFillsRecord_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikethrough");

    QTest::newRow("12 pt plain purple")
        << QByteArray("DejaVu Sans") << 120 << 0x00800080 << false << false << false << false;
    QTest::newRow("18 pt bold italic")
        << QByteArray("DejaVu Serif") << 180 << 0x00FF0000 << true << true << false << false;
    QTest::newRow("9.8 pt underline strikethrough")
        << QByteArray("DejaVu Sans Mono") << 98 << 0x0000FF00 << false << false << true << true;
    // The face name has to come back as it was given, even if font matching picks another family
    // for display, because the test compares the record's bytes.
    QTest::newRow("face this machine lacks")
        << QByteArray("MS Sans Serif") << 98 << 0 << true << false << false << false;
}

// A record shown in the dialog and confirmed unchanged comes back byte for byte.
void TestFonts::dialogReadsAndFillsRecord()
{
    QFETCH(QByteArray, face);
    QFETCH(int, tenths);
    QFETCH(int, colour);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strikethrough);
    const hostcli::FontRecord record =
        recordOf(face, qint16(tenths), colour, bold, italic, underline, strikethrough);

    hostcli::FontDialog dialog;
    dialog.readRecord(record);
    QCOMPARE(dialog.chosenFont().pointSizeF(), tenths / 10.0);
    QCOMPARE(dialog.chosenFont().bold(), bold);
    QCOMPARE(dialog.chosenFont().italic(), italic);
    QCOMPARE(dialog.chosenFont().underline(), underline);
    QCOMPARE(dialog.chosenFont().strikeOut(), strikethrough);
    QCOMPARE(dialog.colour(), colour);

    hostcli::FontRecord filled;
    // Filling with a pattern first exposes bytes that fillRecord leaves unwritten, such as any
    // behind the end of the face name.
    filled.bytes.fill(0xAA);
    dialog.fillRecord(filled);
    QCOMPARE(filled.bytes, record.bytes);
}

void TestFonts::dialogSizeTravelsInTenths()
{
    hostcli::FontDialog dialog;
    dialog.readRecord(recordOf("DejaVu Sans", 120, 0, false, false, false, false));
    auto* size = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("sizeBox"));
    // Leaves the test on a null pointer before the spin box is used.
    QVERIFY(size);
    QCOMPARE(size->value(), 12.0);
    // The spin box works in points and the record in tenths, so 18.0 has to be stored as 180.
    size->setValue(18.0);
    dialog.findChild<QCheckBox*>(QStringLiteral("boldBox"))->setChecked(true);

    hostcli::FontRecord filled;
    dialog.fillRecord(filled);
    QCOMPARE(filled.sizeTenths(), qint16(180));
    // The flags are 16-bit values, bold at offset 38 and italic at 40. On is written as -1 and off
    // as 0.
    QCOMPARE(filled.int16At(38), qint16(-1));
    QCOMPARE(filled.int16At(40), qint16(0));
}

void TestFonts::dialogReadsAnyNonZeroFlagAsOn()
{
    hostcli::FontRecord record = recordOf("DejaVu Sans", 100, 0, false, false, false, false);
    // Overwrites the italic flag with 1, a value the dialog does not write itself. It reads as on
    // and is written back as -1, so such a record does not survive the round trip byte for byte.
    record.setInt16At(40, 1);
    hostcli::FontDialog dialog;
    dialog.readRecord(record);
    QVERIFY(dialog.chosenFont().italic());
    hostcli::FontRecord filled;
    dialog.fillRecord(filled);
    QCOMPARE(filled.int16At(40), qint16(-1));
}

// The generated moc code is included below because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
