// SPDX-License-Identifier: GPL-3.0-or-later
// Assistive technology lists the controls of a container in the order the player sees them,
// rows from the top and left to right within a row, whatever order they were made in (a
// window definition may make a lower row first).
#pragma once

class QWidget;

namespace zorbix {

// From now on the container's children are listed in screen order.
void listInScreenOrder(QWidget* container);

} // namespace zorbix
