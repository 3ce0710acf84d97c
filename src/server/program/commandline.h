// SPDX-License-Identifier: GPL-3.0-or-later
// What the zorbix-host commands share: parsing a command's own options, its messages to
// the operator, the settings from the command line, the environment and the configuration
// file, and opening the data folder they name.
#pragma once

#include "settings/configuration.h"
#include "storage/hostdata.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace zorbix::server::commandline {

inline constexpr int Success = 0;
inline constexpr int Failure = 1;
inline constexpr int UsageError = 2; // also a bad setting, wherever it was given
// serve ended for `ctl restart`: the service's unit starts the host again on it (EX_TEMPFAIL).
inline constexpr int RestartAsked = 75;

// --config FILE, which every command that reads settings takes.
QCommandLineOption configOption();
// The options of the settings with these keys (every setting for none), from the table.
void addSettingOptions(QCommandLineParser& parser, const QStringList& keys = {});

// Parses a command's arguments (its own name first). On a usage error or --help it prints
// what is due and gives the exit code to end with.
std::optional<int> parseOrExit(QCommandLineParser& parser, const QStringList& arguments);

void say(const QString& line);
// Logs "zorbix-host: line" as an error (on standard error) and gives Failure.
int fail(const QString& line);

// Where the settings come from: --config and the setting options the parser has, the
// environment, and the file.
ConfigurationSources sourcesFrom(const QCommandLineParser& parser);
// The settings from those sources; nullopt once every fault has been told.
std::optional<Configuration> configurationFrom(const QCommandLineParser& parser);

// The database the settings name: the one that `database` names, else the SQLite file in
// the data folder; opened, or nullptr after fail() with the code to exit with: UsageError
// for a bad setting, Failure for a database that cannot be opened.
std::unique_ptr<storage::HostData> openData(const QCommandLineParser& parser, int* exitCode);

} // namespace zorbix::server::commandline
