// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog the client installs behind dlgfont: the record read into its controls and
// written back byte for byte, the record's BGR colour seen as the colour it names, the
// dialog run through dlgfont over the window whose handle is given, titled after the menu
// command that opened it, its choice kept under that command and given back to the command
// when its window next shows for the first time.
#include "hostcli/fontdialogrunner.h"
#include "hostcli/fontmemory.h"
#include "hostcli/handles.h"
#include "hostcli/hostcli.h"
#include "hostcli/livebackend.h"
#include "hostcliui/fontdialog.h"
#include "support/accesskeys.h"
#include "support/fontrecords.h"
#include "support/modalanswer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace hostcli;

namespace {

// A window with the menu command a font dialog is opened from, as the client has it: its
// handler asks dlgfont over the window and writes down what came back.
class FontWindow : public QMainWindow
{
public:
    explicit FontWindow(const QString& command = QStringLiteral("MnuQFont"),
                        const QString& text = QStringLiteral("&Question Fonts"))
    {
        m_command = new QAction(text, this);
        m_command->setObjectName(command);
        menuBar()->addMenu(QStringLiteral("&File"))->addAction(m_command);
        connect(m_command, &QAction::triggered, this, [this] {
            FontRecord record = offered;
            results << dlgfont(handleOf(this), 0, record);
            records << record;
        });
    }
    QAction* command() const { return m_command; }

    FontRecord offered = fontRecordOf("DejaVu Sans", 180, 0x00800080, false, false, false, false);
    QList<qint16> results;
    QList<FontRecord> records;

private:
    QAction* m_command;
};

} // namespace

class TestFontDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void dialogReadsAndFillsRecord_data();
    void dialogReadsAndFillsRecord();
    void dialogSizeTravelsInTenths();
    void dialogReadsAnyNonZeroFlagAsOn();
    void everyControlHasItsOwnAccessKey();
    void dlgfontRunsTheInstalledDialogOverItsOwner_data();
    void dlgfontRunsTheInstalledDialogOverItsOwner();
    void titleSaysWhichFontTheCommandIsFor_data();
    void titleSaysWhichFontTheCommandIsFor();
    void choiceIsKeptUnderTheCommandThatOpenedTheDialog_data();
    void choiceIsKeptUnderTheCommandThatOpenedTheDialog();
    void keptFontIsGivenBackWhenTheWindowFirstShows();

private:
    QTemporaryDir m_config;
};

void TestFontDialog::cleanup()
{
    setFontMemoryInUse(std::nullopt);
    QFile::remove(FontMemory(m_config.path(), QStringLiteral("default")).path());
    setFontDialogRunner({});
    setBackend(nullptr);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFontDialog::dialogReadsAndFillsRecord_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QColor>("seen");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikethrough");

    // Purple has equal red and blue, so this row passes even with the two swapped; the rows below
    // tell them apart.
    QTest::newRow("12 pt plain purple") << QByteArray("DejaVu Sans") << 120 << 0x00800080 << QColor(0x80, 0, 0x80)
                                        << false << false << false << false;
    QTest::newRow("18 pt bold italic blue") << QByteArray("DejaVu Serif") << 180 << 0x00FF0000 << QColor(0, 0, 0xFF)
                                            << true << true << false << false;
    // 98 tenths are 9.8 pt: a size that is not whole must survive the way through the dialog.
    QTest::newRow("9.8 pt underline strikethrough green")
        << QByteArray("DejaVu Sans Mono") << 98 << 0x0000FF00 << QColor(0, 0xFF, 0) << false << false << true << true;
    // All three bytes differ, so any mix-up shows: 0x00102030 has 0x30 lowest, which is red, then
    // 0x20 green and 0x10 blue.
    QTest::newRow("reddish: the low byte is red") << QByteArray("DejaVu Sans") << 100 << 0x00102030
                                                  << QColor(0x30, 0x20, 0x10) << false << false << false << false;
    // The name has to come back as it was, not as the face shown in its place, or the byte
    // comparison fails.
    QTest::newRow("face this machine lacks") << QByteArray("MS Sans Serif") << 98 << 0 << QColor(Qt::black) << true
                                             << false << false << false;
}

// A record shown in the dialog and confirmed unchanged comes back byte for byte.
void TestFontDialog::dialogReadsAndFillsRecord()
{
    QFETCH(QByteArray, face);
    QFETCH(int, tenths);
    QFETCH(int, colour);
    QFETCH(QColor, seen);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strikethrough);
    const FontRecord record = fontRecordOf(face, qint16(tenths), colour, bold, italic, underline, strikethrough);

    FontDialog dialog;
    dialog.readRecord(record);
    QCOMPARE(dialog.chosenFont().pointSizeF(), tenths / 10.0);
    QCOMPARE(dialog.chosenFont().bold(), bold);
    QCOMPARE(dialog.chosenFont().italic(), italic);
    QCOMPARE(dialog.chosenFont().underline(), underline);
    QCOMPARE(dialog.chosenFont().strikeOut(), strikethrough);
    QCOMPARE(dialog.colour(), seen);

    FontRecord filled;
    // A byte that fillRecord() leaves alone stays 0xAA and fails the comparison, even where the
    // record should hold zero.
    filled.bytes.fill(0xAA);
    dialog.fillRecord(filled);
    QCOMPARE(filled.bytes, record.bytes);
}

void TestFontDialog::dialogSizeTravelsInTenths()
{
    FontDialog dialog;
    dialog.readRecord(fontRecordOf("DejaVu Sans", 120, 0, false, false, false, false));
    // The controls are found by their object names, so renaming one in the dialog breaks these
    // tests.
    auto* size = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("sizeBox"));
    QVERIFY(size);
    QCOMPARE(size->value(), 12.0);
    size->setValue(18.0);
    dialog.findChild<QCheckBox*>(QStringLiteral("boldBox"))->setChecked(true);

    FontRecord filled;
    dialog.fillRecord(filled);
    // The box counts in points and the record in tenths: 18.0 becomes 180.
    QCOMPARE(filled.sizeTenths(), qint16(180));
    // The flags are 16-bit values: bold at byte 38, italic at byte 40. On is written as -1 and off
    // as 0.
    QCOMPARE(filled.int16At(38), qint16(-1));
    QCOMPARE(filled.int16At(40), qint16(0));
}

void TestFontDialog::dialogReadsAnyNonZeroFlagAsOn()
{
    FontRecord record = fontRecordOf("DejaVu Sans", 100, 0, false, false, false, false);
    // 1 instead of the usual -1: reading takes it as on, and writing turns it into -1, so such a
    // record does not come back byte for byte.
    record.setInt16At(40, 1);
    FontDialog dialog;
    dialog.readRecord(record);
    QVERIFY(dialog.chosenFont().italic());
    FontRecord filled;
    dialog.fillRecord(filled);
    QCOMPARE(filled.int16At(40), qint16(-1));
}

void TestFontDialog::everyControlHasItsOwnAccessKey()
{
    FontDialog dialog;
    dialog.show();
    const AccessKeys keys = accessKeysOf(dialog);
    QVERIFY2(keys.complete(), qPrintable(keys.faults()));
}

void TestFontDialog::dlgfontRunsTheInstalledDialogOverItsOwner_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<qint16>("result");

    QTest::newRow("OK") << true << True;
    QTest::newRow("Cancel") << false << False;
}

void TestFontDialog::dlgfontRunsTheInstalledDialogOverItsOwner()
{
    QFETCH(bool, accept);
    QFETCH(qint16, result);
    setBackend(std::make_unique<LiveBackend>());
    setFontDialogRunner(askWithFontDialog);
    QWidget owner;
    owner.show();
    const FontRecord offered = fontRecordOf("DejaVu Sans", 120, 0x00800080, false, false, false, false);
    // The dialog works on a copy; the offered record is kept to show that Cancel changes nothing.
    FontRecord record = offered;
    QWidget* parent = nullptr;
    // Has to be arranged before dlgfont is called, since that call returns only once the dialog
    // has been answered. The parent is noted in here, while the dialog surely exists.
    const auto answering = answerNextModal<FontDialog>([&](FontDialog& dialog) {
        parent = dialog.parentWidget();
        dialog.findChild<QCheckBox*>(QStringLiteral("boldBox"))->setChecked(true);
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("sizeBox"))->setValue(18.0);
        // Both rows make the same changes first, so Cancel proves that edits are dropped, not
        // merely that there were none.
        accept ? dialog.accept() : dialog.reject();
    });

    QCOMPARE(dlgfont(handleOf(&owner), 0, record), result);

    QCOMPARE(parent, &owner);
    if (accept)
        QCOMPARE(record.bytes, fontRecordOf("DejaVu Sans", 180, 0x00800080, true, false, false, false).bytes);
    else
        QCOMPARE(record.bytes, offered.bytes);
}

void TestFontDialog::titleSaysWhichFontTheCommandIsFor_data()
{
    QTest::addColumn<QString>("command"); // the menu item's text; empty for none
    QTest::addColumn<QString>("title");
    QTest::newRow("question") << "&Question Fonts" << "Question font";
    QTest::newRow("answer") << "&Answer Fonts" << "Answer font";
    QTest::newRow("one font") << "Chat &Font..." << "Chat font";
    QTest::newRow("another command") << "&Lettering..." << "Lettering";
    QTest::newRow("no command") << "" << "Font";
}

void TestFontDialog::titleSaysWhichFontTheCommandIsFor()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    const std::unique_ptr<QAction> action = command.isEmpty() ? nullptr : std::make_unique<QAction>(command);
    QCOMPARE(fontDialogTitle(action.get()), title);
}

void TestFontDialog::choiceIsKeptUnderTheCommandThatOpenedTheDialog_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("accept");
    QTest::newRow("question, OK") << "MnuQFont" << "&Question Fonts" << "Question font" << true;
    QTest::newRow("answer, OK") << "MnuAFont" << "&Answer Fonts" << "Answer font" << true;
    QTest::newRow("question, Cancel") << "MnuQFont" << "&Question Fonts" << "Question font" << false;
}

void TestFontDialog::choiceIsKeptUnderTheCommandThatOpenedTheDialog()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(bool, accept);
    setBackend(std::make_unique<LiveBackend>());
    installFontDialog();
    setFontMemoryInUse(FontMemory(m_config.path(), QStringLiteral("default")));
    FontWindow window(command, text);
    window.show();
    QString shownTitle;
    const auto answering = answerNextModal<FontDialog>([&](FontDialog& dialog) {
        shownTitle = dialog.windowTitle();
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("sizeBox"))->setValue(24.0);
        accept ? dialog.accept() : dialog.reject();
    });

    window.command()->trigger();

    QCOMPARE(shownTitle, title);
    QCOMPARE(window.results, QList<qint16>{accept ? True : False});
    const std::optional<FontRecord> kept = fontMemoryInUse()->recall(command);
    QCOMPARE(kept.has_value(), accept);
    if (accept)
        QCOMPARE(kept->sizeTenths(), qint16(240));
}

// The next start: the command is carried out again at the window's first showing, answered
// with the kept font without a dialog, and only then.
void TestFontDialog::keptFontIsGivenBackWhenTheWindowFirstShows()
{
    setBackend(std::make_unique<LiveBackend>());
    installFontDialog();
    const FontMemory memory(m_config.path(), QStringLiteral("default"));
    const FontRecord kept = fontRecordOf("DejaVu Serif", 240, 0x00FF0000, true, true, false, false);
    QString error;
    QVERIFY(memory.keep(QStringLiteral("MnuQFont"), kept, error));
    setFontMemoryInUse(memory);
    bool dialogShown = false;
    const auto answering = answerNextModal<FontDialog>([&](FontDialog& dialog) {
        dialogShown = true;
        dialog.reject();
    });
    FontWindow window;
    FontWindow other(QStringLiteral("MnuAFont"), QStringLiteral("&Answer Fonts"));

    window.show();
    other.show();
    QTRY_COMPARE(window.results, QList<qint16>{True});
    QCOMPARE(window.records.constFirst().bytes, kept.bytes);
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    QCOMPARE(window.results.size(), 1);
    QVERIFY(other.results.isEmpty());
    QVERIFY(!dialogShown);
}

QTEST_MAIN(TestFontDialog)
#include "test_fontdialog.moc"
