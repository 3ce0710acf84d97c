// SPDX-License-Identifier: GPL-3.0-or-later
// Failed logins remembered per key (an address, or an account name): how many there were
// and when the latest was, which gives the earliest time the next login of that key may be
// checked (a delay that doubles with each failure, up to a bound), and whether a login of
// that key is being checked right now. Plain arithmetic on the times it is given.
#pragma once

#include <QByteArray>
#include <QHash>
#include <optional>

namespace zorbix::server {

class LoginRecords
{
public:
    struct Limits
    {
        qint64 firstDelayMs;   // after one failure
        qint64 longestDelayMs; // the doubling stops here
        qint64 memoryMs;       // failures are forgotten this long after the latest
        int keys = 10000;      // the most keys remembered at once
    };

    explicit LoginRecords(Limits limits);

    // When a login of the key may next be checked (nowMs or later); nullopt while one is.
    std::optional<qint64> freeAtMs(const QByteArray& key, qint64 nowMs) const;
    bool hasFailures(const QByteArray& key, qint64 nowMs) const;

    void startCheck(const QByteArray& key, qint64 nowMs);
    // The check that startCheck() began is over, failed or not.
    void endCheck(const QByteArray& key);
    void failed(const QByteArray& key, qint64 nowMs);
    // Forgets the key's failures (its own password has been given).
    void clearFailures(const QByteArray& key);

    qint64 delayAfter(int failures) const;

private:
    struct Record
    {
        int failures = 0;
        qint64 lastFailureMs = 0;
        bool checking = false;
    };

    bool isForgotten(const Record& record, qint64 nowMs) const;
    Record& recordOf(const QByteArray& key, qint64 nowMs);
    void dropIfEmpty(const QByteArray& key);
    void makeRoom(qint64 nowMs);

    Limits m_limits;
    QHash<QByteArray, Record> m_records;
};

} // namespace zorbix::server
