// SPDX-License-Identifier: GPL-3.0-or-later
// The notices in a language: the forms of a number as the language has them, the catalogue
// found for a language by its region or without one, English for any other, and names that
// are never translated nor read as placeholders.
#include "game/notices.h"

#include <QTest>

using namespace zorbix::game;

class TestNotices : public QObject
{
    Q_OBJECT

private slots:
    void numbersTakeTheLanguagesForms_data();
    void numbersTakeTheLanguagesForms();
    void languageWithoutCatalogueSaysEnglish_data();
    void languageWithoutCatalogueSaysEnglish();
    void namesAreNeitherTranslatedNorFilledIn_data();
    void namesAreNeitherTranslatedNorFilledIn();
    void whyAWordIsNoneNamesTheAlphabetInItsLanguage();
};

void TestNotices::numbersTakeTheLanguagesForms_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("en 1") << QByteArray("en") << 1 << QByteArray("You score 1 points.");
    QTest::newRow("de 1") << QByteArray("de") << 1 << QByteArray("Du bekommst 1 Punkt.");
    QTest::newRow("de 6") << QByteArray("de") << 6 << QByteArray("Du bekommst 6 Punkte.");
    QTest::newRow("fr 1") << QByteArray("fr") << 1 << QByteArray("Vous marquez 1 point.");
    QTest::newRow("pl 1") << QByteArray("pl") << 1 << QByteArray("Zdobywasz 1 punkt.");
    QTest::newRow("pl 3") << QByteArray("pl") << 3 << QByteArray("Zdobywasz 3 punkty.");
    QTest::newRow("pl 5") << QByteArray("pl") << 5 << QByteArray("Zdobywasz 5 punktów.");
    QTest::newRow("pl 12") << QByteArray("pl") << 12 << QByteArray("Zdobywasz 12 punktów.");
    QTest::newRow("pl 22") << QByteArray("pl") << 22 << QByteArray("Zdobywasz 22 punkty.");
}

void TestNotices::numbersTakeTheLanguagesForms()
{
    QFETCH(QByteArray, language);
    QFETCH(int, points);
    QFETCH(QByteArray, said);
    QCOMPARE(Notices(language).pointsScored(points, points), said);
}

void TestNotices::languageWithoutCatalogueSaysEnglish_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("en") << QByteArray("en") << QByteArray("en") << QByteArray("Too late: ANN got it first.");
    QTest::newRow("da") << QByteArray("da") << QByteArray("en") << QByteArray("Too late: ANN got it first.");
    QTest::newRow("no code") << QByteArray() << QByteArray("en") << QByteArray("Too late: ANN got it first.");
    QTest::newRow("nonsense") << QByteArray("x!") << QByteArray("en") << QByteArray("Too late: ANN got it first.");
    // Portuguese is shipped as Brazil's.
    QTest::newRow("pt") << QByteArray("pt") << QByteArray("pt") << QByteArray("Tarde demais: ANN acertou antes.");
    QTest::newRow("pt_BR") << QByteArray("pt_BR") << QByteArray("pt_BR") << QByteArray("Tarde demais: ANN acertou antes.");
    QTest::newRow("de-AT") << QByteArray("de-AT") << QByteArray("de-AT") << QByteArray("Zu spät: ANN war schneller.");
}

void TestNotices::languageWithoutCatalogueSaysEnglish()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, said);
    const Notices notices(language);
    QCOMPARE(notices.language(), shown);
    QCOMPARE(notices.tooLate("ANN"), said);
}

void TestNotices::namesAreNeitherTranslatedNorFilledIn_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("en") << QByteArray("en") << QByteArray("%2 %1 %n has solved 3 in a row.");
    QTest::newRow("de") << QByteArray("de") << QByteArray("%2 %1 %n hat 3 Runden in Folge gelöst.");
    QTest::newRow("sv") << QByteArray("sv") << QByteArray("%2 %1 %n har löst 3 i rad.");
}

void TestNotices::namesAreNeitherTranslatedNorFilledIn()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, said);
    QCOMPARE(Notices(language).inARow("%2 %1 %n", 3), said);
}

void TestNotices::whyAWordIsNoneNamesTheAlphabetInItsLanguage()
{
    const Language french = *Language::find("fr");
    QCOMPARE(Notices().whyNotAWord(Language::Fault::NotLetters, french),
             QByteArray("only the letters of the French alphabet make a word"));
    QCOMPARE(Notices("de").whyNotAWord(Language::Fault::NotLetters, french),
             QByteArray("nur die Buchstaben des Alphabets (français) bilden ein Wort"));
    QCOMPARE(Notices("pl").whyNotAWord(Language::Fault::TooLong, french),
             QByteArray("słowo ma najwyżej 15 liter"));
}

QTEST_APPLESS_MAIN(TestNotices)
#include "test_notices.moc"
