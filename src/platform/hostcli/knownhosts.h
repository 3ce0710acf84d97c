// SPDX-License-Identifier: GPL-3.0-or-later
// The certificates this user has trusted, in <home>/known_hosts beside the tokens: one line
// per host and port with the fingerprint and when it was first seen, as ssh keeps host keys.
// The library writes this file and never connections.ini; a fingerprint the player wrote in
// connections.ini comes before it.
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace hostcli {

struct KnownHost
{
    QString host; // as the profile names it; matched without regard to case
    quint16 port = 0;
    QString fingerprint;
    QDateTime firstSeen;
};

class KnownHosts
{
public:
    // home is the folder of connections.ini.
    explicit KnownHosts(const QString& home);

    QString path() const { return m_path; }

    std::optional<KnownHost> find(const QString& host, quint16 port) const;
    // Trusts the host's certificate from now on, in place of any line of the same host and
    // port; the other lines stay as written. The file is replaced in one step and readable
    // by its owner only.
    bool add(const KnownHost& known, QString& error) const;

private:
    QString m_path;
};

} // namespace hostcli
