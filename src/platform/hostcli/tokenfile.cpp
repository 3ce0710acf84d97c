// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/tokenfile.h"

#include "protocol/message.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cctype>

namespace hostcli {

namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OwnerOnlyFolder = OwnerOnly | QFile::ExeOwner;

// Host and user come from the profile: every byte that could make a path of them ('/',
// "..") or a second name for the same file is escaped, '_' included, as it joins the parts.
QString escapedPart(const QString& part)
{
    return QString::fromLatin1(part.toLower().toUtf8().toPercentEncoding({}, "_~"));
}

bool isToken(const QByteArray& text)
{
    if (text.isEmpty() || text.size() > zorbix::protocol::MaxSecretLength)
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(uchar(c)); });
}

} // namespace

TokenFile::TokenFile(const QString& home, const QString& host, quint16 port, const QString& user)
    : m_path(QDir(home).filePath(QStringLiteral("tokens/%1_%2_%3")
                                     .arg(escapedPart(host), QString::number(port), escapedPart(user))))
{
}

std::optional<QByteArray> TokenFile::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray token = file.read(zorbix::protocol::MaxSecretLength + 2).trimmed();
    if (!isToken(token))
        return std::nullopt;
    return token;
}

bool TokenFile::store(const QByteArray& token, QString& error) const
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkdir(folder, OwnerOnlyFolder)) {
        error = QStringLiteral("cannot make %1").arg(folder);
        return false;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnly)) {
        error = QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString());
        file.cancelWriting();
        return false;
    }
    file.write(token + '\n');
    if (!file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString());
        return false;
    }
    return true;
}

void TokenFile::remove() const
{
    QFile::remove(m_path);
}

} // namespace hostcli
