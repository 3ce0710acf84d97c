// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/registration.h"

#include "hostcli/hostcli.h"

#include <QDir>
#include <QFile>

namespace zorbix {

namespace {

// The tag names a folder inside the home directory and nothing else.
bool isPlainFolderName(const QByteArray& tag)
{
    return !tag.isEmpty() && tag != "." && tag != ".." && !tag.contains('/') &&
           !tag.contains('\\') && !tag.contains('\0');
}

bool enterFolder(const QString& path)
{
    return QDir().mkpath(path) && QDir::setCurrent(path);
}

} // namespace

qint16 RegisterWithHost(const QByteArray& tag, qint32 callbackHandle)
{
    const QByteArray home = hostcli::homedir();
    if (home.isEmpty() || !isPlainFolderName(tag))
        return hostcli::False;
    if (!enterFolder(QDir(QFile::decodeName(home)).filePath(QFile::decodeName(tag))))
        return hostcli::False;
    return hostcli::regapp(tag.constData(), callbackHandle);
}

} // namespace zorbix
