// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/endpoint.h"

namespace zorbix::server {

namespace {

std::optional<QHostAddress> parseHost(QStringView host)
{
    if (host == u"*")
        return QHostAddress(QHostAddress::Any);
    if (host == u"localhost")
        return QHostAddress(QHostAddress::LocalHost);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.sliced(1, host.size() - 2);
    else if (host.contains(u':'))
        return std::nullopt; // an IPv6 address needs its brackets
    const QHostAddress parsed(host.toString());
    if (parsed.isNull())
        return std::nullopt;
    return parsed;
}

} // namespace

QString addressText(const QHostAddress& address)
{
    if (address == QHostAddress(QHostAddress::Any))
        return QStringLiteral("*");
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        return QStringLiteral("[%1]").arg(address.toString());
    return address.toString();
}

QString Endpoint::toString() const
{
    return QStringLiteral("%1:%2").arg(addressText(address)).arg(port);
}

std::optional<Endpoint> parseEndpoint(QStringView text)
{
    text = text.trimmed();
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    bool ok = false;
    const uint port = text.sliced(colon + 1).toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    const std::optional<QHostAddress> address = parseHost(text.first(colon));
    if (!address)
        return std::nullopt;
    return Endpoint{*address, quint16(port)};
}

std::optional<QList<Endpoint>> parseEndpoints(QStringView text)
{
    QList<Endpoint> endpoints;
    if (text.trimmed().isEmpty())
        return endpoints;
    for (const QStringView part : text.split(u',')) {
        const std::optional<Endpoint> endpoint = parseEndpoint(part);
        if (!endpoint)
            return std::nullopt;
        endpoints.append(*endpoint);
    }
    return endpoints;
}

QString toString(const QList<Endpoint>& endpoints)
{
    QStringList texts;
    for (const Endpoint& endpoint : endpoints)
        texts.append(endpoint.toString());
    return texts.join(QStringLiteral(", "));
}

} // namespace zorbix::server
