// SPDX-License-Identifier: GPL-3.0-or-later
// The transport over a logged-in connection. Calls: one request with a fresh id, then the
// socket is read until the reply with that id comes; whatever else arrives meanwhile goes
// straight to the backend's events, whose notifier holds it back until the routine has
// returned. Between calls the socket's readyRead hands messages on as they come.
#include "hostcli/networktransport.h"

#include "hostcli/callback.h"
#include "hostcli/certificatepin.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/credentials.h"
#include "hostcli/hostcli.h"
#include "hostcli/hostsocket.h"
#include "hostcli/loginconversation.h"
#include "hostcli/transport.h"

#include <QScopedValueRollback>
#include <QtDebug>

namespace hostcli {

namespace protocol = zorbix::protocol;

namespace {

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
    void established();
    template <protocol::WireMessage Request>
    std::optional<protocol::Reply> call(Request request);
    void handle(const protocol::HostMessage& message);
    void takeBuffered();
    void readyRead();
    void connectionLost();
    void lose(const QString& reason);
    void end(const QString& notification);

    ConnectionProfile m_profile;
    TransportEvents* m_events = nullptr;
    std::unique_ptr<HostSocket> m_socket;
    bool m_inCall = false; // the call reads the socket itself
    bool m_ended = false;  // calls fail at once from here on
    quint32 m_lastId = 0;
};

bool NetworkTransport::open(TransportEvents& events, QString& error)
{
    m_events = &events;
    // Taken out of the environment now, whether this login needs it or not.
    takeEnvironmentPassword();
    CertificatePin pin(m_profile);
    m_socket = LoginConversation(m_profile, pin).run(error);
    if (!m_socket)
        return false;
    established();
    return true;
}

void NetworkTransport::established()
{
    QSslSocket& socket = m_socket->socket();
    QObject::connect(&socket, &QIODevice::readyRead, this, &NetworkTransport::readyRead);
    QObject::connect(&socket, &QAbstractSocket::disconnected, this, &NetworkTransport::connectionLost);
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, this, [this] {
        if (!m_socket->connected())
            connectionLost();
    });
    // Messages that came right behind the login answer get no readyRead of their own.
    takeBuffered();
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
    QObject::disconnect(&m_socket->socket(), nullptr, this, nullptr);
    m_socket->close();
    m_socket.reset();
}

template <protocol::WireMessage Request>
std::optional<protocol::Reply> NetworkTransport::call(Request request)
{
    if (!m_socket || m_ended)
        return std::nullopt;
    std::optional<protocol::Reply> reply;
    {
        const QScopedValueRollback inCall(m_inCall, true);
        m_socket->send(request);
        const Wait wait(ReplyTimeout);
        while (!reply && !m_ended) {
            std::optional<protocol::HostMessage> message = m_socket->receive(wait);
            if (!message) {
                lose(m_socket->failure());
                break;
            }
            if (auto* answer = std::get_if<protocol::Reply>(&*message); answer && answer->id == request.id)
                reply = std::move(*answer);
            else
                handle(*message);
        }
    }
    // What came in behind the reply, in the same read.
    takeBuffered();
    return reply;
}

// Anything but the reply a call waits for.
void NetworkTransport::handle(const protocol::HostMessage& message)
{
    if (const auto* packet = std::get_if<protocol::Unsolicited>(&message))
        m_events->unsolicited(packet->name, packet->value);
    else if (const auto* ping = std::get_if<protocol::Ping>(&message))
        m_socket->send(protocol::Pong{ping->nonce});
    else if (std::holds_alternative<protocol::Shutdown>(message))
        end(QString::fromLatin1(SystemShutdown));
    else if (const auto* closing = std::get_if<protocol::Closing>(&message))
        lose(QStringLiteral("the host closed the connection: %1").arg(QString::fromUtf8(closing->reason)));
}

void NetworkTransport::takeBuffered()
{
    while (!m_ended && m_socket) {
        std::optional<protocol::HostMessage> message = m_socket->nextBuffered();
        if (!message) {
            if (!m_socket->failure().isEmpty())
                lose(m_socket->failure());
            return;
        }
        handle(*message);
    }
}

void NetworkTransport::readyRead()
{
    if (!m_inCall)
        takeBuffered();
}

void NetworkTransport::connectionLost()
{
    if (m_inCall)
        return;
    // What the host said before it went comes first.
    takeBuffered();
    lose(QStringLiteral("the host closed the connection"));
}

// The connection is unusable from here on: "Connection down", with one line on stderr.
void NetworkTransport::lose(const QString& reason)
{
    if (m_ended)
        return;
    qWarning().noquote() << QStringLiteral("hostcli: connection to %1 lost: %2").arg(m_profile.describeHost(), reason);
    end(QString::fromLatin1(ConnectionDown));
    m_socket->abort();
}

void NetworkTransport::end(const QString& notification)
{
    m_ended = true;
    m_events->ended(notification);
}

} // namespace

std::unique_ptr<Transport> makeNetworkTransport(const ConnectionProfile& profile)
{
    return std::make_unique<NetworkTransport>(profile);
}

} // namespace hostcli
