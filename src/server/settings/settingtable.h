// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of the host's settings: for each, its section and key in the
// configuration file (also its --option and its ZORBIX_HOST_... variable), its kind, range
// and default, whether a reload (SIGHUP) applies it, and what it means. The parser, the
// configuration check, --help and the example file are all made from it; a new setting
// is one row in settingtable.cpp.
#pragma once

#include "settings/endpoint.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

namespace zorbix::server {

struct ServeSettings;

using SettingValue = std::variant<qint64, bool, QString, QList<Endpoint>>;

struct Setting
{
    enum class Kind { Number, Switch, Path, Endpoints, Database, Language };
    // Whether a reload takes the new value, or only the next start.
    enum class Change { AtReload, AtRestart };

    QString section;
    QString key;
    Kind kind;
    QString valueName; // what --help shows after the option: N, SECONDS, KIB, FILE, ...
    QString description;
    Change change;
    // A number's range, or how many addresses an address list holds at least and at most.
    qint64 lowest = 0;
    qint64 highest = 0;
    std::function<SettingValue(const ServeSettings&)> read;
    std::function<void(ServeSettings&, const SettingValue&)> write;
    // The default as help and the example file tell it, where it is not a value of its own.
    QString defaultNote = {};
    // For a key kept so that old configurations still start: the keys that replace it. It
    // may not be given together with any of them; help and the documents tell it, the
    // example file leaves it out.
    QStringList replacedBy = {};

    // The default as help tells it; empty for none.
    QString defaultText() const;

    bool isKept() const { return !replacedBy.isEmpty(); }
    // ZORBIX_HOST_ and the key in capitals, '-' as '_'.
    QString environmentName() const;
    // The value a text stands for, or what the setting wants instead (as "a number from
    // 1 to 10, not 0"), in error.
    std::variant<SettingValue, QString> parse(const QString& text) const;
    static QString format(const SettingValue& value);
};

// In the order the example file and check list them, section by section.
const QList<Setting>& settingTable();
// nullptr for a key that is not in the table.
const Setting* findSetting(QStringView key);
QStringList settingSections();

} // namespace zorbix::server
