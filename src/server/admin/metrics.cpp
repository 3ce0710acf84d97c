// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/metrics.h"

#include <algorithm>

namespace zorbix::server {

namespace {

// A round is 5 s to an hour; most are solved within the default minute.
constexpr double SolveBounds[] = {1, 2, 5, 10, 15, 20, 30, 45, 60, 90, 120, 300};
// A request is answered in microseconds unless the database is written.
constexpr double RequestBounds[] = {0.00001, 0.000025, 0.00005, 0.0001, 0.00025, 0.0005,
                                    0.001,   0.0025,   0.005,   0.01,   0.025,   0.1};

constexpr const char* LoginRefusalNames[] = {"password", "token", "banned", "turned_away", "database"};
constexpr const char* FrameRefusalNames[] = {"empty",        "oversized",           "malformed",
                                             "out_of_order", "unsupported_version", "unknown_application"};
constexpr const char* CloseReasonNames[] = {"client_left", "login_refused",       "login_timeout", "idle_timeout",
                                            "protocol_error", "slow_reader", "logged_in_elsewhere", "kicked",
                                            "banned", "shutdown"};
constexpr const char* TurnedAwayNames[] = {"too_many_connections", "too_many_from_address"};
constexpr const char* AdminRefusalNames[] = {"too_many_connections", "descriptors_kept"};

static_assert(std::size(LoginRefusalNames) == decltype(Metrics::loginsRefused)().values.size());
static_assert(std::size(FrameRefusalNames) == decltype(Metrics::framesRefused)().values.size());
static_assert(std::size(CloseReasonNames) == decltype(Metrics::connectionsClosed)().values.size());
static_assert(std::size(TurnedAwayNames) == decltype(Metrics::connectionsTurnedAway)().values.size());
static_assert(std::size(AdminRefusalNames) == std::size_t(AdminRefusal::DescriptorsKept) + 1);

class Text
{
public:
    void family(const char* name, const char* type, const char* help)
    {
        m_text += "# HELP zorbix_host_" + QByteArray(name) + ' ' + help + "\n# TYPE zorbix_host_" + name + ' ' + type
            + '\n';
    }

    void sample(const char* name, const QByteArray& value, const QByteArray& labels = {})
    {
        m_text += "zorbix_host_" + QByteArray(name) + (labels.isEmpty() ? QByteArray() : '{' + labels + '}') + ' '
            + value + '\n';
    }

    void gauge(const char* name, const char* help, qint64 value)
    {
        family(name, "gauge", help);
        sample(name, QByteArray::number(value));
    }

    void counter(const char* name, const char* help, quint64 value)
    {
        family(name, "counter", help);
        sample(name, QByteArray::number(value));
    }

    template <typename Reason, Reason Last, std::size_t N>
    void counters(const char* name, const char* help, const char* label, const Counts<Reason, Last>& counts,
                  const char* const (&names)[N])
    {
        family(name, "counter", help);
        for (std::size_t i = 0; i < N; ++i)
            sample(name, QByteArray::number(counts.values[i]), QByteArray(label) + "=\"" + names[i] + '"');
    }

    void histogram(const char* name, const char* help, const Histogram& histogram)
    {
        family(name, "histogram", help);
        const QByteArray bucket = QByteArray(name) + "_bucket";
        for (std::size_t i = 0; i < histogram.bounds().size(); ++i)
            sample(bucket.constData(), QByteArray::number(histogram.cumulative(i)),
                   "le=\"" + QByteArray::number(histogram.bounds()[i]) + '"');
        sample(bucket.constData(), QByteArray::number(histogram.count()), "le=\"+Inf\"");
        sample((QByteArray(name) + "_sum").constData(), QByteArray::number(histogram.sum(), 'g', 12));
        sample((QByteArray(name) + "_count").constData(), QByteArray::number(histogram.count()));
    }

    QByteArray take() { return std::move(m_text); }

private:
    QByteArray m_text;
};

} // namespace

Histogram::Histogram(std::span<const double> bounds) : m_bounds(bounds)
{
    Q_ASSERT(bounds.size() < m_buckets.size());
}

void Histogram::observe(double value)
{
    const auto above = std::lower_bound(m_bounds.begin(), m_bounds.end(), value);
    ++m_buckets[std::size_t(above - m_bounds.begin())];
    ++m_count;
    m_sum += value;
}

quint64 Histogram::cumulative(std::size_t bucket) const
{
    quint64 total = 0;
    for (std::size_t i = 0; i <= bucket && i < m_buckets.size(); ++i)
        total += m_buckets[i];
    return total;
}

Metrics::Metrics() : solveSeconds(SolveBounds), requestSeconds(RequestBounds)
{
}

QByteArray prometheusText(const Metrics& metrics, const Gauges& gauges, const QByteArray& version)
{
    Text text;
    text.family("build_info", "gauge", "The version of zorbix-host that answers; always 1.");
    text.sample("build_info", "1", "version=\"" + version + '"');
    text.gauge("connections", "Connections open, logged in or not.", gauges.connections);
    text.gauge("players_connected", "Players logged in.", gauges.playersConnected);
    text.gauge("players_playing", "Players in the game.", metrics.playersPlaying);
    text.gauge("rooms", "Rooms open: the default room, the operator's and the private ones.", gauges.rooms);
    text.family("room_players", "gauge", "Players logged in, by room; the private rooms together as \"private\".");
    for (const auto& [room, players] : gauges.roomPlayers)
        text.sample("room_players", QByteArray::number(players), "room=\"" + room + '"');
    text.counter("logins_accepted_total", "Logins accepted.", metrics.loginsAccepted);
    text.counters("logins_refused_total", "Logins refused, by reason.", "reason", metrics.loginsRefused,
                  LoginRefusalNames);
    text.counter("rounds_dealt_total", "Rounds dealt.", metrics.roundsDealt);
    text.counter("rounds_solved_total", "Rounds solved.", metrics.roundsSolved);
    text.counter("rounds_unsolved_total", "Rounds whose time ran out.", metrics.roundsUnsolved);
    text.histogram("solve_time_seconds", "Time from a round's start to its solution.", metrics.solveSeconds);
    text.counter("solves_flagged_total", "Solves faster than a person reads and types the word, or far under its "
                 "recorded times (zorbix-host ctl flags).", metrics.solvesFlagged);
    text.counters("frames_refused_total", "Frames from clients refused, by reason.", "reason", metrics.framesRefused,
                  FrameRefusalNames);
    text.counters("connections_closed_total", "Connections closed, by reason.", "reason", metrics.connectionsClosed,
                  CloseReasonNames);
    text.counters("connections_turned_away_total", "Connections turned away at once, by limit.", "reason",
                  metrics.connectionsTurnedAway, TurnedAwayNames);
    text.gauge("output_queue_bytes", "Output queued for all connections, not yet taken by the kernel.",
               gauges.queuedOutputBytes);
    text.histogram("request_duration_seconds", "Time the host takes to answer a player's request.",
                   metrics.requestSeconds);
    text.counter("database_write_failures_total", "Writes to the database that failed.",
                 metrics.databaseWriteFailures);
    text.counter("connections_unlogged_total",
                 "Connections the log only counted, past the first few from an address in a minute.",
                 gauges.connectionsUnlogged);
    text.counter("accept_errors_total", "Connections that could not be accepted, such as for want of file descriptors.",
                 metrics.acceptErrors);
    return text.take();
}

QByteArray adminAddressText(const Counts<AdminRefusal, AdminRefusal::DescriptorsKept>& refused)
{
    Text text;
    text.counters("admin_connections_refused_total", "Admin address connections closed at once, by reason.",
                  "reason", refused, AdminRefusalNames);
    return text.take();
}

} // namespace zorbix::server
