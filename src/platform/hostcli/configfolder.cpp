// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/configfolder.h"

#include <QDir>

namespace hostcli {

QString configFolder(const QString& home)
{
    if (!qEnvironmentVariableIsEmpty("HOSTCLI_HOME"))
        return home;
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return QDir(configHome).filePath(QStringLiteral("hostcli"));
    return QDir::home().filePath(QStringLiteral(".config/hostcli"));
}

} // namespace hostcli
