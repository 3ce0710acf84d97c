// SPDX-License-Identifier: GPL-3.0-or-later
// How many logins each account has had within the latest minute, so that the host can
// turn away more: a session that logs in again and again (with a remembered token, say)
// costs a database write each time and shows every player the comings and goings.
// Plain arithmetic on the times it is given.
#pragma once

#include <QByteArray>
#include <QHash>
#include <deque>

namespace zorbix::server {

class LoginRate
{
public:
    static constexpr qint64 WindowMs = 60'000;

    explicit LoginRate(int loginsPerWindow);

    // False when the account has had its logins for the latest minute.
    bool allows(const QByteArray& account, qint64 nowMs);
    void loggedIn(const QByteArray& account, qint64 nowMs);

private:
    void forgetOld(const QByteArray& account, qint64 nowMs);

    int m_limit;
    QHash<QByteArray, std::deque<qint64>> m_logins; // times, oldest first
};

} // namespace zorbix::server
