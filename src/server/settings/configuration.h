// SPDX-License-Identifier: GPL-3.0-or-later
// The host's settings gathered from their four sources, each setting from the first that
// has it: the command line, the environment (ZORBIX_HOST_...), the configuration file,
// the default. It remembers where each came from, and refuses an unknown key, section or
// variable and a bad value, naming it and where it was given.
#pragma once

#include "settings/servesettings.h"

#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace zorbix::server {

struct Origin
{
    enum class Source { Default, File, Environment, CommandLine };
    Source source = Source::Default;
    QString where; // "FILE:LINE", "ZORBIX_HOST_...", "--..."; empty for the default

    QString describe() const;
};

struct ConfigurationSources
{
    // The configuration file: --config, else $ZORBIX_HOST_CONFIG, else the installed one.
    // One named explicitly must be there; the installed one may be missing.
    QString file;
    bool fileNamed = false;
    QProcessEnvironment environment;
    // Settings given as options, by key, in the order given.
    QList<std::pair<QString, QString>> commandLine;
};

struct Configuration
{
    ServeSettings settings;
    QHash<QString, Origin> origins; // by key, for every setting
    QString file;                   // the file that was read; empty for none
    QStringList warnings;           // a key kept for old configurations, given: what replaces it
};

inline constexpr char ConfigurationVariable[] = "ZORBIX_HOST_CONFIG";

// The user's application data folder: ~/.local/share/zorbix-host.
QString defaultDataFolder();
// <system configuration folder>/zorbix-host/zorbix-host.ini of the installation.
QString installedConfigurationFile();
// Where the file comes from when --config is not given.
ConfigurationSources sourcesWithout(const QProcessEnvironment& environment);

// Every fault found is a line of errors.
std::optional<Configuration> loadConfiguration(const ConfigurationSources& sources, QStringList* errors);

// What serve needs beyond each value being good on its own: TLS files in pairs, the admin
// address on loopback unless allowed otherwise.
QStringList conflictsIn(const ServeSettings& settings);

} // namespace zorbix::server
