// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/configcommand.h"

#include "program/commandline.h"
#include "program/serve.h"
#include "settings/settingtable.h"

#include <QTextStream>

namespace zorbix::server {

using namespace commandline;

namespace {

constexpr qsizetype CommentWidth = 78;

QString changeText(const Setting& setting)
{
    return setting.change == Setting::Change::AtReload ? QStringLiteral("a reload (SIGHUP) applies it")
                                                       : QStringLiteral("it takes effect at the next start");
}

int check(const Configuration& configuration)
{
    QTextStream out(stdout);
    out << "configuration file: "
        << (configuration.file.isEmpty() ? QStringLiteral("none (%1 is not there)").arg(installedConfigurationFile())
                                         : configuration.file)
        << '\n';
    QString section;
    for (const Setting& setting : settingTable()) {
        if (setting.section != section) {
            section = setting.section;
            out << "\n[" << section << "]\n";
        }
        const Origin origin = configuration.origins.value(setting.key);
        // A kept key not given has no value of its own: the keys replacing it tell the rounds.
        if (setting.isKept() && origin.source == Origin::Source::Default)
            continue;
        const QString line = setting.key + QStringLiteral(" = ") + Setting::format(setting.read(configuration.settings));
        out << line.leftJustified(48) << "  # " << origin.describe() << '\n';
    }
    return Success;
}

QStringList wrapped(const QString& text)
{
    QStringList lines{QStringLiteral("#")};
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (lines.last().size() + 1 + word.size() > CommentWidth)
            lines.append(QStringLiteral("#"));
        lines.last() += u' ' + word;
    }
    return lines;
}

int example(const Configuration& configuration)
{
    QTextStream out(stdout);
    out << "# zorbix-host's configuration: zorbix-host(6) and docs/host.md tell more.\n"
           "# A setting given as --KEY or as ZORBIX_HOST_KEY wins over this file.\n";
    QString section;
    for (const Setting& setting : settingTable()) {
        // The example is a new configuration: its keys are the current ones.
        if (setting.isKept())
            continue;
        if (setting.section != section) {
            section = setting.section;
            out << "\n[" << section << "]\n";
        }
        const QString byDefault = setting.defaultText();
        const QString range = setting.kind == Setting::Kind::Number
            ? QStringLiteral(" From %1 to %2.").arg(setting.lowest).arg(setting.highest)
            : QString();
        const QString defaultText = byDefault.isEmpty() ? QStringLiteral("none") : byDefault;
        out << '\n'
            << wrapped(QStringLiteral("%1%2 Default: %3; %4.").arg(setting.description, range, defaultText,
                                                                   changeText(setting)))
                   .join(u'\n')
            << '\n';
        const bool given = configuration.origins.value(setting.key).source != Origin::Source::Default;
        const QString value = given ? Setting::format(setting.read(configuration.settings)) : byDefault;
        out << (given ? "" : "# ") << setting.key << " = " << value << '\n';
    }
    return Success;
}

} // namespace

int configCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "check: prints the settings serve would run with and where each comes from, or every fault in them.\n"
        "example: prints them as a configuration file, every key explained."));
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("check or example"));
    parser.addOption(configOption());
    addSettingOptions(parser);
    if (const std::optional<int> exit = parseOrExit(parser, arguments))
        return *exit;
    const QStringList words = parser.positionalArguments();
    const QString action = words.value(0);
    if (words.size() != 1 || (action != QLatin1String("check") && action != QLatin1String("example")))
        return fail(QStringLiteral("usage: zorbix-host config check | example [--config FILE] [OPTIONS]")),
               UsageError;
    const std::optional<Configuration> configuration = configurationFrom(parser);
    if (!configuration)
        return UsageError;
    if (action == QLatin1String("example"))
        return example(*configuration);
    QString error;
    if (!hostSettingsOf(*configuration, &error)) {
        fail(error);
        return UsageError;
    }
    return check(*configuration);
}

} // namespace zorbix::server
