// SPDX-License-Identifier: GPL-3.0-or-later
// Trust in a network host's certificate, as ssh has in host keys: a connection is held to the
// fingerprint the player wrote in the connection profile, else to the one this user trusted
// before (knownhosts.h). A certificate seen for the first time passes the handshake and then
// waits for the player's trust before anything is said to the host. The pin forgives a chain
// that no authority vouches for, and nothing else: a name that does not match, an expired
// certificate and the like still fail, and say so.
#pragma once

#include "hostcli/linkproblem.h"

#include <QList>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <optional>

namespace hostcli {

struct ConnectionProfile;

class CertificatePin
{
public:
    // What the profile's host is held to: the profile's fingerprint, else the known host's,
    // else nothing yet. The profile outlives the pin.
    static CertificatePin forProfile(const ConnectionProfile& profile);
    // A connection made again after one was lost: exactly the certificate the lost one had.
    static CertificatePin sameAs(const ConnectionProfile& profile, const QString& fingerprint);

    // During a handshake: which of its errors to ignore for the offered certificate (only
    // the chain errors, and only when it is the pinned one or nothing is pinned yet).
    QList<QSslError> forgivable(const QSslCertificate& offered, const QList<QSslError>& errors);
    // After a failed handshake: why, when the pin refused it (a changed certificate, or
    // what it does not forgive); nullopt when the pin was not the reason.
    std::optional<LinkProblem> refusal() const;
    // After a handshake: false with the reason when the certificate is not the pinned one (a
    // certificate an authority vouches for is held to the pin all the same).
    bool holds(const QSslCertificate& offered, LinkProblem& problem);

    // Nothing is pinned: the certificate offered waits for the player's trust.
    bool firstSight() const { return m_pinned.isEmpty(); }
    QString offered() const { return m_offered; }
    // The player trusted this certificate, now kept in the known hosts: it holds from now on.
    void trustKnown(const QString& fingerprint);

private:
    enum class Source { Nothing, Profile, KnownHosts, LostConnection };

    CertificatePin(const ConnectionProfile& profile, QString pinned, Source source);
    bool offeredIsPinned() const;
    LinkProblem changed() const;
    QString changedAdvice() const;

    const ConnectionProfile& m_profile;
    QString m_pinned;
    Source m_source;
    QString m_offered;             // fingerprint of the certificate the host offered
    QList<QSslError> m_unforgiven; // what the pin does not excuse in it
};

} // namespace hostcli
