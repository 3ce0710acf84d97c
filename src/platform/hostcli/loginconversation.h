// SPDX-License-Identifier: GPL-3.0-or-later
// The login conversation with a network host: connect, Hello and Welcome, then the
// remembered token or a password (where it comes from: credentials.h), the token kept when
// the player asks to be remembered. A certificate seen for the first time is trusted only
// when the player says so (linkreport.h), before anything is said to the host. Whatever is
// asked of the player is asked with no connection open, so the host's login deadline starts
// once the player has answered. The greeting offers the newest protocol version; a host
// that speaks only the oldest turns it away, and the conversation connects again and
// offers that one. The same conversation logs in again, with a token and in the version
// the lost connection spoke, on a connection made again after one was lost.
#pragma once

#include "hostcli/certificatepin.h"
#include "hostcli/credentials.h"
#include "hostcli/hostsocket.h"
#include "hostcli/linkproblem.h"
#include "hostcli/tokenfile.h"

#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace hostcli {

struct ConnectionProfile;

// What logs in again on a new connection after the connection drops: the remembered token
// when the player has one, else the session token the host gave this login (kept in memory
// only; empty from a host that gives none), and the certificate the new connection must show.
struct Relogin
{
    QString user;
    QByteArray token;
    bool remembered = false; // the token is the one kept in the tokens folder
    QString fingerprint;     // empty on plain TCP
    quint16 version = zorbix::protocol::Version; // the protocol version spoken
};

struct LoggedIn
{
    std::unique_ptr<HostSocket> socket;
    Relogin relogin;
};

class LoginConversation
{
public:
    enum class Outcome {
        Accepted,
        Refused,      // the login was refused
        Failed,       // this connection failed; another one may do better
        Final,        // no other connection will do better (another protocol, not a Zorbix host)
        ShuttingDown, // the host said it is stopping (and not to restart)
    };

    // The profile outlives the conversation.
    explicit LoginConversation(const ConnectionProfile& profile);

    // The logged-in connection, or nullopt with the reason.
    std::optional<LoggedIn> run(LinkProblem& problem);
    // Logs in again with the lost login's token on a connection already open and checked
    // (the network transport opens it without waiting); asks the player nothing.
    Outcome resume(std::unique_ptr<HostSocket> socket, const Relogin& lost, LoggedIn& result, LinkProblem& problem);
    // After resume() was refused (refusal says so): the password is asked for, while the
    // game goes on, on a new connection; nullopt with the reason, refusal when the player
    // gives none.
    std::optional<LoggedIn> logInAgain(const Relogin& lost, const LinkProblem& refusal, LinkProblem& problem);

private:
    bool connectTrusted(LinkProblem& problem);
    bool openTrusted(LinkProblem& problem);
    bool openSocket(LinkProblem& problem);
    bool trustFirstSight(LinkProblem& problem);
    void closeSocket();
    enum class OnOlderHost { ConnectAgain, GiveUp };
    Outcome greet(const zorbix::protocol::Login* login, OnOlderHost onOlderHost, LinkProblem& problem);
    Outcome greetWithLogin(const zorbix::protocol::Login& login, OnOlderHost onOlderHost, std::chrono::seconds limit,
                           QByteArray& token, LinkProblem& problem);
    void sendHello();
    // nullopt when the host turned the greeting away for offering a newer version than it speaks.
    std::optional<Outcome> awaitWelcome(LinkProblem& problem);
    std::optional<LoggedIn> logInWithPassword(LoginQuestion question, LinkProblem& problem,
                                              std::optional<LinkProblem> refusal = std::nullopt);
    Outcome logIn(const zorbix::protocol::Login& login, std::chrono::seconds limit, QByteArray& token,
                  LinkProblem& problem);
    Outcome awaitLoginResult(std::chrono::seconds limit, QByteArray& token, LinkProblem& problem);
    LoggedIn loggedIn(const QString& user, const QByteArray& token, bool remembered);
    void rememberLogin(const QString& user, const QByteArray& token);
    TokenFile tokenFile(const QString& user) const;
    QString home() const;

    QByteArray room() const;

    const ConnectionProfile& m_profile;
    CertificatePin m_pin;
    std::unique_ptr<HostSocket> m_socket;
    quint16 m_offered = zorbix::protocol::Version;
};

} // namespace hostcli
