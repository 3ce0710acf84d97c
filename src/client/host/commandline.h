// SPDX-License-Identifier: GPL-3.0-or-later
// The client's command line, which is the desktop's launch: it answers --help and
// --version by printing before any window opens, and takes a zorbix:// address (a link the
// desktop hands over) as the host to play at; whatever else it is given, it plays the same.
#pragma once

#include "hostcli/hostaddress.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zorbix {

// What to print for these arguments (the program's own name first) before ending with
// success; nothing when the client is to start.
std::optional<QString> commandLineAnswer(const QStringList& arguments);

// The address among the arguments (the program's own name first): an argument that begins
// with "zorbix:". error says why not, to print before ending, when one is no address or
// there are two.
struct LaunchAddress
{
    std::optional<hostcli::HostAddress> address;
    QString error;
};
LaunchAddress launchAddressOf(const QStringList& arguments);

} // namespace zorbix
