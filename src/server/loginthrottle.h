// SPDX-License-Identifier: GPL-3.0-or-later
// Slows down password guessing per address: after failed logins, the next login from
// that address is judged only after a delay that doubles with each failure, up to a
// bound. Logins from one address are spaced out even when they arrive at once. Plain
// arithmetic on the times it is given, so it runs without a clock.
#pragma once

#include <QHash>
#include <QHostAddress>

namespace zorbix::server {

class LoginThrottle
{
public:
    struct Limits
    {
        qint64 firstDelayMs;
        qint64 longestDelayMs;
        qint64 memoryMs;       // failures this old are forgotten
        int addresses = 10000; // the most addresses remembered at once
    };

    explicit LoginThrottle(Limits limits);

    // The time, nowMs or later, at which a login arriving at nowMs from address is judged.
    qint64 judgeAt(const QHostAddress& address, qint64 nowMs);
    void failed(const QHostAddress& address, qint64 nowMs);
    void succeeded(const QHostAddress& address);

private:
    struct Record
    {
        int failures = 0;
        qint64 lastFailureMs = 0;
        qint64 nextSlotMs = 0;
    };

    qint64 delayAfter(int failures) const;
    bool isForgotten(const Record& record, qint64 nowMs) const;
    void makeRoom(qint64 nowMs);

    Limits m_limits;
    QHash<QHostAddress, Record> m_records;
};

} // namespace zorbix::server
