// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/certificate.h"

#include "protocol/fingerprint.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslSocket>
#include <sys/stat.h>

namespace zorbix::server {

namespace {

constexpr int ValidDays = 3650; // players pin the certificate itself, so it need not expire soon
constexpr int OpensslTimeoutMs = 60'000;

std::optional<QSslKey> readKey(const QString& keyFile, QString* error)
{
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(keyFile, file.errorString());
        return std::nullopt;
    }
    const QByteArray pem = file.readAll();
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Ec, QSsl::Rsa}) {
        QSslKey key(pem, algorithm, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull())
            return key;
    }
    *error = QStringLiteral("%1: not an unencrypted EC or RSA private key in PEM").arg(keyFile);
    return std::nullopt;
}

} // namespace

std::optional<QSslConfiguration> loadTls(const QString& certificateFile, const QString& keyFile, QString* error)
{
    if (!QSslSocket::supportsSsl()) {
        *error = QStringLiteral("TLS is not available: Qt's OpenSSL plugin or OpenSSL is missing");
        return std::nullopt;
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificateFile, QSsl::Pem);
    if (chain.isEmpty()) {
        *error = QStringLiteral("%1: no certificate in PEM found").arg(certificateFile);
        return std::nullopt;
    }
    const std::optional<QSslKey> key = readKey(keyFile, error);
    if (!key)
        return std::nullopt;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(*key);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // players log in with passwords, not certificates
    return tls;
}

bool isValidHostName(const QString& hostName)
{
    static const QRegularExpression dnsName(QStringLiteral(
        R"(^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$)"));
    return !QHostAddress(hostName).isNull() || dnsName.match(hostName).hasMatch();
}

bool makeSelfSignedCertificate(const QString& dir, const QString& hostName, QString* error)
{
    if (!isValidHostName(hostName)) {
        *error = QStringLiteral("%1 is not a host name or address").arg(hostName);
        return false;
    }
    const QDir out(dir);
    const QString certificateFile = out.filePath(QStringLiteral("cert.pem"));
    const QString keyFile = out.filePath(QStringLiteral("key.pem"));
    for (const QString& file : {certificateFile, keyFile}) {
        if (QFile::exists(file)) {
            *error = QStringLiteral("%1 exists already; remove it or choose another --out").arg(file);
            return false;
        }
    }
    if (!QDir().mkpath(dir)) {
        *error = QStringLiteral("cannot make %1").arg(dir);
        return false;
    }
    const QString altName = QHostAddress(hostName).isNull() ? QStringLiteral("DNS:") + hostName
                                                            : QStringLiteral("IP:") + hostName;
    QProcess openssl;
    // The key is born readable by its owner only.
    openssl.setChildProcessModifier([] { ::umask(077); });
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                   QStringLiteral("-sha256"), QStringLiteral("-days"), QString::number(ValidDays),
                   QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyFile, QStringLiteral("-out"),
                   certificateFile, QStringLiteral("-subj"), QStringLiteral("/CN=") + hostName,
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + altName});
    if (!openssl.waitForFinished(OpensslTimeoutMs) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(openssl.readAllStandardError()).trimmed();
        *error = openssl.error() == QProcess::FailedToStart
            ? QStringLiteral("cannot run openssl (install Debian's openssl package): %1").arg(openssl.errorString())
            : QStringLiteral("openssl failed: %1").arg(said);
        QFile::remove(keyFile);
        QFile::remove(certificateFile);
        return false;
    }
    return true;
}

QString fingerprintOf(const QSslCertificate& certificate)
{
    return protocol::certificateFingerprint(certificate.toDer());
}

} // namespace zorbix::server
