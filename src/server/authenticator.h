// SPDX-License-Identifier: GPL-3.0-or-later
// Judges logins: by password (checked on a small pool of worker threads, since one check
// takes a noticeable fraction of a second) or by remember-me token, after the delay that
// earlier failures from the same address have earned. The verdict comes back on the
// thread that asked, as the judged() signal, never from inside judge().
#pragma once

#include "game/game.h"
#include "protocol/message.h"
#include "server/accountstore.h"
#include "server/loginthrottle.h"

#include <QHostAddress>
#include <QObject>
#include <QThreadPool>
#include <optional>

namespace zorbix::server {
struct HostSettings;

struct Verdict
{
    std::optional<Account> account; // set when the login is accepted
    bool tokenWanted = false;                // a password login that asked to be remembered
    protocol::LoginMethod method = protocol::LoginMethod::Password;
};

class Authenticator : public QObject
{
    Q_OBJECT

public:
    Authenticator(AccountStore& accounts, const game::Clock& clock, const HostSettings& settings,
                  QObject* parent = nullptr);
    // Waits for the password checks that are still running.
    ~Authenticator() override;

    // ticket is the caller's number for this login, given back with the verdict.
    void judge(quint64 ticket, const QHostAddress& from, const protocol::Login& login);

signals:
    void judged(quint64 ticket, const zorbix::server::Verdict& verdict);

private:
    void check(quint64 ticket, const QHostAddress& from, const protocol::Login& login);
    void checkPassword(quint64 ticket, const QHostAddress& from, const protocol::Login& login);
    void conclude(quint64 ticket, const QHostAddress& from, const Verdict& verdict);

    AccountStore& m_accounts;
    const game::Clock& m_clock;
    LoginThrottle m_throttle;
    QThreadPool m_pool;
};

} // namespace zorbix::server
