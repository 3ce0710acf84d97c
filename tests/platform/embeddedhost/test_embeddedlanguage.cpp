// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded host's language: the player's choice in embedded.ini, else the locale's,
// each only when its word lists are installed, else English; and a game played in it.
#include "embeddedhost/embeddedlanguage.h"
#include "embeddedhost/embeddedtransport.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace hostcli;

namespace {

class RecordedEvents final : public TransportEvents
{
public:
    void unsolicited(const QByteArray& name, const QByteArray& value) override
    {
        if (name == "sa:word")
            words.append(value);
    }
    void ended(const QString&, const LinkProblem&) override {}

    QList<QByteArray> words;
};

void writeFile(const QString& path, const QByteArray& contents)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

QString sortedLetters(const QByteArray& text)
{
    QString letters = QString::fromUtf8(text);
    std::sort(letters.begin(), letters.end());
    return letters;
}

} // namespace

class TestEmbeddedLanguage : public QObject
{
    Q_OBJECT

private slots:
    void languageIsChosenFromTheSettingAndTheLocale_data();
    void languageIsChosenFromTheSettingAndTheLocale();
    void settingIsReadFromTheEmbeddedFile();
    void settingsFileMovesToTheConfigurationFolder();
    void gameIsPlayedInTheChosenLanguage();
};

void TestEmbeddedLanguage::languageIsChosenFromTheSettingAndTheLocale_data()
{
    QTest::addColumn<QByteArray>("configured");
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("the setting, installed") << QByteArray("de") << QStringList{"fr-FR", "fr"}
                                            << QStringList{"de", "fr"} << QByteArray("de");
    QTest::newRow("the setting not installed: the locale's")
        << QByteArray("de") << QStringList{"fr-FR", "fr"} << QStringList{"fr"} << QByteArray("fr");
    QTest::newRow("an unknown setting: the locale's") << QByteArray("klingon") << QStringList{"pl-PL"}
                                                      << QStringList{"pl"} << QByteArray("pl");
    QTest::newRow("the locale's region does not matter") << QByteArray() << QStringList{"de-CH", "de"}
                                                         << QStringList{"de"} << QByteArray("de");
    QTest::newRow("Norwegian is Bokmål") << QByteArray() << QStringList{"no"} << QStringList{"nb"}
                                         << QByteArray("nb");
    QTest::newRow("the first installed of the locale's") << QByteArray() << QStringList{"tr-TR", "uk-UA", "en"}
                                                         << QStringList{"uk"} << QByteArray("uk");
    QTest::newRow("nothing installed: English") << QByteArray() << QStringList{"tr-TR", "tr"} << QStringList{}
                                                << QByteArray("en");
    QTest::newRow("an English locale before another") << QByteArray() << QStringList{"en-GB", "de"}
                                                      << QStringList{"de"} << QByteArray("en");
    QTest::newRow("the C locale") << QByteArray() << QStringList{"C"} << QStringList{"de"} << QByteArray("en");
}

void TestEmbeddedLanguage::languageIsChosenFromTheSettingAndTheLocale()
{
    QFETCH(QByteArray, configured);
    QFETCH(QStringList, locale);
    QFETCH(QStringList, installed);
    QFETCH(QByteArray, chosen);
    const auto isInstalled = [&](const QByteArray& code) { return installed.contains(QString::fromLatin1(code)); };
    QCOMPARE(chooseLanguage(configured, locale, isInstalled), chosen);
}

void TestEmbeddedLanguage::settingIsReadFromTheEmbeddedFile()
{
    QTemporaryDir config;
    const QString file = embeddedSettingsPath(config.path());
    QCOMPARE(file, config.filePath(QStringLiteral("embedded.ini")));
    QVERIFY(configuredLanguage(file).isEmpty());
    writeFile(file, "language = uk\n");
    QCOMPARE(configuredLanguage(file), QByteArray("uk"));
}

// The settings were kept beside the embedded host's data before they moved to the player's
// configuration: a file left there is moved, once, and never wins over the new one.
void TestEmbeddedLanguage::settingsFileMovesToTheConfigurationFolder()
{
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config/hostcli"));
    const QString older = home.filePath(QStringLiteral("embedded/embedded.ini"));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("embedded"))));
    writeFile(older, "language = de\n");

    const QString file = embeddedSettingsFile(home.path(), config);
    QCOMPARE(file, embeddedSettingsPath(config));
    QCOMPARE(configuredLanguage(file), QByteArray("de"));
    QVERIFY(!QFile::exists(older));

    writeFile(older, "language = fr\n");
    QCOMPARE(configuredLanguage(embeddedSettingsFile(home.path(), config)), QByteArray("de"));
    QVERIFY(QFile::exists(older));
}

void TestEmbeddedLanguage::gameIsPlayedInTheChosenLanguage()
{
    QTemporaryDir home;
    const QString list = home.filePath(QStringLiteral("german.txt"));
    writeFile(list, "Straße\n");
    EmbeddedSetup setup;
    setup.language = "de";
    // The player reads the client in French: the host's texts are French, the words German.
    setup.noticesLanguage = "fr";
    setup.wordLists = {list};
    setup.largerWordLists = {list};
    EmbeddedTransport host(home.path(), home.path(), "ann", setup);
    RecordedEvents events;
    LinkProblem problem;
    QVERIFY2(host.open(events, problem), qPrintable(problem.reason));
    QCOMPARE(host.announce("sau:entgam"), qint16(-1));
    QCOMPARE(events.words.size(), 1);
    const QList<QByteArray> fields = events.words.first().split('\t');
    QCOMPARE(sortedLetters(fields.at(0)), sortedLetters("STRAẞE"));
    QCOMPARE(fields.at(1), QByteArray("6 lettres"));
    QByteArray reply;
    QCOMPARE(host.write("sau:tlkout", "strasse", reply), qint16(0));
    QCOMPARE(host.write("sau:tlkout", "STRAßE", reply), qint16(1));
    host.close();
}

QTEST_GUILESS_MAIN(TestEmbeddedLanguage)
#include "test_embeddedlanguage.moc"
