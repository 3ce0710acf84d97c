// SPDX-License-Identifier: GPL-3.0-or-later
// The connection under the network transport: one socket to the host, plain TCP (to
// loopback only) or TLS with the certificate held to its pin, frames sent at once, and the
// host's messages received with a bounded wait on the socket itself, never on the event loop.
// A connection made again while the player plays on is opened without waiting.
#pragma once

#include "hostcli/linkproblem.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSslSocket>
#include <QString>
#include <chrono>
#include <array>
#include <functional>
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

    // Connects to the profile's host, the handshake checked by the pin; false with the
    // reason. Both outlive the socket.
    bool open(const ConnectionProfile& profile, CertificatePin& pin, LinkProblem& problem);
    // Starts connecting to the profile's host at the address given, without waiting; done
    // runs once, from inside the socket's signal (so it must not delete this socket), when
    // the connection is open or has failed, and started() then says which. false when it
    // cannot even start.
    bool start(const ConnectionProfile& profile, CertificatePin& pin, const QHostAddress& address,
               std::function<void()> done, LinkProblem& problem);
    bool started(LinkProblem& problem);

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
    // The failure is what the host sent, not that it went or fell silent.
    bool garbled() const { return m_garbled; }

    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    QHostAddress peerAddress() const { return m_socket.peerAddress(); }
    // For watching the socket between calls (readyRead, disconnected, errorOccurred).
    QSslSocket& socket() { return m_socket; }
    void abort() { m_socket.abort(); }
    // Lets what was sent leave, then says goodbye, waiting a moment for it.
    void close();

private:
    bool openPlain(const ConnectionProfile& profile, LinkProblem& problem);
    bool openTls(const ConnectionProfile& profile, CertificatePin& pin, LinkProblem& problem);
    bool prepareTls(CertificatePin& pin, LinkProblem& problem);
    bool handshaken(LinkProblem& problem);
    void sendFrame(const QByteArray& frame);

    QSslSocket m_socket;
    const ConnectionProfile* m_profile = nullptr;
    CertificatePin* m_pin = nullptr;
    QMetaObject::Connection m_judging;                // the pin's say in the handshake
    std::array<QMetaObject::Connection, 2> m_starting; // a start without waiting: open, or failed
    zorbix::protocol::FrameDecoder m_decoder{zorbix::protocol::MaxFrameToClient};
    QString m_failure;
    bool m_garbled = false;
};

} // namespace hostcli
