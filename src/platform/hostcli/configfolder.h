// SPDX-License-Identifier: GPL-3.0-or-later
// The player's configuration folder, where the host library and the embedded host keep the
// player's choices (the fonts chosen in the font dialog, the embedded host's settings), as the
// XDG base directory rules place them: $XDG_CONFIG_HOME/hostcli, else ~/.config/hostcli.
// While $HOSTCLI_HOME is set, the library's home holds them as it holds everything else.
#pragma once

#include <QString>

namespace hostcli {

// The folder as the environment names it, for the library's home (homedir()); it is not
// made here.
QString configFolder(const QString& home);

} // namespace hostcli
