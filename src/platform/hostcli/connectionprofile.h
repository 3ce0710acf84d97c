// SPDX-License-Identifier: GPL-3.0-or-later
// The connection profile: which host a connection name stands for, as written in the
// section of that name in <home>/connections.ini. No section, or no host in it, means
// the embedded host. The file is the player's: the library only reads it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>

namespace hostcli {

struct ConnectionProfile
{
    static constexpr quint16 DefaultPort = 7780;
    static constexpr std::chrono::seconds DefaultReconnectWindow{20};
    static constexpr std::chrono::seconds LongestReconnectWindow{3600};

    QString file; // the connections.ini it was read from
    QString name; // the connection name, which is the section
    QString host; // empty: the embedded host
    quint16 port = DefaultPort;
    QString user;
    bool tls = true;
    // The host's certificate as the player wrote it (or an older version of the library
    // recorded it) in the section: trusted without asking. Empty: see knownhosts.h.
    QString fingerprint;
    // How long a connection that drops while the player plays is tried again before
    // "Connection down" (reconnect-seconds).
    std::chrono::seconds reconnectWindow = DefaultReconnectWindow;

    bool embedded() const { return host.isEmpty(); }
    // Who logs in to a network host: the profile's user, else the local player.
    QString loginUser() const;
    // "the embedded host" or host:port, for messages.
    QString describeHost() const;
};

// The login name of the user running the process ($USER, else $LOGNAME), or "player" when
// there is none: the player on the embedded host, and the user a profile without one
// logs in as.
QByteArray localPlayerName();

// Reads the profile of the connection name from <home>/connections.ini. A missing file
// or section is no error (the embedded host); an unreadable file, a port that is not a
// number from 1 to 65535, a tls that is not a truth value or a reconnect-seconds that is not
// a number of seconds from 1 to 3600 are, with a one-line reason.
bool readConnectionProfile(const QString& home, const QString& name, ConnectionProfile& profile,
                           QString& error);

} // namespace hostcli
