// SPDX-License-Identifier: GPL-3.0-or-later
// A window's window menu: the nine standard entries, deletable by position. The window's
// title-bar buttons and whether its frame can close it follow what is left.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace zorbix {

enum class WindowMenuEntry { Restore, Move, Size, Minimize, Maximize, Separator, Close, Switch };

class WindowMenu
{
public:
    WindowMenu();
    const QList<WindowMenuEntry>& entries() const { return m_entries; }
    // Deletes the entry at position (0-based); a position that does not exist changes nothing.
    void deleteAt(int position);
    bool has(WindowMenuEntry entry) const { return m_entries.contains(entry); }

private:
    QList<WindowMenuEntry> m_entries;
};

// The window menu of a top-level widget (created with the standard entries on first use).
WindowMenu& GetSystemMenu(QWidget* window);
// Makes the window's title-bar buttons follow its window menu; a window whose menu has no
// Close cannot be closed from its frame (a close the user asks for is ignored).
void applyWindowMenu(QWidget* window);

} // namespace zorbix
