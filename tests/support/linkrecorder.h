// SPDX-License-Identifier: GPL-3.0-or-later
// A live hostcli backend, installed for one test, registered with a callback control of its
// own: it writes down what reaches the control (as notificationlog.h words it) and what the
// player is told about the link, and takes it all away again when it goes.
#pragma once

#include "hostcli/callback.h"
#include "hostcli/linkreport.h"

#include <QList>
#include <QObject>
#include <QStringList>

class LinkRecorder : public QObject
{
public:
    LinkRecorder();
    ~LinkRecorder() override;
    LinkRecorder(const LinkRecorder&) = delete;
    LinkRecorder& operator=(const LinkRecorder&) = delete;

    bool registered() const { return m_registered; }

    QStringList notifications;
    QList<hostcli::LinkReport> reports;
    // Both, as they came: a report as "told: " and its reason.
    QStringList sequence;

private:
    hostcli::CallBack m_callback;
    bool m_registered = false;
};
