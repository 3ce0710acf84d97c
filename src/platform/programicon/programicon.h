// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon as the client shows it: at the common scales, the renditions drawn when
// the game was built (by widgets/artwork.h's drawing); at any other scale, drawn when asked.
#pragma once

#include <QIcon>
#include <QImage>

namespace zorbix {

// 32 x 32 logical pixels at SCALE device pixels each, indexed with the 16-colour palette.
QImage programIcon(qreal scale = 1.0);
// The program icon at every common scale, for a window.
QIcon programIconSet();

} // namespace zorbix
