// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace zorbix {

namespace {

// Qt's translation of its own texts (the standard buttons, a text box's menu).
constexpr QLatin1StringView QtCatalogue("qtbase");
constexpr QLatin1StringView English("en");

std::vector<std::unique_ptr<QTranslator>>& installedTranslators()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString& installedLanguage()
{
    static QString language;
    return language;
}

void removeInstalledTranslators()
{
    for (const std::unique_ptr<QTranslator>& translator : installedTranslators())
        QCoreApplication::removeTranslator(translator.get());
    installedTranslators().clear();
}

bool installCatalogue(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installedTranslators().push_back(std::move(translator));
    return true;
}

// The direction the translation is written in, as Qt's own translations tell it.
Qt::LayoutDirection translatedDirection()
{
    //: The direction of the writing: RTL in a language written from right to left, LTR in
    //: every other. It turns the windows' layout to match.
    const QString direction = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    return direction == QLatin1String("RTL") ? Qt::RightToLeft : Qt::LeftToRight;
}

// "pt-BR" as language "pt" and region "BR"; a script between them ("sr-Latn-RS") is skipped.
struct LanguageName
{
    QString language;
    QString region;
};

LanguageName splitLanguageName(const QString& name)
{
    const QStringList parts = QString(name).replace(u'_', u'-').split(u'-');
    LanguageName split{parts.value(0).toLower(), {}};
    const QString last = parts.size() > 1 ? parts.last() : QString();
    if (last.size() == 2 || (last.size() == 3 && last.at(0).isDigit()))
        split.region = last.toUpper();
    return split;
}

QString availableMatch(const LanguageName& name, const QStringList& available)
{
    if (!name.region.isEmpty() && available.contains(name.language + u'_' + name.region))
        return name.language + u'_' + name.region;
    if (available.contains(name.language))
        return name.language;
    for (const QString& language : available)
        if (language.startsWith(name.language + u'_'))
            return language;
    return {};
}

} // namespace

QStringList translationCatalogues()
{
    return {QStringLiteral("zorbix"), QStringLiteral("hostcli")};
}

QString translationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QStringList availableLanguages(const QString& folder)
{
    const QString prefix = translationCatalogues().constFirst() + u'_';
    QStringList languages;
    for (const QFileInfo& file : QDir(folder).entryInfoList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        languages.append(file.completeBaseName().mid(prefix.size()));
    return languages;
}

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available)
{
    for (const QString& uiLanguage : uiLanguages) {
        const LanguageName name = splitLanguageName(uiLanguage);
        if (name.language == English)
            return {};
        const QString match = availableMatch(name, available);
        if (!match.isEmpty())
            return match;
    }
    return {};
}

QString installTranslations(const QString& folder, const QStringList& uiLanguages)
{
    removeInstalledTranslators();
    installedLanguage() = chooseLanguage(uiLanguages, availableLanguages(folder));
    if (!installedLanguage().isEmpty()) {
        installCatalogue(QtCatalogue + u'_' + installedLanguage(),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        for (const QString& catalogue : translationCatalogues())
            installCatalogue(catalogue + u'_' + installedLanguage(), folder);
    }
    QGuiApplication::setLayoutDirection(translatedDirection());
    return installedLanguage();
}

QString shownLanguage()
{
    return installedLanguage();
}

QString languageHelpFile(const QString& folder, const QString& language, const QString& helpFileName)
{
    if (language.isEmpty())
        return helpFileName;
    const QString translated = QDir(folder).filePath(language + u'/' + helpFileName);
    return QFileInfo(translated).isFile() ? translated : helpFileName;
}

} // namespace zorbix
