// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/loginconversation.h"

#include "hostcli/connectionprofile.h"
#include "hostcli/credentials.h"
#include "hostcli/knownhosts.h"
#include "hostcli/linkreport.h"
#include "hostcli/networktransport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtDebug>

namespace hostcli {

namespace protocol = zorbix::protocol;

namespace {

// Asked for each time, so that it is said in the language shown then.
QString tryLater()
{
    return QCoreApplication::translate("hostcli", "try again later, or ask the host's operator");
}

// How a host turns away a greeting in a version it does not speak.
const QByteArray UnsupportedVersion = QByteArrayLiteral("unsupported protocol version");

LinkProblem closedBy(const protocol::Closing& closing)
{
    if (const std::optional<LinkProblem> ban = banOf(closing.reason))
        return *ban;
    return {QCoreApplication::translate("hostcli", "the host closed the connection: %1").arg(QString::fromUtf8(closing.reason)), tryLater(), {}};
}

// A host that restarts will be back: this connection failed, not the next one.
LoginConversation::Outcome stoppedBy(const protocol::Shutdown& shutdown, LinkProblem& problem)
{
    if (shutdown.text == protocol::RestartText) {
        problem = {QCoreApplication::translate("hostcli", "the host is restarting"),
                   QCoreApplication::translate("hostcli", "try again in a moment"), {}};
        return LoginConversation::Outcome::Failed;
    }
    problem = {QCoreApplication::translate("hostcli", "the host is shutting down"), tryLater(), {}};
    return LoginConversation::Outcome::ShuttingDown;
}

} // namespace

// The pin belongs to the conversation, not to a socket, so what it learns from one connection
// holds for the next ones.
LoginConversation::LoginConversation(const ConnectionProfile& profile)
    : m_profile(profile), m_pin(CertificatePin::forProfile(profile))
{
}

std::optional<LoggedIn> LoginConversation::run(LinkProblem& problem)
{
    if (!openTrusted(problem))
        return std::nullopt;
    const QString user = m_profile.loginUser();
    const TokenFile remembered = tokenFile(user);
    // Unticking "Remember me" in the connection dialog forgets the login.
    if (m_profile.remember == ConnectionProfile::Remember::No)
        remembered.remove();
    const std::optional<QByteArray> token = remembered.read();
    if (token) {
        QByteArray unused;
        const protocol::Login login{user.toUtf8(), protocol::LoginMethod::Token, *token, false, room()};
        switch (greetWithLogin(login, OnOlderHost::ConnectAgain, LoginAnswerTimeout, unused, problem)) {
        case Outcome::Accepted:
            return loggedIn(user, *token, true);
        case Outcome::Refused:
            // Lapsed or withdrawn: the password is asked for instead.
            remembered.remove();
            break;
        default:
            return std::nullopt;
        }
    } else if (greet(nullptr, OnOlderHost::ConnectAgain, problem) != Outcome::Accepted) {
        return std::nullopt;
    }
    const bool remember = token.has_value() || m_profile.remember == ConnectionProfile::Remember::Yes;
    return logInWithPassword({m_profile.describeHost(), user, remember, {}}, problem);
}

// The wire carries a room's name in its own bounds; a longer one is no room's.
QByteArray LoginConversation::room() const
{
    const QByteArray room = m_profile.room.toUtf8();
    return room.size() <= protocol::MaxRoomLength ? room : QByteArray();
}

LoginConversation::Outcome LoginConversation::resume(std::unique_ptr<HostSocket> socket, const Relogin& lost,
                                                     LoggedIn& result, LinkProblem& problem)
{
    m_socket = std::move(socket);
    m_offered = lost.version;
    QByteArray issued;
    const Outcome outcome = greetWithLogin({lost.user.toUtf8(), protocol::LoginMethod::Token, lost.token, false, room()},
                                           OnOlderHost::GiveUp, ReplyTimeout, issued, problem);
    if (outcome == Outcome::Refused) {
        if (lost.remembered)
            tokenFile(lost.user).remove();
        problem = {QCoreApplication::translate("hostcli", "the host no longer accepts the login of %1").arg(lost.user),
                   QCoreApplication::translate("hostcli", "start the game again and log in"), {}};
    }
    if (outcome != Outcome::Accepted)
        return outcome;
    // A session token is good for one login: the host gave this one a new one.
    result = {std::move(m_socket), lost};
    if (!lost.remembered)
        result.relogin.token = issued;
    return Outcome::Accepted;
}

bool LoginConversation::connectTrusted(LinkProblem& problem)
{
    return openTrusted(problem) && greet(nullptr, OnOlderHost::ConnectAgain, problem) == Outcome::Accepted;
}

bool LoginConversation::openTrusted(LinkProblem& problem)
{
    if (!openSocket(problem))
        return false;
    // Plain links and certificates already known pass at once. On first sight the first socket
    // serves only to learn the certificate; trustFirstSight closes it, and a second is opened once
    // the player has agreed.
    return !(m_profile.tls && m_pin.firstSight()) || (trustFirstSight(problem) && openSocket(problem));
}

bool LoginConversation::openSocket(LinkProblem& problem)
{
    closeSocket();
    m_socket = std::make_unique<HostSocket>(m_profile, m_pin);
    return m_socket->open(problem);
}

bool LoginConversation::trustFirstSight(LinkProblem& problem)
{
    const QString offered = m_pin.offered();
    // Nothing is said to a host not yet trusted, and it waits for no one while the player reads.
    closeSocket();
    const KnownHosts knownHosts(home());
    if (!askToTrust({m_profile.describeHost(), offered, knownHosts.path()})) {
        problem = {QCoreApplication::translate("hostcli", "the certificate %1 was not trusted").arg(offered), {}, {}, true};
        return false;
    }
    QString error;
    if (!knownHosts.add({m_profile.host, m_profile.port, offered, QDateTime::currentDateTimeUtc()}, error)) {
        problem = {QCoreApplication::translate("hostcli", "cannot keep the host's certificate: %1").arg(error),
                   QCoreApplication::translate("hostcli", "check that you may write in %1").arg(home()), {}};
        return false;
    }
    m_pin.trustKnown(offered);
    return true;
}

void LoginConversation::closeSocket()
{
    // The first openSocket of a conversation comes here with no socket yet.
    if (!m_socket)
        return;
    m_socket->close();
    m_socket.reset();
}

// A login goes out with the greeting, which the host answers first (a host that turns the
// greeting away drops the login with it); one that asks for a room waits for the version
// agreed, as a host before rooms would not read it. A host that speaks only an older version than
// the one offered is greeted again on a new connection, with the oldest: every host speaks
// that one. A connection made again while playing is not the conversation's to replace.
LoginConversation::Outcome LoginConversation::greet(const protocol::Login* login, OnOlderHost onOlderHost,
                                                    LinkProblem& problem)
{
    sendHello();
    const bool withHello = login && login->room.isEmpty();
    if (withHello)
        m_socket->send(*login);
    if (const std::optional<Outcome> welcomed = awaitWelcome(problem)) {
        if (login && !withHello && *welcomed == Outcome::Accepted)
            m_socket->send(*login);
        return *welcomed;
    }
    if (onOlderHost == OnOlderHost::GiveUp) {
        problem = {QCoreApplication::translate("hostcli", "the host no longer speaks protocol version %1").arg(m_offered),
                   QCoreApplication::translate("hostcli", "start the game again"), {}};
        return Outcome::Final;
    }
    m_offered = protocol::OldestVersion;
    return openSocket(problem) ? greet(login, onOlderHost, problem) : Outcome::Failed;
}

// A token login is judged one round trip sooner than if it waited for the welcome.
LoginConversation::Outcome LoginConversation::greetWithLogin(const protocol::Login& login, OnOlderHost onOlderHost,
                                                             std::chrono::seconds limit, QByteArray& token,
                                                             LinkProblem& problem)
{
    const Outcome greeted = greet(&login, onOlderHost, problem);
    return greeted == Outcome::Accepted ? awaitLoginResult(limit, token, problem) : greeted;
}

void LoginConversation::sendHello()
{
    m_socket->speak(m_offered);
    m_socket->send(protocol::Hello{protocol::Magic, m_offered, protocol::ZorbixApplication.toByteArray()});
}

std::optional<LoginConversation::Outcome> LoginConversation::awaitWelcome(LinkProblem& problem)
{
    const Wait wait(ReplyTimeout);
    while (const std::optional<protocol::HostMessage> message = m_socket->receive(wait)) {
        if (const auto* welcome = std::get_if<protocol::Welcome>(&*message)) {
            if (welcome->version >= protocol::OldestVersion && welcome->version <= m_offered) {
                m_socket->speak(welcome->version);
                m_offered = welcome->version;
                return Outcome::Accepted;
            }
            problem = {QCoreApplication::translate("hostcli", "the host speaks protocol version %1, not %2")
                           .arg(welcome->version)
                           .arg(m_offered),
                       QCoreApplication::translate("hostcli", "play with a version of the game that this host speaks"), {}};
            return Outcome::Final;
        }
        if (const auto* closing = std::get_if<protocol::Closing>(&*message)) {
            if (closing->reason == UnsupportedVersion && m_offered > protocol::OldestVersion)
                return std::nullopt;
            problem = {QCoreApplication::translate("hostcli", "the host turned the connection away: %1").arg(QString::fromUtf8(closing->reason)),
                       tryLater(), {}};
            return Outcome::Failed;
        }
        if (const auto* shutdown = std::get_if<protocol::Shutdown>(&*message))
            return stoppedBy(*shutdown, problem);
        if (const auto* ping = std::get_if<protocol::Ping>(&*message)) {
            m_socket->send(protocol::Pong{ping->nonce});
            continue;
        }
        problem = {QCoreApplication::translate("hostcli", "the host does not greet as a Zorbix host does"),
                   m_profile.checkAdvice(QStringLiteral("host= and port=")), {}};
        return Outcome::Final;
    }
    problem = {m_socket->failure(), tryLater(), {}};
    return Outcome::Failed;
}

std::optional<LoggedIn> LoginConversation::logInAgain(const Relogin& lost, const LinkProblem& refusal,
                                                      LinkProblem& problem)
{
    const QString notice = QCoreApplication::translate(
        "hostcli", "The host no longer accepts your login. Enter your password to play on.");
    return logInWithPassword({m_profile.describeHost(), lost.user, lost.remembered, notice, true}, problem, refusal);
}

std::optional<LoggedIn> LoginConversation::logInWithPassword(LoginQuestion question, LinkProblem& problem,
                                                             std::optional<LinkProblem> refusal)
{
    for (int attempt = 0; attempt < PasswordAttempts; ++attempt) {
        // No connection waits on the host's login deadline while the player types.
        closeSocket();
        std::optional<Credentials> answer = askForCredentials(question);
        if (!answer) {
            problem = refusal.value_or(
                LinkProblem{QCoreApplication::translate("hostcli", "no password given (the login was cancelled)"), {}, {}, true});
            return std::nullopt;
        }
        if (!connectTrusted(problem))
            return std::nullopt;
        QByteArray token;
        const protocol::Login login{answer->user.toUtf8(), protocol::LoginMethod::Password, answer->password,
                                    answer->remember, room()};
        switch (logIn(login, LoginAnswerTimeout, token, problem)) {
        case Outcome::Accepted:
            if (answer->remember && !token.isEmpty())
                rememberLogin(answer->user, token);
            return loggedIn(answer->user, token, answer->remember);
        case Outcome::Refused:
            refusal = LinkProblem{
                QCoreApplication::translate("hostcli", "the host refused the login of %1 (wrong user name or password)").arg(answer->user),
                QCoreApplication::translate("hostcli", "check the user name and the password, or ask the host's operator for a new one"),
                {}};
            question.user = answer->user;
            question.remember = answer->remember;
            question.notice = QCoreApplication::translate("hostcli", "The host refused that user name or password. Please try again.");
            question.playing = false;
            break;
        default:
            return std::nullopt;
        }
    }
    problem = *refusal;
    return std::nullopt;
}

// For a login sent after the welcome; greetWithLogin sends its own ahead of it.
LoginConversation::Outcome LoginConversation::logIn(const protocol::Login& login, std::chrono::seconds limit,
                                                    QByteArray& token, LinkProblem& problem)
{
    m_socket->send(login);
    return awaitLoginResult(limit, token, problem);
}

LoginConversation::Outcome LoginConversation::awaitLoginResult(std::chrono::seconds limit, QByteArray& token,
                                                               LinkProblem& problem)
{
    const Wait wait(limit);
    while (const std::optional<protocol::HostMessage> message = m_socket->receive(wait)) {
        if (const auto* result = std::get_if<protocol::LoginResult>(&*message)) {
            token = result->token;
            return result->status == protocol::LoginStatus::Accepted ? Outcome::Accepted : Outcome::Refused;
        }
        if (const auto* closing = std::get_if<protocol::Closing>(&*message)) {
            problem = closedBy(*closing);
            return Outcome::Failed;
        }
        if (const auto* shutdown = std::get_if<protocol::Shutdown>(&*message))
            return stoppedBy(*shutdown, problem);
        if (const auto* ping = std::get_if<protocol::Ping>(&*message))
            m_socket->send(protocol::Pong{ping->nonce});
    }
    problem = {m_socket->failure(), tryLater(), {}};
    return Outcome::Failed;
}

LoggedIn LoginConversation::loggedIn(const QString& user, const QByteArray& token, bool remembered)
{
    return {std::move(m_socket),
            {user, token, remembered && !token.isEmpty(), m_profile.tls ? m_pin.offered() : QString(), m_offered}};
}

// The login itself has succeeded; a token that cannot be kept only means asking next time.
void LoginConversation::rememberLogin(const QString& user, const QByteArray& token)
{
    QString error;
    // Failure is only a warning on stderr; the caller still returns the login as accepted.
    if (!tokenFile(user).store(token, error))
        qWarning().noquote() << QStringLiteral("hostcli: cannot remember the login to %1: %2")
                                    .arg(m_profile.describeHost(), error);
}

// Reading, storing and removing all build the token file here, so for one user they use the same
// folder, host and port.
TokenFile LoginConversation::tokenFile(const QString& user) const
{
    return TokenFile(home(), m_profile.host, m_profile.port, user);
}

QString LoginConversation::home() const
{
    // The folder of the profile's file, made absolute; known_hosts and the tokens are both looked
    // up from it.
    return QFileInfo(m_profile.file).absolutePath();
}

} // namespace hostcli
