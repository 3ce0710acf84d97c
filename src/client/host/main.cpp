// SPDX-License-Identifier: GPL-3.0-or-later
// The Zorbix Frenzy client: the main window and its handlers on one event loop.
#include "embeddedhost/embeddedtransport.h"
#include "host/mainhandlers.h"
#include "hostcli/credentials.h"
#include "hostcli/fontdialogrunner.h"
#include "hostcli/livebackend.h"
#include "hostcliui/fontdialog.h"
#include "hostcliui/logindialog.h"
#include "windows/zormain.h"

#include <QApplication>

namespace {

// The host library brings no windows and no game of its own: the client lends it its login
// and font dialogs and its embedded host.
void installHostLibrarySeams()
{
    hostcli::setCredentialsSource(hostcli::askWithLoginDialog);
    hostcli::setFontDialogRunner(hostcli::askWithFontDialog);
    hostcli::setEmbeddedHostMaker([](const hostcli::ConnectionProfile&, const QString& home) {
        return hostcli::makeEmbeddedTransport(home);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbix Frenzy"));
    QApplication::setQuitOnLastWindowClosed(false);
    installHostLibrarySeams();

    zorbix::ZorMain window;
    zorbix::MainHandlers handlers(window);
    QObject::connect(&handlers, &zorbix::MainHandlers::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!handlers.load())
        return 1;
    return app.exec();
}
