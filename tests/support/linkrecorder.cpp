// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/linkrecorder.h"

#include "hostcli/hostcli.h"
#include "hostcli/livebackend.h"
#include "support/notificationlog.h"

using namespace hostcli;

// Installs a live backend and a link reporter, then registers the callback control, logging what
// either delivers in its own list and in one shared sequence.
LinkRecorder::LinkRecorder()
{
    setLinkReporter([this](const LinkReport& report) {
        reports << report;
        sequence << QStringLiteral("told: ") + report.problem.reason;
    });
    setBackend(std::make_unique<LiveBackend>());
    QObject::connect(&m_callback, &CallBack::notification, this, [this](const QString& text) {
        notifications << describeNotification(text);
        sequence << notifications.last();
    });
    m_registered = regapp("QLRZBM", m_callback.handle()) == True;
}

LinkRecorder::~LinkRecorder()
{
    // Freeing and unregistering still go through the backend; the reporter writes into this
    // object, so it goes last.
    freeup();
    unrapp();
    setBackend(nullptr);
    setLinkReporter({});
}
