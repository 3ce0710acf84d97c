// SPDX-License-Identifier: GPL-3.0-or-later
// A host for the tests in the test's own process, on a copy of a database the test has
// prepared once (support/accountstores.h's PreparedDatabase), listening on loopback.
#pragma once

#include "game/systemclock.h"
#include "game/systemrandom.h"
#include "hosting/server.h"
#include "storage/hostdata.h"
#include "support/accountstores.h"

#include <QTemporaryDir>
#include <memory>

// Settings for a host under test: loopback on a free port, short login delays, a flood rule
// that counts lines only (no test depends on how fast it runs) and "has left" notices at once
// (their grace has tests of its own).
zorbix::server::HostSettings quickHostSettings();

struct Host
{
    // The store writes at once, or on a storage thread as zorbix-host's does.
    enum class Writes { AtOnce, OnStorageThread };

    Host(const QString& database, zorbix::server::HostSettings settings, Writes writes = Writes::AtOnce);
    ~Host();

    quint16 port() const { return server->port(); }

    QTemporaryDir dir;
    zorbix::storage::HostData data;
    zorbix::game::SystemClock clock;
    zorbix::game::SystemRandom random;
    std::unique_ptr<zorbix::server::Server> server; // null when the host could not start
    QString error;
};
