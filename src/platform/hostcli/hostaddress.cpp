// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/hostaddress.h"

#include <QUrl>

namespace hostcli {

namespace {

const QString Scheme = QStringLiteral("zorbix");
const QString SchemeSeparator = QStringLiteral("://");

// The room of a path: "" for none ("" or "/"), nullopt for a path of more than one part.
std::optional<QString> roomOf(const QString& path)
{
    if (path.isEmpty() || path == u"/")
        return QString();
    const QString room = path.mid(1);
    if (!path.startsWith(u'/') || room.contains(u'/') || room.trimmed().isEmpty())
        return std::nullopt;
    return room;
}

} // namespace

QString HostAddress::toString() const
{
    QUrl url;
    url.setScheme(Scheme);
    url.setHost(host);
    url.setPort(port);
    if (!room.isEmpty())
        url.setPath(u'/' + room);
    return url.toString(QUrl::FullyEncoded);
}

std::optional<HostAddress> parseHostAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const bool schemeGiven = trimmed.contains(SchemeSeparator);
    // "zorbix:x" is no host called zorbix, but a link cut short.
    if (!schemeGiven && trimmed.startsWith(Scheme + u':', Qt::CaseInsensitive))
        return std::nullopt;
    const QUrl url(schemeGiven ? trimmed : Scheme + SchemeSeparator + trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != Scheme || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const std::optional<QString> room = roomOf(url.path(QUrl::FullyDecoded));
    if (!room || url.port() == 0)
        return std::nullopt;
    HostAddress address{url.host(), quint16(url.port(HostAddress::DefaultPort)), *room};
    // Only a link may leave the host out, and then it names nothing else either.
    if (!address.hasHost() && (!schemeGiven || !address.room.isEmpty() || url.port() != -1))
        return std::nullopt;
    return address;
}

} // namespace hostcli
