// SPDX-License-Identifier: GPL-3.0-or-later
// Session tokens: what a client that did not ask to be remembered logs in with again when
// its connection drops. Each is issued with a login's answer and kept in the database as
// its hash only, so that it outlives a restart of the host: good for one login of its
// account while the connection it was issued to lasts and for the resume window after that
// ends, withdrawn when another login takes the account over, and gone with a new password.
// A login with one is judged by the database's record, as a remember-me token's is.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

namespace zorbix::storage {
class QueuedAccountStore;
}

namespace zorbix::server {

class SessionTokens
{
public:
    // accounts outlives the tokens; nowSecs is the wall clock the database's record keeps.
    SessionTokens(storage::QueuedAccountStore& accounts, std::function<qint64()> nowSecs);

    // A new token (64 hex digits) for the account, held by the connection with that serial
    // and issued under the password hash its login was checked against; empty when its
    // record finds no room to be written. resumeWindowSecs ages out lapsed ones meanwhile.
    QByteArray issue(const QByteArray& account, const QByteArray& passwordHash, quint64 serial,
                     qint64 resumeWindowSecs);
    // The connection has ended: its token is good for the resume window more.
    void ended(quint64 serial);
    // Another login took the connection's account over, or the operator put it out: its
    // token is withdrawn.
    void withdraw(quint64 serial);

private:
    storage::QueuedAccountStore& m_accounts;
    std::function<qint64()> m_nowSecs;
    QHash<quint64, QString> m_hashBySerial; // the tokens of the connections still open
};

} // namespace zorbix::server
