// SPDX-License-Identifier: GPL-3.0-or-later
// What the zorbix-host commands share: parsing a command's own options, its messages to
// the operator, and opening the data folder.
#pragma once

#include "server/hostdata.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace zorbix::server::commandline {

inline constexpr int Success = 0;
inline constexpr int Failure = 1;
inline constexpr int UsageError = 2;

// The options every command that touches the database takes: the data folder, and where
// the database is when it is not the SQLite file there.
QCommandLineOption dataOption();
QCommandLineOption databaseOption();

// Parses a command's arguments (its own name first). On a usage error or --help it prints
// what is due and gives the exit code to end with.
std::optional<int> parseOrExit(QCommandLineParser& parser, const QStringList& arguments);

void say(const QString& line);
// Prints "zorbix-host: line" on standard error and gives Failure.
int fail(const QString& line);

// The database the parser's --database names, else the one in the data folder that --data
// names (or its default), opened; nullptr after fail().
std::unique_ptr<HostData> openData(const QCommandLineParser& parser);

} // namespace zorbix::server::commandline
