// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-host config check: the settings serve would run with, each with where it came
// from, or every fault in them (exit code 2). zorbix-host config example: those settings
// written as a configuration file, every key explained, those at their default commented.
#pragma once

#include <QStringList>

namespace zorbix::server {

int configCommand(const QStringList& arguments);

} // namespace zorbix::server
