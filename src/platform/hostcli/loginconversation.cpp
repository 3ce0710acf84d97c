// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/loginconversation.h"

#include "hostcli/certificatepin.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/credentials.h"
#include "hostcli/networktransport.h"

#include <QFileInfo>
#include <QtDebug>

namespace hostcli {

namespace protocol = zorbix::protocol;

namespace {

// A connection greeted longer ago than this, while the player typed the password, is
// made anew: the host gives the login only a limited time after connecting.
constexpr std::chrono::seconds FreshGreeting{2};

} // namespace

LoginConversation::LoginConversation(ConnectionProfile& profile, CertificatePin& pin)
    : m_profile(profile), m_pin(pin)
{
}

std::unique_ptr<HostSocket> LoginConversation::run(QString& error)
{
    if (!connectAndGreet(error))
        return nullptr;
    const QString user = m_profile.loginUser();
    const TokenFile remembered = tokenFile(user);
    const std::optional<QByteArray> token = remembered.read();
    if (token) {
        switch (logInWithToken(user, *token, error)) {
        case Outcome::Accepted:
            return std::move(m_socket);
        case Outcome::Failed:
            return nullptr;
        case Outcome::Refused:
            // Lapsed or withdrawn: the password is asked for instead.
            remembered.remove();
            break;
        }
    }
    if (!logInWithPassword(user, token.has_value(), error))
        return nullptr;
    return std::move(m_socket);
}

bool LoginConversation::connectAndGreet(QString& error)
{
    if (m_socket)
        m_socket->abort();
    m_socket = std::make_unique<HostSocket>();
    m_loginSent = false;
    return m_socket->open(m_profile, m_pin, error) && greet(error) && m_pin.recordIfFirst(error);
}

bool LoginConversation::greet(QString& error)
{
    m_socket->send(protocol::Hello{protocol::Magic, protocol::Version, protocol::ZorbixApplication.toByteArray()});
    const Wait wait(ReplyTimeout);
    while (const std::optional<protocol::HostMessage> message = m_socket->receive(wait)) {
        if (const auto* welcome = std::get_if<protocol::Welcome>(&*message)) {
            if (welcome->version != protocol::Version) {
                error = QStringLiteral("the host speaks protocol version %1, not %2")
                            .arg(welcome->version)
                            .arg(protocol::Version);
                return false;
            }
            m_greeted.start();
            return true;
        }
        if (const auto* closing = std::get_if<protocol::Closing>(&*message)) {
            error = QStringLiteral("the host turned the connection away: %1").arg(QString::fromUtf8(closing->reason));
            return false;
        }
        if (std::holds_alternative<protocol::Shutdown>(*message)) {
            error = QStringLiteral("the host is shutting down");
            return false;
        }
        if (const auto* ping = std::get_if<protocol::Ping>(&*message)) {
            m_socket->send(protocol::Pong{ping->nonce});
            continue;
        }
        error = QStringLiteral("the host does not greet as a Zorbix host does");
        return false;
    }
    error = m_socket->failure();
    return false;
}

bool LoginConversation::ensureFreshGreeting(QString& error)
{
    const bool fresh = m_socket && m_socket->connected() && !m_loginSent && m_greeted.isValid()
        && !m_greeted.hasExpired(std::chrono::milliseconds(FreshGreeting).count());
    return fresh || connectAndGreet(error);
}

LoginConversation::Outcome LoginConversation::logInWithToken(const QString& user, const QByteArray& token,
                                                             QString& error)
{
    if (!ensureFreshGreeting(error))
        return Outcome::Failed;
    QByteArray unused;
    return logIn({user.toUtf8(), protocol::LoginMethod::Token, token, false}, unused, error);
}

bool LoginConversation::logInWithPassword(const QString& user, bool rememberedBefore, QString& error)
{
    LoginQuestion question{m_profile.describeHost(), user, rememberedBefore, {}};
    QString refusal;
    for (int attempt = 0; attempt < PasswordAttempts; ++attempt) {
        std::optional<Credentials> answer = askForCredentials(question);
        if (!answer) {
            error = refusal.isEmpty() ? QStringLiteral("no password given (the login was cancelled)") : refusal;
            return false;
        }
        if (!ensureFreshGreeting(error))
            return false;
        QByteArray token;
        const protocol::Login login{answer->user.toUtf8(), protocol::LoginMethod::Password, answer->password,
                                    answer->remember};
        switch (logIn(login, token, error)) {
        case Outcome::Accepted:
            if (answer->remember && !token.isEmpty())
                rememberLogin(answer->user, token);
            return true;
        case Outcome::Failed:
            return false;
        case Outcome::Refused:
            refusal = QStringLiteral("the host refused the login of %1 (wrong user name or password)")
                          .arg(answer->user);
            question.user = answer->user;
            question.remember = answer->remember;
            question.notice = QStringLiteral("The host refused that user name or password. Please try again.");
            break;
        }
    }
    error = refusal;
    return false;
}

LoginConversation::Outcome LoginConversation::logIn(const protocol::Login& login, QByteArray& token,
                                                    QString& error)
{
    m_socket->send(login);
    m_loginSent = true;
    const Wait wait(LoginAnswerTimeout);
    while (const std::optional<protocol::HostMessage> message = m_socket->receive(wait)) {
        if (const auto* result = std::get_if<protocol::LoginResult>(&*message)) {
            token = result->token;
            return result->status == protocol::LoginStatus::Accepted ? Outcome::Accepted : Outcome::Refused;
        }
        if (const auto* closing = std::get_if<protocol::Closing>(&*message)) {
            error = QStringLiteral("the host closed the connection: %1").arg(QString::fromUtf8(closing->reason));
            return Outcome::Failed;
        }
        if (std::holds_alternative<protocol::Shutdown>(*message)) {
            error = QStringLiteral("the host is shutting down");
            return Outcome::Failed;
        }
        if (const auto* ping = std::get_if<protocol::Ping>(&*message))
            m_socket->send(protocol::Pong{ping->nonce});
    }
    error = m_socket->failure();
    return Outcome::Failed;
}

// The login itself has succeeded; a token that cannot be kept only means asking next time.
void LoginConversation::rememberLogin(const QString& user, const QByteArray& token)
{
    QString error;
    if (!tokenFile(user).store(token, error))
        qWarning().noquote() << QStringLiteral("hostcli: cannot remember the login to %1: %2")
                                    .arg(m_profile.describeHost(), error);
}

TokenFile LoginConversation::tokenFile(const QString& user) const
{
    return TokenFile(QFileInfo(m_profile.file).absolutePath(), m_profile.host, m_profile.port, user);
}

} // namespace hostcli
