// SPDX-License-Identifier: GPL-3.0-or-later
// How assistive technology sees a Panel3D: a framed panel is a group named by its caption,
// a text field is static text whose name and text are its caption, labelled by the framed
// panel around it.
#pragma once

namespace zorbix {

// Installs the accessible interface of Panel3D (once; later calls do nothing).
void installPanel3DAccessible();

} // namespace zorbix
