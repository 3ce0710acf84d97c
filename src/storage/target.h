// SPDX-License-Identifier: GPL-3.0-or-later
// Where a host's database is, as the one setting --database gives it: an SQLite file, or a
// PostgreSQL database named by a libpq connection URI, postgresql://USER@HOST:PORT/DB. The
// password never comes in the setting: libpq reads it from a password file (the URI's
// passfile, else PGPASSFILE, else ~/.pgpass).
#pragma once

#include <QString>
#include <optional>

namespace zorbix::storage {

struct PostgresAddress
{
    QString user;
    QString host;
    int port = 5432;
    QString database;
    QString passwordFile; // empty: libpq's own choice
    QString sslMode;      // empty: libpq's default

    // The URI without anything secret, as messages name the database.
    QString uri() const;
};

struct Target
{
    static Target sqliteFile(const QString& path);
    // Refuses, saying what it wants instead (to follow "database wants "), what is not a
    // postgresql:// URI with a user, a host and a database, one that carries a password, or
    // one with an option libpq would refuse. The error never repeats the URI.
    static std::optional<Target> fromUri(const QString& uri, QString* error);

    bool isPostgres() const { return postgres.has_value(); }
    QString describe() const;

    QString file;                            // SQLite
    std::optional<PostgresAddress> postgres; // else SQLite
};

} // namespace zorbix::storage
