// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts a player chose, on the client's own main window and its font commands with the
// host library's font dialog: each dialog titled for its row, the choices kept, and at the
// next start the rows in those fonts again, laid out as a font command lays them out.
#include "host/mainhandlers.h"
#include "hostcli/fontmemory.h"
#include "hostcli/hostcli.h"
#include "hostcli/livebackend.h"
#include "hostcliui/fontdialog.h"
#include "support/modalanswer.h"
#include "shared/twips.h"
#include "widgets/panel3d.h"
#include "windows/zormain.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QTest>

using zorbix::MainHandlers;
using zorbix::Panel3D;
using zorbix::WidgetGeometry;
using zorbix::ZorMain;

namespace {

// The main window as start-up leaves it, before the host is reached: laid out and shown.
struct Client
{
    Client()
    {
        window.captureLayout();
        window.show();
    }
    ZorMain window;
    MainHandlers handlers{window};

    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        return window.findChild<Control*>(QString::fromLatin1(name));
    }
};

} // namespace

class TestKeptFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void chosenFontsComeBackAtTheNextStart();

private:
    QTemporaryDir m_config;
};

void TestKeptFonts::initTestCase()
{
    QVERIFY(m_config.isValid());
    hostcli::installFontDialog();
    hostcli::setBackend(std::make_unique<hostcli::LiveBackend>());
    hostcli::setFontMemoryInUse(hostcli::FontMemory(m_config.path(), QStringLiteral("default")));
}

void TestKeptFonts::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestKeptFonts::chosenFontsComeBackAtTheNextStart()
{
    double puzzleRow = 0;
    double answerRow = 0;
    {
        Client first;
        QStringList titles;
        for (const char* command : {"MnuQFont", "MnuAFont"}) {
            const auto answering = answerNextModal<hostcli::FontDialog>([&](hostcli::FontDialog& dialog) {
                titles << dialog.windowTitle();
                dialog.findChild<QDoubleSpinBox*>(QStringLiteral("sizeBox"))->setValue(titles.size() == 1 ? 26.0 : 8.0);
                dialog.accept();
            });
            first.control<QAction>(command)->trigger();
        }
        QCOMPARE(titles, (QStringList{"Question font", "Answer font"}));
        QCOMPARE(first.control("CurQLab")->font().pointSizeF(), 26.0);
        puzzleRow = WidgetGeometry(first.control("CurQPan")).height();
        answerRow = WidgetGeometry(first.control("CurAPan")).height();
    }

    bool dialogShown = false;
    const auto unexpected = answerNextModal<hostcli::FontDialog>([&](hostcli::FontDialog& dialog) {
        dialogShown = true;
        dialog.reject();
    });
    Client next;
    QTRY_COMPARE(next.control("CurALab")->font().pointSizeF(), 8.0);
    QCOMPARE(next.control("CurQLab")->font().pointSizeF(), 26.0);
    QCOMPARE(WidgetGeometry(next.control("CurQPan")).height(), puzzleRow);
    QCOMPARE(WidgetGeometry(next.control("CurAPan")).height(), answerRow);
    QVERIFY(!dialogShown);
}

QTEST_MAIN(TestKeptFonts)
#include "test_keptfonts.moc"
