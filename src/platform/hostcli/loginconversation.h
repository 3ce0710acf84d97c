// SPDX-License-Identifier: GPL-3.0-or-later
// The login conversation with a network host: connect, Hello and Welcome, then the
// remembered token or a password (where it comes from: credentials.h), the token kept
// when the player asks to be remembered. A greeting gone stale while the player typed the
// password is made anew on a fresh connection.
#pragma once

#include "hostcli/hostsocket.h"
#include "hostcli/tokenfile.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

namespace hostcli {

class CertificatePin;
struct ConnectionProfile;

class LoginConversation
{
public:
    // Both outlive the conversation; the pin checks every connection it makes.
    LoginConversation(ConnectionProfile& profile, CertificatePin& pin);

    // The socket of a logged-in connection, or nullptr with a one-line reason.
    std::unique_ptr<HostSocket> run(QString& error);

private:
    enum class Outcome { Accepted, Refused, Failed };

    bool connectAndGreet(QString& error);
    bool greet(QString& error);
    bool ensureFreshGreeting(QString& error);
    Outcome logInWithToken(const QString& user, const QByteArray& token, QString& error);
    bool logInWithPassword(const QString& user, bool rememberedBefore, QString& error);
    Outcome logIn(const zorbix::protocol::Login& login, QByteArray& token, QString& error);
    void rememberLogin(const QString& user, const QByteArray& token);
    TokenFile tokenFile(const QString& user) const;

    ConnectionProfile& m_profile;
    CertificatePin& m_pin;
    std::unique_ptr<HostSocket> m_socket;
    QElapsedTimer m_greeted;  // since Welcome on this connection
    bool m_loginSent = false; // on this connection
};

} // namespace hostcli
