// SPDX-License-Identifier: GPL-3.0-or-later
// Decides which password login is checked next, and when. Failed logins slow down the
// later ones from the same address and at the same account (each doubling a delay, up to
// its own bound); logins of one address or one account are checked one at a time, so that
// logins sent together are judged against the same record. A bounded number wait: a login
// from an address without failures goes ahead of those from addresses with failures, and
// the newest goes first. Plain arithmetic on the times it is given.
#pragma once

#include "logins/loginrecords.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <optional>
#include <vector>

namespace zorbix::server {

class LoginQueue
{
public:
    using Ticket = quint64;

    struct Limits
    {
        qint64 firstDelayMs;
        qint64 longestAddressDelayMs;
        qint64 longestAccountDelayMs;
        qint64 memoryMs;   // failures are forgotten this long after the latest
        int waiting;       // logins waiting for their check, at most
        int keys = 10000;  // addresses, and accounts, remembered at once
    };

    explicit LoginQueue(Limits limits);

    // A login arriving at nowMs, for the account named (normalized, whether it exists or
    // not). When there is no room, the login that gives way is refused at once: the
    // newcomer, or the oldest of the waiting ones that go after it. That counts as a
    // failure of its address.
    std::optional<Ticket> add(Ticket ticket, const QHostAddress& address, const QByteArray& account, qint64 nowMs);
    // The login to check at nowMs, if one may start; its address and account are taken
    // until finished().
    std::optional<Ticket> takeNext(qint64 nowMs);
    // When takeNext() may next give a login, while none can start now.
    std::optional<qint64> nextDueMs(qint64 nowMs) const;
    // An accepted login clears its account's failures; its address keeps its own.
    void finished(Ticket ticket, bool accepted, qint64 nowMs);
    // A check that could not be made (the database did not answer): it counts neither way.
    void abandoned(Ticket ticket);
    // A waiting login whose connection has gone.
    void withdraw(Ticket ticket);

private:
    struct Login
    {
        Ticket ticket;
        QByteArray address;
        QByteArray account;
        quint64 arrival;
    };

    static QByteArray keyOf(const QHostAddress& address);
    // The login's check is over: its address and account are free again.
    void endCheck(Ticket ticket);
    std::optional<qint64> freeAtMs(const Login& login, qint64 nowMs) const;
    // Higher goes first: an address without failures, then the newer arrival.
    bool goesBefore(const Login& a, const Login& b, qint64 nowMs) const;
    std::vector<Login>::iterator givingWay(qint64 nowMs);

    Limits m_limits;
    LoginRecords m_addresses;
    LoginRecords m_accounts;
    std::vector<Login> m_waiting;
    QHash<Ticket, Login> m_checking;
    quint64 m_arrivals = 0;
};

} // namespace zorbix::server
