// SPDX-License-Identifier: GPL-3.0-or-later
// The host library's font dialog: the 46-byte font record read into the dialog and filled
// back from it, and the window handles the dialog's owner is passed by.
#include "hostcli/fontdialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QTest>
#include <QWidget>
#include <memory>

namespace {

// Builds the record through its own setters, so a test starts from the layout the library writes
// itself. Sizes are tenths of a point: 9.8 pt is passed as 98.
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

// Each test follows one path: a record goes in through readRecord, the dialog's state is checked
// or changed, and fillRecord writes a second record that is compared with what was expected. The
// window handle test stands apart and uses no dialog.
class TestFontDialog : public QObject
{
    Q_OBJECT

private slots:
    void dialogReadsAndFillsRecord_data();
    void dialogReadsAndFillsRecord();
    void dialogSizeTravelsInTenths();
    void dialogReadsAnyNonZeroFlagAsOn();
    void windowHandles();
};

void TestFontDialog::dialogReadsAndFillsRecord_data()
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
    // A missing face must not be swapped for a substitute's name: the filled record has to carry
    // the name that was read in.
    QTest::newRow("face this machine lacks")
        << QByteArray("MS Sans Serif") << 98 << 0 << true << false << false << false;
}

// A record shown in the dialog and confirmed unchanged comes back byte for byte.
void TestFontDialog::dialogReadsAndFillsRecord()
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
    // The record's whole tenths become a fractional point size, so 98 must show as 9.8.
    QCOMPARE(dialog.chosenFont().pointSizeF(), tenths / 10.0);
    QCOMPARE(dialog.chosenFont().bold(), bold);
    QCOMPARE(dialog.chosenFont().italic(), italic);
    QCOMPARE(dialog.chosenFont().underline(), underline);
    QCOMPARE(dialog.chosenFont().strikeOut(), strikethrough);
    QCOMPARE(dialog.colour(), colour);

    hostcli::FontRecord filled;
    // The filler makes skipped bytes visible: one that fillRecord left alone would still hold 0xAA
    // and differ from the source record.
    filled.bytes.fill(0xAA);
    dialog.fillRecord(filled);
    QCOMPARE(filled.bytes, record.bytes);
}

void TestFontDialog::dialogSizeTravelsInTenths()
{
    hostcli::FontDialog dialog;
    dialog.readRecord(recordOf("DejaVu Sans", 120, 0, false, false, false, false));
    // The box is found by its object name, so renaming it in the dialog makes this lookup return
    // null.
    auto* size = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("sizeBox"));
    QVERIFY(size);
    QCOMPARE(size->value(), 12.0);
    // Changing the widget rather than the record shows that fillRecord takes the current input:
    // 18.0 in the box becomes 180 in the record.
    size->setValue(18.0);
    dialog.findChild<QCheckBox*>(QStringLiteral("boldBox"))->setChecked(true);

    hostcli::FontRecord filled;
    dialog.fillRecord(filled);
    QCOMPARE(filled.sizeTenths(), qint16(180));
    // Offset 38 holds the bold flag, written as -1 when on. Offset 40 holds italic, which nobody
    // ticked, so it stays 0.
    QCOMPARE(filled.int16At(38), qint16(-1));
    QCOMPARE(filled.int16At(40), qint16(0));
}

void TestFontDialog::dialogReadsAnyNonZeroFlagAsOn()
{
    hostcli::FontRecord record = recordOf("DejaVu Sans", 100, 0, false, false, false, false);
    // Written past setItalic, which would store -1, to get a flag that is on but has another
    // value.
    record.setInt16At(40, 1);
    hostcli::FontDialog dialog;
    dialog.readRecord(record);
    QVERIFY(dialog.chosenFont().italic());
    hostcli::FontRecord filled;
    dialog.fillRecord(filled);
    // The dialog keeps only on or off, so the 1 that was read goes back as -1.
    QCOMPARE(filled.int16At(40), qint16(-1));
}

void TestFontDialog::windowHandles()
{
    QCOMPARE(hostcli::windowHandle(nullptr), 0);
    QCOMPARE(hostcli::windowFromHandle(0), nullptr);
    auto window = std::make_unique<QWidget>();
    auto other = std::make_unique<QWidget>();
    const qint32 handle = hostcli::windowHandle(window.get());
    QVERIFY(handle != 0);
    // Asking again must give the same number, not register the window a second time.
    QCOMPARE(hostcli::windowHandle(window.get()), handle);
    QVERIFY(hostcli::windowHandle(other.get()) != handle);
    QCOMPARE(hostcli::windowFromHandle(handle), window.get());
    window.reset();
    // The old number must resolve to null once the window is destroyed, not to a dangling pointer.
    QCOMPARE(hostcli::windowFromHandle(handle), nullptr);
}

// The tests build real widgets, which need a GUI application object to exist first.
QTEST_MAIN(TestFontDialog)
#include "test_fontdialog.moc"
