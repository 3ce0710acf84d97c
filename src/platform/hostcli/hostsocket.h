// SPDX-License-Identifier: GPL-3.0-or-later
// The connection under the network transport: one socket to the host, plain TCP (to
// loopback only) or TLS with the certificate held to its pin, frames sent at once, and the
// host's messages received with a bounded wait on the socket itself, not on the event loop:
// while the host is slow the program's windows paint between slices of it, and nothing else
// of the program runs (responsivewait.h).
// A connection made again while the player plays on is opened without waiting. A plain link
// never builds a TLS socket, which would load OpenSSL for nothing.
#pragma once

#include "hostcli/linkproblem.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QString>
#include <chrono>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QSslSocket;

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
    // A socket for the profile's host, TLS when the profile asks for it. The profile and the
    // pin outlive the socket.
    HostSocket(const ConnectionProfile& profile, CertificatePin& pin);
    ~HostSocket();

    // Connects to the profile's host, the handshake checked by the pin; false with the reason.
    bool open(LinkProblem& problem);
    // Starts connecting to the profile's host at the address given, without waiting; done
    // runs once, from inside the socket's signal (so it must not delete this socket), when
    // the connection is open or has failed, and started() then says which. false when it
    // cannot even start.
    bool start(const QHostAddress& address, std::function<void()> done, LinkProblem& problem);
    bool started(LinkProblem& problem);

    // The protocol version frames are written and read in from now on: until the host's
    // welcome, the one offered.
    void speak(quint16 version) { m_version = version; }
    template <zorbix::protocol::WireMessage Message>
    void send(const Message& message)
    {
        sendFrame(zorbix::protocol::toFrame(message, m_version));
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

    bool connected() const { return m_socket->state() == QAbstractSocket::ConnectedState; }
    QHostAddress peerAddress() const { return m_socket->peerAddress(); }
    // For watching the socket between calls (readyRead, disconnected, errorOccurred).
    QAbstractSocket& socket() { return *m_socket; }
    void abort() { m_socket->abort(); }
    // Lets what was sent leave, then says goodbye, waiting a moment for it.
    void close();

private:
    bool openPlain(LinkProblem& problem);
    bool openTls(LinkProblem& problem);
    bool prepareTls(LinkProblem& problem);
    bool handshaken(LinkProblem& problem);
    void sendFrame(const QByteArray& frame);
    // Waits for bytes for a slice of the time left; true when some came.
    bool waitSlice(const Wait& wait);

    const ConnectionProfile& m_profile;
    CertificatePin& m_pin;
    std::unique_ptr<QTcpSocket> m_socket;
    QSslSocket* m_tls = nullptr; // m_socket, when the link is TLS
    QMetaObject::Connection m_judging;                // the pin's say in the handshake
    std::array<QMetaObject::Connection, 2> m_starting; // a start without waiting: open, or failed
    zorbix::protocol::FrameDecoder m_decoder{zorbix::protocol::MaxFrameToClient};
    quint16 m_version = zorbix::protocol::Version;
    QString m_failure;
    bool m_garbled = false;
};

} // namespace hostcli
