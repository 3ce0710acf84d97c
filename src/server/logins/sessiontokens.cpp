// SPDX-License-Identifier: GPL-3.0-or-later
#include "logins/sessiontokens.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace zorbix::server {

namespace {

constexpr qsizetype TokenBytes = 32;

QByteArray hashOf(QByteArrayView token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256);
}

} // namespace

QByteArray SessionTokens::issue(const QByteArray& account, quint64 serial)
{
    withdraw(serial);
    QByteArray secret(TokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    const QByteArray token = secret.toHex();
    const QByteArray hash = hashOf(token);
    m_byHash.insert(hash, {account, serial, std::nullopt});
    m_hashBySerial.insert(serial, hash);
    return token;
}

std::optional<QByteArray> SessionTokens::redeem(const QByteArray& account, QByteArrayView token, qint64 nowMs)
{
    forgetLapsed(nowMs);
    const auto found = m_byHash.constFind(hashOf(token));
    if (found == m_byHash.cend() || found->account != account || lapsed(*found, nowMs))
        return std::nullopt;
    const quint64 holder = found->serial;
    withdraw(holder);
    return account;
}

void SessionTokens::ended(quint64 serial, qint64 nowMs)
{
    forgetLapsed(nowMs);
    if (const auto hash = m_hashBySerial.constFind(serial); hash != m_hashBySerial.cend())
        m_byHash[*hash].endedMs = nowMs;
}

void SessionTokens::withdraw(quint64 serial)
{
    const auto hash = m_hashBySerial.constFind(serial);
    if (hash == m_hashBySerial.cend())
        return;
    m_byHash.remove(*hash);
    m_hashBySerial.erase(hash);
}

bool SessionTokens::lapsed(const Held& held, qint64 nowMs) const
{
    return held.endedMs && nowMs - *held.endedMs > m_resumeWindowMs;
}

// A look over all of them, at most once a second: lapsed ones are refused meanwhile all the same.
void SessionTokens::forgetLapsed(qint64 nowMs)
{
    if (nowMs - m_forgottenMs < std::chrono::milliseconds(std::chrono::seconds(1)).count())
        return;
    m_forgottenMs = nowMs;
    for (auto it = m_byHash.begin(); it != m_byHash.end();) {
        if (lapsed(*it, nowMs)) {
            m_hashBySerial.remove(it->serial);
            it = m_byHash.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace zorbix::server
