// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a new password for the admin commands: from the terminal without echo, asked
// twice, or, when standard input is not a terminal, as its first line. Never from the
// command line, where other users could see it.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zorbix::server {

// nullopt with the reason in error when no password was given or the two differ.
std::optional<QByteArray> readNewPassword(const QString& account, QString* error);

} // namespace zorbix::server
