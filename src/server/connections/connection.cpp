// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/connection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <limits.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zorbix::server {

namespace {

sockaddr_storage peerOf(int descriptor)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        address.ss_family = AF_UNSPEC;
    return address;
}

} // namespace

Connection::Connection(int descriptor)
    : m_descriptor(descriptor)
{
    ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_descriptor, F_SETFD, FD_CLOEXEC);
}

Connection::~Connection()
{
    ::close(m_descriptor);
}

void Connection::sendPromptly(int kernelSendBuffer)
{
    const int on = 1;
    ::setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_SNDBUF, &kernelSendBuffer, sizeof kernelSendBuffer);
}

QHostAddress Connection::peerAddress() const
{
    const sockaddr_storage address = peerOf(m_descriptor);
    return address.ss_family == AF_UNSPEC ? QHostAddress() : QHostAddress(reinterpret_cast<const sockaddr*>(&address));
}

quint16 Connection::peerPort() const
{
    const sockaddr_storage address = peerOf(m_descriptor);
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
    return 0;
}

IoResult Connection::read(char* into, qsizetype room)
{
    const ssize_t got = ::recv(m_descriptor, into, std::size_t(room), 0);
    if (got == 0)
        return {IoStatus::Closed, 0};
    return fromSystem(got);
}

IoResult Connection::write(std::span<const iovec> pieces)
{
    msghdr message{};
    message.msg_iov = const_cast<iovec*>(pieces.data());
    message.msg_iovlen = std::min<std::size_t>(pieces.size(), IOV_MAX);
    // A peer gone away must not end the host with SIGPIPE.
    return fromSystem(::sendmsg(m_descriptor, &message, MSG_NOSIGNAL));
}

void Connection::shutdownOutput()
{
    ::shutdown(m_descriptor, SHUT_WR);
}

IoResult Connection::fromSystem(ssize_t result)
{
    if (result >= 0)
        return {IoStatus::Done, qsizetype(result)};
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return {IoStatus::WouldBlock, 0};
    if (errno == ECONNRESET || errno == EPIPE)
        return {IoStatus::Closed, 0};
    return {IoStatus::Failed, 0};
}

} // namespace zorbix::server
