// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/target.h"

#include "storage/report.h"

#include <QUrl>
#include <QUrlQuery>

namespace zorbix::storage {

namespace {

// Puts the setting's name before the reason and returns false, so that a bool caller can refuse
// and return in one statement; fromUri returns nullopt itself.
bool refuse(QString* error, const QString& why)
{
    report(error, QStringLiteral("--database %1").arg(why));
    return false;
}

// The few libpq parameters the URI may carry besides where the database is.
bool takeQuery(const QUrl& url, PostgresAddress& address, QString* error)
{
    const QUrlQuery query(url);
    // Keys match exactly, case included, and a key given twice keeps its last value. A refusal can
    // leave address partly filled, so the caller must drop it.
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("passfile"))
            address.passwordFile = value;
        else if (key == QLatin1String("sslmode"))
            address.sslMode = value;
        else if (key == QLatin1String("password"))
            return refuse(error, QStringLiteral("must not carry the password: put it in a password file"
                                                " (passfile=FILE in the URI, PGPASSFILE or ~/.pgpass)"));
        else
            return refuse(error, QStringLiteral("takes only passfile and sslmode after '?', not %1").arg(key));
    }
    // The driver passes options on separated by ';'.
    if (address.passwordFile.contains(u';') || address.sslMode.contains(u';'))
        return refuse(error, QStringLiteral("options cannot hold ';'"));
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
    // StrictMode makes a malformed URI invalid, where the default mode would try to repair it.
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres"))) {
        refuse(error, QStringLiteral("wants postgresql://USER@HOST:PORT/DATABASE"));
        return std::nullopt;
    }
    if (!url.password().isEmpty()) {
        refuse(error, QStringLiteral("must not carry the password, which every user of the machine could read:"
                                     " put it in a password file (passfile=FILE in the URI, PGPASSFILE or"
                                     " ~/.pgpass)"));
        return std::nullopt;
    }
    PostgresAddress address;
    address.user = url.userName();
    address.host = url.host();
    address.port = url.port(5432);
    // The path keeps its leading slash: "/zorbix" gives "zorbix", no path gives an empty name, and
    // "/a/b" gives "a/b", which the test below refuses for its slash.
    address.database = url.path().mid(1);
    if (address.user.isEmpty() || address.host.isEmpty() || address.database.isEmpty()
        || address.database.contains(u'/')) {
        refuse(error, QStringLiteral("wants postgresql://USER@HOST:PORT/DATABASE, with a user, a host and a database"));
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
