// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/callback.h"

#include <QHash>
#include <limits>

namespace hostcli {

namespace {

// Every living control by handle; the library reaches a control only through this, so a
// handle of a control that is gone simply finds nothing.
QHash<qint32, CallBack*>& registry()
{
    static QHash<qint32, CallBack*> controls;
    return controls;
}

// Handles start at 1 so that 0 never names a control; a handle in use is skipped.
qint32 freeHandle()
{
    static qint32 last = 0;
    do {
        last = last == std::numeric_limits<qint32>::max() ? 1 : last + 1;
    } while (registry().contains(last));
    return last;
}

} // namespace

CallBack::CallBack(QObject* parent) : QObject(parent), m_handle(freeHandle())
{
    registry().insert(m_handle, this);
}

CallBack::~CallBack()
{
    registry().remove(m_handle);
}

CallBack* CallBack::fromHandle(qint32 handle)
{
    return registry().value(handle, nullptr);
}

} // namespace hostcli
