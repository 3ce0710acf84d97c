// SPDX-License-Identifier: GPL-3.0-or-later
// A host to play at as a player writes or a friend's link carries it:
// zorbix://HOST[:PORT][/ROOM], or only HOST[:PORT][/ROOM], HOST a name or an address
// (an IPv6 one in brackets). The room is kept as given, for the host to place the player in.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace hostcli {

struct HostAddress
{
    static constexpr quint16 DefaultPort = 7780;

    QString host; // empty: no host named ("zorbix://"), the player is to choose one
    quint16 port = DefaultPort;
    QString room; // empty: the host's own choice

    bool hasHost() const { return !host.isEmpty(); }
    // zorbix://HOST:PORT or zorbix://HOST:PORT/ROOM, the room escaped where it must be.
    QString toString() const;
    bool operator==(const HostAddress&) const = default;
};

// The address in text, or nullopt when it is none: another scheme, a user, a query or a
// fragment, a port that is not 1 to 65535, a path of more than one room, or a host without
// a scheme that is empty.
std::optional<HostAddress> parseHostAddress(const QString& text);

} // namespace hostcli
