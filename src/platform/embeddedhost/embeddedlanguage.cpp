// SPDX-License-Identifier: GPL-3.0-or-later
#include "embeddedhost/embeddedlanguage.h"

#include "game/language.h"
#include "storage/debianwordlists.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QSettings>

namespace hostcli {

namespace {

Q_LOGGING_CATEGORY(lcLanguage, "zorbix.embedded")

// "de-CH" is German; "nb" stays Norwegian Bokmål, "no" becomes it. A name Qt does not know
// is the C locale, which is no language.
QByteArray codeOf(const QString& name)
{
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return {};
    const QByteArray code = locale.bcp47Name().section(u'-', 0, 0).toLatin1();
    return zorbix::game::Language::find(code) ? code : QByteArray();
}

} // namespace

QString embeddedSettingsPath(const QString& configFolder)
{
    return QDir(configFolder).filePath(QStringLiteral("embedded.ini"));
}

// The settings are the player's choices, and so live among the player's configuration, no
// longer beside the embedded host's data; a move that fails leaves the file where it was.
QString embeddedSettingsFile(const QString& home, const QString& configFolder)
{
    const QString file = embeddedSettingsPath(configFolder);
    const QString older = QDir(home).filePath(QStringLiteral("embedded/embedded.ini"));
    if (QFile::exists(file) || !QFile::exists(older))
        return file;
    if (QDir().mkpath(configFolder) && QFile::rename(older, file))
        return file;
    qCWarning(lcLanguage).noquote() << "cannot move" << older << "to" << file;
    return older;
}

QByteArray configuredLanguage(const QString& settingsFile)
{
    // Most players have no such file: the start does not pay for reading none.
    if (!QFile::exists(settingsFile))
        return {};
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(QStringLiteral("language")).toString().trimmed().toLatin1();
}

QByteArray chooseLanguage(const QByteArray& configured, const QStringList& locale,
                          const std::function<bool(const QByteArray&)>& installed)
{
    const QByteArray english = zorbix::game::Language::english().code();
    if (!configured.isEmpty()) {
        const QByteArray code = codeOf(QString::fromLatin1(configured));
        if (!code.isEmpty() && (code == english || installed(code)))
            return code;
        qCWarning(lcLanguage).noquote() << "the language" << configured
                                        << "of embedded.ini is none of the game's, or its word lists are not installed; playing in the locale's language";
    }
    for (const QString& name : locale) {
        const QByteArray code = codeOf(name);
        if (code == english || (!code.isEmpty() && installed(code)))
            return code;
    }
    return english;
}

QByteArray playersLanguage(const QString& settingsFile)
{
    return chooseLanguage(configuredLanguage(settingsFile), QLocale::system().uiLanguages(), [](const QByteArray& code) {
        const zorbix::storage::DebianWordLists* lists = zorbix::storage::debianWordListsOf(code);
        return lists && lists->isInstalled();
    });
}

} // namespace hostcli
