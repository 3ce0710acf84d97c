// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/hostsocket.h"

#include "hostcli/certificatepin.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/networktransport.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QSslConfiguration>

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

} // namespace

HostSocket::HostSocket() = default;

bool HostSocket::open(const ConnectionProfile& profile, CertificatePin& pin, QString& error)
{
    return profile.tls ? startTls(profile, pin, error) : startPlain(profile, error);
}

bool HostSocket::startPlain(const ConnectionProfile& profile, QString& error)
{
    const QList<QHostAddress> addresses = loopbackAddresses(profile.host);
    if (addresses.isEmpty()) {
        error = QStringLiteral("plain TCP is allowed to loopback addresses only, and %1 is not one; "
                               "set tls=true in [%2] of %3")
                    .arg(profile.host, profile.name, profile.file);
        return false;
    }
    // "localhost" may stand for ::1 and 127.0.0.1, and the host listen on one of them.
    for (const QHostAddress& address : addresses) {
        m_socket.connectToHost(address, profile.port);
        if (m_socket.waitForConnected(milliseconds(ReplyTimeout)))
            return true;
        error = QStringLiteral("cannot reach the host: %1").arg(m_socket.errorString());
        m_socket.abort();
    }
    return false;
}

bool HostSocket::startTls(const ConnectionProfile& profile, CertificatePin& pin, QString& error)
{
    if (!QSslSocket::supportsSsl()) {
        error = QStringLiteral("TLS is not available here (Qt's OpenSSL plugin or OpenSSL is missing)");
        return false;
    }
    QSslConfiguration tls = m_socket.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    m_socket.setSslConfiguration(tls);
    // Runs inside the handshake, and only there: the pin is the open's.
    const QMetaObject::Connection judging =
        QObject::connect(&m_socket, &QSslSocket::sslErrors, [this, &pin](const QList<QSslError>& errors) {
            m_socket.ignoreSslErrors(pin.forgivable(m_socket.peerCertificate(), errors));
        });
    m_socket.connectToHostEncrypted(profile.host, profile.port);
    const bool encrypted = m_socket.waitForEncrypted(milliseconds(ReplyTimeout));
    QObject::disconnect(judging);
    if (!encrypted) {
        if (const std::optional<QString> refusal = pin.refusal())
            error = *refusal;
        else if (m_socket.error() == QAbstractSocket::SslHandshakeFailedError)
            error = QStringLiteral("the TLS handshake failed: %1").arg(m_socket.errorString());
        else
            error = QStringLiteral("cannot reach the host: %1").arg(m_socket.errorString());
        return false;
    }
    return pin.holds(m_socket.peerCertificate(), error);
}

std::optional<protocol::HostMessage> HostSocket::receive(const Wait& wait)
{
    for (;;) {
        if (std::optional<protocol::HostMessage> message = nextBuffered())
            return message;
        if (!m_failure.isEmpty())
            return std::nullopt;
        if (!connected()) {
            m_failure = QStringLiteral("the host closed the connection");
            return std::nullopt;
        }
        if (wait.deadline.hasExpired()) {
            m_failure = QStringLiteral("the host did not answer within %1 s").arg(wait.limit.count());
            return std::nullopt;
        }
        m_socket.waitForReadyRead(millisecondsLeft(wait.deadline));
    }
}

std::optional<protocol::HostMessage> HostSocket::nextBuffered()
{
    if (!m_failure.isEmpty())
        return std::nullopt;
    if (m_socket.bytesAvailable() > 0)
        m_decoder.feed(m_socket.readAll());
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

void HostSocket::close()
{
    if (!connected())
        return;
    m_socket.flush();
    m_socket.disconnectFromHost();
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.waitForDisconnected(milliseconds(CloseGrace));
}

void HostSocket::sendFrame(const QByteArray& frame)
{
    if (!connected())
        return;
    m_socket.write(frame);
    // A TLS socket encrypts and hands on its output from the event loop unless told to now.
    m_socket.flush();
}

} // namespace hostcli
