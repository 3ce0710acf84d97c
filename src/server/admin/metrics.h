// SPDX-License-Identifier: GPL-3.0-or-later
// The host's figures for a monitoring system, and their Prometheus text. The counters are
// plain integers that the game's thread adds to as things happen: no lock and no atomic
// on a player's path, since the admin HTTP server that reads them runs on that thread too.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <array>
#include <span>

namespace zorbix::server {

enum class LoginRefusal { Password, Token, Banned, TurnedAway, DatabaseAway };
enum class FrameRefusal { Empty, Oversized, Malformed, OutOfOrder, UnsupportedVersion, UnknownApplication };
enum class CloseReason {
    ClientLeft,
    LoginRefused,
    LoginTimeout,
    IdleTimeout,
    ProtocolError,
    SlowReader,
    LoggedInElsewhere,
    Kicked,
    Banned,
    Shutdown,
};
enum class TurnedAway { TooManyConnections, TooManyFromAddress };
// Why the admin address closed a connection at once.
enum class AdminRefusal { TooManyConnections, DescriptorsKept };

// Counts per value of a reason enum, whose last value is Last.
template <typename Reason, Reason Last>
struct Counts
{
    std::array<quint64, std::size_t(Last) + 1> values{};
    void add(Reason reason) { ++values[std::size_t(reason)]; }
    quint64 of(Reason reason) const { return values[std::size_t(reason)]; }
};

class Histogram
{
public:
    // bounds rise; a last bucket above them all is implied.
    explicit Histogram(std::span<const double> bounds);
    void observe(double value);

    std::span<const double> bounds() const { return m_bounds; }
    // Observations at or below each bound, then in all.
    quint64 cumulative(std::size_t bucket) const;
    quint64 count() const { return m_count; }
    double sum() const { return m_sum; }

private:
    std::span<const double> m_bounds;
    std::array<quint64, 16> m_buckets{}; // the last counts those above every bound
    quint64 m_count = 0;
    double m_sum = 0;
};

struct Metrics
{
    Metrics();

    quint64 loginsAccepted = 0;
    Counts<LoginRefusal, LoginRefusal::DatabaseAway> loginsRefused;
    quint64 roundsDealt = 0;
    quint64 roundsSolved = 0;
    quint64 roundsUnsolved = 0;
    Histogram solveSeconds;
    quint64 solvesFlagged = 0;
    Counts<FrameRefusal, FrameRefusal::UnknownApplication> framesRefused;
    Counts<CloseReason, CloseReason::Shutdown> connectionsClosed;
    Counts<TurnedAway, TurnedAway::TooManyFromAddress> connectionsTurnedAway;
    Histogram requestSeconds;
    quint64 databaseWriteFailures = 0;
    // Connections the listening sockets could not accept (out of file descriptors, say).
    quint64 acceptErrors = 0;
    qsizetype playersPlaying = 0;
};

// What is read at the moment of a scrape rather than counted.
struct Gauges
{
    qsizetype connections = 0;
    qsizetype playersConnected = 0; // logged in
    qint64 queuedOutputBytes = 0;
    quint64 connectionsUnlogged = 0; // a counter kept elsewhere: connections the log only counted
    qsizetype rooms = 0;
    // Players logged in, by room: the operator's rooms by name, those opened with /new
    // together as "private", so that players cannot make labels without bound.
    QList<std::pair<QByteArray, qsizetype>> roomPlayers;
};

// The text format of Prometheus (version 0.0.4): every family with its HELP and TYPE,
// names prefixed zorbix_host_, in base units, counters ending in _total.
QByteArray prometheusText(const Metrics& metrics, const Gauges& gauges, const QByteArray& version);
// The admin address's own figures, in the same format, to follow the host's.
QByteArray adminAddressText(const Counts<AdminRefusal, AdminRefusal::DescriptorsKept>& refused);

} // namespace zorbix::server
