// SPDX-License-Identifier: GPL-3.0-or-later
// Opening: connect (TLS; plain TCP only where the profile turns TLS off and the host is on
// loopback), check the certificate against the profile's pin (record it the first time),
// Hello/Welcome, then a remembered token or a password login. Calls: one request with a
// fresh id, then read the socket until the reply with that id comes; whatever else
// arrives meanwhile is queued and handed on after the call. Between calls the socket's
// readyRead hands frames on as they come.
#include "hostcli/networktransport.h"

#include "hostcli/callback.h"
#include "hostcli/connectionprofile.h"
#include "embeddedhost/embeddedtransport.h"
#include "hostcli/hostcli.h"
#include "hostcli/tokenfile.h"
#include "hostcli/transport.h"
#include "protocol/fingerprint.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QQueue>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QtDebug>

namespace hostcli {

using namespace std::chrono_literals;
namespace protocol = zorbix::protocol;

namespace {

// A connection greeted longer ago than this, while the player typed the password, is
// made anew: the host gives the login only a limited time after connecting.
constexpr std::chrono::seconds FreshGreeting{2};
// What close() waits for the goodbye to leave.
constexpr std::chrono::seconds CloseGrace{1};
// Hex digits of a fingerprint shown in messages, enough for a person to compare.
constexpr qsizetype ShortFingerprintDigits = 16;

CredentialsSource& installedSource()
{
    static CredentialsSource source;
    return source;
}

// $HOSTCLI_PASSWORD, taken out of the environment the first time it is asked for, so that
// no child process inherits it.
const std::optional<QByteArray>& environmentPassword()
{
    static const std::optional<QByteArray> password = []() -> std::optional<QByteArray> {
        if (!qEnvironmentVariableIsSet("HOSTCLI_PASSWORD"))
            return std::nullopt;
        QByteArray value = qgetenv("HOSTCLI_PASSWORD");
        qunsetenv("HOSTCLI_PASSWORD");
        return value;
    }();
    return password;
}

std::optional<Credentials> askForCredentials(const LoginQuestion& question)
{
    if (const CredentialsSource& source = installedSource())
        return source(question);
    if (const auto& password = environmentPassword()) {
        // The same password again would only be refused again.
        if (!question.notice.isEmpty())
            return std::nullopt;
        return Credentials{question.user, *password, false};
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return askWithLoginDialog(question);
    return std::nullopt;
}

QString shortFingerprint(const QString& fingerprint)
{
    const qsizetype colon = fingerprint.indexOf(u':');
    return fingerprint.left(colon + 1 + ShortFingerprintDigits);
}

// The errors that only say no authority vouches for the certificate; the pin does instead.
bool isChainError(const QSslError& error)
{
    switch (error.error()) {
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return true;
    default:
        return false;
    }
}

// Plain TCP goes to this machine only: a loopback address, or "localhost" when every
// address it stands for is loopback. Empty when the host is not one of them.
QList<QHostAddress> loopbackAddresses(const QString& host)
{
    const QHostAddress literal(host);
    if (!literal.isNull())
        return literal.isLoopback() ? QList<QHostAddress>{literal} : QList<QHostAddress>{};
    if (host.compare(u"localhost", Qt::CaseInsensitive) != 0)
        return {};
    const QList<QHostAddress> addresses = QHostInfo::fromName(host).addresses();
    const bool allLoopback =
        std::all_of(addresses.begin(), addresses.end(), [](const QHostAddress& a) { return a.isLoopback(); });
    return allLoopback ? addresses : QList<QHostAddress>{};
}

int milliseconds(std::chrono::seconds duration)
{
    return int(std::chrono::milliseconds(duration).count());
}

int millisecondsLeft(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

class NetworkTransport : public QObject, public Transport
{
public:
    explicit NetworkTransport(ConnectionProfile profile) : m_profile(std::move(profile)) {}
    ~NetworkTransport() override { close(); }

    bool open(TransportEvents& events, QString& error) override;
    qint16 announce(const QByteArray& name) override;
    QByteArray read(const QByteArray& name) override;
    qint16 write(const QByteArray& name, const QByteArray& data, QByteArray& reply) override;
    void close() override;

private:
    enum class LoginOutcome { Accepted, Refused, Failed };

    // What came in and waits to be handed on: a packet, or the end of the connection.
    struct Event
    {
        QByteArray name;
        QByteArray value;
        QString ending;
    };

    // A bounded wait for the host, and the limit to name when it runs out.
    struct Wait
    {
        explicit Wait(std::chrono::seconds limit) : deadline(limit), limit(limit) {}
        QDeadlineTimer deadline;
        std::chrono::seconds limit;
    };

    bool connectAndGreet(QString& error);
    bool startPlain(QString& error);
    bool startTls(QString& error);
    void acceptPinnedChain(const QList<QSslError>& errors);
    bool certificateIsPinned(QString& error);
    bool recordPin(QString& error);
    QString changedCertificateMessage() const;
    bool greet(QString& error);
    bool ensureFreshGreeting(QString& error);

    TokenFile tokenFile(const QString& user) const;
    LoginOutcome logInWithToken(const QString& user, const QByteArray& token, QString& error);
    bool logInWithPassword(const QString& user, bool rememberedBefore, QString& error);
    LoginOutcome logIn(const protocol::Login& login, QByteArray& token, QString& error);
    void rememberLogin(const QString& user, const QByteArray& token);
    void established();

    template <protocol::WireMessage Request>
    std::optional<protocol::Reply> call(Request request);
    std::optional<protocol::HostMessage> receive(const Wait& wait);
    std::optional<protocol::HostMessage> nextBuffered();
    void handle(const protocol::HostMessage& message);
    void takeBuffered();
    void readyRead();
    void connectionLost();
    void lose(const QString& reason);
    void end(const QString& notification);
    void deliverQueued();
    void send(const QByteArray& frame);

    ConnectionProfile m_profile;
    TransportEvents* m_events = nullptr;
    std::unique_ptr<QSslSocket> m_socket;
    protocol::FrameDecoder m_decoder{protocol::MaxFrameToClient};
    QString m_failure;        // why the stream or the last wait failed
    QString m_offered;        // the fingerprint of the certificate this connection offered
    QElapsedTimer m_greeted;  // since Welcome on this connection
    bool m_loginSent = false; // on this connection
    bool m_established = false;
    bool m_inCall = false; // the call reads the socket itself
    bool m_ended = false;
    quint32 m_lastId = 0;
    QQueue<Event> m_queued;
};

bool NetworkTransport::open(TransportEvents& events, QString& error)
{
    m_events = &events;
    // Taken out of the environment now, whether this login needs it or not.
    environmentPassword();
    if (!connectAndGreet(error))
        return false;
    const QString user = m_profile.user.isEmpty() ? QString::fromLocal8Bit(EmbeddedTransport::localPlayerName())
                                                  : m_profile.user;
    const TokenFile remembered = tokenFile(user);
    const std::optional<QByteArray> token = remembered.read();
    if (token) {
        switch (logInWithToken(user, *token, error)) {
        case LoginOutcome::Accepted:
            established();
            return true;
        case LoginOutcome::Failed:
            return false;
        case LoginOutcome::Refused:
            // Lapsed or withdrawn: the password is asked for instead.
            remembered.remove();
            break;
        }
    }
    if (!logInWithPassword(user, token.has_value(), error))
        return false;
    established();
    return true;
}

bool NetworkTransport::connectAndGreet(QString& error)
{
    if (m_socket)
        m_socket->abort();
    m_socket = std::make_unique<QSslSocket>();
    m_decoder = protocol::FrameDecoder(protocol::MaxFrameToClient);
    m_loginSent = false;
    m_failure.clear();
    m_offered.clear();
    if (!(m_profile.tls ? startTls(error) : startPlain(error)) || !greet(error))
        return false;
    return !m_profile.tls || !m_profile.fingerprint.isEmpty() || recordPin(error);
}

bool NetworkTransport::startPlain(QString& error)
{
    const QList<QHostAddress> addresses = loopbackAddresses(m_profile.host);
    if (addresses.isEmpty()) {
        error = QStringLiteral("plain TCP is allowed to loopback addresses only, and %1 is not one; "
                               "set tls=true in [%2] of %3")
                    .arg(m_profile.host, m_profile.name, m_profile.file);
        return false;
    }
    // "localhost" may stand for ::1 and 127.0.0.1, and the host listen on one of them.
    for (const QHostAddress& address : addresses) {
        m_socket->connectToHost(address, m_profile.port);
        if (m_socket->waitForConnected(milliseconds(ReplyTimeout)))
            return true;
        error = QStringLiteral("cannot reach the host: %1").arg(m_socket->errorString());
        m_socket->abort();
    }
    return false;
}

bool NetworkTransport::startTls(QString& error)
{
    if (!QSslSocket::supportsSsl()) {
        error = QStringLiteral("TLS is not available here (Qt's OpenSSL plugin or OpenSSL is missing)");
        return false;
    }
    QSslConfiguration tls = m_socket->sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    m_socket->setSslConfiguration(tls);
    QObject::connect(m_socket.get(), &QSslSocket::sslErrors, this, &NetworkTransport::acceptPinnedChain);
    m_socket->connectToHostEncrypted(m_profile.host, m_profile.port);
    if (!m_socket->waitForEncrypted(milliseconds(ReplyTimeout))) {
        if (!m_offered.isEmpty() && !m_profile.fingerprint.isEmpty()
            && m_offered.compare(m_profile.fingerprint, Qt::CaseInsensitive) != 0)
            error = changedCertificateMessage();
        else if (m_socket->error() == QAbstractSocket::SslHandshakeFailedError)
            error = QStringLiteral("the TLS handshake failed: %1").arg(m_socket->errorString());
        else
            error = QStringLiteral("cannot reach the host: %1").arg(m_socket->errorString());
        return false;
    }
    return certificateIsPinned(error);
}

// Runs inside the handshake. Only the chain errors of the certificate the pin names, or of
// the one being pinned now, are forgiven; a name that does not match, an expired
// certificate and the like still fail.
void NetworkTransport::acceptPinnedChain(const QList<QSslError>& errors)
{
    m_offered = protocol::certificateFingerprint(m_socket->peerCertificate().toDer());
    if (!m_profile.fingerprint.isEmpty() && m_offered.compare(m_profile.fingerprint, Qt::CaseInsensitive) != 0)
        return;
    QList<QSslError> forgiven;
    std::copy_if(errors.begin(), errors.end(), std::back_inserter(forgiven), isChainError);
    m_socket->ignoreSslErrors(forgiven);
}

// A certificate that an authority vouches for is held to the pin all the same.
bool NetworkTransport::certificateIsPinned(QString& error)
{
    m_offered = protocol::certificateFingerprint(m_socket->peerCertificate().toDer());
    if (m_profile.fingerprint.isEmpty() || m_offered.compare(m_profile.fingerprint, Qt::CaseInsensitive) == 0)
        return true;
    error = changedCertificateMessage();
    return false;
}

bool NetworkTransport::recordPin(QString& error)
{
    QSettings settings(m_profile.file, QSettings::IniFormat);
    settings.beginGroup(m_profile.name);
    settings.setValue(QStringLiteral("fingerprint"), m_offered);
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        error = QStringLiteral("cannot record the host's certificate %1 in %2")
                    .arg(shortFingerprint(m_offered), m_profile.file);
        return false;
    }
    m_profile.fingerprint = m_offered;
    return true;
}

QString NetworkTransport::changedCertificateMessage() const
{
    return QStringLiteral("the certificate of %1 has changed: %2 was pinned, %3 is offered; if the host's "
                          "operator made a new one, remove the fingerprint from [%4] in %5")
        .arg(m_profile.describeHost(), shortFingerprint(m_profile.fingerprint), shortFingerprint(m_offered),
             m_profile.name, m_profile.file);
}

bool NetworkTransport::greet(QString& error)
{
    send(protocol::toFrame(protocol::Hello{protocol::Magic, protocol::Version,
                                           protocol::ZorbixApplication.toByteArray()}));
    const Wait wait(ReplyTimeout);
    while (const std::optional<protocol::HostMessage> message = receive(wait)) {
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
            send(protocol::toFrame(protocol::Pong{ping->nonce}));
            continue;
        }
        error = QStringLiteral("the host does not greet as a Zorbix host does");
        return false;
    }
    error = m_failure;
    return false;
}

bool NetworkTransport::ensureFreshGreeting(QString& error)
{
    const bool fresh = m_socket && m_socket->state() == QAbstractSocket::ConnectedState && !m_loginSent
        && m_greeted.isValid() && !m_greeted.hasExpired(std::chrono::milliseconds(FreshGreeting).count());
    return fresh || connectAndGreet(error);
}

TokenFile NetworkTransport::tokenFile(const QString& user) const
{
    return TokenFile(QFileInfo(m_profile.file).absolutePath(), m_profile.host, m_profile.port, user);
}

NetworkTransport::LoginOutcome NetworkTransport::logInWithToken(const QString& user, const QByteArray& token,
                                                                QString& error)
{
    if (!ensureFreshGreeting(error))
        return LoginOutcome::Failed;
    QByteArray unused;
    return logIn({user.toUtf8(), protocol::LoginMethod::Token, token, false}, unused, error);
}

bool NetworkTransport::logInWithPassword(const QString& user, bool rememberedBefore, QString& error)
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
        case LoginOutcome::Accepted:
            if (answer->remember && !token.isEmpty())
                rememberLogin(answer->user, token);
            return true;
        case LoginOutcome::Failed:
            return false;
        case LoginOutcome::Refused:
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

NetworkTransport::LoginOutcome NetworkTransport::logIn(const protocol::Login& login, QByteArray& token,
                                                       QString& error)
{
    send(protocol::toFrame(login));
    m_loginSent = true;
    const Wait wait(LoginAnswerTimeout);
    while (const std::optional<protocol::HostMessage> message = receive(wait)) {
        if (const auto* result = std::get_if<protocol::LoginResult>(&*message)) {
            token = result->token;
            return result->status == protocol::LoginStatus::Accepted ? LoginOutcome::Accepted : LoginOutcome::Refused;
        }
        if (const auto* closing = std::get_if<protocol::Closing>(&*message)) {
            error = QStringLiteral("the host closed the connection: %1").arg(QString::fromUtf8(closing->reason));
            return LoginOutcome::Failed;
        }
        if (std::holds_alternative<protocol::Shutdown>(*message)) {
            error = QStringLiteral("the host is shutting down");
            return LoginOutcome::Failed;
        }
        if (const auto* ping = std::get_if<protocol::Ping>(&*message))
            send(protocol::toFrame(protocol::Pong{ping->nonce}));
    }
    error = m_failure;
    return LoginOutcome::Failed;
}

// The login itself has succeeded; a token that cannot be kept only means asking next time.
void NetworkTransport::rememberLogin(const QString& user, const QByteArray& token)
{
    QString error;
    if (!tokenFile(user).store(token, error))
        qWarning().noquote() << QStringLiteral("hostcli: cannot remember the login to %1: %2")
                                    .arg(m_profile.describeHost(), error);
}

void NetworkTransport::established()
{
    m_established = true;
    QObject::connect(m_socket.get(), &QIODevice::readyRead, this, &NetworkTransport::readyRead);
    QObject::connect(m_socket.get(), &QAbstractSocket::disconnected, this, &NetworkTransport::connectionLost);
    QObject::connect(m_socket.get(), &QAbstractSocket::errorOccurred, this, [this] {
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            connectionLost();
    });
    // Frames that came right behind the login answer get no readyRead of their own.
    QMetaObject::invokeMethod(this, &NetworkTransport::readyRead, Qt::QueuedConnection);
}

qint16 NetworkTransport::announce(const QByteArray& name)
{
    const std::optional<protocol::Reply> reply = call(protocol::Announce{++m_lastId, name});
    return reply ? reply->result : False;
}

QByteArray NetworkTransport::read(const QByteArray& name)
{
    const std::optional<protocol::Reply> reply = call(protocol::Read{++m_lastId, name});
    return reply ? reply->text : QByteArray();
}

qint16 NetworkTransport::write(const QByteArray& name, const QByteArray& data, QByteArray& reply)
{
    const std::optional<protocol::Reply> answer = call(protocol::Write{++m_lastId, name, data});
    reply = answer ? answer->text : QByteArray();
    return answer ? answer->result : False;
}

void NetworkTransport::close()
{
    if (!m_socket)
        return;
    m_ended = true;
    QObject::disconnect(m_socket.get(), nullptr, this, nullptr);
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->flush();
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(milliseconds(CloseGrace));
    }
    m_socket.reset();
    m_queued.clear();
}

template <protocol::WireMessage Request>
std::optional<protocol::Reply> NetworkTransport::call(Request request)
{
    if (!m_established || m_ended)
        return std::nullopt;
    std::optional<protocol::Reply> reply;
    {
        const QScopedValueRollback inCall(m_inCall, true);
        send(protocol::toFrame(request));
        const Wait wait(ReplyTimeout);
        while (!reply && !m_ended) {
            std::optional<protocol::HostMessage> message = receive(wait);
            if (!message) {
                lose(m_failure);
                break;
            }
            if (auto* answer = std::get_if<protocol::Reply>(&*message); answer && answer->id == request.id)
                reply = std::move(*answer);
            else
                handle(*message);
        }
    }
    takeBuffered();
    deliverQueued();
    return reply;
}

// The next message from the host, waiting for it no longer than the wait allows; nullopt
// with m_failure telling why.
std::optional<protocol::HostMessage> NetworkTransport::receive(const Wait& wait)
{
    for (;;) {
        if (std::optional<protocol::HostMessage> message = nextBuffered())
            return message;
        if (!m_failure.isEmpty())
            return std::nullopt;
        if (m_socket->state() != QAbstractSocket::ConnectedState) {
            m_failure = QStringLiteral("the host closed the connection");
            return std::nullopt;
        }
        if (wait.deadline.hasExpired()) {
            m_failure = QStringLiteral("the host did not answer within %1 s").arg(wait.limit.count());
            return std::nullopt;
        }
        m_socket->waitForReadyRead(millisecondsLeft(wait.deadline));
    }
}

// A message already received, if there is one; a broken stream sets m_failure.
std::optional<protocol::HostMessage> NetworkTransport::nextBuffered()
{
    if (!m_failure.isEmpty())
        return std::nullopt;
    if (m_socket->bytesAvailable() > 0)
        m_decoder.feed(m_socket->readAll());
    const std::optional<QByteArray> body = m_decoder.take();
    if (!body) {
        if (m_decoder.error() != protocol::FrameDecoder::Error::None)
            m_failure = QStringLiteral("the host sent an empty or oversized frame");
        return std::nullopt;
    }
    std::optional<protocol::HostMessage> message = protocol::decodeHostMessage(*body);
    if (!message)
        m_failure = QStringLiteral("the host sent a malformed message");
    return message;
}

// Anything but the reply a call waits for.
void NetworkTransport::handle(const protocol::HostMessage& message)
{
    if (const auto* packet = std::get_if<protocol::Unsolicited>(&message))
        m_queued.enqueue({packet->name, packet->value, {}});
    else if (const auto* ping = std::get_if<protocol::Ping>(&message))
        send(protocol::toFrame(protocol::Pong{ping->nonce}));
    else if (std::holds_alternative<protocol::Shutdown>(message))
        end(QString::fromLatin1(SystemShutdown));
    else if (const auto* closing = std::get_if<protocol::Closing>(&message))
        lose(QStringLiteral("the host closed the connection: %1").arg(QString::fromUtf8(closing->reason)));
}

void NetworkTransport::takeBuffered()
{
    while (!m_ended && m_socket) {
        std::optional<protocol::HostMessage> message = nextBuffered();
        if (!message) {
            if (!m_failure.isEmpty())
                lose(m_failure);
            return;
        }
        handle(*message);
    }
}

void NetworkTransport::readyRead()
{
    if (m_inCall)
        return;
    takeBuffered();
    deliverQueued();
}

void NetworkTransport::connectionLost()
{
    if (m_inCall)
        return;
    // What the host said before it went comes first.
    takeBuffered();
    lose(QStringLiteral("the host closed the connection"));
    deliverQueued();
}

// The connection is unusable from here on: "Connection down", with one line on stderr.
void NetworkTransport::lose(const QString& reason)
{
    if (m_ended || !m_established)
        return;
    qWarning().noquote() << QStringLiteral("hostcli: connection to %1 lost: %2").arg(m_profile.describeHost(), reason);
    end(QString::fromLatin1(ConnectionDown));
    m_socket->abort();
}

void NetworkTransport::end(const QString& notification)
{
    if (m_ended)
        return;
    m_ended = true;
    m_queued.enqueue({{}, {}, notification});
}

void NetworkTransport::deliverQueued()
{
    while (!m_queued.isEmpty()) {
        const Event event = m_queued.dequeue();
        if (event.ending.isEmpty())
            m_events->unsolicited(event.name, event.value);
        else
            m_events->ended(event.ending);
    }
}

void NetworkTransport::send(const QByteArray& frame)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(frame);
    // A TLS socket encrypts and hands on its output from the event loop unless told to now.
    m_socket->flush();
}

} // namespace

void setCredentialsSource(CredentialsSource source)
{
    installedSource() = std::move(source);
}

std::unique_ptr<Transport> makeNetworkTransport(const ConnectionProfile& profile)
{
    return std::make_unique<NetworkTransport>(profile);
}

} // namespace hostcli
