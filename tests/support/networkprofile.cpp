// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/networkprofile.h"

#include <QDir>
#include <QSettings>

namespace {

// Writes and reads the "default" section of a home's connections.ini through QSettings, with both
// directions taking the file's path from one helper.
QString connectionsFile(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("connections.ini"));
}

} // namespace

bool writeDefaultProfile(const QString& home, const NetworkProfile& profile)
{
    if (!QDir().mkpath(home))
        return false;
    QSettings settings(connectionsFile(home), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("default"));
    settings.setValue(QStringLiteral("host"), profile.host);
    settings.setValue(QStringLiteral("port"), profile.port);
    if (!profile.user.isEmpty())
        settings.setValue(QStringLiteral("user"), profile.user);
    settings.setValue(QStringLiteral("tls"), profile.tls);
    if (!profile.fingerprint.isEmpty())
        settings.setValue(QStringLiteral("fingerprint"), profile.fingerprint);
    if (!profile.room.isEmpty())
        settings.setValue(QStringLiteral("room"), profile.room);
    if (profile.reconnectSeconds > 0)
        settings.setValue(QStringLiteral("reconnect-seconds"), profile.reconnectSeconds);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString pinnedFingerprint(const QString& home)
{
    const QSettings settings(connectionsFile(home), QSettings::IniFormat);
    // Empty when the file or the key is missing.
    return settings.value(QStringLiteral("default/fingerprint")).toString();
}
