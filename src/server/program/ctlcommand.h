// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-host ctl: moderation of a running host through its admin socket, found in the
// data folder as every other command finds it: players, kick NAME [--ban DURATION],
// unban NAME, bans, say TEXT, shutdown [--in SECONDS], words reload.
#pragma once

#include <QStringList>
#include <optional>

namespace zorbix::server {

// "90", "90s", "30m", "12h", "7d", "2w" in seconds; nullopt for anything else.
std::optional<qint64> parseDuration(const QString& text);

int ctlCommand(const QStringList& arguments);

} // namespace zorbix::server
