// SPDX-License-Identifier: GPL-3.0-or-later
// The 32-bit handles by which the routines name the program's objects: the callback
// control given to regapp and the window that owns a font dialog. One registry hands them
// all out, so a handle names one object at a time and a destroyed object's handle none.
#pragma once

#include <QtGlobal>

class QObject;

namespace hostcli {

// The object's handle: handed out on first use, the object's own until it is destroyed;
// 0 for no object. Handles start at 1, and one still in use is never handed out again.
qint32 handleOf(QObject* object);
// The living object behind a handle; nullptr for 0, for an unknown handle and for a
// handle whose object is gone.
QObject* objectOf(qint32 handle);

} // namespace hostcli
