// SPDX-License-Identifier: GPL-3.0-or-later
// What the player is told about the link to a host, and asked before a host's certificate is
// trusted the first time. The library has no windows, so the program installs both (the
// client installs the message boxes of hostcliui/linkboxes.h). Without a reporter nothing is
// shown beyond the stderr line; without a trust question a certificate is trusted when it
// is first seen, as bots and tests expect.
#pragma once

#include "hostcli/linkproblem.h"

#include <functional>

namespace hostcli {

struct LinkReport
{
    enum class Stage {
        Connecting, // connect failed: the client ends at once
        Ended,      // the connection ended: "Connection down" or "System shutdown" follows
    };
    Stage stage = Stage::Connecting;
    QString host; // host:port, "the embedded host", or the connection name when no host is known
    LinkProblem problem;
};

// Told before the client hears of the failure; it returns once the player has read it.
using LinkReporter = std::function<void(const LinkReport& report)>;
void setLinkReporter(LinkReporter reporter);
// Tells the installed reporter, unless the player chose the outcome.
void reportToPlayer(const LinkReport& report);

// A certificate this user has not trusted before, on its first connection to a host.
struct TrustQuestion
{
    QString host;        // host:port
    QString fingerprint; // "SHA256:" and 64 hex digits
    QString knownHosts;  // the file that will remember the answer
};

// true: trust the certificate for this host from now on.
using TrustAsker = std::function<bool(const TrustQuestion& question)>;
void setTrustAsker(TrustAsker asker);
// The installed asker's answer; true when none is installed.
bool askToTrust(const TrustQuestion& question);

} // namespace hostcli
