// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/target.h"

#include "storage/report.h"

#include <QUrl>
#include <QUrlQuery>

namespace zorbix::storage {

namespace {

// The modes libpq knows; any other is refused here rather than when the host connects.
const QStringList SslModes{QStringLiteral("disable"), QStringLiteral("allow"),    QStringLiteral("prefer"),
                           QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// why says what the URI wants, after the setting's name: "database wants ...". It never
// repeats the URI, which may hold a secret.
bool refuse(QString* error, const QString& why)
{
    report(error, why);
    return false;
}

// The few libpq parameters the URI may carry besides where the database is.
bool takeQuery(const QUrl& url, PostgresAddress& address, QString* error)
{
    const QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("passfile"))
            address.passwordFile = value;
        else if (key == QLatin1String("sslmode"))
            address.sslMode = value;
        else if (key == QLatin1String("password"))
            return refuse(error, QStringLiteral("no password in the URI (it must not carry the password): put it in a"
                                                " password file (passfile=FILE in the URI, PGPASSFILE or ~/.pgpass)"));
        else
            return refuse(error, QStringLiteral("only passfile and sslmode after '?', not %1").arg(key.left(32)));
    }
    if (!address.sslMode.isEmpty() && !SslModes.contains(address.sslMode))
        return refuse(error, QStringLiteral("an sslmode of %1 or %2").arg(SslModes.mid(0, SslModes.size() - 1).join(QStringLiteral(", ")), SslModes.last()));
    // The driver passes options on separated by ';'.
    if (address.passwordFile.contains(u';'))
        return refuse(error, QStringLiteral("a passfile without ';'"));
    return true;
}

} // namespace

QString PostgresAddress::uri() const
{
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

Target Target::sqliteFile(const QString& path)
{
    // The empty second member is what makes isPostgres() false.
    return Target{path, std::nullopt};
}

std::optional<Target> Target::fromUri(const QString& uri, QString* error)
{
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres"))) {
        refuse(error, QStringLiteral("postgresql://USER@HOST:PORT/DATABASE"));
        return std::nullopt;
    }
    if (!url.password().isEmpty()) {
        refuse(error, QStringLiteral("no password in the URI (it must not carry the password, which every user of the"
                                     " machine could read): put it in a password file (passfile=FILE in the URI,"
                                     " PGPASSFILE or ~/.pgpass)"));
        return std::nullopt;
    }
    PostgresAddress address;
    address.user = url.userName();
    address.host = url.host();
    address.port = url.port(5432);
    address.database = url.path().mid(1);
    if (address.user.isEmpty() || address.host.isEmpty() || address.database.isEmpty()
        || address.database.contains(u'/')) {
        refuse(error, QStringLiteral("postgresql://USER@HOST:PORT/DATABASE, with a user, a host and a database"));
        return std::nullopt;
    }
    if (!takeQuery(url, address, error))
        return std::nullopt;
    return Target{{}, address};
}

QString Target::describe() const
{
    // Fit for messages in both cases, as fromUri lets no password into the address.
    return postgres ? postgres->uri() : file;
}

} // namespace zorbix::storage
