// SPDX-License-Identifier: GPL-3.0-or-later
// The hosts (and rooms) the player played on through an address, in <home>/recent-hosts.ini,
// newest first, with the account each was played as: what the connection dialog offers
// again. A file of the library's own, so that connections.ini stays the operator's and the
// scripts', never written by the library.
#pragma once

#include "hostcli/hostaddress.h"

#include <QList>
#include <QString>
#include <optional>

namespace hostcli {

struct RecentHost
{
    HostAddress address; // names a host
    QString user;        // empty: the local player's name
    bool operator==(const RecentHost&) const = default;
};

class RecentHosts
{
public:
    static constexpr qsizetype Kept = 8;

    // home is the folder of connections.ini.
    explicit RecentHosts(const QString& home);

    QString path() const { return m_path; }

    // Newest first; an entry that is no address of a host is passed over.
    QList<RecentHost> read() const;
    // The newest entry of the host and port, whatever its room.
    std::optional<RecentHost> find(const QString& host, quint16 port) const;
    // The entry goes first, in place of one of the same address; the oldest beyond Kept go.
    bool record(const RecentHost& host, QString& error) const;

private:
    QString m_path;
};

} // namespace hostcli
