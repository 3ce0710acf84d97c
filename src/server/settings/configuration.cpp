// SPDX-License-Identifier: GPL-3.0-or-later
// The file is INI: [section] lines, key = value lines, and comment lines starting with #
// or ;. A value runs to the end of its line, blanks trimmed; there is no quoting, so that
// a path or an address is written as it is. A [room NAME] section is a room of the host,
// its keys applied over the host's own values whatever the order of the sections.
#include "settings/configuration.h"

#include "settings/roomsettings.h"
#include "settings/settingtable.h"

#include <QFile>
#include <QStandardPaths>

namespace zorbix::server {

namespace {

struct Given
{
    QString text;
    Origin origin;
    QString name; // the key as that source names it: a line's key, a variable, an option
};

// A [room NAME] section as the file gives it.
struct RoomSection
{
    QString name;
    QList<std::pair<QString, Given>> keys; // in the file's order
};

const QString RoomSectionWord = QStringLiteral("room ");

class Gathering
{
public:
    explicit Gathering(QStringList* errors) : m_errors(errors) {}

    void readFile(const QString& path, bool named);
    void readEnvironment(const QProcessEnvironment& environment);
    void readCommandLine(const QList<std::pair<QString, QString>>& options);
    void refuseKeptWithReplacements();
    Configuration resolve(const QString& file) const;
    bool failed() const { return !m_errors->isEmpty(); }

private:
    void readLine(const QString& path, int number, QStringView line, QString* section);
    void readSection(const QString& at, const QString& section);
    void readRoomKey(const QString& at, const QString& key, const QString& value);
    void give(const Setting& setting, Given given);
    QList<RoomSettings> resolveRooms(const HostSettings& host) const;

    QStringList* m_errors;
    QHash<QString, Given> m_given; // the latest source wins: they are read in rising order
    QHash<QString, int> m_fileLines;
    QList<RoomSection> m_rooms;
    bool m_inRoom = false;
};

void Gathering::readFile(const QString& path, bool named)
{
    QFile file(path);
    if (!file.exists() && !named)
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_errors->append(QStringLiteral("cannot read the configuration file %1: %2").arg(path, file.errorString()));
        return;
    }
    QString section;
    int number = 0;
    while (!file.atEnd())
        readLine(path, ++number, QString::fromUtf8(file.readLine()).trimmed(), &section);
}

void Gathering::readLine(const QString& path, int number, QStringView line, QString* section)
{
    if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
        return;
    const QString at = QStringLiteral("%1:%2").arg(path).arg(number);
    if (line.startsWith(u'[') && line.endsWith(u']')) {
        *section = line.sliced(1, line.size() - 2).trimmed().toString();
        readSection(at, *section);
        return;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
        m_errors->append(QStringLiteral("%1: not a \"key = value\" line").arg(at));
        return;
    }
    const QString key = line.first(equals).trimmed().toString();
    if (m_inRoom)
        return readRoomKey(at, key, line.sliced(equals + 1).toString());
    const Setting* setting = findSetting(key);
    if (!setting) {
        m_errors->append(QStringLiteral("%1: unknown key %2").arg(at, key));
        return;
    }
    if (setting->section != *section) {
        m_errors->append(QStringLiteral("%1: %2 belongs in [%3]").arg(at, key, setting->section));
        return;
    }
    if (const int earlier = m_fileLines.value(key)) {
        m_errors->append(QStringLiteral("%1: %2 is set already on line %3").arg(at, key).arg(earlier));
        return;
    }
    m_fileLines.insert(key, number);
    give(*setting, {line.sliced(equals + 1).toString(), {Origin::Source::File, at}, key});
}

void Gathering::readSection(const QString& at, const QString& section)
{
    m_inRoom = section.startsWith(RoomSectionWord) || section == RoomSectionWord.trimmed();
    if (!m_inRoom) {
        if (!settingSections().contains(section))
            m_errors->append(QStringLiteral("%1: unknown section [%2]; the sections are [%3] and [room NAME]")
                                 .arg(at, section, settingSections().join(QStringLiteral("], ["))));
        return;
    }
    const QString name = section.sliced(RoomSectionWord.trimmed().size()).trimmed();
    QString why;
    if (!isValidRoomName(name, &why))
        m_errors->append(QStringLiteral("%1: %2").arg(at, why));
    for (const RoomSection& room : std::as_const(m_rooms)) {
        if (room.name == name)
            m_errors->append(QStringLiteral("%1: the room %2 has a section already").arg(at, name));
    }
    m_rooms.append({name, {}});
}

// Each value is checked where it is given, on a room made of the defaults.
void Gathering::readRoomKey(const QString& at, const QString& key, const QString& value)
{
    RoomSection& room = m_rooms.last();
    for (const auto& [given, earlier] : std::as_const(room.keys)) {
        if (given == key) {
            m_errors->append(QStringLiteral("%1: %2 is set already at %3").arg(at, key, earlier.origin.where));
            return;
        }
    }
    RoomSettings check;
    QString why;
    if (!setRoomKey(check, key, value, &why)) {
        m_errors->append(QStringLiteral("%1: %2").arg(at, why));
        return;
    }
    room.keys.append({key, {value, {Origin::Source::File, at}, key}});
}

QList<RoomSettings> Gathering::resolveRooms(const HostSettings& host) const
{
    QList<RoomSettings> rooms;
    for (const RoomSection& section : m_rooms) {
        RoomSettings room{section.name.toUtf8(), host.game, host.roomPlayers, true};
        QString unused;
        for (const auto& [key, given] : section.keys)
            setRoomKey(room, key, given.text, &unused);
        rooms.append(room);
    }
    return rooms;
}

void Gathering::readEnvironment(const QProcessEnvironment& environment)
{
    QHash<QString, const Setting*> byVariable;
    for (const Setting& setting : settingTable())
        byVariable.insert(setting.environmentName(), &setting);
    for (const QString& variable : environment.keys()) {
        // An empty variable counts as unset, as the shell's VAR= usually means.
        if (!variable.startsWith(QLatin1String("ZORBIX_HOST_")) || variable == QLatin1String(ConfigurationVariable)
            || environment.value(variable).isEmpty())
            continue;
        const Setting* setting = byVariable.value(variable);
        if (!setting) {
            m_errors->append(QStringLiteral("the environment variable %1 is not a setting of zorbix-host").arg(variable));
            continue;
        }
        give(*setting, {environment.value(variable), {Origin::Source::Environment, variable}, variable});
    }
}

void Gathering::readCommandLine(const QList<std::pair<QString, QString>>& options)
{
    for (const auto& [key, value] : options) {
        if (const Setting* setting = findSetting(key))
            give(*setting, {value, {Origin::Source::CommandLine, QStringLiteral("--") + key}, QStringLiteral("--") + key});
    }
}

// Each value is checked where it is given, so that a bad one is named even when a later
// source gives the same setting a good one.
void Gathering::give(const Setting& setting, Given given)
{
    const std::variant<SettingValue, QString> parsed = setting.parse(given.text);
    if (const QString* wanted = std::get_if<QString>(&parsed)) {
        const QString place = given.origin.source == Origin::Source::File ? given.origin.where + QStringLiteral(": ")
                                                                            : QString();
        m_errors->append(QStringLiteral("%1%2 wants %3").arg(place, given.name, *wanted));
        return;
    }
    m_given.insert(setting.key, std::move(given));
}

// Which of the two a reader meant would be a guess, whichever source gives each.
void Gathering::refuseKeptWithReplacements()
{
    for (const Setting& setting : settingTable()) {
        const auto kept = m_given.constFind(setting.key);
        if (kept == m_given.cend())
            continue;
        for (const QString& replacement : setting.replacedBy) {
            if (const auto given = m_given.constFind(replacement); given != m_given.cend())
                m_errors->append(QStringLiteral("%1 (%2) and %3 (%4) may not both be set: %1 is kept for old "
                                                "configurations; give %5 alone")
                                     .arg(setting.key, kept->origin.describe(), replacement, given->origin.describe(),
                                          setting.replacedBy.join(QStringLiteral(", "))));
        }
    }
}

QString keptWarning(const Setting& setting, const Origin& origin)
{
    return QStringLiteral("%1 (%2) is kept for old configurations; %3 replace it")
        .arg(setting.key, origin.describe(), setting.replacedBy.join(QStringLiteral(", ")));
}

Configuration Gathering::resolve(const QString& file) const
{
    Configuration configuration;
    configuration.file = file;
    configuration.settings.data = defaultDataFolder();
    for (const Setting& setting : settingTable()) {
        const auto given = m_given.constFind(setting.key);
        if (given == m_given.cend()) {
            configuration.origins.insert(setting.key, {});
            continue;
        }
        setting.write(configuration.settings, std::get<SettingValue>(setting.parse(given->text)));
        configuration.origins.insert(setting.key, given->origin);
        if (setting.isKept())
            configuration.warnings.append(keptWarning(setting, given->origin));
    }
    // The keys a kept one stands for came from where it was given (they are not given
    // themselves: that is refused).
    for (const Setting& setting : settingTable()) {
        for (const QString& replacement : setting.replacedBy) {
            if (m_given.contains(setting.key))
                configuration.origins.insert(replacement, m_given.value(setting.key).origin);
        }
    }
    if (configuration.settings.data.isEmpty())
        configuration.settings.data = defaultDataFolder();
    configuration.settings.host.rooms = resolveRooms(configuration.settings.host);
    return configuration;
}

bool allLoopback(const QList<Endpoint>& endpoints)
{
    return std::all_of(endpoints.begin(), endpoints.end(),
                       [](const Endpoint& endpoint) { return endpoint.address.isLoopback(); });
}

} // namespace

QString Origin::describe() const
{
    switch (source) {
    case Source::Default:
        return QStringLiteral("default");
    case Source::File:
        return where;
    case Source::Environment:
        return QStringLiteral("environment %1").arg(where);
    case Source::CommandLine:
        return QStringLiteral("command line %1").arg(where);
    }
    return where;
}

QString defaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString installedConfigurationFile()
{
    return QStringLiteral(ZORBIX_CONFIG_FILE);
}

ConfigurationSources sourcesWithout(const QProcessEnvironment& environment)
{
    ConfigurationSources sources;
    sources.environment = environment;
    sources.file = environment.value(QLatin1String(ConfigurationVariable));
    sources.fileNamed = !sources.file.isEmpty();
    if (!sources.fileNamed)
        sources.file = installedConfigurationFile();
    return sources;
}

std::optional<Configuration> loadConfiguration(const ConfigurationSources& sources, QStringList* errors)
{
    Gathering gathering(errors);
    gathering.readFile(sources.file, sources.fileNamed);
    gathering.readEnvironment(sources.environment);
    gathering.readCommandLine(sources.commandLine);
    gathering.refuseKeptWithReplacements();
    if (gathering.failed())
        return std::nullopt;
    const bool fileRead = sources.fileNamed || QFile::exists(sources.file);
    Configuration configuration = gathering.resolve(fileRead ? sources.file : QString());
    errors->append(conflictsIn(configuration.settings));
    if (!errors->isEmpty())
        return std::nullopt;
    return configuration;
}

QStringList conflictsIn(const ServeSettings& settings)
{
    QStringList conflicts;
    if (settings.certificate.isEmpty() != settings.key.isEmpty())
        conflicts.append(QStringLiteral("cert and key go together: give both or neither"));
    if (!settings.adminRemote && !allLoopback(settings.adminListen))
        conflicts.append(QStringLiteral("admin-listen %1 is off loopback: set admin-remote = yes to allow that")
                             .arg(toString(settings.adminListen)));
    return conflicts;
}

} // namespace zorbix::server
