// SPDX-License-Identifier: GPL-3.0-or-later
// The four message box icons, drawn in code at 32 x 32: a red octagon with the word STOP,
// a green disc with a question mark, a yellow disc with an exclamation mark and a blue disc
// with the letter i.
#pragma once

#include <QPixmap>

namespace zorbix {

inline constexpr int MessageIconSize = 32;

enum class MessageIcon { Stop = 1, Question = 2, Exclamation = 3, Information = 4 };

// Drawn at the scale (device pixels per logical pixel) of the screen it is shown on.
QPixmap messageIconPixmap(MessageIcon icon, qreal scale = 1.0);
// What the icon says, for assistive technology: "Stop", "Question", ...
QString messageIconName(MessageIcon icon);

} // namespace zorbix
