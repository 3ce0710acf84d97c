// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/recenthosts.h"

#include <QDir>
#include <QSettings>

namespace hostcli {

namespace {

const QString Group = QStringLiteral("hosts");
const QString AddressKey = QStringLiteral("address");
const QString UserKey = QStringLiteral("user");

} // namespace

RecentHosts::RecentHosts(const QString& home) : m_path(QDir(home).filePath(QStringLiteral("recent-hosts.ini"))) {}

QList<RecentHost> RecentHosts::read() const
{
    QSettings settings(m_path, QSettings::IniFormat);
    QList<RecentHost> hosts;
    const int size = settings.beginReadArray(Group);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        const std::optional<HostAddress> address = parseHostAddress(settings.value(AddressKey).toString());
        if (address && address->hasHost())
            hosts.append({*address, settings.value(UserKey).toString().trimmed()});
    }
    settings.endArray();
    return hosts;
}

std::optional<RecentHost> RecentHosts::find(const QString& host, quint16 port) const
{
    for (const RecentHost& recent : read())
        if (recent.address.host.compare(host, Qt::CaseInsensitive) == 0 && recent.address.port == port)
            return recent;
    return std::nullopt;
}

bool RecentHosts::record(const RecentHost& host, QString& error) const
{
    QList<RecentHost> hosts = read();
    hosts.removeIf([&](const RecentHost& recent) { return recent.address == host.address; });
    hosts.prepend(host);
    hosts.resize(std::min(hosts.size(), Kept));
    QSettings settings(m_path, QSettings::IniFormat);
    settings.remove(Group);
    settings.beginWriteArray(Group, int(hosts.size()));
    for (int i = 0; i < hosts.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(AddressKey, hosts.at(i).address.toString());
        settings.setValue(UserKey, hosts.at(i).user);
    }
    settings.endArray();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        error = QStringLiteral("cannot write %1").arg(m_path);
        return false;
    }
    return true;
}

} // namespace hostcli
