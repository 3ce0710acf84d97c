// SPDX-License-Identifier: GPL-3.0-or-later
// The serve command: the host's settings from its options, then the host itself, until
// SIGTERM or SIGINT tells every player "System shutdown" and ends it with exit code 0.
#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace zorbix::server {

// ADDR:PORT as in "127.0.0.1:7780", "[::1]:7780", "0.0.0.0:7780" or "localhost:0";
// port 0 takes any free port.
bool parseListenAddress(const QString& text, QHostAddress* address, quint16* port);

int serveCommand(const QStringList& arguments);

} // namespace zorbix::server
