// SPDX-License-Identifier: GPL-3.0-or-later
#include "logins/sessiontokens.h"

#include "storage/accountstore.h"
#include "storage/queuedaccountstore.h"

namespace zorbix::server {

SessionTokens::SessionTokens(storage::QueuedAccountStore& accounts, std::function<qint64()> nowSecs)
    : m_accounts(accounts), m_nowSecs(std::move(nowSecs))
{
}

QByteArray SessionTokens::issue(const QByteArray& account, const QByteArray& passwordHash, quint64 serial,
                                qint64 resumeWindowSecs)
{
    withdraw(serial);
    const QByteArray token = storage::AccountStore::randomToken();
    const QString hash = storage::AccountStore::hashOfToken(token);
    if (!m_accounts.keepSessionToken(account, passwordHash, hash, m_nowSecs(), resumeWindowSecs))
        return {};
    m_hashBySerial.insert(serial, hash);
    return token;
}

void SessionTokens::ended(quint64 serial)
{
    if (const QString hash = m_hashBySerial.take(serial); !hash.isEmpty())
        m_accounts.endSessionToken(hash, m_nowSecs());
}

void SessionTokens::withdraw(quint64 serial)
{
    if (const QString hash = m_hashBySerial.take(serial); !hash.isEmpty())
        m_accounts.dropSessionToken(hash);
}

} // namespace zorbix::server
