// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/configcommand.h"

#include "program/commandline.h"
#include "program/serve.h"
#include "settings/roomsettings.h"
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

// A room's value of a key, as the table writes it.
QString roomValue(const RoomSettings& room, const QString& key)
{
    if (key == QLatin1String("players"))
        return QString::number(room.playerLimit);
    if (key == QLatin1String("public"))
        return Setting::format(room.isPublic);
    ServeSettings scratch;
    scratch.host.game = room.game;
    return Setting::format(findSetting(key)->read(scratch));
}

// Each room of the file with every key it takes; a value of its own is marked so.
void listRooms(QTextStream& out, const ServeSettings& settings)
{
    const RoomSettings host{game::DefaultRoom, settings.host.game, settings.host.roomPlayers, true};
    out << "\nrooms: " << game::DefaultRoom << " (the default room: [game] and room-players)";
    for (const RoomSettings& room : settings.host.rooms)
        out << ", " << QString::fromUtf8(room.name);
    out << '\n';
    for (const RoomSettings& room : settings.host.rooms) {
        out << "\n[room " << QString::fromUtf8(room.name) << "]\n";
        for (const QString& key : roomKeys()) {
            const QString value = roomValue(room, key);
            const bool own = value != roomValue(host, key);
            out << (key + QStringLiteral(" = ") + value).leftJustified(48) << "  # "
                << (own ? QStringLiteral("the room's") : QStringLiteral("the host's")) << '\n';
        }
    }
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
    listRooms(out, configuration.settings);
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
