// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/hostchoice.h"

#include "hostcli/connectionprofile.h"
#include "hostcli/tokenfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtDebug>

namespace hostcli {

namespace {

HostChooser& installedChooser()
{
    static HostChooser chooser;
    return chooser;
}

std::optional<HostAddress>& installedAddress()
{
    static std::optional<HostAddress> address;
    return address;
}

} // namespace

void setHostChooser(HostChooser chooser)
{
    installedChooser() = std::move(chooser);
}

std::optional<HostChoice> chooseHost(const HostQuestion& question)
{
    if (const HostChooser& chooser = installedChooser())
        return chooser(question);
    return std::nullopt;
}

void setLaunchAddress(std::optional<HostAddress> address)
{
    installedAddress() = std::move(address);
}

const std::optional<HostAddress>& launchAddress()
{
    return installedAddress();
}

namespace {

HostQuestion questionFor(const QString& home, const ConnectionProfile& profile)
{
    return {RecentHosts(home).read(), profile.loginUser(), [home](const HostAddress& address, const QString& user) {
                return TokenFile(home, address.host, address.port, user).read().has_value();
            }};
}

QString lastUserOf(const QString& home, const HostAddress& address)
{
    const std::optional<RecentHost> recent = RecentHosts(home).find(address.host, address.port);
    return recent ? recent->user : QString();
}

} // namespace

bool profileToUse(const QString& home, const QString& name, ConnectionProfile& profile, LinkProblem& problem)
{
    QString error;
    if (!readConnectionProfile(home, name, profile, error)) {
        problem = {error, {}, {}};
        return false;
    }
    const std::optional<HostAddress>& launched = launchAddress();
    if (!launched)
        return true;
    if (launched->hasHost()) {
        useAddress(profile, *launched, lastUserOf(home, *launched));
        return true;
    }
    const std::optional<HostChoice> choice = chooseHost(questionFor(home, profile));
    if (!choice) {
        problem = {QCoreApplication::translate("hostcli", "no host was chosen (the connection dialog was cancelled)"), {}, {}, true};
        return false;
    }
    useAddress(profile, choice->address, choice->user);
    profile.remember = choice->remember ? ConnectionProfile::Remember::Yes : ConnectionProfile::Remember::No;
    return true;
}

// Where the host came from an address the player may well use again; a host that cannot be
// recorded is only not offered next time.
void recordRecentHost(const ConnectionProfile& profile)
{
    if (!launchAddress() || profile.embedded())
        return;
    const RecentHosts recent(QFileInfo(profile.file).absolutePath());
    QString error;
    if (!recent.record({{profile.host, profile.port, profile.room}, profile.loginUser()}, error))
        qWarning().noquote() << QStringLiteral("hostcli: cannot keep %1 among the recent hosts: %2")
                                    .arg(profile.describeHost(), error);
}

} // namespace hostcli
