// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/callback.h"

#include "hostcli/handles.h"

namespace hostcli {

// Registers each control for a handle at construction; fromHandle gives nullptr when the handle
// names another type.
CallBack::CallBack(QObject* parent) : QObject(parent), m_handle(handleOf(this)) {}

CallBack* CallBack::fromHandle(qint32 handle)
{
    return qobject_cast<CallBack*>(objectOf(handle));
}

} // namespace hostcli
