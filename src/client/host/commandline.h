// SPDX-License-Identifier: GPL-3.0-or-later
// The client's command line: it plays the same whatever it is given, and answers only
// --help and --version, by printing before any window opens.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zorbix {

// What to print for these arguments (the program's own name first) before ending with
// success; nothing when the client is to start as always.
std::optional<QString> commandLineAnswer(const QStringList& arguments);

} // namespace zorbix
