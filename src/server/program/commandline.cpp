// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/commandline.h"

#include "program/logline.h"
#include "settings/settingtable.h"

#include <QTextStream>

namespace zorbix::server::commandline {

QCommandLineOption configOption()
{
    return QCommandLineOption(QStringLiteral("config"),
                              QStringLiteral("The configuration file (default: $%1, else %2 when it exists).")
                                  .arg(QLatin1String(ConfigurationVariable), installedConfigurationFile()),
                              QStringLiteral("FILE"));
}

void addSettingOptions(QCommandLineParser& parser, const QStringList& keys)
{
    for (const Setting& setting : settingTable()) {
        if (!keys.isEmpty() && !keys.contains(setting.key))
            continue;
        const QString byDefault = setting.defaultText();
        const QString description = byDefault.isEmpty()
            ? setting.description
            : QStringLiteral("%1 (default %2)").arg(setting.description, byDefault);
        parser.addOption(QCommandLineOption(setting.key, description, setting.valueName));
    }
}

std::optional<int> parseOrExit(QCommandLineParser& parser, const QStringList& arguments)
{
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments)) {
        QTextStream(stderr) << "zorbix-host: " << parser.errorText() << "\n\n" << parser.helpText();
        return UsageError;
    }
    // addHelpOption adds --help-all too, which parse(), unlike process(), leaves to us.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream(stdout) << parser.helpText();
        return Success;
    }
    return std::nullopt;
}

void say(const QString& line)
{
    QTextStream(stdout) << line << '\n';
}

int fail(const QString& line)
{
    logline::write(QtCriticalMsg, line);
    return Failure;
}

ConfigurationSources sourcesFrom(const QCommandLineParser& parser)
{
    ConfigurationSources sources = sourcesWithout(QProcessEnvironment::systemEnvironment());
    if (parser.isSet(QStringLiteral("config"))) {
        sources.file = parser.value(QStringLiteral("config"));
        sources.fileNamed = true;
    }
    for (const Setting& setting : settingTable()) {
        if (parser.optionNames().contains(setting.key))
            sources.commandLine.append({setting.key, parser.value(setting.key)});
    }
    return sources;
}

std::optional<Configuration> configurationFrom(const QCommandLineParser& parser)
{
    QStringList errors;
    std::optional<Configuration> configuration = loadConfiguration(sourcesFrom(parser), &errors);
    for (const QString& error : std::as_const(errors))
        fail(error);
    if (configuration) {
        for (const QString& warning : std::as_const(configuration->warnings))
            logline::write(QtWarningMsg, warning);
    }
    return configuration;
}

std::unique_ptr<storage::HostData> openData(const QCommandLineParser& parser, int* exitCode)
{
    const std::optional<Configuration> configuration = configurationFrom(parser);
    *exitCode = UsageError;
    if (!configuration)
        return nullptr;
    auto data = std::make_unique<storage::HostData>(configuration->settings.host.game.gameLanguage());
    QString error;
    *exitCode = Failure;
    if (!data->open(configuration->settings.data, configuration->settings.database, &error)) {
        fail(error);
        return nullptr;
    }
    return data;
}

} // namespace zorbix::server::commandline
