// SPDX-License-Identifier: GPL-3.0-or-later
// The chat log: every running-text line the client shows goes through AddChatLine. The
// main window's list is made into the log once: one row per line, every row as high as the
// first (so a line costs the same however full the log is), a long line elided at the
// list's edge instead of a horizontal scroll bar (its whole text in a tooltip and for
// assistive technology), the newest line kept in view when the list is resized, each new
// line announced to assistive technology, at most one repaint a frame however fast lines
// come, and each line's leading name drawn isolated from what follows it.
#pragma once

#include <QString>

class QListWidget;

namespace zorbix {

inline constexpr int ChatLogLimit = 500;

// Makes the list the main window's chat log, which AddChatLine(text) writes to.
void setChatLog(QListWidget* list);
// Drops the oldest line when the list holds more than 500, appends, makes the new last line
// current and scrolls to the bottom. The text shows as one line: each character in it that
// would start a new line (line feed, carriage return, ...) shows as a blank.
void AddChatLine(QListWidget* list, const QString& text);
// The same on the main window's list; nothing while there is none.
void AddChatLine(const QString& text);

// A line as the log draws it: when it holds right-to-left text, its first word (the name
// before ": ", or before the first blank) isolated from the rest, so that a name in a
// right-to-left script cannot draw the text after it into its own direction. The line's
// text itself is kept as added.
QString withNameIsolated(const QString& line);

} // namespace zorbix
