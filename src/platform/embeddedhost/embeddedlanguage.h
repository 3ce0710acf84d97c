// SPDX-License-Identifier: GPL-3.0-or-later
// The language the embedded host plays in: the player's choice in the embedded host's
// settings, embedded.ini in the player's configuration folder (`language=de`), when that
// language's word lists are installed; else the first language of the locale (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG, as QLocale::system() reads them) whose lists are; else English.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace hostcli {

// <configFolder>/embedded.ini
QString embeddedSettingsPath(const QString& configFolder);
// The settings file, moved there first from where it used to be, <home>/embedded/embedded.ini,
// when it is only there.
QString embeddedSettingsFile(const QString& home, const QString& configFolder);
// The file's language key; empty when there is none.
QByteArray configuredLanguage(const QString& settingsFile);
// configured may be empty; locale is a list of BCP-47 names, most wanted first ("de-CH",
// "de"); installed says whether a language code's word lists are there.
QByteArray chooseLanguage(const QByteArray& configured, const QStringList& locale,
                          const std::function<bool(const QByteArray&)>& installed);
// For this player: the settings file, the system's locale and Debian's installed lists.
QByteArray playersLanguage(const QString& settingsFile);

} // namespace hostcli
