// SPDX-License-Identifier: GPL-3.0-or-later
// The game installed for a test: `cmake --install` of the build tree with a prefix, into a
// temporary DESTDIR that goes when the test ends.
#pragma once

#include <QString>
#include <QTemporaryDir>

class Installation
{
public:
    // Installs at once; ok() says whether it worked and report() what cmake said.
    explicit Installation(const QString& prefix = QStringLiteral("/usr"));

    bool ok() const { return m_ok; }
    QString report() const { return m_report; }
    // The DESTDIR, standing for the root of the installed system.
    QString root() const { return m_destdir.path(); }
    // A path of the installed system (with or without its leading slash) inside the DESTDIR.
    QString path(const QString& installedPath) const;

private:
    QTemporaryDir m_destdir;
    bool m_ok = false;
    QString m_report;
};
