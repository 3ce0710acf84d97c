// SPDX-License-Identifier: GPL-3.0-or-later
#include "logins/authenticator.h"

#include "logins/passwordhash.h"
#include "settings/hostsettings.h"
#include "storage/accountstore.h"

#include <QDateTime>
#include <algorithm>
#include <limits>

namespace zorbix::server {

namespace {

LoginQueue::Limits queueLimits(const HostSettings& settings)
{
    return {.firstDelayMs = settings.firstLoginDelay.count(),
            .longestAddressDelayMs = settings.longestAddressDelay.count(),
            .longestAccountDelayMs = settings.longestAccountDelay.count(),
            .memoryMs = std::chrono::milliseconds(settings.failureMemory).count(),
            .waiting = settings.loginsWaiting};
}

} // namespace

Authenticator::Authenticator(storage::AccountStore& accounts, const game::Clock& clock, const HostSettings& settings,
                             QObject* parent)
    : QObject(parent),
      m_accounts(accounts),
      m_clock(clock),
      m_checksAtOnce(std::max(settings.passwordChecksAtOnce, 1)),
      m_queue(queueLimits(settings)),
      m_rate(settings.accountLoginsPerMinute)
{
    m_pool.setMaxThreadCount(m_checksAtOnce);
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &Authenticator::startChecks);
}

Authenticator::~Authenticator()
{
    m_pool.waitForDone();
}

void Authenticator::judge(quint64 ticket, const QHostAddress& from, const protocol::Login& login)
{
    const QByteArray name = storage::AccountStore::normalizedName(login.user);
    const qint64 nowMs = m_clock.nowMs();
    if (!m_rate.allows(name, nowMs))
        return turnAway(ticket, login.method, TooManyLogins);
    if (login.method == protocol::LoginMethod::Token) {
        QMetaObject::invokeMethod(this, [this, ticket, login] { redeemToken(ticket, login); }, Qt::QueuedConnection);
        return;
    }
    m_waiting.insert(ticket, login);
    if (const std::optional<quint64> refused = m_queue.add(ticket, from, name, nowMs)) {
        m_waiting.remove(*refused);
        turnAway(*refused, protocol::LoginMethod::Password, NoRoom);
    }
    startChecks();
}

void Authenticator::forget(quint64 ticket)
{
    if (m_waiting.remove(ticket))
        m_queue.withdraw(ticket);
}

void Authenticator::redeemToken(quint64 ticket, const protocol::Login& login)
{
    const QByteArray name = storage::AccountStore::normalizedName(login.user);
    conclude(ticket, name,
             {m_accounts.redeemToken(name, login.secret, QDateTime::currentSecsSinceEpoch()), false, login.method, {}});
}

void Authenticator::startChecks()
{
    const qint64 nowMs = m_clock.nowMs();
    while (m_checking < m_checksAtOnce) {
        const std::optional<quint64> ticket = m_queue.takeNext(nowMs);
        if (!ticket)
            break;
        checkPassword(*ticket, m_waiting.take(*ticket));
    }
    const std::optional<qint64> due = m_queue.nextDueMs(nowMs);
    if (due && m_checking < m_checksAtOnce)
        m_wake.start(int(std::clamp<qint64>(*due - nowMs, 0, std::numeric_limits<int>::max())));
    else
        m_wake.stop();
}

void Authenticator::checkPassword(quint64 ticket, const protocol::Login& login)
{
    ++m_checking;
    const QByteArray name = storage::AccountStore::normalizedName(login.user);
    const std::optional<storage::Account> account = m_accounts.find(name);
    m_pool.start([this, ticket, name, account, password = login.secret, remember = login.remember] {
        const bool correct =
            account ? passwordhash::matches(account->hash, password) : passwordhash::matchesNothing(password);
        const Verdict verdict{correct ? account : std::nullopt, correct && remember, protocol::LoginMethod::Password, {}};
        QMetaObject::invokeMethod(
            this, [this, ticket, name, verdict] { passwordChecked(ticket, name, verdict); }, Qt::QueuedConnection);
    });
}

void Authenticator::passwordChecked(quint64 ticket, const QByteArray& account, const Verdict& verdict)
{
    --m_checking;
    m_queue.finished(ticket, verdict.account.has_value(), m_clock.nowMs());
    conclude(ticket, account, verdict);
    startChecks();
}

// The rate is checked again here: logins for one account judged side by side all passed
// it when they arrived.
void Authenticator::conclude(quint64 ticket, const QByteArray& account, Verdict verdict)
{
    if (verdict.account) {
        const qint64 nowMs = m_clock.nowMs();
        verdict.account->hash.clear();
        if (m_rate.allows(account, nowMs))
            m_rate.loggedIn(account, nowMs);
        else
            verdict = {std::nullopt, false, verdict.method, TooManyLogins.toByteArray()};
    }
    emit judged(ticket, verdict);
}

void Authenticator::turnAway(quint64 ticket, protocol::LoginMethod method, QByteArrayView reason)
{
    QMetaObject::invokeMethod(
        this,
        [this, ticket, method, reason = reason.toByteArray()] { emit judged(ticket, {std::nullopt, false, method, reason}); },
        Qt::QueuedConnection);
}

} // namespace zorbix::server
