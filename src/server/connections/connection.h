// SPDX-License-Identifier: GPL-3.0-or-later
// One accepted TCP connection as the host's loop drives it: a non-blocking socket it owns
// and closes, read into the caller's room and written from many pieces at once (one
// gathered write for a whole turn's frames). TlsConnection puts TLS on the same calls.
#pragma once

#include <QHostAddress>
#include <QtGlobal>
#include <span>
#include <sys/uio.h>

namespace zorbix::server {

enum class IoStatus {
    Done,       // bytes moved (or the handshake is complete)
    WouldBlock, // nothing more until the socket says it is ready
    Closed,     // the peer has ended the connection
    Failed,
};

struct IoResult
{
    IoStatus status = IoStatus::Done;
    qsizetype bytes = 0;
};

class Connection
{
public:
    // Takes the descriptor of a connected socket and makes it non-blocking.
    explicit Connection(int descriptor);
    virtual ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int descriptor() const { return m_descriptor; }
    // Talk is many small frames that must go out at once, not wait to be coalesced; the
    // kernel's buffer is fixed, so that a slow reader's backlog shows in the host's queue.
    void sendPromptly(int kernelSendBuffer);
    QHostAddress peerAddress() const;
    quint16 peerPort() const;

    // Moves a TLS handshake on; Done at once for plain TCP.
    virtual IoStatus handshake() { return IoStatus::Done; }
    virtual IoResult read(char* into, qsizetype room);
    // Writes as much of the pieces, in order, as the socket takes now.
    virtual IoResult write(std::span<const iovec> pieces);
    // After the last frame: the peer sees the end of the stream once it has read it all.
    virtual void shutdownOutput();

protected:
    static IoResult fromSystem(ssize_t result);

private:
    int m_descriptor;
};

} // namespace zorbix::server
