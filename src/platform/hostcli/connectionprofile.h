// SPDX-License-Identifier: GPL-3.0-or-later
// The connection profile: which host a connection name stands for, as written in the
// section of that name in <home>/connections.ini. No section, or no host in it, means
// the embedded host. The file is the player's and the operator's: the library only reads
// it. A host address (a friend's link, the connection dialog's choice) makes a profile of
// its own for the connection, with the section's settings when it names the same host.
#pragma once

#include "hostcli/hostaddress.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>

namespace hostcli {

struct ConnectionProfile
{
    static constexpr quint16 DefaultPort = HostAddress::DefaultPort;
    static constexpr std::chrono::seconds DefaultReconnectWindow{20};
    static constexpr std::chrono::seconds LongestReconnectWindow{3600};
    // A host that restarts is down for some seconds: its unit waits 5 s before starting it.
    static constexpr std::chrono::seconds DefaultRestartWindow{60};

    // Whether a remembered login is used, as the player set "Remember me" in the connection
    // dialog: AsKept uses the one there is, No forgets it, Yes offers to keep the next one.
    enum class Remember { AsKept, Yes, No };

    QString file; // the connections.ini it was read from; its folder is the library's home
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
    // The same after the host said it is restarting (restart-seconds).
    std::chrono::seconds restartWindow = DefaultRestartWindow;
    QString room;    // the room to be placed in; empty: the host's choice
    QString address; // the zorbix:// address the host was named by; empty: the section did
    Remember remember = Remember::AsKept;

    bool embedded() const { return host.isEmpty(); }
    // Who logs in to a network host: the profile's user, else the local player.
    QString loginUser() const;
    // "the embedded host" or host:port, for messages.
    QString describeHost() const;
    // What the player can check where the host was named: "check KEYS in [NAME] of FILE",
    // or "check the address zorbix://…".
    QString checkAdvice(const QString& keys) const;
};

// The login name of the user running the process ($USER, else $LOGNAME), or "player" when
// there is none: the player on the embedded host, and the user a profile without one
// logs in as.
QByteArray localPlayerName();

// Reads the profile of the connection name from <home>/connections.ini. A missing file
// or section is no error (the embedded host); an unreadable file, a port that is not a
// number from 1 to 65535, a tls that is not a truth value or a reconnect-seconds or
// restart-seconds that is not a number of seconds from 1 to 3600 are, with a one-line reason.
bool readConnectionProfile(const QString& home, const QString& name, ConnectionProfile& profile,
                           QString& error);

// The profile read turned into one for the host of the address (which names a host): the
// section's settings stay when it names the same host and port, TLS and the defaults
// otherwise; the room is the address's. user, when given, logs in in place of the
// section's.
void useAddress(ConnectionProfile& profile, const HostAddress& address, const QString& user);

} // namespace hostcli
