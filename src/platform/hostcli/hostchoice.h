// SPDX-License-Identifier: GPL-3.0-or-later
// Which host a connection goes to when the program was launched with an address: the one
// the address names (a friend's link), or, for an address without a host ("zorbix://",
// the desktop's "Play on a host…"), the one the player chooses in the connection dialog.
// Without a launch address the connection profile alone says. The library has no windows,
// so the program installs the dialog (the client installs hostcliui's).
#pragma once

#include "hostcli/hostaddress.h"
#include "hostcli/linkproblem.h"
#include "hostcli/recenthosts.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace hostcli {

struct ConnectionProfile;

// What the connection dialog starts from.
struct HostQuestion
{
    QList<RecentHost> recent; // newest first
    QString user;             // the account to suggest
    // Whether a login of that user on that host is remembered, for "Remember me".
    std::function<bool(const HostAddress& address, const QString& user)> remembered;
};

struct HostChoice
{
    HostAddress address; // names a host
    QString user;
    bool remember = false;
};

// Answers the question; nullopt when the player cancels.
using HostChooser = std::function<std::optional<HostChoice>(const HostQuestion& question)>;
// Installs the dialog; an empty chooser chooses nothing.
void setHostChooser(HostChooser chooser);
std::optional<HostChoice> chooseHost(const HostQuestion& question);

// The address the program was launched with; nullopt for none.
void setLaunchAddress(std::optional<HostAddress> address);
const std::optional<HostAddress>& launchAddress();

// The profile of the connection name under home, turned to the host of the launch address
// (the player's choice when it names none; a link's account is the one last played there);
// false with why not, the player's choice when the dialog was cancelled.
bool profileToUse(const QString& home, const QString& name, ConnectionProfile& profile, LinkProblem& problem);
// Once connected by a launch address: the host and room go first among the recent ones.
void recordRecentHost(const ConnectionProfile& profile);

} // namespace hostcli
