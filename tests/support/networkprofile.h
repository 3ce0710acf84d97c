// SPDX-License-Identifier: GPL-3.0-or-later
// The connection "default" of a hostcli home for a host on the network, written into
// <home>/connections.ini as a player would write it.
#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>

struct NetworkProfile
{
    NetworkProfile(quint16 port, QString user, bool tls = true) : port(port), user(std::move(user)), tls(tls) {}

    QString host = QStringLiteral("127.0.0.1");
    quint16 port = 0;
    QString user; // left out when empty
    bool tls = true;
    QString fingerprint; // left out when empty
    int reconnectSeconds = 0; // left out when 0
    QString room; // left out when empty
};

// Makes the home when it is missing; false when the file cannot be written.
bool writeDefaultProfile(const QString& home, const NetworkProfile& profile);
// The fingerprint the section holds now (pinned on first use, or as written).
QString pinnedFingerprint(const QString& home);
