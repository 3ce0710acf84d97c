// SPDX-License-Identifier: GPL-3.0-or-later
// A moment as players and operators read it, as when a ban lapses: "2026-05-01 18:30:00 UTC".
#pragma once

#include <QString>

namespace zorbix::server {

QString utcText(qint64 secsSinceEpoch);

} // namespace zorbix::server
