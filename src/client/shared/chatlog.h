// SPDX-License-Identifier: GPL-3.0-or-later
// The chat log: every running-text line the client shows goes through AddChatLine.
#pragma once

#include <QString>

class QListWidget;

namespace zorbix {

inline constexpr int ChatLogLimit = 500;

// The main window's chat list, which AddChatLine(text) writes to.
void SetChatLog(QListWidget* list);
// Drops the oldest line when the list holds more than 500, appends, selects the new last line.
void AddChatLine(QListWidget* list, const QString& text);
void AddChatLine(const QString& text);

} // namespace zorbix
