// SPDX-License-Identifier: GPL-3.0-or-later
// The chat log: every running-text line the client shows goes through AddChatLine.
#pragma once

#include <QString>

class QListWidget;

namespace zorbix {

inline constexpr int ChatLogLimit = 500;

// The main window's chat list, which AddChatLine(text) writes to.
void setChatLog(QListWidget* list);
// Drops the oldest line when the list holds more than 500, appends, makes the new last line
// current and scrolls to the bottom. The text shows as one line: each character in it that
// would start a new line (line feed, carriage return, ...) shows as a blank.
void AddChatLine(QListWidget* list, const QString& text);
// The same on the main window's list; nothing while there is none.
void AddChatLine(const QString& text);

} // namespace zorbix
