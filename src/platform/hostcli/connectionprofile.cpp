// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/connectionprofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <optional>

namespace hostcli {

namespace {

std::optional<uint> numberFrom(const QString& text, uint highest)
{
    bool ok = false;
    const uint number = text.trimmed().toUInt(&ok);
    if (!ok || number == 0 || number > highest)
        return std::nullopt;
    return number;
}

// Case and surrounding blanks do not matter, so " On " is true. An unknown word gives nullopt
// instead of false, so a typing error cannot turn TLS off unnoticed.
std::optional<bool> truthFrom(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == u"true" || word == u"yes" || word == u"on" || word == u"1")
        return true;
    if (word == u"false" || word == u"no" || word == u"off" || word == u"0")
        return false;
    return std::nullopt;
}

// A window of seconds in the section, when it is given there.
bool readWindow(const QSettings& settings, const QString& key, const ConnectionProfile& profile,
                std::chrono::seconds& window, QString& error)
{
    if (!settings.contains(key))
        return true;
    const uint longest = uint(ConnectionProfile::LongestReconnectWindow.count());
    const auto seconds = numberFrom(settings.value(key).toString(), longest);
    if (!seconds) {
        error = QCoreApplication::translate("hostcli", "%1 in [%2] of %3 is not a number from 1 to %4")
                    .arg(key, profile.name, profile.file)
                    .arg(longest);
        return false;
    }
    window = std::chrono::seconds(*seconds);
    return true;
}

} // namespace

QByteArray localPlayerName()
{
    for (const char* variable : {"USER", "LOGNAME"}) {
        // A variable that is set but blank counts as missing, so the search goes on to the next
        // one.
        const QByteArray name = qgetenv(variable).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QByteArrayLiteral("player");
}

QString ConnectionProfile::loginUser() const
{
    return user.isEmpty() ? QString::fromLocal8Bit(localPlayerName()) : user;
}

QString ConnectionProfile::describeHost() const
{
    if (embedded())
        //: The host inside the game, as a sentence names it: "Cannot connect to the embedded host."
        return QCoreApplication::translate("hostcli", "the embedded host");
    return QStringLiteral("%1:%2").arg(host, QString::number(port));
}

QString ConnectionProfile::checkAdvice(const QString& keys) const
{
    if (!address.isEmpty())
        return QCoreApplication::translate("hostcli", "check the address %1").arg(address);
    //: Advice: the keys (%1) in the section (%2) of the file (%3) to check; keys and file stay as
    //: they are. Like every reason and advice of the library, a clause: the box starts it with a
    //: capital and ends it with a full stop.
    return QCoreApplication::translate("hostcli", "check %1 in [%2] of %3").arg(keys, name, file);
}

bool readConnectionProfile(const QString& home, const QString& name, ConnectionProfile& profile,
                           QString& error)
{
    profile = {};
    profile.file = QDir(home).filePath(QStringLiteral("connections.ini"));
    profile.name = name;
    if (name.isEmpty()) {
        error = QCoreApplication::translate("hostcli", "no connection name given");
        return false;
    }
    QSettings settings(profile.file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        error = QCoreApplication::translate("hostcli", "cannot read %1").arg(profile.file);
        return false;
    }
    settings.beginGroup(name);
    profile.host = settings.value(QStringLiteral("host")).toString().trimmed();
    if (profile.embedded())
        return true;
    profile.user = settings.value(QStringLiteral("user")).toString().trimmed();
    profile.room = settings.value(QStringLiteral("room")).toString().trimmed();
    profile.fingerprint = settings.value(QStringLiteral("fingerprint")).toString().trimmed();
    if (settings.contains(QStringLiteral("port"))) {
        const auto port = numberFrom(settings.value(QStringLiteral("port")).toString(), 65535);
        if (!port) {
            error = QCoreApplication::translate("hostcli", "the port in [%1] of %2 is not a number from 1 to 65535")
                        .arg(name, profile.file);
            return false;
        }
        profile.port = quint16(*port);
    }
    if (!readWindow(settings, QStringLiteral("reconnect-seconds"), profile, profile.reconnectWindow, error)
        || !readWindow(settings, QStringLiteral("restart-seconds"), profile, profile.restartWindow, error))
        return false;
    if (settings.contains(QStringLiteral("tls"))) {
        const auto tls = truthFrom(settings.value(QStringLiteral("tls")).toString());
        if (!tls) {
            error = QCoreApplication::translate("hostcli", "tls in [%1] of %2 is neither true nor false")
                        .arg(name, profile.file);
            return false;
        }
        profile.tls = *tls;
    }
    return true;
}

void useAddress(ConnectionProfile& profile, const HostAddress& address, const QString& user)
{
    const bool sameHost = profile.host.compare(address.host, Qt::CaseInsensitive) == 0 && profile.port == address.port;
    if (!sameHost) {
        ConnectionProfile named;
        named.file = profile.file;
        named.name = profile.name;
        named.host = address.host;
        named.port = address.port;
        named.address = address.toString();
        profile = named;
    }
    profile.room = address.room;
    if (!user.isEmpty())
        profile.user = user;
}

} // namespace hostcli
