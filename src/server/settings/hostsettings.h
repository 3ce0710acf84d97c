// SPDX-License-Identifier: GPL-3.0-or-later
// Everything an operator can set on a running zorbix-host: where it listens, TLS, the
// limits that keep one player from harming the others, and the game's own settings.
// The defaults are those docs/host.md lists.
#pragma once

#include "game/settings.h"
#include "settings/endpoint.h"

#include <QList>
#include <QSslConfiguration>
#include <chrono>

namespace zorbix::server {

using namespace std::chrono_literals;

// A room's own rules: a game of its own, with its own players and high scores.
struct RoomSettings
{
    QByteArray name;
    game::Settings game;
    int playerLimit = 0; // 0: none but the host's
    bool isPublic = true;

};

struct HostSettings
{
    static constexpr quint16 DefaultPort = 7780;

    QList<Endpoint> listen{{QHostAddress(QHostAddress::LocalHost), DefaultPort}};
    // Without a certificate the host speaks plain TCP, which it allows on loopback only.
    std::optional<QSslConfiguration> tls;

    int maxConnections = 2000;
    int maxConnectionsPerAddress = 8;
    std::chrono::milliseconds loginDeadline = 10s;
    // How long each read of the database that a login (its account or token, then its
    // bans) or an operator's command waits for, before it is refused saying so. At most
    // 15 s: a login's two reads stay within the client's 45 s for its answer, and a
    // command's one within ctl's 30 s.
    std::chrono::milliseconds databaseTimeout = 10s;
    // After failed logins, the next one from the same address, and the next one at the same
    // account, waits: this long after one failure, doubling with each, up to the bounds
    // (some 30 guesses a minute from one address, some 10 at one account from anywhere).
    std::chrono::milliseconds firstLoginDelay = 1s;
    std::chrono::milliseconds longestAddressDelay = 2s;
    std::chrono::milliseconds longestAccountDelay = 6s;
    std::chrono::milliseconds failureMemory = 15min; // after the latest failure
    int passwordChecksAtOnce = 2; // each takes 64 MiB for a fraction of a second
    int loginsWaiting = 32;       // for a password check; more are turned away at once
    int accountLoginsPerMinute = 5;
    int frameBurst = 40;
    int framesPerSecond = 20;
    // Frames of one connection handled in one turn of the host's loop; the rest wait
    // for the next turn, behind every other connection.
    int framesPerTurn = 16;
    // CPU time a turn may spend before the talk it reads is refused ("Slow down").
    std::chrono::microseconds busyTurn = 50ms;
    qint64 maxQueuedOutput = 1 << 20;
    // A reader this far behind (and with the kernel's buffer full) gets no talk until it
    // catches up; other messages still queue.
    qint64 talkBacklog = 64 * 1024;
    // All connections' queued output together; past a quarter of it each reader keeps only
    // its share in talk, past all of it the slowest readers are cut off.
    qint64 maxQueuedOutputInAll = 64 << 20;
    // The kernel's own buffer for a connection's output, fixed rather than grown to
    // megabytes, so that a slow reader's backlog shows in maxQueuedOutput soon enough.
    int kernelSendBuffer = 64 * 1024;
    std::chrono::milliseconds pingAfter = 30s;
    std::chrono::milliseconds idleTimeout = 90s;
    std::chrono::milliseconds goodbyeGrace = 3s; // for a closing connection to take its last frames
    // How long after its connection ends a login's session token still logs it in again.
    std::chrono::milliseconds resumeWindow = 60s;

    game::Settings game;

    // The host's name as players are told it; the machine's name when empty.
    QByteArray publicName;
    // The rooms of the configuration file beyond the default room, which has game and
    // roomPlayers.
    QList<RoomSettings> rooms;
    int maxRooms = 100; // the default room, configured ones and private ones together
    int roomPlayers = 0; // a room's limit unless it has its own; 0: none
    int privateRoomsPerAccount = 2;
    // A private room closes once it has been empty this long.
    std::chrono::milliseconds privateRoomLinger = 5min;
};

} // namespace zorbix::server
