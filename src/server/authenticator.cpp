// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/authenticator.h"

#include "server/accountstore.h"
#include "server/hostsettings.h"
#include "server/passwordhash.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>

namespace zorbix::server {

Authenticator::Authenticator(AccountStore& accounts, const game::Clock& clock, const HostSettings& settings,
                             QObject* parent)
    : QObject(parent),
      m_accounts(accounts),
      m_clock(clock),
      m_throttle({settings.firstLoginDelay.count(), settings.longestLoginDelay.count(),
                  std::chrono::milliseconds(settings.failureMemory).count()})
{
    m_pool.setMaxThreadCount(std::max(settings.passwordChecksAtOnce, 1));
}

Authenticator::~Authenticator()
{
    // The running checks hold this and post to it, so they must end before the members go.
    m_pool.waitForDone();
}

void Authenticator::judge(quint64 ticket, const QHostAddress& from, const protocol::Login& login)
{
    const qint64 nowMs = m_clock.nowMs();
    const std::chrono::milliseconds wait(m_throttle.judgeAt(from, nowMs) - nowMs);
    QTimer::singleShot(wait, this, [this, ticket, from, login] { check(ticket, from, login); });
}

void Authenticator::check(quint64 ticket, const QHostAddress& from, const protocol::Login& login)
{
    if (login.method == protocol::LoginMethod::Password) {
        checkPassword(ticket, from, login);
        return;
    }
    const QByteArray name = AccountStore::normalizedName(login.user);
    conclude(ticket, from,
             {m_accounts.redeemToken(name, login.secret, QDateTime::currentSecsSinceEpoch()), false, login.method});
}

void Authenticator::checkPassword(quint64 ticket, const QHostAddress& from, const protocol::Login& login)
{
    const std::optional<Account> account = m_accounts.find(AccountStore::normalizedName(login.user));
    m_pool.start([this, ticket, from, account, password = login.secret, remember = login.remember] {
        const bool correct =
            account ? passwordhash::matches(account->hash, password) : passwordhash::matchesNothing(password);
        QMetaObject::invokeMethod(
            this,
            [this, ticket, from, account = correct ? account : std::nullopt, wanted = correct && remember] {
                conclude(ticket, from, {account, wanted});
            },
            Qt::QueuedConnection);
    });
}

void Authenticator::conclude(quint64 ticket, const QHostAddress& from, const Verdict& verdict)
{
    Verdict told = verdict;
    if (told.account) {
        told.account->hash.clear();
        m_throttle.succeeded(from);
    } else {
        m_throttle.failed(from, m_clock.nowMs());
    }
    emit judged(ticket, told);
}

} // namespace zorbix::server
