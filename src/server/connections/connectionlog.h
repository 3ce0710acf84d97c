// SPDX-License-Identifier: GPL-3.0-or-later
// What the log says of connections, kept readable under churn: the first few connections
// from an address in a minute are told line by line (connected, logged in, closing, ...),
// the rest of that minute only counted and told in one summary line once it is over, per
// kind (connections, and connections turned away at once). A client that connects again and
// again cannot fill the journal; the count of what was left out is one of the host's figures.
#pragma once

#include "admin/logthrottle.h"
#include "connections/alarm.h"

#include <QHostAddress>
#include <memory>

namespace zorbix::server {

class ConnectionLog
{
public:
    enum class Kind { Connection, TurnedAway };

    explicit ConnectionLog(AlarmClock& clock);

    // Whether this connection from the address, of that kind, is told line by line.
    bool admits(const QHostAddress& address, Kind kind);
    // Connections not told line by line, since the host started.
    quint64 leftOut() const { return m_leftOut; }

private:
    void tellSummaries();

    AlarmClock& m_clock;
    LogThrottle m_throttle;
    std::unique_ptr<Alarm> m_summaries;
    quint64 m_leftOut = 0;
};

} // namespace zorbix::server
