// SPDX-License-Identifier: GPL-3.0-or-later
#include "installation.h"

#include "toolrun.h"

#include <QDir>

// Runs the install step once, in the constructor, and keeps its outcome; path() then maps
// installed paths into the temporary tree.
Installation::Installation(const QString& prefix)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), m_destdir.path());
    const ToolRun run = runTool(QStringLiteral(ZORBIX_CMAKE),
                                {QStringLiteral("--install"), QStringLiteral(ZORBIX_BUILD_DIR),
                                 QStringLiteral("--prefix"), prefix},
                                environment);
    m_ok = m_destdir.isValid() && run.succeeded();
    m_report = run.report();
}

QString Installation::path(const QString& installedPath) const
{
    // cleanPath() folds doubled slashes, so "/usr/games" and "usr/games" both give the same path
    // under root().
    return QDir::cleanPath(root() + u'/' + installedPath);
}
