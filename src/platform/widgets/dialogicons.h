// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' window icons, drawn in code at 32 x 32 in the 16 standard colours:
// an eye for the users list, a bar chart with a line for the high scores.
#pragma once

#include <QIcon>

namespace zorbix {

inline constexpr int DialogIconSize = 32;

QIcon eyeIcon();
QIcon barChartIcon();

} // namespace zorbix
