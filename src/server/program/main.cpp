// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-host: the Zorbix Frenzy game host and its admin commands.
#include "program/commands.h"
#include "program/logline.h"

#include <QCoreApplication>
#include <sys/stat.h>

int main(int argc, char* argv[])
{
    // The database holds password hashes: what the host creates is its owner's only.
    ::umask(077);
    // Qt's own event dispatcher: the glib one does list work on every socket-notifier
    // change, which with a thousand players dominated the host's time.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorbix-host"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZORBIX_VERSION));
    zorbix::server::logline::install();
    return zorbix::server::runCommand(QCoreApplication::arguments());
}
