// SPDX-License-Identifier: GPL-3.0-or-later
// Session tokens: what a client that did not ask to be remembered logs in with again when
// its connection drops. Each is issued with a login's answer, kept in the host's memory only
// (a restart forgets them; only their hashes are held), good for one login of its account,
// while the connection it was issued to lasts and for the resume window after that ends.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <chrono>
#include <optional>

namespace zorbix::server {

class SessionTokens
{
public:
    explicit SessionTokens(std::chrono::milliseconds resumeWindow) : m_resumeWindowMs(resumeWindow.count()) {}
    // From now on, for the connections that have ended too.
    void setResumeWindow(std::chrono::milliseconds resumeWindow) { m_resumeWindowMs = resumeWindow.count(); }

    // A new token (64 hex digits) for the account, held by the connection with that serial.
    QByteArray issue(const QByteArray& account, quint64 serial);
    // The account, when the token is one of its own and still good; it is used up.
    std::optional<QByteArray> redeem(const QByteArray& account, QByteArrayView token, qint64 nowMs);
    // The connection has ended: its token is good for the resume window more.
    void ended(quint64 serial, qint64 nowMs);
    // Another login took the connection's account over: its token is withdrawn.
    void withdraw(quint64 serial);

private:
    struct Held
    {
        QByteArray account;
        quint64 serial = 0;
        std::optional<qint64> endedMs;
    };

    bool lapsed(const Held& held, qint64 nowMs) const;
    void forgetLapsed(qint64 nowMs);

    qint64 m_resumeWindowMs;
    QHash<QByteArray, Held> m_byHash; // by the token's SHA-256
    QHash<quint64, QByteArray> m_hashBySerial;
    qint64 m_forgottenMs = 0;
};

} // namespace zorbix::server
