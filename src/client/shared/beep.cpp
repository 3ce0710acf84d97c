// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/beep.h"

#include <QApplication>
#include <utility>

namespace zorbix {

namespace {

// The toolkit has one sound for every type.
MessageBeepCall& installedBeep()
{
    static MessageBeepCall beep = [](int) { QApplication::beep(); };
    return beep;
}

} // namespace

void MessageBeep(int type)
{
    installedBeep()(type);
}

MessageBeepCall setMessageBeep(MessageBeepCall beep)
{
    return std::exchange(installedBeep(), std::move(beep));
}

} // namespace zorbix
