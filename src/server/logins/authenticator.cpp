// SPDX-License-Identifier: GPL-3.0-or-later
#include "logins/authenticator.h"

#include "logins/passwordhash.h"
#include "settings/hostsettings.h"
#include "storage/queuedaccountstore.h"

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

Verdict Authenticator::unanswered(protocol::LoginMethod method)
{
    return {std::nullopt, false, method, DatabaseAway.toByteArray(), true};
}

Authenticator::Authenticator(storage::QueuedAccountStore& accounts, const game::Clock& clock, const HostSettings& settings,
                             QObject* parent)
    : QObject(parent),
      m_accounts(accounts),
      m_clock(clock),
      m_resumeWindow(settings.resumeWindow),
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
    if (login.method == protocol::LoginMethod::Token)
        return redeemToken(ticket, name, login.secret);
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

void Authenticator::redeemToken(quint64 ticket, const QByteArray& account, const QByteArray& token)
{
    const qint64 windowSecs = std::chrono::duration_cast<std::chrono::seconds>(m_resumeWindow).count();
    m_accounts.redeemToken(account, token, QDateTime::currentSecsSinceEpoch(), windowSecs, this,
                           [this, ticket, account](const std::optional<std::optional<storage::Account>>& found) {
                               if (!found)
                                   return emit judged(ticket, unanswered(protocol::LoginMethod::Token));
                               conclude(ticket, account, {*found, false, protocol::LoginMethod::Token, {}});
                           });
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

// The login keeps its place among the checks while its account is read.
void Authenticator::checkPassword(quint64 ticket, const protocol::Login& login)
{
    ++m_checking;
    m_accounts.find(storage::AccountStore::normalizedName(login.user), this,
                    [this, ticket, login](const std::optional<std::optional<storage::Account>>& account) {
                        if (account)
                            compareHash(ticket, *account, login);
                        else
                            abandonCheck(ticket);
                    });
}

void Authenticator::compareHash(quint64 ticket, const std::optional<storage::Account>& account,
                                const protocol::Login& login)
{
    const QByteArray name = storage::AccountStore::normalizedName(login.user);
    m_pool.start([this, ticket, name, account, password = login.secret, remember = login.remember] {
        const bool correct =
            account ? passwordhash::matches(account->hash, password) : passwordhash::matchesNothing(password);
        const Verdict verdict{correct ? account : std::nullopt, correct && remember, protocol::LoginMethod::Password, {}};
        QMetaObject::invokeMethod(
            this, [this, ticket, name, verdict] { passwordChecked(ticket, name, verdict); }, Qt::QueuedConnection);
    });
}

// Neither a failure nor a success: the database may answer the next one.
void Authenticator::abandonCheck(quint64 ticket)
{
    --m_checking;
    m_queue.abandoned(ticket);
    emit judged(ticket, unanswered(protocol::LoginMethod::Password));
    startChecks();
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
