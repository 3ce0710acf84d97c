// SPDX-License-Identifier: GPL-3.0-or-later
// An address and port to listen on, as an operator writes it: "127.0.0.1:7780",
// "[::1]:7780", "0.0.0.0:7780", "[::]:7780", "*:7780" (IPv6 and IPv4 on one socket) or
// "localhost:0"; port 0 takes any free port. Several are separated by commas.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>

namespace zorbix::server {

struct Endpoint
{
    QHostAddress address;
    quint16 port = 0;

    // As it is written, and parsed back to the same.
    QString toString() const;
    friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

std::optional<Endpoint> parseEndpoint(QStringView text);
// "A, B, C"; nothing for an empty text. Fails on any one that does not parse.
std::optional<QList<Endpoint>> parseEndpoints(QStringView text);
QString toString(const QList<Endpoint>& endpoints);
// The address as a log line or a listing shows it, IPv6 in brackets.
QString addressText(const QHostAddress& address);

} // namespace zorbix::server
