// SPDX-License-Identifier: GPL-3.0-or-later
// The font routines: a window's font lent from a control and given back, and the font
// dialog run for an owner window over the recording fake.
#include "hostcli/handles.h"
#include "shared/fonts.h"
#include "support/fakebackend.h"
#include "support/fontrecords.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace zorbix;

// Checks how a window takes over a control's font and gets its own back, and how the font dialog
// is run for an owner window. The font tests set a window's font, borrow from a child label, then
// restore and compare sizes, styles and measured text. The dialog tests give the fake backend a
// result and a choice, call PickFont, and then look at the calls it recorded and at the font
// record. A new fake is installed before each test, so neither calls nor prepared answers carry
// over.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void borrowAndRestoreRoundsSize_data();
    void borrowAndRestoreRoundsSize();
    void borrowedFontMeasures_data();
    void borrowedFontMeasures();
    void restoreGivesStylesBack();

    void pickFontOnMinimizedOwnerShowsNoDialog();
    void pickFontCancelled();
    void pickFontChosen();

private:
    // Not owned: setBackend takes the fake over. The pointer is good only while that backend is
    // installed, and init renews it for each test.
    hostcli::FakeBackend* m_fake = nullptr;
};

void TestFonts::init()
{
    auto fake = std::make_unique<hostcli::FakeBackend>();
    // Taken before the move, which leaves the unique_ptr null.
    m_fake = fake.get();
    hostcli::setBackend(std::move(fake));
}

void TestFonts::borrowAndRestoreRoundsSize_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("restored");
    QTest::newRow("9") << 9.0 << 9.0;
    QTest::newRow("9.75") << 9.75 << 10.0;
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

    // RestoreFont is given only the window, so it depends on BorrowFont having been called for
    // that window first.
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
    // Font metrics belong to the font they were made from and don't follow later changes, so they
    // are made after the borrowing. Width and height depend on family, size, weight and slant
    // together, so a property lost on the way shows up here even if the family name matches.
    const QFontMetrics measured(window.font());
    QCOMPARE(measured.horizontalAdvance(caption), QFontMetrics(lent).horizontalAdvance(caption));
    QCOMPARE(measured.height(), QFontMetrics(lent).height());
    QCOMPARE(window.font().bold(), bold);
    QCOMPARE(window.font().italic(), italic);
    RestoreFont(&window);
    QCOMPARE(QFontMetrics(window.font()).horizontalAdvance(caption),
             QFontMetrics(own).horizontalAdvance(caption));
}

// The two fonts differ in every style checked: the window's is bold, underlined and struck out but
// not italic, the label's is italic only. A style that is not taken over, or not given back,
// therefore fails one of the checks.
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
    // The fake would accept the dialog, so a false result can only come from PickFont turning the
    // minimized owner away before the backend is called.
    m_fake->dlgfontResult = hostcli::True;
    hostcli::FontRecord record = fontRecordOf("Arial", 120, 0, false, false, false, false);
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
    // A choice unlike the record is prepared although the result is 0, so a record overwritten in
    // spite of the cancel would fail the last compare.
    m_fake->dlgfontChoice = fontRecordOf("Courier", 180, 0xFF, true, false, false, false);
    hostcli::FontRecord record = fontRecordOf("Arial", 120, 0, false, false, false, false);
    const auto before = record.bytes;

    QVERIFY(!PickFont(&owner, record));
    // Comparing the whole list also proves that there was just one call. Its arguments are the
    // owner's handle, the owner's window state (0 for a window shown normally) and the face and
    // size held by the record passed in.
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
    m_fake->dlgfontChoice = fontRecordOf("Courier", 180, 0xFF, true, false, false, false);
    hostcli::FontRecord record = fontRecordOf("Arial", 120, 0, false, false, false, false);

    QVERIFY(PickFont(&owner, record));
    // On acceptance the caller's record is replaced by the choice, byte for byte; the call checked
    // below still carries the old values, "Arial" and 120, because those were what the dialog
    // started from.
    QCOMPARE(record.bytes, m_fake->dlgfontChoice.bytes);
    // The handle is asked for after PickFont has run, so the compare with the recorded call holds
    // only if a widget keeps one handle, which must also lead back to the same widget.
    const qint32 handle = hostcli::handleOf(&owner);
    QCOMPARE(hostcli::objectOf(handle), &owner);
    QCOMPARE(m_fake->calls, QStringList{QStringLiteral("dlgfont(%1, %2, \"Arial\", 120)")
                                            .arg(handle)
                                            .arg(int(Qt::WindowMaximized))});
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
