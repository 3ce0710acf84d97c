// SPDX-License-Identifier: GPL-3.0-or-later
// The Zorbix Frenzy client: the main window and its handlers on one event loop.
#include "embeddedhost/embeddedhost.h"
#include "host/commandline.h"
#include "host/mainhandlers.h"
#include "hostcli/configfolder.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/credentials.h"
#include "hostcli/hostchoice.h"
#include "hostcli/linkreport.h"
#include "hostcli/livebackend.h"
#include "hostcliui/connectiondialog.h"
#include "hostcliui/fontdialog.h"
#include "hostcliui/linkboxes.h"
#include "hostcliui/logindialog.h"
#include "modules/loadablemodule.h"
#include "shared/translations.h"
#include "widgets/deferredstyle.h"
#include "windows/zormain.h"

#include <QApplication>
#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Loaded at the first connection to it, not at start: players of a network host never need it.
// Its notices are in the language the client is shown in, whatever the words' language.
std::unique_ptr<hostcli::Transport> loadEmbeddedHost(const QString& home)
{
    using Make = decltype(zorbix_makeEmbeddedHost);
    Make* make = zorbix::modules::entryFunction<Make>(hostcli::EmbeddedHostLibrary, hostcli::EmbeddedHostEntry);
    const QString shown = zorbix::shownLanguage();
    const QByteArray notices = shown.isEmpty() ? QByteArrayLiteral("en") : shown.toLatin1();
    return std::unique_ptr<hostcli::Transport>(
        make ? make(home, hostcli::configFolder(home), hostcli::localPlayerName(), notices) : nullptr);
}

// The host library brings no windows and no game of its own: the client lends it its
// connection, login and font dialogs, its boxes about the link and its embedded host.
void installHostLibrarySeams()
{
    hostcli::setHostChooser(hostcli::askWithConnectionDialog);
    hostcli::setCredentialsSource(hostcli::askWithLoginDialog);
    hostcli::setLinkReporter(hostcli::showLinkBox);
    hostcli::setTrustAsker(hostcli::askWithTrustBox);
    hostcli::installFontDialog();
    hostcli::setEmbeddedHostMaker([](const hostcli::ConnectionProfile&, const QString& home) {
        return loadEmbeddedHost(home);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before the application object exists, so that they need no display.
    const QStringList arguments = argumentsOf(argc, argv);
    if (const std::optional<QString> answer = zorbix::commandLineAnswer(arguments)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }
    const zorbix::LaunchAddress launch = zorbix::launchAddressOf(arguments);
    if (!launch.error.isEmpty()) {
        std::fputs((launch.error + u'\n').toLocal8Bit().constData(), stderr);
        return 2;
    }
    // The host library takes it as the connection to use.
    hostcli::setLaunchAddress(launch.address);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbix Frenzy"));
    QApplication::setApplicationVersion(QStringLiteral(ZORBIX_VERSION));
    // The desktop finds the game's entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORBIX_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new zorbix::DeferredIconStyle);
    // Before any window is made, so that each is made in the player's language.
    zorbix::installTranslations(zorbix::translationsFolder());
    installHostLibrarySeams();

    zorbix::ZorMain window;
    zorbix::MainHandlers handlers(window);
    QObject::connect(&handlers, &zorbix::MainHandlers::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!handlers.load())
        return 1;
    return app.exec();
}
