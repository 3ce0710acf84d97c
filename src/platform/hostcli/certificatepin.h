// SPDX-License-Identifier: GPL-3.0-or-later
// Trust on first use of a network host's certificate, as ssh does with host keys: the
// certificate the connection profile pins, else the first one seen, recorded through the
// profile. The pin forgives a chain that no authority vouches for, and nothing else: a
// name that does not match, an expired certificate and the like still fail, and say so.
#pragma once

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
    // The profile is where the pin is read from and recorded to; it outlives the pin.
    explicit CertificatePin(ConnectionProfile& profile);

    // During a handshake: which of its errors to ignore for the offered certificate (only
    // the chain errors, and only when it is the pinned one or nothing is pinned yet).
    QList<QSslError> forgivable(const QSslCertificate& offered, const QList<QSslError>& errors);
    // After a failed handshake: why, when the pin refused it (a changed certificate, or
    // what it does not forgive); nullopt when the pin was not the reason.
    std::optional<QString> refusal() const;
    // After a handshake: false with a reason when the certificate is not the pinned one (a
    // certificate an authority vouches for is held to the pin all the same).
    bool holds(const QSslCertificate& offered, QString& error);
    // Records the certificate this connection offered when nothing is pinned yet.
    bool recordIfFirst(QString& error);

private:
    bool offeredIsPinned() const;
    QString changedMessage() const;

    ConnectionProfile& m_profile;
    QString m_offered;                // fingerprint of the certificate the host offered
    QList<QSslError> m_unforgiven;    // what the pin does not excuse in it
};

} // namespace hostcli
