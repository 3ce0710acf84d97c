// SPDX-License-Identifier: GPL-3.0-or-later
// How a host's certificate is named for trust on first use: "SHA256:" and the 64
// lower-case hex digits of the SHA-256 of the certificate's DER bytes. The host prints it;
// a client records it and compares it on every later connection.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace zorbix::protocol {

QString certificateFingerprint(QByteArrayView derCertificate);

} // namespace zorbix::protocol
