// SPDX-License-Identifier: GPL-3.0-or-later
// The one schema of the game's and the host's data, as numbered migrations: a database at
// version N gets every migration above N, in order, and then carries CurrentVersion.
// Plain SQL that SQLite and PostgreSQL read alike.
#pragma once

#include <QList>
#include <span>

namespace zorbix::storage::schema {

inline constexpr int CurrentVersion = 9;

struct Migration
{
    int version; // what the database is at once this has run
    QList<const char*> statements;
};

std::span<const Migration> migrations();

} // namespace zorbix::storage::schema
