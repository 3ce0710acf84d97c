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
#include "windows/zormain.h"

namespace zorbix {

namespace {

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

hostcli::FontRecord recordFrom(const QFont& font, const QColor& colour)
{
    hostcli::FontRecord record;
    hostcli::setRecordFont(record, font);
    hostcli::setRecordColour(record, colour);
    return record;
}

} // namespace

void MainHandlers::runCommand(MainCommand command)
{
    switch (command) {
    case MainCommand::Users: showUsers(); break;
    case MainCommand::HighScore: showHighScores(); break;
    case MainCommand::PuzzleFont: fontCommand(RoundRow::Puzzle); break;
    case MainCommand::AnswerFont: fontCommand(RoundRow::Answer); break;
    case MainCommand::Exit: closeClient(); break;
    case MainCommand::AddWord: showAddWord(); break;
    case MainCommand::HelpContents: m_window.showHelp(help::Contents); break;
    case MainCommand::HelpSearch: m_window.showHelp(help::PartialKey); break;
    case MainCommand::About: showAbout(); break;
    }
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
    if (!m_window.sysopMenuShown())
        return;
    showDialog(m_addWord, [this] { return new ZorAdw(&m_window); });
}

void MainHandlers::showAbout()
{
    showDialog(m_about, [this] { return new ZorAbt(&m_window); });
}

void MainHandlers::fontCommand(RoundRow row)
{
    hostcli::FontRecord record = recordFrom(m_window.rowFont(row), m_window.rowTextColour(row));
    if (!PickFont(&m_window, record))
        return;
    m_window.setRowFont(row, hostcli::recordFont(record, m_window.rowFont(row)),
                        hostcli::recordColour(record));
}

// The about box shows the main window whenever it closes; going down with the client, it
// is taken away instead.
void MainHandlers::closeDialogs()
{
    for (QWidget* dialog : std::initializer_list<QWidget*>{m_users, m_highScores, m_addWord})
        if (dialog)
            dialog->close();
    delete m_about;
}

} // namespace zorbix
