// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/certificatepin.h"

#include "hostcli/connectionprofile.h"
#include "protocol/fingerprint.h"

#include <QDateTime>

#include <algorithm>
#include <iterator>

namespace hostcli {

namespace {

// Hex digits of a fingerprint shown in messages, enough for a person to compare.
constexpr qsizetype ShortFingerprintDigits = 16;

QString shortFingerprint(const QString& fingerprint)
{
    const qsizetype colon = fingerprint.indexOf(u':');
    return fingerprint.left(colon + 1 + ShortFingerprintDigits);
}

QString fingerprintOf(const QSslCertificate& certificate)
{
    return zorbix::protocol::certificateFingerprint(certificate.toDer());
}

// The errors that only say no authority vouches for the certificate; the pin does instead.
bool isChainError(const QSslError& error)
{
    switch (error.error()) {
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return true;
    default:
        return false;
    }
}

QString isoDate(const QDateTime& time)
{
    return time.toUTC().date().toString(Qt::ISODate);
}

// What is wrong with the host's certificate, in the words a player can act on.
QString certificateProblem(const QList<QSslError>& errors)
{
    for (const QSslError& error : errors) {
        if (error.error() == QSslError::CertificateExpired)
            return QStringLiteral("the host's certificate expired on %1; ask the host's operator for a new one")
                .arg(isoDate(error.certificate().expiryDate()));
        if (error.error() == QSslError::CertificateNotYetValid)
            return QStringLiteral("the host's certificate is valid only from %1; check this machine's clock")
                .arg(isoDate(error.certificate().effectiveDate()));
    }
    QStringList reasons;
    for (const QSslError& error : errors)
        reasons << error.errorString();
    return QStringLiteral("the TLS handshake failed: %1").arg(reasons.join(QStringLiteral("; ")));
}

} // namespace

CertificatePin::CertificatePin(ConnectionProfile& profile) : m_profile(profile) {}

QList<QSslError> CertificatePin::forgivable(const QSslCertificate& offered, const QList<QSslError>& errors)
{
    m_offered = fingerprintOf(offered);
    m_unforgiven.clear();
    if (!offeredIsPinned())
        return {};
    QList<QSslError> forgiven;
    std::copy_if(errors.begin(), errors.end(), std::back_inserter(forgiven), isChainError);
    std::remove_copy_if(errors.begin(), errors.end(), std::back_inserter(m_unforgiven), isChainError);
    return forgiven;
}

std::optional<QString> CertificatePin::refusal() const
{
    if (!m_offered.isEmpty() && !offeredIsPinned())
        return changedMessage();
    if (!m_unforgiven.isEmpty())
        return certificateProblem(m_unforgiven);
    return std::nullopt;
}

bool CertificatePin::holds(const QSslCertificate& offered, QString& error)
{
    m_offered = fingerprintOf(offered);
    if (offeredIsPinned())
        return true;
    error = changedMessage();
    return false;
}

bool CertificatePin::recordIfFirst(QString& error)
{
    if (!m_profile.fingerprint.isEmpty() || m_offered.isEmpty())
        return true;
    if (recordFingerprint(m_profile, m_offered))
        return true;
    error = QStringLiteral("cannot record the host's certificate %1 in %2")
                .arg(shortFingerprint(m_offered), m_profile.file);
    return false;
}

bool CertificatePin::offeredIsPinned() const
{
    return m_profile.fingerprint.isEmpty() || m_offered.compare(m_profile.fingerprint, Qt::CaseInsensitive) == 0;
}

QString CertificatePin::changedMessage() const
{
    return QStringLiteral("the certificate of %1 has changed: %2 was pinned, %3 is offered; if the host's "
                          "operator made a new one, remove the fingerprint from [%4] in %5")
        .arg(m_profile.describeHost(), shortFingerprint(m_profile.fingerprint), shortFingerprint(m_offered),
             m_profile.name, m_profile.file);
}

} // namespace hostcli
