// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/livebackend.h"

#include "hostcli/callback.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/configfolder.h"
#include "hostcli/fontdialogrunner.h"
#include "hostcli/fontmemory.h"
#include "hostcli/hostchoice.h"
#include "hostcli/hostcli.h"
#include "hostcli/linkreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtDebug>

namespace hostcli {

namespace {

// Answers the client's calls through one transport at a time and turns the transport's events into
// notifications. connect reads the profile, has the maker build a transport and keeps it only once
// it has opened. From then until freeup reads and writes go to it; without one they give False or
// empty data. What the host sends unasked goes to the notifier, where namdpk and cbkrsp fetch name
// and value.
QString homeFromEnvironment()
{
    // Unset and empty count alike. Unlike XDG_DATA_HOME, a relative value is accepted here and
    // made absolute in home().
    if (!qEnvironmentVariableIsEmpty("HOSTCLI_HOME"))
        return qEnvironmentVariable("HOSTCLI_HOME");
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (!dataHome.isEmpty() && QDir::isAbsolutePath(dataHome))
        return QDir(dataHome).filePath(QStringLiteral("hostcli"));
    return QDir::home().filePath(QStringLiteral(".local/share/hostcli"));
}

TransportMaker& embeddedHostMaker()
{
    static TransportMaker maker;
    return maker;
}

} // namespace

void setEmbeddedHostMaker(TransportMaker maker)
{
    embeddedHostMaker() = std::move(maker);
}

std::unique_ptr<Transport> makeTransport(const ConnectionProfile& profile, const QString& home)
{
    if (!profile.embedded())
        return makeNetworkTransport(profile);
    const TransportMaker& embedded = embeddedHostMaker();
    // Calling an empty std::function would throw; the null pointer becomes an ordinary connect
    // failure instead.
    return embedded ? embedded(profile, home) : nullptr;
}

LiveBackend::LiveBackend(TransportMaker maker) : m_makeTransport(std::move(maker)) {}

LiveBackend::~LiveBackend()
{
    // Closed while all members are alive: m_host and m_ended, which ended() uses, would otherwise
    // be destroyed before m_transport.
    freeup();
}

QString LiveBackend::home()
{
    if (!m_home.isEmpty())
        return m_home;
    const QString path = QDir::cleanPath(QDir().absoluteFilePath(homeFromEnvironment()));
    // Only a success is stored, so after a failure the next call tries again.
    if (QDir().mkpath(path))
        m_home = path;
    return m_home;
}

QByteArray LiveBackend::homedir()
{
    return QFile::encodeName(home());
}

qint16 LiveBackend::regapp(const QByteArray& tag, qint32 callbackHandle)
{
    // A refused registration leaves the earlier tag and target in place.
    if (tag.isEmpty() || !CallBack::fromHandle(callbackHandle))
        return False;
    m_tag = tag;
    m_notifier.setTarget(callbackHandle);
    return True;
}

qint16 LiveBackend::connect(const QByteArray& connectionName)
{
    freeup();
    const QString name = QString::fromLatin1(connectionName);
    const QString quoted = QStringLiteral("\"%1\"").arg(name);
    const QString homePath = home();
    if (homePath.isEmpty())
        return failConnect(quoted, quoted,
                           {QCoreApplication::translate("hostcli", "no home directory"),
                            QCoreApplication::translate("hostcli", "set HOSTCLI_HOME to a folder this user may write in"), {}});
    // The fonts the player chooses from now on are this connection's.
    setFontMemoryInUse(FontMemory(configFolder(homePath), name));
    ConnectionProfile profile;
    LinkProblem problem;
    if (!profileToUse(homePath, name, profile, problem))
        return failConnect(quoted, quoted, problem);
    m_host = profile.describeHost();
    const QString to = QStringLiteral("to %1").arg(m_host);
    auto transport = m_makeTransport(profile, homePath);
    if (!transport)
        //: Why the embedded host cannot be reached: this program has no embedded host.
        return failConnect(to, m_host, {QCoreApplication::translate("hostcli", "this program has none"), {}, {}});
    m_ended = false;
    if (!transport->open(*this, problem))
        return failConnect(to, m_host, problem);
    m_transport = std::move(transport);
    recordRecentHost(profile);
    return True;
}

qint16 LiveBackend::failConnect(const QString& what, const QString& host, const LinkProblem& problem)
{
    qWarning().noquote() << QStringLiteral("hostcli: cannot connect %1: %2").arg(what, problem.line());
    reportToPlayer({LinkReport::Stage::Connecting, host, problem});
    return False;
}

qint16 LiveBackend::readpk(const QByteArray& name, qint32)
{
    return m_transport ? m_transport->announce(name) : False;
}

QByteArray LiveBackend::Sreadpkv(const QByteArray& name)
{
    return m_transport ? m_transport->read(name) : QByteArray();
}

qint16 LiveBackend::Swrtdpk(const QByteArray& name, qint16, const QByteArray& data, qint16,
                            QByteArray& reply, int)
{
    // Cleared first, so the reply is empty when there is no transport to fill it.
    reply.clear();
    return m_transport ? m_transport->write(name, data, reply) : False;
}

QByteArray LiveBackend::namdpk()
{
    return m_notifier.packetName();
}

qint16 LiveBackend::cbkrsp(qint16, QByteArray& value, int)
{
    value = m_notifier.packetValue();
    return m_notifier.handlingPacket() ? True : False;
}

void LiveBackend::freeup()
{
    if (!m_transport)
        return;
    m_transport->close();
    m_transport.reset();
}

void LiveBackend::unrapp()
{
    m_tag.clear();
    // Only the registration ends here; an open connection stays open.
    m_notifier.setTarget(0);
}

qint16 LiveBackend::dlgfont(qint32 ownerHandle, qint16 ownerValue, FontRecord& record)
{
    return runFontDialog(ownerHandle, ownerValue, record);
}

void LiveBackend::unsolicited(const QByteArray& name, const QByteArray& value)
{
    m_notifier.raiseUnsolicited(name, value);
}

void LiveBackend::ended(const QString& notification, const LinkProblem& problem)
{
    // Only the first end of a connection is reported, however often the transport tells of it.
    if (m_ended)
        return;
    m_ended = true;
    // The report holds copies, so it depends neither on the caller's problem nor on m_host, which
    // the next connect overwrites.
    m_notifier.raise(notification, 0, [report = LinkReport{LinkReport::Stage::Ended, m_host, problem}] {
        reportToPlayer(report);
    });
}

} // namespace hostcli
