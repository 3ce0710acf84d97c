// SPDX-License-Identifier: GPL-3.0-or-later
#include "installedtree.h"

namespace installedtree {

namespace {

// Spells out each installed path once, so a test asking for a single path and one walking the
// whole table agree. entries() joins a fixed list of client and host items with one PNG icon for
// each size in iconSizes(). The desktop entry, metainfo and icons all take their file names from
// AppId.
const QString AppId = QStringLiteral(ZORBIX_APP_ID);

// Shorthand for a plain file; the link target stays empty because only links have one.
Entry file(const QString& path, const QString& package)
{
    return {path, Kind::File, package, {}};
}

} // namespace

QList<int> iconSizes()
{
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

QString iconPath(int size)
{
    // The first arg() fills both %1 markers, so 48 gives the folder "48x48".
    return QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
}

QString scalableIconPath()
{
    return QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(AppId);
}

QString desktopEntryPath()
{
    return QStringLiteral("usr/share/applications/%1.desktop").arg(AppId);
}

QString metainfoPath()
{
    return QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId);
}

QString manPagePath(const QString& program)
{
    return QStringLiteral("usr/share/man/man6/%1.6.gz").arg(program);
}

QString unitPath()
{
    return QStringLiteral("usr/lib/systemd/system/zorbix-host.service");
}

QString hostConfigPath()
{
    return QStringLiteral("etc/zorbix-host/zorbix-host.ini");
}

QList<Entry> entries()
{
    const QString& client = ClientPackage;
    const QString& host = HostPackage;
    QList<Entry> tree{
        // The client lives beside its help file; the one on the PATH is a link to it.
        {QStringLiteral("usr/games/zorbix"), Kind::Link, client, QStringLiteral("../lib/games/zorbix/zorbix")},
        {QStringLiteral("usr/lib/games/zorbix/zorbix"), Kind::Program, client, {}},
        // Its private libraries, opened when a graph or help is first shown or the embedded
        // host first connected to.
        file(QStringLiteral("usr/lib/games/zorbix/libzorbix_barchart.so"), client),
        file(QStringLiteral("usr/lib/games/zorbix/libzorbix_help.so"), client),
        file(QStringLiteral("usr/lib/games/zorbix/libzorbix_embeddedhost.so"), client),
        {QStringLiteral("usr/lib/games/zorbix/QLRZB000.HLP"), Kind::Link, client,
         QStringLiteral("../../../share/games/zorbix/QLRZB000.HLP")},
        file(QStringLiteral("usr/share/games/zorbix/QLRZB000.HLP"), client),
        file(desktopEntryPath(), client),
        file(metainfoPath(), client),
        file(scalableIconPath(), client),
        file(manPagePath(client), client),
        file(QStringLiteral("usr/share/doc/zorbix/copyright"), client),
        file(QStringLiteral("usr/share/doc/zorbix/changelog.gz"), client),

        {QStringLiteral("usr/games/zorbix-host"), Kind::Program, host, {}},
        file(unitPath(), host),
        file(hostConfigPath(), host),
        file(QStringLiteral("usr/lib/sysusers.d/zorbix-host.conf"), host),
        file(manPagePath(host), host),
        file(QStringLiteral("usr/share/doc/zorbix-host/copyright"), host),
        file(QStringLiteral("usr/share/doc/zorbix-host/changelog.gz"), host),
        {QStringLiteral("var/lib/zorbix-host"), Kind::Folder, host, {}},
    };
    for (const int size : iconSizes())
        tree.append(file(iconPath(size), client));
    // The client's catalogues beside it, one a language each.
    for (const QString& catalogue : QStringLiteral(ZORBIX_CATALOGUES).split(u','))
        for (const QString& language : QStringLiteral(ZORBIX_LANGUAGES).split(u','))
            tree.append(file(QStringLiteral("usr/lib/games/zorbix/translations/%1_%2.qm").arg(catalogue, language), client));
    // The player's guide of each language that has one.
    for (const QString& language : QStringLiteral(ZORBIX_HELP_LANGUAGES).split(u',', Qt::SkipEmptyParts))
        tree.append(file(QStringLiteral("usr/lib/games/zorbix/translations/%1/QLRZB000.HLP").arg(language), client));
    return tree;
}

} // namespace installedtree
