// SPDX-License-Identifier: GPL-3.0-or-later
// Judges logins: by password (checked on a small pool of worker threads, since one check
// takes a noticeable fraction of a second, in the order and at the times the login queue
// decides) or by token, remember-me or session (at once: a token cannot be guessed). The account, or
// the token, is read on the storage side, never on this thread. An account that has had its
// logins for the minute, a password login there is no room for, and a login whose read the
// database did not answer in time are turned away with a reason. The verdict comes back on
// the thread that asked, as the judged() signal, never from inside judge().
#pragma once

#include "game/clock.h"
#include "logins/loginqueue.h"
#include "logins/loginrate.h"
#include "protocol/message.h"
#include "storage/queuedaccountstore.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <optional>

namespace zorbix::server {
struct HostSettings;

struct Verdict
{
    // Set when the login is accepted, with its password hash: the login's token is issued
    // under the password that was checked.
    std::optional<storage::Account> account;
    bool tokenWanted = false; // a password login that asked to be remembered
    protocol::LoginMethod method = protocol::LoginMethod::Password;
    QByteArray turnedAway;     // why, when the login was refused unjudged
    bool databaseAway = false; // unjudged for want of the database's answer
};

class Authenticator : public QObject
{
    Q_OBJECT

public:
    static constexpr QByteArrayView TooManyLogins = "too many logins to this account; wait a minute";
    static constexpr QByteArrayView NoRoom = "too many logins at once; try again in a moment";
    static constexpr QByteArrayView DatabaseAway = "the host's database is not answering; try again in a moment";

    // A login refused for want of the database's answer.
    static Verdict unanswered(protocol::LoginMethod method);

    Authenticator(storage::QueuedAccountStore& accounts, const game::Clock& clock, const HostSettings& settings,
                  QObject* parent = nullptr);
    // Waits for the password checks that are still running.
    ~Authenticator() override;

    // ticket is the caller's number for this login, given back with the verdict.
    void judge(quint64 ticket, const QHostAddress& from, const protocol::Login& login);
    // The login's connection has gone: no verdict is wanted.
    void forget(quint64 ticket);
    // How long a session token logs in after its connection ended, from now on.
    void setResumeWindow(std::chrono::milliseconds window) { m_resumeWindow = window; }

signals:
    void judged(quint64 ticket, const zorbix::server::Verdict& verdict);

private:
    void redeemToken(quint64 ticket, const QByteArray& account, const QByteArray& token);
    void startChecks();
    void checkPassword(quint64 ticket, const protocol::Login& login);
    void compareHash(quint64 ticket, const std::optional<storage::Account>& account, const protocol::Login& login);
    void abandonCheck(quint64 ticket);
    void passwordChecked(quint64 ticket, const QByteArray& account, const Verdict& verdict);
    void conclude(quint64 ticket, const QByteArray& account, Verdict verdict);
    void turnAway(quint64 ticket, protocol::LoginMethod method, QByteArrayView reason);

    storage::QueuedAccountStore& m_accounts;
    const game::Clock& m_clock;
    std::chrono::milliseconds m_resumeWindow;
    const int m_checksAtOnce;
    LoginQueue m_queue;
    LoginRate m_rate;
    QHash<quint64, protocol::Login> m_waiting; // password logins not yet checked
    int m_checking = 0;
    QTimer m_wake; // for the queue's next due time
    QThreadPool m_pool;
};

} // namespace zorbix::server
