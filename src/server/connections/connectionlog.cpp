// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/connectionlog.h"

#include <QLoggingCategory>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcConnections, "zorbix.host.session")

constexpr int ConnectionsToldAMinute = 3;

QString keyOf(const QHostAddress& address, ConnectionLog::Kind kind)
{
    return (kind == ConnectionLog::Kind::TurnedAway ? QStringLiteral("turned away ") : QString()) + address.toString();
}

} // namespace

ConnectionLog::ConnectionLog(AlarmClock& clock)
    : m_clock(clock),
      m_throttle(ConnectionsToldAMinute),
      m_summaries(clock.alarm(AlarmClock::Precision::Coarse, [this] { tellSummaries(); }))
{
}

bool ConnectionLog::admits(const QHostAddress& address, Kind kind)
{
    const bool told = m_throttle.admit(keyOf(address, kind), m_clock.nowMs());
    m_leftOut += told ? 0 : 1;
    // At a window's end its summary is due, or it is forgotten: either way the alarm rings.
    if (!m_summaries->ringsAtMs())
        m_summaries->ringAt(m_throttle.nextDueMs());
    return told;
}

void ConnectionLog::tellSummaries()
{
    for (const LogThrottle::Summary& summary : m_throttle.takeSummaries(m_clock.nowMs())) {
        const bool turnedAway = summary.key.startsWith(QLatin1String("turned away "));
        const QString from = turnedAway ? summary.key.mid(12) : summary.key;
        qCInfo(lcConnections).noquote()
            << QStringLiteral("... and %L1 more %2 from %3 in the last minute")
                   .arg(summary.leftOut)
                   .arg(turnedAway ? QStringLiteral("connections turned away") : QStringLiteral("connections"), from);
    }
    if (const qint64 due = m_throttle.nextDueMs(); due >= 0)
        m_summaries->ringAt(due);
}

} // namespace zorbix::server
