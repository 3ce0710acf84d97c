// SPDX-License-Identifier: GPL-3.0-or-later
// The serve command: the host's settings from the command line, the environment and the
// configuration file, then the host itself, until SIGTERM or SIGINT tells every player
// "System shutdown" and ends it with exit code 0; SIGHUP reloads.
#pragma once

#include "settings/configuration.h"

#include <QStringList>
#include <optional>

namespace zorbix::server {

// The host's settings of a configuration, TLS loaded, checked as listening would check
// them; nullopt with the reason in error.
std::optional<HostSettings> hostSettingsOf(const Configuration& configuration, QString* error);

int serveCommand(const QStringList& arguments);

} // namespace zorbix::server
