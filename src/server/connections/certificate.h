// SPDX-License-Identifier: GPL-3.0-or-later
// TLS for the host: the operator's certificate and key read into a server configuration,
// and a self-signed pair for a host among friends, made by the openssl program (Debian's
// openssl package), whose fingerprint the players compare on first use.
#pragma once

#include <QSslConfiguration>
#include <QString>
#include <optional>

namespace zorbix::server {

// certificateFile holds the certificate first, then any chain, in PEM; keyFile the
// unencrypted private key in PEM (EC or RSA).
std::optional<QSslConfiguration> loadTls(const QString& certificateFile, const QString& keyFile, QString* error);

// Writes cert.pem and key.pem (the key readable by its owner only) into dir, for the host
// name or address players will connect to. Never overwrites a file.
bool makeSelfSignedCertificate(const QString& dir, const QString& hostName, QString* error);

// A DNS name or an IP address, nothing that could change the certificate's other fields.
bool isValidHostName(const QString& hostName);

QString fingerprintOf(const QSslCertificate& certificate);

} // namespace zorbix::server
