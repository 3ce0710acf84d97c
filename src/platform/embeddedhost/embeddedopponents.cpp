// SPDX-License-Identifier: GPL-3.0-or-later
#include "embeddedhost/embeddedopponents.h"

#include "game/opponents.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSettings>

namespace hostcli {

namespace {

Q_LOGGING_CATEGORY(lcOpponents, "zorbix.embedded")

void readCount(const QSettings& file, zorbix::game::Settings& settings)
{
    const QVariant value = file.value(QStringLiteral("opponents"));
    if (!value.isValid())
        return;
    bool number = false;
    const int count = value.toString().trimmed().toInt(&number);
    if (number && count >= 0 && count <= zorbix::game::kMostOpponents)
        settings.opponents = count;
    else
        qCWarning(lcOpponents).noquote() << "opponents must be 0 to" << zorbix::game::kMostOpponents
                                         << "- not" << value.toString();
}

void readLevel(const QSettings& file, zorbix::game::Settings& settings)
{
    const QVariant value = file.value(QStringLiteral("opponent-level"));
    if (!value.isValid())
        return;
    if (const auto level = zorbix::game::opponentLevelNamed(value.toString().toUtf8()))
        settings.opponentLevel = *level;
    else
        qCWarning(lcOpponents).noquote() << "opponent-level must be easy, fair or hard - not" << value.toString();
}

} // namespace

void readOpponents(const QString& settingsFile, zorbix::game::Settings& settings)
{
    if (!QFile::exists(settingsFile))
        return;
    const QSettings file(settingsFile, QSettings::IniFormat);
    readCount(file, settings);
    readLevel(file, settings);
}

} // namespace hostcli
