// SPDX-License-Identifier: GPL-3.0-or-later
// Until the network transport is part of this build, a network profile opens nothing.
#include "hostcli/connectionprofile.h"
#include "hostcli/transport.h"

namespace hostcli {

namespace {

class UnavailableNetworkTransport : public Transport
{
public:
    bool open(TransportEvents&, QString& error) override
    {
        error = QStringLiteral("network hosts are not available in this build");
        return false;
    }
    qint16 announce(const QByteArray&) override { return 0; }
    QByteArray read(const QByteArray&) override { return {}; }
    qint16 write(const QByteArray&, const QByteArray&, QByteArray& reply) override
    {
        reply.clear();
        return 0;
    }
    void close() override {}
};

} // namespace

std::unique_ptr<Transport> makeNetworkTransport(const ConnectionProfile&)
{
    return std::make_unique<UnavailableNetworkTransport>();
}

} // namespace hostcli
