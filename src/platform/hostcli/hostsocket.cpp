// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/hostsocket.h"

#include "hostcli/certificatepin.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/networktransport.h"
#include "hostcli/responsivewait.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QSignalBlocker>
#include <QSslConfiguration>
#include <QSslSocket>

#include <algorithm>

namespace hostcli {

namespace protocol = zorbix::protocol;

namespace {

// What close() waits for the goodbye to leave.
constexpr std::chrono::seconds CloseGrace{1};

// Plain TCP goes to this machine only: a loopback address, or "localhost" when every
// address it stands for is loopback. Empty when the host is not one of them.
QList<QHostAddress> loopbackAddresses(const QString& host)
{
    // This constructor only parses address literals and looks nothing up; a host name leaves the
    // address null.
    const QHostAddress literal(host);
    if (!literal.isNull())
        return literal.isLoopback() ? QList<QHostAddress>{literal} : QList<QHostAddress>{};
    // Other names are refused without a lookup, even one that would resolve to loopback.
    if (host.compare(u"localhost", Qt::CaseInsensitive) != 0)
        return {};
    const QList<QHostAddress> addresses = QHostInfo::fromName(host).addresses();
    // One address outside loopback rejects the whole name. all_of is also true for an empty list,
    // but then the empty list is returned, which means refusal too.
    const bool allLoopback =
        std::all_of(addresses.begin(), addresses.end(), [](const QHostAddress& a) { return a.isLoopback(); });
    return allLoopback ? addresses : QList<QHostAddress>{};
}

int milliseconds(std::chrono::milliseconds duration)
{
    return int(duration.count());
}

int millisecondsLeft(const QDeadlineTimer& deadline)
{
    // Qt takes a negative timeout as waiting without limit, so the result is kept at 0 or above.
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

QString whereInProfile(const ConnectionProfile& profile)
{
    return QStringLiteral("[%1] of %2").arg(profile.name, profile.file);
}

LinkProblem unreachable(const ConnectionProfile& profile, const QString& why)
{
    return {QCoreApplication::translate("hostcli", "cannot reach the host: %1").arg(why),
            QCoreApplication::translate("hostcli", "%1, or ask the host's operator whether it is running")
                .arg(profile.checkAdvice(QStringLiteral("host= and port="))),
            {}};
}

} // namespace

HostSocket::HostSocket(const ConnectionProfile& profile, CertificatePin& pin) : m_profile(profile), m_pin(pin)
{
    if (profile.tls) {
        auto tls = std::make_unique<QSslSocket>();
        // The raw pointer is taken before the move empties tls. m_socket owns the object and m_tls
        // is only a second view of it; a null m_tls marks a plain connection in the rest of the
        // class.
        m_tls = tls.get();
        m_socket = std::move(tls);
    } else {
        m_socket = std::make_unique<QTcpSocket>();
    }
}

HostSocket::~HostSocket() = default;

bool HostSocket::open(LinkProblem& problem)
{
    if (!(m_tls ? openTls(problem) : openPlain(problem)))
        return false;
    // Frames are small and the conversation waits for each answer: Nagle's algorithm would
    // hold a frame sent right after another (the login after the greeting) for a round trip.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

bool HostSocket::openPlain(LinkProblem& problem)
{
    const QList<QHostAddress> addresses = loopbackAddresses(m_profile.host);
    if (addresses.isEmpty()) {
        problem = {QCoreApplication::translate("hostcli", "plain TCP is allowed to loopback addresses only, and %1 is not one").arg(m_profile.host),
                   QCoreApplication::translate("hostcli", "set tls=true in %1").arg(whereInProfile(m_profile)), {}};
        return false;
    }
    // "localhost" may stand for ::1 and 127.0.0.1, and the host listen on one of them.
    for (const QHostAddress& address : addresses) {
        m_socket->connectToHost(address, m_profile.port);
        if (m_socket->waitForConnected(milliseconds(ReplyTimeout)))
            return true;
        problem = unreachable(m_profile, m_socket->errorString());
        m_socket->abort();
    }
    return false;
}

bool HostSocket::openTls(LinkProblem& problem)
{
    if (!prepareTls(problem))
        return false;
    m_tls->connectToHostEncrypted(m_profile.host, m_profile.port);
    // The result of the wait is not needed: handshaken() judges by the socket's state, which
    // covers success, a refused certificate and a timeout alike.
    m_tls->waitForEncrypted(milliseconds(ReplyTimeout));
    return handshaken(problem);
}

// Starts connecting without waiting. Once done has been called, started() tells how it ended; when
// this returns false, done is not called.
bool HostSocket::start(const QHostAddress& address, std::function<void()> done, LinkProblem& problem)
{
    if (m_tls && !prepareTls(problem))
        return false;
    // The first of these signals ends the start.
    const auto finish = [this, done = std::move(done)] {
        // Both watches are removed before done runs, so an error that follows the successful
        // signal cannot call it a second time.
        for (const QMetaObject::Connection& watch : m_starting)
            QObject::disconnect(watch);
        done();
    };
    // For TLS the connected signal would be too early, since the handshake only begins after it.
    const QMetaObject::Connection ready = m_tls ? QObject::connect(m_tls, &QSslSocket::encrypted, finish)
                                                : QObject::connect(m_socket.get(), &QAbstractSocket::connected, finish);
    // Filled before the connection is begun, so a signal raised from within the connect call
    // already finds both watches to remove.
    m_starting = {ready, QObject::connect(m_socket.get(), &QAbstractSocket::errorOccurred, finish)};
    // The TLS call goes to an address, so the host's name is passed separately; the certificate is
    // checked against that name instead of the address.
    if (m_tls)
        m_tls->connectToHostEncrypted(address.toString(), m_profile.port, m_profile.host);
    else
        m_socket->connectToHost(address, m_profile.port);
    return true;
}

bool HostSocket::started(LinkProblem& problem)
{
    // A TLS start is not judged by its connection alone: handshaken() also holds the certificate
    // to the pin.
    if (m_tls)
        return handshaken(problem);
    if (connected())
        return true;
    problem = unreachable(m_profile, m_socket->errorString());
    return false;
}

bool HostSocket::prepareTls(LinkProblem& problem)
{
    if (!QSslSocket::supportsSsl()) {
        problem = {QCoreApplication::translate("hostcli", "TLS is not available here (Qt's OpenSSL plugin or OpenSSL is missing)"),
                   QCoreApplication::translate("hostcli", "install OpenSSL 3 (the Debian package libssl3)"), {}};
        return false;
    }
    QSslConfiguration tls = m_tls->sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    m_tls->setSslConfiguration(tls);
    // Runs inside the handshake, and only there.
    m_judging = QObject::connect(m_tls, &QSslSocket::sslErrors, [this](const QList<QSslError>& errors) {
        m_tls->ignoreSslErrors(m_pin.forgivable(m_tls->peerCertificate(), errors));
    });
    return true;
}

bool HostSocket::handshaken(LinkProblem& problem)
{
    QObject::disconnect(m_judging);
    if (!m_tls->isEncrypted()) {
        if (const std::optional<LinkProblem> refusal = m_pin.refusal())
            problem = *refusal;
        else if (m_tls->error() == QAbstractSocket::SslHandshakeFailedError)
            problem = {QCoreApplication::translate("hostcli", "the TLS handshake failed: %1").arg(m_tls->errorString()),
                       QCoreApplication::translate("hostcli", "%1: the host may not speak TLS on this port")
                           .arg(m_profile.checkAdvice(QStringLiteral("tls="))),
                       {}};
        else
            problem = unreachable(m_profile, m_tls->errorString());
        return false;
    }
    return m_pin.holds(m_tls->peerCertificate(), problem);
}

std::optional<protocol::HostMessage> HostSocket::receive(const Wait& wait)
{
    std::optional<ResponsiveWait> meanwhile;
    for (;;) {
        if (std::optional<protocol::HostMessage> message = nextBuffered())
            return message;
        if (!m_failure.isEmpty())
            return std::nullopt;
        if (!connected()) {
            m_failure = QCoreApplication::translate("hostcli", "the host closed the connection");
            return std::nullopt;
        }
        if (wait.deadline.hasExpired()) {
            m_failure = QCoreApplication::translate("hostcli", "the host did not answer within %1 s").arg(wait.limit.count());
            return std::nullopt;
        }
        if (waitSlice(wait) || !ResponsiveWait::inApplicationThread())
            continue;
        // The host is slower than a frame: from now on the windows paint between slices.
        if (!meanwhile)
            meanwhile.emplace();
        meanwhile->paintMeanwhile();
    }
}

// The socket's signals are held back meanwhile: a slice that runs out is no error of the
// connection's, and what a slice reads is taken by receive() itself.
bool HostSocket::waitSlice(const Wait& wait)
{
    const QSignalBlocker quiet(m_socket.get());
    return m_socket->waitForReadyRead(std::min(milliseconds(ResponsiveWait::Slice), millisecondsLeft(wait.deadline)));
}

std::optional<protocol::HostMessage> HostSocket::nextBuffered()
{
    if (!m_failure.isEmpty())
        return std::nullopt;
    if (m_socket->bytesAvailable() > 0)
        m_decoder.feed(m_socket->readAll());
    const std::optional<QByteArray> body = m_decoder.take();
    if (!body) {
        if (m_decoder.error() != protocol::FrameDecoder::Error::None) {
            m_failure = QCoreApplication::translate("hostcli", "the host sent an empty or oversized frame");
            m_garbled = true;
        }
        return std::nullopt;
    }
    std::optional<protocol::HostMessage> message = protocol::decodeHostMessage(*body, m_version);
    if (!message) {
        m_failure = QCoreApplication::translate("hostcli", "the host sent a malformed message");
        m_garbled = true;
    }
    return message;
}

void HostSocket::close()
{
    if (!connected())
        return;
    m_socket->flush();
    // Lets pending output leave before the connection closes. The state is checked next because
    // the socket may already be disconnected, and the wait is limited to 1000 ms so that a silent
    // host cannot hold up the caller.
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->waitForDisconnected(milliseconds(CloseGrace));
}

void HostSocket::sendFrame(const QByteArray& frame)
{
    // A frame for a closed connection is dropped without a report; the caller learns of the
    // closing from receive().
    if (!connected())
        return;
    m_socket->write(frame);
    // A TLS socket encrypts and hands on its output from the event loop unless told to now.
    m_socket->flush();
}

} // namespace hostcli
