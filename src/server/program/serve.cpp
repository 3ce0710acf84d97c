// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/serve.h"

#include "connections/certificate.h"
#include "hosting/server.h"
#include "program/commandline.h"
#include "program/service.h"
#include "program/signalwatcher.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <csignal>

namespace zorbix::server {

using namespace commandline;

namespace {

Q_LOGGING_CATEGORY(lcServe, "zorbix.host")

} // namespace

std::optional<HostSettings> hostSettingsOf(const Configuration& configuration, QString* error)
{
    HostSettings host = configuration.settings.host;
    const ServeSettings& settings = configuration.settings;
    if (!settings.certificate.isEmpty()) {
        host.tls = loadTls(settings.certificate, settings.key, error);
        if (!host.tls)
            return std::nullopt;
    }
    if (!Server::checkSettings(host, error))
        return std::nullopt;
    return host;
}

int serveCommand(const QStringList& arguments)
{
    // Before any thread starts, so that every thread leaves the signals to the watcher.
    SignalWatcher signalWatcher;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs the Zorbix Frenzy game host. Each setting below is also a key of the configuration file and a "
        "ZORBIX_HOST_... variable; an option wins over the variable, which wins over the file."));
    parser.addOption(configOption());
    addSettingOptions(parser);
    if (const std::optional<int> exit = parseOrExit(parser, arguments))
        return *exit;
    if (!signalWatcher.isWatching())
        return fail(QStringLiteral("cannot watch for SIGTERM, SIGINT and SIGHUP"));
    std::optional<Configuration> configuration = configurationFrom(parser);
    if (!configuration)
        return UsageError;
    QString error;
    std::optional<HostSettings> host = hostSettingsOf(*configuration, &error);
    if (!host) {
        fail(error);
        return UsageError;
    }

    Service service(sourcesFrom(parser), *std::move(configuration), *std::move(host));
    if (!service.openAdmin(&error) || !service.start(&error))
        return fail(error);
    QObject::connect(&signalWatcher, &SignalWatcher::received, &service, [&service](int signal) {
        qCInfo(lcServe) << "signal" << signal << "received";
        if (signal == SIGHUP)
            service.reload();
        else
            service.stop();
    });
    QObject::connect(&service, &Service::stopped, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    if (service.ending() == Ending::Restart) {
        qCInfo(lcServe).noquote() << QStringLiteral("stopped, to be started again (exit code %1)").arg(RestartAsked);
        return RestartAsked;
    }
    qCInfo(lcServe) << "stopped";
    return Success;
}

} // namespace zorbix::server
