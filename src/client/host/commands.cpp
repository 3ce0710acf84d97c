// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu commands: the dialogs, the puzzle and answer fonts, help, the
// about box and Exit.
#include "host/mainhandlers.h"

#include "dialogs/zorabt.h"
#include "dialogs/zoradw.h"
#include "dialogs/zorhsc.h"
#include "dialogs/zorusr.h"
#include "help/winhelp.h"
#include "hostcli/fontrecord.h"
#include "hostcliui/fontrecordqt.h"
#include "shared/fonts.h"
#include "shared/help.h"
#include "shared/twips.h"
#include "widgets/panel3d.h"
#include "windows/zormain.h"

#include <QAction>
#include <QFontMetricsF>

namespace zorbix {

namespace {

// The text field's panel is this much taller than the field.
constexpr double PanelMargin = 240.0;

// Shows a modeless dialog, making it only when it is not open; an open one is brought forward.
template <typename Dialog, typename Make>
void showDialog(QPointer<Dialog>& dialog, Make make)
{
    if (!dialog)
        dialog = make();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

hostcli::FontRecord recordFrom(const Panel3D& label)
{
    hostcli::FontRecord record;
    hostcli::setRecordFont(record, label.font());
    hostcli::setRecordColour(record, label.textColour());
    return record;
}

void applyRecord(Panel3D& label, const hostcli::FontRecord& record)
{
    label.setTextColour(hostcli::recordColour(record));
    label.setFont(hostcli::recordFont(record, label.font()));
}

// The height of a caption in the window's current font, in twips, one line per line of text.
double captionHeight(const QWidget& window, const QString& caption)
{
    const int lines = static_cast<int>(caption.count(QLatin1Char('\n'))) + 1;
    return QFontMetricsF(window.font()).height() * lines * twipsPerPixelY(&window);
}

} // namespace

void MainHandlers::connectCommands()
{
    auto& ui = m_window.ui();
    connect(ui.MnuUlist, &QAction::triggered, this, &MainHandlers::showUsers);
    connect(ui.MnuHighScore, &QAction::triggered, this, &MainHandlers::showHighScores);
    connect(ui.MnuQFont, &QAction::triggered, this,
            [this] { fontCommand(m_window.ui().CurQLab, m_window.ui().CurQPan, true); });
    connect(ui.MnuAFont, &QAction::triggered, this,
            [this] { fontCommand(m_window.ui().CurALab, m_window.ui().CurAPan, false); });
    connect(ui.Mnuexit, &QAction::triggered, this, &MainHandlers::closeClient);
    connect(ui.MnuAdd, &QAction::triggered, this, &MainHandlers::showAddWord);
    connect(ui.MnuContents, &QAction::triggered, this,
            [this] { ShowHelp(m_window.ui().MnuContents, help::Contents); });
    connect(ui.MnuSearch, &QAction::triggered, this,
            [this] { ShowHelp(m_window.ui().MnuContents, help::PartialKey); });
    connect(ui.MnuAbout, &QAction::triggered, this, &MainHandlers::showAbout);
}

void MainHandlers::showUsers()
{
    showDialog(m_users, [this] { return new ZorUsr(&m_window); });
}

void MainHandlers::showHighScores()
{
    showDialog(m_highScores, [this] { return new ZorHsc(&m_window); });
}

void MainHandlers::showAddWord()
{
    // The Sysop menu is the only way to Add Word; a hidden menu leaves it unreachable.
    if (!m_window.ui().MnuSysop->menuAction()->isVisible())
        return;
    showDialog(m_addWord, [this] { return new ZorAdw(&m_window); });
}

void MainHandlers::showAbout()
{
    showDialog(m_about, [this] { return new ZorAbt(&m_window); });
}

// The puzzle command (puzzle = true) sizes the panel before its label and re-applies the
// whole vertical chain; the answer command sizes the label first and moves the talk area.
void MainHandlers::fontCommand(Panel3D* label, Panel3D* panel, bool puzzle)
{
    hostcli::FontRecord record = recordFrom(*label);
    if (!PickFont(&m_window, record))
        return;
    applyRecord(*label, record);

    BorrowFont(&m_window, label);
    const double h = captionHeight(m_window, label->caption());
    WidgetGeometry labelGeometry(label);
    WidgetGeometry panelGeometry(panel);
    if (puzzle) {
        panelGeometry.setHeight(h + PanelMargin);
        labelGeometry.setHeight(h);
    } else {
        labelGeometry.setHeight(h);
        panelGeometry.setHeight(h + PanelMargin);
    }
    RestoreFont(&m_window);

    applyVerticalChain(puzzle);
    resize();
}

void MainHandlers::closeDialogs()
{
    for (QWidget* dialog : std::initializer_list<QWidget*>{m_users, m_highScores, m_addWord, m_about})
        if (dialog)
            dialog->close();
}

} // namespace zorbix
