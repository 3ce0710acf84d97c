// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/certificatepin.h"

#include "hostcli/connectionprofile.h"
#include "hostcli/knownhosts.h"
#include "protocol/fingerprint.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace hostcli {

namespace {

// Hex digits of a fingerprint shown on one line, enough for a person to compare.
constexpr qsizetype ShortFingerprintDigits = 16;

// Keeps everything up to the first colon and 16 characters after it. A colon at index 6 gives 23
// characters; without a colon indexOf returns -1, so the first 16 characters remain. A shorter
// text comes back whole.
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
    // The date is taken in UTC, so the message names the same day whatever the local time zone.
    return time.toUTC().date().toString(Qt::ISODate);
}

// What is wrong with the host's certificate, in the words a player can act on.
LinkProblem certificateProblem(const QList<QSslError>& errors)
{
    for (const QSslError& error : errors) {
        if (error.error() == QSslError::CertificateExpired)
            return {QCoreApplication::translate("hostcli", "the host's certificate expired on %1").arg(isoDate(error.certificate().expiryDate())),
                    QCoreApplication::translate("hostcli", "ask the host's operator for a new one"), {}};
        if (error.error() == QSslError::CertificateNotYetValid)
            return {QCoreApplication::translate("hostcli", "the host's certificate is valid only from %1")
                        .arg(isoDate(error.certificate().effectiveDate())),
                    QCoreApplication::translate("hostcli", "check this machine's clock"), {}};
    }
    QStringList reasons;
    for (const QSslError& error : errors)
        reasons << error.errorString();
    return {QCoreApplication::translate("hostcli", "the TLS handshake failed: %1").arg(reasons.join(QStringLiteral("; "))),
            QCoreApplication::translate("hostcli", "ask the host's operator about its certificate"), {}};
}

QString knownHostsOf(const ConnectionProfile& profile)
{
    return KnownHosts(QFileInfo(profile.file).absolutePath()).path();
}

} // namespace

CertificatePin::CertificatePin(const ConnectionProfile& profile, QString pinned, Source source)
    : m_profile(profile), m_pinned(std::move(pinned)), m_source(source)
{
}

// The source stored with the fingerprint matters later: changedAdvice() uses it to tell the player
// which file to edit.
CertificatePin CertificatePin::forProfile(const ConnectionProfile& profile)
{
    if (!profile.fingerprint.isEmpty())
        return CertificatePin(profile, profile.fingerprint, Source::Profile);
    const std::optional<KnownHost> known =
        KnownHosts(QFileInfo(profile.file).absolutePath()).find(profile.host, profile.port);
    if (known)
        return CertificatePin(profile, known->fingerprint, Source::KnownHosts);
    return CertificatePin(profile, {}, Source::Nothing);
}

// The fingerprint must not be empty: an empty pin counts as nothing pinned and would accept
// whatever certificate is offered.
CertificatePin CertificatePin::sameAs(const ConnectionProfile& profile, const QString& fingerprint)
{
    return CertificatePin(profile, fingerprint, Source::LostConnection);
}

QList<QSslError> CertificatePin::forgivable(const QSslCertificate& offered, const QList<QSslError>& errors)
{
    // Recorded before anything is decided, because offeredIsPinned() compares it and refusal()
    // reads it after the handshake has failed.
    m_offered = fingerprintOf(offered);
    m_unforgiven.clear();
    // For a changed certificate no error is forgiven and m_unforgiven stays empty; refusal()
    // recognises this case by m_offered alone.
    if (!offeredIsPinned())
        return {};
    QList<QSslError> forgiven;
    // The two copies split the list with one predicate, so each error lands on exactly one side.
    // With SelfSignedCertificate and HostNameMismatch, the first is returned as forgiven and the
    // second is kept in m_unforgiven, where refusal() finds it.
    std::copy_if(errors.begin(), errors.end(), std::back_inserter(forgiven), isChainError);
    std::remove_copy_if(errors.begin(), errors.end(), std::back_inserter(m_unforgiven), isChainError);
    return forgiven;
}

std::optional<LinkProblem> CertificatePin::refusal() const
{
    // An empty m_offered means no certificate was judged, so a plain network failure falls through
    // to nullopt. A changed certificate is tested first because it matters more than any error in
    // it.
    if (!m_offered.isEmpty() && !offeredIsPinned())
        return changed();
    if (!m_unforgiven.isEmpty())
        return certificateProblem(m_unforgiven);
    return std::nullopt;
}

bool CertificatePin::holds(const QSslCertificate& offered, LinkProblem& problem)
{
    // A handshake without errors never goes through forgivable(), so the fingerprint is taken here
    // again. On success the problem is left untouched.
    m_offered = fingerprintOf(offered);
    if (offeredIsPinned())
        return true;
    problem = changed();
    return false;
}

void CertificatePin::trustKnown(const QString& fingerprint)
{
    m_pinned = fingerprint;
    // The source changes with the pin, so that a later mismatch advises deleting the known hosts
    // line.
    m_source = Source::KnownHosts;
}

bool CertificatePin::offeredIsPinned() const
{
    // An empty pin matches every certificate, which is how a first sight gets through the
    // handshake. Case is ignored because hex digits may be written either way.
    return m_pinned.isEmpty() || m_offered.compare(m_pinned, Qt::CaseInsensitive) == 0;
}

LinkProblem CertificatePin::changed() const
{
    const QString reason = QCoreApplication::translate("hostcli", "the certificate of %1 has changed: %2 was pinned, %3 is offered")
                               .arg(m_profile.describeHost(), shortFingerprint(m_pinned), shortFingerprint(m_offered));
    const QString detail =
        QCoreApplication::translate("hostcli", "Trusted: %1\nOffered: %2\n\n"
                       "Either the host's operator has given the host a new certificate, or someone between "
                       "this computer and the host is pretending to be it, to read what you send. Do not log in "
                       "until the operator has told you the new fingerprint.")
            .arg(m_pinned, m_offered);
    return {reason, changedAdvice(), detail};
}

QString CertificatePin::changedAdvice() const
{
    switch (m_source) {
    case Source::Profile:
        return QCoreApplication::translate("hostcli", "if the host's operator made a new one, write its fingerprint in [%1] of %2")
            .arg(m_profile.name, m_profile.file);
    case Source::KnownHosts:
        return QCoreApplication::translate("hostcli", "if the host's operator made a new one, delete the line of %1 %2 from %3 and "
                              "connect again")
            .arg(m_profile.host.toLower(), QString::number(m_profile.port), knownHostsOf(m_profile));
    case Source::LostConnection:
    case Source::Nothing:
        break;
    }
    return QCoreApplication::translate("hostcli", "start the game again to check the new certificate");
}

} // namespace hostcli
