// SPDX-License-Identifier: GPL-3.0-or-later
// hostcli connected as "default" to a ScriptedHost on a thread of its own (of the newest
// version and session token given), from a home of the test's own, with what reaches the
// callback control and the player written down (linkrecorder.h). Everything is taken away
// again when it goes.
#pragma once

#include "support/linkrecorder.h"
#include "support/scriptedhost.h"

#include <QTemporaryDir>
#include <QThread>
#include <memory>

class ScriptedConnection
{
public:
    // The profile asks for the room, when one is given.
    explicit ScriptedConnection(quint16 newest = zorbix::protocol::Version, const QByteArray& sessionToken = {},
                                const QString& room = {});
    ~ScriptedConnection();
    ScriptedConnection(const ScriptedConnection&) = delete;
    ScriptedConnection& operator=(const ScriptedConnection&) = delete;

    // The host listens, and hostcli connected to it.
    bool connected() const { return m_connected; }
    ScriptedHost& host() { return *m_host; }
    quint16 port() const { return m_port; }
    LinkRecorder& link() { return *m_link; }

private:
    QThread m_thread;
    ScriptedHost* m_host; // lives on m_thread, deleted when it ends
    quint16 m_port = 0;
    QTemporaryDir m_home;
    std::unique_ptr<LinkRecorder> m_link;
    bool m_connected = false;
};
