// SPDX-License-Identifier: GPL-3.0-or-later
// The client in the player's language: installTranslations loads, for the first of the
// system's languages that the game is translated into, the game's catalogues and Qt's own,
// and the layout direction follows the translation; English, the texts' source, otherwise.
// The help file is chosen for the same language (languageHelpFile).
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace zorbix {

// The catalogues the client loads, its own and the host library's for its windows, one .qm
// file per language each: "<catalogue>_<language>.qm".
QStringList translationCatalogues();

// Where the catalogues and the help files of the languages lie: the folder "translations"
// beside the program.
QString translationsFolder();

// The languages the folder holds the client's first catalogue for ("de", "pt_BR", ...).
QStringList availableLanguages(const QString& folder);

// The language to show for the system's languages in order of preference (as
// QLocale::uiLanguages gives them, "de-DE", "pt-BR", "en-US"): the first that is English or
// has a catalogue among the available ones, by its whole name, then by its language alone,
// then by any region of its language. Empty for English, and when none fits.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// Installs the catalogues of the language chosen for uiLanguages from the folder, and Qt's
// own translation of its standard texts when it is installed, in place of any installed
// before; returns the language, empty for English.
QString installTranslations(const QString& folder,
                            const QStringList& uiLanguages = QLocale::system().uiLanguages());

// The language installTranslations installed last; empty for English.
QString shownLanguage();

// The help file of a language: the one of that name in the language's folder of the
// translations folder, when there is one; else the name as it is (English).
QString languageHelpFile(const QString& folder, const QString& language, const QString& helpFileName);

} // namespace zorbix
