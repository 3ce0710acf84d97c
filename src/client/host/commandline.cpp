// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/commandline.h"

namespace zorbix {

namespace {

const QString Help = QStringLiteral(
    "Usage: zorbix [--help | --version | zorbix://HOST[:PORT][/ROOM]]\n"
    "\n"
    "Zorbix Frenzy, the multi-player word-unscrambling game. The host deals a scrambled\n"
    "word to everyone in the game; every line typed into the talk line is talk and a guess.\n"
    "\n"
    "Started plain, the client plays on the host of the connection \"default\" in\n"
    "$HOSTCLI_HOME/connections.ini (by default ~/.local/share/hostcli/connections.ini),\n"
    "or on its embedded host when none is set there. Given an address, as a friend's link\n"
    "carries it, it plays on that host, in that room; zorbix:// alone asks for the host in\n"
    "the connection dialog. zorbix(6) tells more.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Print this help and exit.\n"
    "  -v, --version  Print the version and exit.\n");

const QString Scheme = QStringLiteral("zorbix:");

// Index 0 is skipped because it holds the program's name. Only a whole, case-exact match counts,
// so "-hv" matches neither short option.
bool hasAny(const QStringList& arguments, std::initializer_list<QLatin1StringView> options)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
        for (const QLatin1StringView option : options)
            if (arguments.at(i) == option)
                return true;
    return false;
}

} // namespace

std::optional<QString> commandLineAnswer(const QStringList& arguments)
{
    // Help is tested first and wins whatever the order: "-v --help" prints the help text, not the
    // version.
    if (hasAny(arguments, {QLatin1StringView("--help"), QLatin1StringView("-h")}))
        return Help;
    if (hasAny(arguments, {QLatin1StringView("--version"), QLatin1StringView("-v")}))
        return QStringLiteral("zorbix %1\n").arg(QStringLiteral(ZORBIX_VERSION));
    return std::nullopt;
}

LaunchAddress launchAddressOf(const QStringList& arguments)
{
    LaunchAddress launch;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!argument.startsWith(Scheme, Qt::CaseInsensitive))
            continue;
        if (launch.address)
            return {{}, QStringLiteral("zorbix: give one address to play at, not two")};
        launch.address = hostcli::parseHostAddress(argument);
        if (!launch.address)
            return {{}, QStringLiteral("zorbix: %1 is not an address to play at (zorbix://HOST[:PORT][/ROOM])")
                            .arg(argument)};
    }
    return launch;
}

} // namespace zorbix
