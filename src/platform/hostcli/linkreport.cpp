// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/linkreport.h"

namespace hostcli {

namespace {

// Holds two callbacks for the whole process, and passes reports and trust questions to them. Each
// lives in a function-local static, built on first use, so it can be installed even while other
// statics are being initialised. Installing another replaces the one before.
LinkReporter& installedReporter()
{
    static LinkReporter reporter;
    return reporter;
}

TrustAsker& installedAsker()
{
    static TrustAsker asker;
    return asker;
}

} // namespace

void setLinkReporter(LinkReporter reporter)
{
    installedReporter() = std::move(reporter);
}

void reportToPlayer(const LinkReport& report)
{
    if (const LinkReporter& reporter = installedReporter(); reporter && !report.problem.playersChoice)
        reporter(report);
}

void setTrustAsker(TrustAsker asker)
{
    installedAsker() = std::move(asker);
}

bool askToTrust(const TrustQuestion& question)
{
    const TrustAsker& asker = installedAsker();
    return !asker || asker(question);
}

} // namespace hostcli
