// SPDX-License-Identifier: GPL-3.0-or-later
// TLS (1.2 or newer, OpenSSL) on a Connection, for the host's own loop: Qt's TLS socket
// brings a socket object, buffers and notifiers per connection that the host does without.
// TlsContext holds the operator's certificate chain and key; each connection does the
// server side of the handshake, then reads and writes through it.
#pragma once

#include "connections/connection.h"

#include <QByteArray>
#include <QSslConfiguration>
#include <memory>
#include <optional>

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

namespace zorbix::server {

class TlsContext
{
public:
    // The local certificate chain and private key of the configuration.
    static std::unique_ptr<TlsContext> from(const QSslConfiguration& configuration, QString* error);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    SSL_CTX* handle() const { return m_context; }

private:
    explicit TlsContext(SSL_CTX* context) : m_context(context) {}

    SSL_CTX* m_context;
};

class TlsConnection : public Connection
{
public:
    TlsConnection(int descriptor, const TlsContext& context);
    ~TlsConnection() override;

    IoStatus handshake() override;
    IoResult read(char* into, qsizetype room) override;
    IoResult write(std::span<const iovec> pieces) override;
    void shutdownOutput() override;

private:
    IoResult fromTls(int result);

    SSL* m_ssl;
    // Bytes handed to TLS that it could not send yet: it must be given the same again.
    QByteArray m_pending;
};

} // namespace zorbix::server
