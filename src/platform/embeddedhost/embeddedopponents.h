// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponents the player has chosen for the embedded host, from its settings file
// (embedded.ini): `opponents=2`, from 0 to 5, and `opponent-level=easy`, `fair` or `hard`.
// A value out of range or unknown keeps the default, none of fair level, and is logged.
#pragma once

#include "game/settings.h"

#include <QString>

namespace hostcli {

// Sets the opponents and their level of settings from the file; no file changes nothing.
void readOpponents(const QString& settingsFile, zorbix::game::Settings& settings);

} // namespace hostcli
