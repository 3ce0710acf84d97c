// SPDX-License-Identifier: GPL-3.0-or-later
// What `cmake --install --prefix /usr` lays down and the two Debian packages carry, as one
// table: every program, file, link and folder of ours, the package that holds it and, for
// a link, where it points. The install test and the package test both check against it.
#pragma once

#include <QList>
#include <QString>

namespace installedtree {

enum class Kind { Program, File, Link, Folder };

struct Entry
{
    QString path; // from the root, without the leading slash
    Kind kind;
    QString package;
    QString linkTarget; // for a link: as written in it
};

inline const QString ClientPackage = QStringLiteral("zorbix");
inline const QString HostPackage = QStringLiteral("zorbix-host");

// The hicolor sizes a PNG icon is drawn at.
QList<int> iconSizes();
QString iconPath(int size);
QString scalableIconPath();
QString desktopEntryPath();
QString metainfoPath();
QString manPagePath(const QString& program);
QString unitPath();
QString hostConfigPath();

QList<Entry> entries();

} // namespace installedtree
