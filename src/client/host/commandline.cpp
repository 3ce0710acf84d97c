// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/commandline.h"

namespace zorbix {

namespace {

// Decides from the arguments whether the client prints a text and ends instead of starting. An
// empty optional lets the caller go on to open the window.
const QString Help = QStringLiteral(
    "Usage: zorbix [--help | --version]\n"
    "\n"
    "Zorbix Frenzy, the multi-player word-unscrambling game. The host deals a scrambled\n"
    "word to everyone in the game; every line typed into the talk line is talk and a guess.\n"
    "\n"
    "The client takes no other options: it plays on the host of the connection \"default\"\n"
    "in $HOSTCLI_HOME/connections.ini (by default ~/.local/share/hostcli/connections.ini),\n"
    "or on its embedded host when none is set there. zorbix(6) tells more.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Print this help and exit.\n"
    "  -v, --version  Print the version and exit.\n");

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

} // namespace zorbix
