// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/roomsettings.h"

#include "settings/servesettings.h"
#include "settings/settingtable.h"

#include <QRegularExpression>

namespace zorbix::server {

namespace {

constexpr qsizetype LongestName = 32;
// The length and letters of a private room's code.
constexpr qsizetype CodeLength = 8;
const QRegularExpression codeLike(QStringLiteral("^[A-HJ-NP-Z2-9]{8}$"));

const QString players = QStringLiteral("players");
const QString isPublic = QStringLiteral("public");

// A room's round settings are the keys of the [game] section.
bool isRoundSetting(const Setting& setting)
{
    return setting.section == QLatin1String("game");
}

} // namespace

bool isValidRoomName(const QString& name, QString* why)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    if (!letters.match(name).hasMatch())
        *why = QStringLiteral("a room's name is 1 to %1 letters, digits, - and _, not %2").arg(LongestName).arg(name);
    else if (name == QLatin1String(game::DefaultRoom))
        *why = QStringLiteral("%1 is the default room, set by [game] and [limits]").arg(name);
    else if (name.size() == CodeLength && codeLike.match(name.toUpper()).hasMatch())
        *why = QStringLiteral("%1 could be a private room's code: give a room a name of another length").arg(name);
    else
        return true;
    return false;
}

bool setRoomKey(RoomSettings& room, const QString& key, const QString& value, QString* why)
{
    if (key == players || key == isPublic) {
        const Setting rule{QStringLiteral("room"), key, key == players ? Setting::Kind::Number : Setting::Kind::Switch,
                           {}, {}, Setting::Change::AtRestart, 0, 1'000'000, {}, {}};
        const std::variant<SettingValue, QString> parsed = rule.parse(value);
        if (const QString* wanted = std::get_if<QString>(&parsed)) {
            *why = QStringLiteral("%1 wants %2").arg(key, *wanted);
            return false;
        }
        if (key == players)
            room.playerLimit = int(std::get<qint64>(std::get<SettingValue>(parsed)));
        else
            room.isPublic = std::get<bool>(std::get<SettingValue>(parsed));
        return true;
    }
    const Setting* setting = findSetting(key);
    if (!setting || !isRoundSetting(*setting)) {
        *why = QStringLiteral("a room does not take %1; it takes %2").arg(key, roomKeys().join(QStringLiteral(", ")));
        return false;
    }
    const std::variant<SettingValue, QString> parsed = setting->parse(value);
    if (const QString* wanted = std::get_if<QString>(&parsed)) {
        *why = QStringLiteral("%1 wants %2").arg(key, *wanted);
        return false;
    }
    ServeSettings scratch;
    scratch.host.game = room.game;
    setting->write(scratch, std::get<SettingValue>(parsed));
    room.game = scratch.host.game;
    return true;
}

std::optional<RoomSettings> roomFrom(const QString& name, const QStringList& pairs, const HostSettings& host,
                                     QString* why)
{
    if (!isValidRoomName(name, why))
        return std::nullopt;
    RoomSettings room{name.toUtf8(), host.game, host.roomPlayers, true};
    for (const QString& pair : pairs) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0) {
            *why = QStringLiteral("%1 is not KEY=VALUE").arg(pair);
            return std::nullopt;
        }
        if (!setRoomKey(room, pair.first(equals).trimmed(), pair.sliced(equals + 1), why))
            return std::nullopt;
    }
    return room;
}

QStringList roomKeys()
{
    QStringList keys;
    for (const Setting& setting : settingTable()) {
        if (isRoundSetting(setting) && !setting.isKept())
            keys.append(setting.key);
    }
    return keys << players << isPublic;
}

} // namespace zorbix::server
