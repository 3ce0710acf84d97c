// SPDX-License-Identifier: GPL-3.0-or-later
// A connection to one host, behind the live backend: the embedded host in this process or
// a network host. Calls are synchronous; unsolicited messages and the end of the
// connection are reported, as they come and even inside a call, through the
// TransportEvents the live backend gives it: its notifier is the one queue for the callback
// control, and holds delivery while a routine runs.
#pragma once

#include "hostcli/linkproblem.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace hostcli {

class TransportEvents
{
public:
    virtual ~TransportEvents() = default;
    virtual void unsolicited(const QByteArray& name, const QByteArray& value) = 0;
    // "Connection down" or "System shutdown", and why; the live backend tells the player,
    // raises the first per connection and drops any later one.
    virtual void ended(const QString& notification, const LinkProblem& problem) = 0;
};

class Transport
{
public:
    virtual ~Transport() = default;
    // Opens the connection and logs in; false with the reason on failure.
    virtual bool open(TransportEvents& events, LinkProblem& problem) = 0;
    virtual qint16 announce(const QByteArray& name) = 0;
    virtual QByteArray read(const QByteArray& name) = 0;
    virtual qint16 write(const QByteArray& name, const QByteArray& data, QByteArray& reply) = 0;
    virtual void close() = 0;
};

struct ConnectionProfile;

// A host on the network, as the profile describes it (networktransport.h).
std::unique_ptr<Transport> makeNetworkTransport(const ConnectionProfile& profile);

} // namespace hostcli
