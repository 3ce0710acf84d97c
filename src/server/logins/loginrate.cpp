// SPDX-License-Identifier: GPL-3.0-or-later
#include "logins/loginrate.h"

#include <algorithm>

namespace zorbix::server {

LoginRate::LoginRate(int loginsPerWindow)
    : m_limit(std::max(loginsPerWindow, 1))
{
}

bool LoginRate::allows(const QByteArray& account, qint64 nowMs)
{
    forgetOld(account, nowMs);
    const auto found = m_logins.constFind(account);
    return found == m_logins.cend() || qsizetype(found->size()) < m_limit;
}

void LoginRate::loggedIn(const QByteArray& account, qint64 nowMs)
{
    m_logins[account].push_back(nowMs);
}

void LoginRate::forgetOld(const QByteArray& account, qint64 nowMs)
{
    const auto found = m_logins.find(account);
    if (found == m_logins.end())
        return;
    while (!found->empty() && nowMs - found->front() >= WindowMs)
        found->pop_front();
    if (found->empty())
        m_logins.erase(found);
}

} // namespace zorbix::server
