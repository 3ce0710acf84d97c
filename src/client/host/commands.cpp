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
#include "shared/fonts.h"
#include "shared/hosttext.h"
#include "windows/zormain.h"

#include <cmath>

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

qint32 toBgr(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QColor fromBgr(qint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

hostcli::FontRecord recordFrom(const QFont& font, const QColor& colour)
{
    hostcli::FontRecord record;
    record.setFaceName(toHostText(font.family()));
    record.setSizeTenths(static_cast<qint16>(std::lround(font.pointSizeF() * 10.0)));
    record.setColour(toBgr(colour));
    record.setBold(font.bold());
    record.setItalic(font.italic());
    record.setUnderline(font.underline());
    record.setStrikethrough(font.strikeOut());
    return record;
}

// The chosen font, on the label's own font for whatever the record does not carry.
QFont fontFrom(const hostcli::FontRecord& record, QFont font)
{
    font.setFamily(fromHostText(record.faceName()));
    font.setPointSizeF(record.sizeTenths() / 10.0);
    font.setBold(record.bold());
    font.setItalic(record.italic());
    font.setUnderline(record.underline());
    font.setStrikeOut(record.strikethrough());
    return font;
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
    m_window.setRowFont(row, fontFrom(record, m_window.rowFont(row)), fromBgr(record.colour()));
}

void MainHandlers::closeDialogs()
{
    for (QWidget* dialog : std::initializer_list<QWidget*>{m_users, m_highScores, m_addWord, m_about})
        if (dialog)
            dialog->close();
}

} // namespace zorbix
