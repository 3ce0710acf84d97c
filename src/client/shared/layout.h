// SPDX-License-Identifier: GPL-3.0-or-later
// Proportional layout engine: keeps a control's designed distance to a reference rectangle
// (the window's client area, or another control) as the reference changes. Stateless.
#pragma once

#include "shared/twips.h"

#include <QtGlobal>

namespace zorbix {

enum LayoutRule : qint32 {
    MoveWithTop = 0x001,
    MoveWithBottom = 0x002,
    MoveWithRight = 0x004,
    MoveWithLeft = 0x008,
    SizeWithTop = 0x010,
    SizeWithBottom = 0x020,
    SizeWithLeft = 0x040,
    SizeWithRight = 0x080,
    CenterVertically = 0x100,
    CenterHorizontally = 0x200,
    InsideReference = 0x400,
};

// reference == nullptr: the client area of the control's top-level window.
float CaptureLayout(const Geometry& control, const Geometry* reference, qint32 rule);
void ApplyLayout(Geometry& control, const Geometry* reference, qint32 rule, float metric);

} // namespace zorbix
