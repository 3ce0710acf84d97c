// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/fonts.h"

#include "hostcli/handles.h"
#include "hostcli/hostcli.h"
#include "shared/hosttext.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace zorbix {

namespace {

// Lends one widget's font to another and gives the old one back, and opens the host's font dialog.
// BorrowFont saves the window's own font here before applying the source's, and RestoreFont
// applies what was saved. There is a single slot for the whole program, so a second BorrowFont
// before RestoreFont replaces the first saved font.
struct SavedFont
{
    QString name;
    qint16 size = 0;
    qint16 bold = 0;
    qint16 italic = 0;
    qint16 strikethrough = 0;
    qint16 underline = 0;
};

SavedFont& savedFont()
{
    static SavedFont font;
    return font;
}

qint16 truthOf(bool on)
{
    return on ? hostcli::True : hostcli::False;
}

void setFontParts(QWidget* window, const QString& name, double size, bool bold, bool italic,
                  bool strikethrough, bool underline)
{
    // Starts from the window's present font, so attributes not passed in stay as they are.
    QFont font = window->font();
    font.setFamily(name);
    // A font sized in pixels reports a point size of -1, which Qt does not accept; the window then
    // keeps its present size.
    if (size > 0)
        font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStrikeOut(strikethrough);
    font.setUnderline(underline);
    window->setFont(font);
}

} // namespace

bool PickFont(QWidget* owner, hostcli::FontRecord& record)
{
    if (owner->isMinimized())
        return false;
    // Qt's state bits, such as 0 for normal or 2 for maximized; the minimized bit was ruled out
    // above.
    const auto state = static_cast<qint16>(owner->windowState().toInt());
    return hostcli::dlgfont(hostcli::handleOf(owner), state, record) != 0;
}

void BorrowFont(QWidget* window, QWidget* source)
{
    const QFont own = window->font();
    savedFont() = {own.family(),          toInt16(own.pointSizeF()), truthOf(own.bold()),
                   truthOf(own.italic()), truthOf(own.strikeOut()),  truthOf(own.underline())};
    const QFont lent = source->font();
    setFontParts(window, lent.family(), lent.pointSizeF(), lent.bold(), lent.italic(),
                 lent.strikeOut(), lent.underline());
}

void RestoreFont(QWidget* window)
{
    // The slot is read, not cleared, so restoring again applies the same values.
    const SavedFont& saved = savedFont();
    setFontParts(window, saved.name, saved.size, saved.bold != 0, saved.italic != 0,
                 saved.strikethrough != 0, saved.underline != 0);
}

} // namespace zorbix
