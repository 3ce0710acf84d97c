// SPDX-License-Identifier: GPL-3.0-or-later
// A room's settings as an operator writes them, in a [room NAME] section of the
// configuration file or as KEY=VALUE with `ctl room open`: the keys of [game] that make a
// round (its language, timing, pauses, deals and flood limit), `players` (its limit, 0 for
// none but the host's) and `public`. What a room does not set is the host's.
#pragma once

#include "settings/hostsettings.h"

#include <QString>
#include <QStringList>

namespace zorbix::server {

// A room's name: 1 to 32 letters, digits, '-' and '_', not the default room's, and not
// one that could be a private room's code.
bool isValidRoomName(const QString& name, QString* why);
// The room's setting changed by one key; false, with why, for a key a room does not take
// or a value the key refuses.
bool setRoomKey(RoomSettings& room, const QString& key, const QString& value, QString* why);
// A new room of that name with the host's rules and limit, then the keys as "KEY=VALUE".
std::optional<RoomSettings> roomFrom(const QString& name, const QStringList& pairs, const HostSettings& host,
                                     QString* why);
// What a room takes, for the messages that refuse a key.
QStringList roomKeys();

} // namespace zorbix::server
