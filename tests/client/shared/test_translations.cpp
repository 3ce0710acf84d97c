// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbix;

namespace {

const QString Shipped = QStringLiteral(ZORBIX_TRANSLATIONS_DIR);
const QString RightToLeft = QStringLiteral(ZORBIX_RIGHT_TO_LEFT_DIR);

QString messageSent()
{
    return QCoreApplication::translate("zorbix::MainHandlers", "--Message Sent--");
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void chooseLanguage_data();
    void chooseLanguage();
    void shippedLanguagesAreFound();
    void installsTheChosenCatalogueInPlaceOfTheLastOne();
    void englishInstallsNothing();
    void qtsOwnTextsFollowWhenInstalled();
    void layoutDirectionFollowsTheTranslation();
    void helpFileOfTheLanguageWhenThereIsOne_data();
    void helpFileOfTheLanguageWhenThereIsOne();
};

void TestTranslations::cleanup()
{
    installTranslations(Shipped, {QStringLiteral("en")});
}

// Offered: German, French, Brazilian Portuguese and Serbian.
void TestTranslations::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("language") << QStringList{"de"} << "de";
    QTest::newRow("language and region, as Qt gives them") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("another region of the language") << QStringList{"de-AT"} << "de";
    QTest::newRow("region") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("the language's only region for another") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("the language alone for its only region") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("written with an underscore") << QStringList{"pt_BR"} << "pt_BR";
    QTest::newRow("a script between language and region") << QStringList{"sr-Latn-RS"} << "sr";
    QTest::newRow("the first that has one") << QStringList{"ja-JP", "fr-CA", "de"} << "fr";
    QTest::newRow("English before a translation") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("none has one") << QStringList{"ja", "ko"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
    QTest::newRow("capitals") << QStringList{"DE-de"} << "de";
    QTest::newRow("a language with none") << QStringList{"sv"} << "";
}

void TestTranslations::chooseLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(zorbix::chooseLanguage(uiLanguages, {"de", "fr", "pt_BR", "sr"}), chosen);
}

void TestTranslations::shippedLanguagesAreFound()
{
    QStringList found = availableLanguages(Shipped);
    found.sort();
    QCOMPARE(found, QStringList({"de", "es", "fr", "it", "nl", "pl", "pt_BR", "sv"}));
}

void TestTranslations::installsTheChosenCatalogueInPlaceOfTheLastOne()
{
    QCOMPARE(installTranslations(Shipped, {QStringLiteral("fr-FR")}), QStringLiteral("fr"));
    QCOMPARE(shownLanguage(), QStringLiteral("fr"));
    QCOMPARE(messageSent(), QStringLiteral("--Message envoyé--"));
    QCOMPARE(installTranslations(Shipped, {QStringLiteral("de-DE")}), QStringLiteral("de"));
    QCOMPARE(messageSent(), QStringLiteral("--Nachricht gesendet--"));
}

void TestTranslations::englishInstallsNothing()
{
    installTranslations(Shipped, {QStringLiteral("nl")});
    QCOMPARE(installTranslations(Shipped, {QStringLiteral("en-US"), QStringLiteral("nl")}), QString());
    QCOMPARE(shownLanguage(), QString());
    QCOMPARE(messageSent(), QStringLiteral("--Message Sent--"));
}

// The standard buttons and a text box's menu are Qt's own texts, translated by Qt's
// catalogues where the system has them.
void TestTranslations::qtsOwnTextsFollowWhenInstalled()
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German catalogue is not installed (qt6-translations-l10n)");
    installTranslations(Shipped, {QStringLiteral("de")});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    installTranslations(Shipped, {QStringLiteral("en")});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestTranslations::layoutDirectionFollowsTheTranslation()
{
    QCOMPARE(installTranslations(RightToLeft, {QStringLiteral("he-IL")}), QStringLiteral("he"));
    QCOMPARE(messageSent(), QStringLiteral("--ההודעה נשלחה--"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    installTranslations(Shipped, {QStringLiteral("de")});
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    installTranslations(RightToLeft, {QStringLiteral("he")});
    installTranslations(Shipped, {QStringLiteral("en")});
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestTranslations::helpFileOfTheLanguageWhenThereIsOne_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translated");
    QTest::newRow("a language with its guide") << "de" << true;
    QTest::newRow("a language without one") << "fr" << false;
    QTest::newRow("English") << "" << false;
}

void TestTranslations::helpFileOfTheLanguageWhenThereIsOne()
{
    QFETCH(QString, language);
    QFETCH(bool, translated);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("de")));
    QFile guide(folder.filePath(QStringLiteral("de/QLRZB000.HLP")));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.close();
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("fr")));

    const QString file = languageHelpFile(folder.path(), language, QStringLiteral("QLRZB000.HLP"));
    QCOMPARE(file, translated ? guide.fileName() : QStringLiteral("QLRZB000.HLP"));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
