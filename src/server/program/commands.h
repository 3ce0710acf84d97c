// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of zorbix-host: serve, cert, user (add, passwd, sysop, list, show) and
// words (import, add, remove, list, stats). docs/host.md is the operator's guide to them.
#pragma once

#include <QStringList>

namespace zorbix::server {

// arguments as QCoreApplication::arguments() gives them; returns the exit code.
int runCommand(const QStringList& arguments);

} // namespace zorbix::server
