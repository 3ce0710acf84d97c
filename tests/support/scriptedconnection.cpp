// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scriptedconnection.h"

#include "hostcli/credentials.h"
#include "hostcli/hostcli.h"
#include "support/networkprofile.h"

#include <QFile>

ScriptedConnection::ScriptedConnection(quint16 newest, const QByteArray& sessionToken, const QString& room)
    : m_host(new ScriptedHost(newest, sessionToken))
{
    m_host->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_host, &QObject::deleteLater);
    m_thread.start();
    QMetaObject::invokeMethod(m_host, &ScriptedHost::listen, Qt::BlockingQueuedConnection, &m_port);
    if (m_port == 0 || !m_home.isValid())
        return;
    qputenv("HOSTCLI_HOME", QFile::encodeName(m_home.path()));
    NetworkProfile profile(m_port, QStringLiteral("alice"), false);
    profile.room = room;
    if (!writeDefaultProfile(m_home.path(), profile))
        return;
    hostcli::setCredentialsSource([](const hostcli::LoginQuestion& question) -> std::optional<hostcli::Credentials> {
        return hostcli::Credentials{question.user, "any password", false};
    });
    m_link = std::make_unique<LinkRecorder>();
    m_connected = m_link->registered() && hostcli::connect("default") == hostcli::True;
}

ScriptedConnection::~ScriptedConnection()
{
    m_link.reset();
    hostcli::setCredentialsSource({});
    m_thread.quit();
    m_thread.wait();
    qunsetenv("HOSTCLI_HOME");
}
