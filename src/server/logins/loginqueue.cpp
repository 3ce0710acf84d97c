// SPDX-License-Identifier: GPL-3.0-or-later
// Why the newest waiting login goes first: under a burst, the oldest ones' clients are the
// likeliest to have given up, and an attacker with many fresh addresses looks like many
// honest players; serving the newest lets a player who arrives now in at once, while the
// attacker's addresses drop behind for good after their first failure.
#include "logins/loginqueue.h"

#include <algorithm>

namespace zorbix::server {

LoginQueue::LoginQueue(Limits limits)
    : m_limits(limits),
      m_addresses({limits.firstDelayMs, limits.longestAddressDelayMs, limits.memoryMs, limits.keys}),
      m_accounts({limits.firstDelayMs, limits.longestAccountDelayMs, limits.memoryMs, limits.keys})
{
}

std::optional<LoginQueue::Ticket> LoginQueue::add(Ticket ticket, const QHostAddress& address,
                                                  const QByteArray& account, qint64 nowMs)
{
    const Login login{ticket, keyOf(address), account, ++m_arrivals};
    if (qsizetype(m_waiting.size()) < std::max(m_limits.waiting, 1)) {
        m_waiting.push_back(login);
        return std::nullopt;
    }
    const auto victim = givingWay(nowMs);
    if (goesBefore(*victim, login, nowMs)) {
        m_addresses.failed(login.address, nowMs);
        return ticket;
    }
    const Login refused = *victim;
    *victim = login;
    m_addresses.failed(refused.address, nowMs);
    return refused.ticket;
}

std::optional<LoginQueue::Ticket> LoginQueue::takeNext(qint64 nowMs)
{
    auto next = m_waiting.end();
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        const std::optional<qint64> free = freeAtMs(*it, nowMs);
        if (free && *free <= nowMs && (next == m_waiting.end() || goesBefore(*it, *next, nowMs)))
            next = it;
    }
    if (next == m_waiting.end())
        return std::nullopt;
    const Login login = *next;
    m_waiting.erase(next);
    m_addresses.startCheck(login.address, nowMs);
    m_accounts.startCheck(login.account, nowMs);
    m_checking.insert(login.ticket, login);
    return login.ticket;
}

std::optional<qint64> LoginQueue::nextDueMs(qint64 nowMs) const
{
    std::optional<qint64> due;
    for (const Login& login : m_waiting) {
        const std::optional<qint64> free = freeAtMs(login, nowMs);
        if (free && (!due || *free < *due))
            due = free;
    }
    return due;
}

void LoginQueue::finished(Ticket ticket, bool accepted, qint64 nowMs)
{
    const auto found = m_checking.constFind(ticket);
    if (found == m_checking.cend())
        return;
    if (accepted) {
        m_accounts.clearFailures(found->account);
    } else {
        m_addresses.failed(found->address, nowMs);
        m_accounts.failed(found->account, nowMs);
    }
    endCheck(ticket);
}

void LoginQueue::abandoned(Ticket ticket)
{
    endCheck(ticket);
}

void LoginQueue::endCheck(Ticket ticket)
{
    const auto found = m_checking.constFind(ticket);
    if (found == m_checking.cend())
        return;
    m_addresses.endCheck(found->address);
    m_accounts.endCheck(found->account);
    m_checking.erase(found);
}

void LoginQueue::withdraw(Ticket ticket)
{
    std::erase_if(m_waiting, [ticket](const Login& login) { return login.ticket == ticket; });
}

QByteArray LoginQueue::keyOf(const QHostAddress& address)
{
    return address.toString().toLatin1();
}

std::optional<qint64> LoginQueue::freeAtMs(const Login& login, qint64 nowMs) const
{
    const std::optional<qint64> address = m_addresses.freeAtMs(login.address, nowMs);
    const std::optional<qint64> account = m_accounts.freeAtMs(login.account, nowMs);
    if (!address || !account)
        return std::nullopt;
    return std::max(*address, *account);
}

bool LoginQueue::goesBefore(const Login& a, const Login& b, qint64 nowMs) const
{
    const bool aClean = !m_addresses.hasFailures(a.address, nowMs);
    const bool bClean = !m_addresses.hasFailures(b.address, nowMs);
    if (aClean != bClean)
        return aClean;
    return a.arrival > b.arrival;
}

// The waiting login that goes last: from an address with failures if there is one, and
// of those the oldest.
std::vector<LoginQueue::Login>::iterator LoginQueue::givingWay(qint64 nowMs)
{
    return std::min_element(m_waiting.begin(), m_waiting.end(),
                            [&](const Login& a, const Login& b) { return goesBefore(b, a, nowMs); });
}

} // namespace zorbix::server
