// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/tlsconnection.h"

#include <QSslKey>
#include <cerrno>
#include <csignal>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

namespace zorbix::server {

namespace {

// One TLS record's worth of plaintext per call; a write goes on to the next while the
// socket takes them.
constexpr qsizetype RecordSize = 16 * 1024;
constexpr qsizetype MostPerWrite = 256 * 1024;

QString lastTlsError()
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return QStringLiteral("unknown TLS error");
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

struct BioDeleter
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Bio = std::unique_ptr<BIO, BioDeleter>;

// The BIO reads the bytes where they are, without a copy: pem must outlive it, so a
// temporary is refused.
Bio memoryBio(const QByteArray& pem)
{
    return Bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
}
Bio memoryBio(QByteArray&&) = delete;

bool useChain(SSL_CTX* context, const QList<QSslCertificate>& chain)
{
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const QByteArray pem = chain[i].toPem();
        const Bio bio = memoryBio(pem);
        X509* certificate = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
        if (!certificate)
            return false;
        const int used = i == 0 ? SSL_CTX_use_certificate(context, certificate)
                                : int(SSL_CTX_add1_chain_cert(context, certificate));
        X509_free(certificate);
        if (used != 1)
            return false;
    }
    return !chain.isEmpty();
}

bool useKey(SSL_CTX* context, const QSslKey& key)
{
    const QByteArray pem = key.toPem();
    const Bio bio = memoryBio(pem);
    EVP_PKEY* privateKey = PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
    if (!privateKey)
        return false;
    const int used = SSL_CTX_use_PrivateKey(context, privateKey);
    EVP_PKEY_free(privateKey);
    return used == 1 && SSL_CTX_check_private_key(context) == 1;
}

} // namespace

std::unique_ptr<TlsContext> TlsContext::from(const QSslConfiguration& configuration, QString* error)
{
    // OpenSSL writes to the socket itself; a peer gone away must not end the host.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context) {
        *error = lastTlsError();
        return nullptr;
    }
    std::unique_ptr<TlsContext> owned(new TlsContext(context));
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
    // An idle connection gives its buffers back; a write retried after "would block" may
    // come from a buffer that has moved.
    SSL_CTX_set_mode(context, SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // Players reconnect seldom: no cache of sessions kept in the host's memory.
    SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_OFF);
    if (!useChain(context, configuration.localCertificateChain()) || !useKey(context, configuration.privateKey())) {
        *error = QStringLiteral("cannot use the certificate and key for TLS: %1").arg(lastTlsError());
        return nullptr;
    }
    return owned;
}

TlsContext::~TlsContext()
{
    SSL_CTX_free(m_context);
}

TlsConnection::TlsConnection(int descriptor, const TlsContext& context)
    : Connection(descriptor), m_ssl(SSL_new(context.handle()))
{
    if (m_ssl) {
        SSL_set_fd(m_ssl, descriptor);
        SSL_set_accept_state(m_ssl);
    }
}

TlsConnection::~TlsConnection()
{
    SSL_free(m_ssl);
}

IoStatus TlsConnection::handshake()
{
    if (!m_ssl)
        return IoStatus::Failed;
    if (SSL_is_init_finished(m_ssl))
        return IoStatus::Done;
    ERR_clear_error();
    const int result = SSL_do_handshake(m_ssl);
    return result == 1 ? IoStatus::Done : fromTls(result).status;
}

IoResult TlsConnection::read(char* into, qsizetype room)
{
    ERR_clear_error();
    const int result = SSL_read(m_ssl, into, int(std::min<qsizetype>(room, INT_MAX)));
    return result > 0 ? IoResult{IoStatus::Done, result} : fromTls(result);
}

// m_pending, when set, holds the first bytes of the pieces: the caller gives the same
// output again until it has been taken.
IoResult TlsConnection::write(std::span<const iovec> pieces)
{
    qsizetype taken = 0;
    std::size_t piece = 0;
    qsizetype offset = 0;
    const auto skip = [&](qsizetype bytes) {
        for (offset += bytes; piece < pieces.size() && offset >= qsizetype(pieces[piece].iov_len); ++piece)
            offset -= qsizetype(pieces[piece].iov_len);
    };
    skip(0);
    while (taken < MostPerWrite) {
        if (m_pending.isEmpty()) {
            for (std::size_t p = piece; p < pieces.size() && m_pending.size() < RecordSize; ++p) {
                const qsizetype from = p == piece ? offset : 0;
                const qsizetype length = std::min(qsizetype(pieces[p].iov_len) - from, RecordSize - m_pending.size());
                m_pending.append(static_cast<const char*>(pieces[p].iov_base) + from, length);
            }
        }
        if (m_pending.isEmpty())
            break;
        ERR_clear_error();
        const int result = SSL_write(m_ssl, m_pending.constData(), int(m_pending.size()));
        if (result <= 0) {
            const IoResult failure = fromTls(result);
            return {failure.status, taken};
        }
        taken += result;
        skip(result);
        m_pending.clear();
    }
    return {IoStatus::Done, taken};
}

void TlsConnection::shutdownOutput()
{
    ERR_clear_error();
    SSL_shutdown(m_ssl);
    Connection::shutdownOutput();
}

IoResult TlsConnection::fromTls(int result)
{
    const int error = SSL_get_error(m_ssl, result);
    const int systemError = errno;
    ERR_clear_error();
    switch (error) {
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
        return {IoStatus::WouldBlock, 0};
    case SSL_ERROR_ZERO_RETURN:
        return {IoStatus::Closed, 0};
    case SSL_ERROR_SYSCALL:
        if (systemError == EAGAIN || systemError == EWOULDBLOCK || systemError == EINTR)
            return {IoStatus::WouldBlock, 0};
        return {IoStatus::Closed, 0};
    default:
        return {IoStatus::Failed, 0};
    }
}

} // namespace zorbix::server
