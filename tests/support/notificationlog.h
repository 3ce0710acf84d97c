// SPDX-License-Identifier: GPL-3.0-or-later
// How the network tests write down what reaches their callback control: a notification as
// its text, an unsolicited packet as "name value" read with namdpk and cbkrsp.
#pragma once

#include "hostcli/callback.h"
#include "hostcli/hostcli.h"

#include <QCoreApplication>
#include <QString>

inline QString describeNotification(const QString& text)
{
    if (text != QLatin1String(hostcli::UnsolicitedPacket))
        return text;
    char value[500] = {};
    hostcli::cbkrsp(-1, value);
    return QString::fromUtf8(hostcli::namdpk() + ' ' + hostcli::textOf(value));
}

// Lets the notifications already queued reach the control.
inline void deliverPendingNotifications()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}
