// SPDX-License-Identifier: GPL-3.0-or-later
// The connection under the network transport: one socket to the host, plain TCP (to
// loopback only) or TLS with the certificate held to its pin, frames sent at once, and the
// host's messages received with a bounded wait on the socket itself, never on the event loop.
#pragma once

#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QDeadlineTimer>
#include <QSslSocket>
#include <QString>
#include <chrono>
#include <optional>

namespace hostcli {

class CertificatePin;
struct ConnectionProfile;

// A bounded wait for the host, and the limit to name when it runs out.
struct Wait
{
    explicit Wait(std::chrono::seconds limit) : deadline(limit), limit(limit) {}
    QDeadlineTimer deadline;
    std::chrono::seconds limit;
};

class HostSocket
{
public:
    HostSocket();

    // Connects to the profile's host, the handshake checked by the pin; false with a
    // one-line reason.
    bool open(const ConnectionProfile& profile, CertificatePin& pin, QString& error);

    template <zorbix::protocol::WireMessage Message>
    void send(const Message& message)
    {
        sendFrame(zorbix::protocol::toFrame(message));
    }
    // The next message, waiting no longer than the wait allows; nullopt with failure()
    // saying why.
    std::optional<zorbix::protocol::HostMessage> receive(const Wait& wait);
    // A message already received, if there is one, without waiting; a broken stream sets
    // failure().
    std::optional<zorbix::protocol::HostMessage> nextBuffered();
    // Why the stream or the last wait failed; empty while all is well.
    QString failure() const { return m_failure; }

    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // For watching the socket between calls (readyRead, disconnected, errorOccurred).
    QSslSocket& socket() { return m_socket; }
    void abort() { m_socket.abort(); }
    // Lets what was sent leave, then says goodbye, waiting a moment for it.
    void close();

private:
    bool startPlain(const ConnectionProfile& profile, QString& error);
    bool startTls(const ConnectionProfile& profile, CertificatePin& pin, QString& error);
    void sendFrame(const QByteArray& frame);

    QSslSocket m_socket;
    zorbix::protocol::FrameDecoder m_decoder{zorbix::protocol::MaxFrameToClient};
    QString m_failure;
};

} // namespace hostcli
