// SPDX-License-Identifier: GPL-3.0-or-later
// The language the embedded host plays in: the player's choice in its own configuration
// file, <home>/embedded/embedded.ini (`language=de`), when that language's word lists are
// installed; else the first language of the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as
// QLocale::system() reads them) whose lists are; else English.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace hostcli {

// <home>/embedded/embedded.ini
QString embeddedSettingsPath(const QString& home);
// The file's language key; empty when there is none.
QByteArray configuredLanguage(const QString& home);
// configured may be empty; locale is a list of BCP-47 names, most wanted first ("de-CH",
// "de"); installed says whether a language code's word lists are there.
QByteArray chooseLanguage(const QByteArray& configured, const QStringList& locale,
                          const std::function<bool(const QByteArray&)>& installed);
// For this player: the file under home, the system's locale and Debian's installed lists.
QByteArray playersLanguage(const QString& home);

} // namespace hostcli
