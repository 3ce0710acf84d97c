// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/fingerprint.h"

#include <QCryptographicHash>

namespace zorbix::protocol {

QString certificateFingerprint(QByteArrayView derCertificate)
{
    // The digest's 32 bytes become 64 digits, so with the 7-character prefix the result always has
    // 71 characters.
    return QStringLiteral("SHA256:")
        + QString::fromLatin1(QCryptographicHash::hash(derCertificate, QCryptographicHash::Sha256).toHex());
}

} // namespace zorbix::protocol
