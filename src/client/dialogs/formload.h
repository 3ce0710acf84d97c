// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialogs' load handlers share: the fractional font sizes that Designer cannot
// store, and the delivery of a resize made while loading.
#pragma once

class QWidget;

namespace zorbix {

// Designer keeps whole points only; a window definition's fractional sizes are set here.
void setPointSize(QWidget* widget, double points);
// A hidden window gets the resize event of a size change only when it is shown; a load
// handler that must see its own resize while its loading flag is set delivers it at once.
void deliverPendingResize(QWidget* window);

} // namespace zorbix
