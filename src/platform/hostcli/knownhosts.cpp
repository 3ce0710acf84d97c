// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/knownhosts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace hostcli {

namespace {

// Keeps host certificates in a text file, one line of four blank-separated fields per host and
// port. Both find and add read the whole file anew, so nothing is cached and an edit by hand
// counts at the next call. lineOf writes what parse reads back, so the two must agree on field
// order and escaping. A file that cannot be opened reads as an empty one.
constexpr char Header[] = "# hostcli known hosts: the host certificates this user trusts.\n"
                          "# host port fingerprint first-seen (UTC); delete a line to be asked again.\n";

// A host name never holds blanks, but one from a hand-edited profile could: escaped, it stays
// one field of the line.
QString hostField(const QString& host)
{
    // Colon and brackets are exempt, so an IPv6 address stays readable; "My Host" becomes
    // "my%20host".
    return QString::fromLatin1(host.toLower().toUtf8().toPercentEncoding(":[]"));
}

QString lineOf(const KnownHost& known)
{
    // Filled in one pass, so a percent escape in the host is never itself read as a placeholder.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(hostField(known.host), QString::number(known.port), known.fingerprint,
             known.firstSeen.toUTC().toString(Qt::ISODate));
}

std::optional<KnownHost> parse(const QString& line)
{
    const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() != 4 || fields.at(0).startsWith(u'#'))
        return std::nullopt;
    bool ok = false;
    const uint port = fields.at(1).toUInt(&ok);
    // Checked before the narrowing to 16 bits, which would turn 70000 into port 4464.
    if (!ok || port == 0 || port > 65535)
        return std::nullopt;
    // A date that cannot be read gives an invalid firstSeen, but the line still counts.
    return KnownHost{QString::fromUtf8(QByteArray::fromPercentEncoding(fields.at(0).toLatin1())), quint16(port),
                     fields.at(2), QDateTime::fromString(fields.at(3), Qt::ISODate)};
}

bool sameHost(const KnownHost& known, const QString& host, quint16 port)
{
    return known.port == port && known.host.compare(host, Qt::CaseInsensitive) == 0;
}

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

KnownHosts::KnownHosts(const QString& home) : m_path(QDir(home).filePath(QStringLiteral("known_hosts"))) {}

std::optional<KnownHost> KnownHosts::find(const QString& host, quint16 port) const
{
    for (const QString& line : linesOf(m_path)) {
        if (const std::optional<KnownHost> known = parse(line); known && sameHost(*known, host, port))
            return known;
    }
    return std::nullopt;
}

bool KnownHosts::add(const KnownHost& known, QString& error) const
{
    QStringList lines = linesOf(m_path);
    lines.removeIf([&](const QString& line) {
        const std::optional<KnownHost> other = parse(line);
        return other && sameHost(*other, known.host, known.port);
    });
    if (lines.isEmpty())
        lines = QString::fromLatin1(Header).split(u'\n', Qt::SkipEmptyParts);
    lines << lineOf(known);

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        error = QCoreApplication::translate("hostcli", "cannot write %1: %2").arg(m_path, file.errorString());
        file.cancelWriting();
        return false;
    }
    file.write((lines.join(u'\n') + u'\n').toUtf8());
    if (!file.commit()) {
        error = QCoreApplication::translate("hostcli", "cannot write %1: %2").arg(m_path, file.errorString());
        return false;
    }
    return true;
}

} // namespace hostcli
