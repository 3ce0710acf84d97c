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
    void solversInTimeAreListedAndRanked_data();
    void solversInTimeAreListedAndRanked();
    void ranksAreWrittenAsTheLanguageWritesThem_data();
    void ranksAreWrittenAsTheLanguageWritesThem();
    void hostAnswersAreSaidInTheLanguage_data();
    void hostAnswersAreSaidInTheLanguage();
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

void TestNotices::solversInTimeAreListedAndRanked_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("later");
    QTest::addColumn<QByteArray>("announced");
    QTest::addColumn<QByteArray>("lastScores");
    QTest::newRow("en, one later") << QByteArray("en") << 1 << QByteArray("ANN solved it in 4.2 seconds, BOB 0.1 seconds later.")
                                   << QByteArray("You score 5 points as the 2nd in time (the first scored 6).");
    QTest::newRow("en, three later")
        << QByteArray("en") << 3
        << QByteArray("ANN solved it in 4.2 seconds, BOB 0.1 seconds later, CAL 0.2 seconds later and DEE 0.3 seconds later.")
        << QByteArray("You score 3 points as the 4th in time (the first scored 6).");
    QTest::newRow("de, two later") << QByteArray("de") << 2
                                   << QByteArray("ANN hat es in 4,2 Sekunden gelöst, BOB 0,1 Sekunden später und CAL 0,2 Sekunden später.")
                                   << QByteArray("Du bekommst 4 Punkte als 3. noch rechtzeitig (der Erste bekam 6).");
    QTest::newRow("sv, one later") << QByteArray("sv") << 1 << QByteArray("ANN löste den på 4,2 sekunder, BOB 0,1 sekunder senare.")
                                   << QByteArray("Du får 5 poäng som 2:a i tid (den förste fick 6).");
}

void TestNotices::solversInTimeAreListedAndRanked()
{
    QFETCH(QByteArray, language);
    QFETCH(int, later);
    QFETCH(QByteArray, announced);
    QFETCH(QByteArray, lastScores);
    const QList<notices::LaterSolver> all{{"BOB", 100}, {"CAL", 200}, {"DEE", 300}};
    const Notices notices(language);
    QCOMPARE(notices.solvedIn("ANN", 4200, all.first(later)), announced);
    QCOMPARE(notices.pointsInTime(6 - later, later, 6), lastScores);
}

void TestNotices::ranksAreWrittenAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QByteArray>("written");
    const QList<std::pair<int, const char*>> english{{0, "1st"},   {1, "2nd"},   {2, "3rd"},   {3, "4th"},
                                                     {10, "11th"}, {11, "12th"}, {12, "13th"}, {20, "21st"},
                                                     {21, "22nd"}, {110, "111th"}, {120, "121st"}};
    for (const auto& [rank, written] : english)
        QTest::addRow("en %s", written) << QByteArray("en") << rank << QByteArray(written);
    QTest::newRow("sv 2") << QByteArray("sv") << 1 << QByteArray("2:a");
    QTest::newRow("sv 3") << QByteArray("sv") << 2 << QByteArray("3:e");
    QTest::newRow("fr 21") << QByteArray("fr") << 20 << QByteArray("21e");
}

void TestNotices::ranksAreWrittenAsTheLanguageWritesThem()
{
    QFETCH(QByteArray, language);
    QFETCH(int, rank);
    QFETCH(QByteArray, written);
    QCOMPARE(Notices(language).ordinal(rank), written);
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

// The welcome, /help, an unknown command that looks like a placeholder and a private room's
// code: the host's marker leads every answer but the welcome, and what the player typed, the
// names, the code and the link stay as they are.
void TestNotices::hostAnswersAreSaidInTheLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QList<QByteArray>>("said");
    QTest::newRow("en") << QByteArray("en") << QList<QByteArray>{
        "Welcome to main on quiz.example, ANN. Type a word made of all the letters to win; /help for commands.",
        "Host: /rooms lists the rooms; /who says where you are.",
        "Host: /join NAME or /join CODE takes you into a room.",
        "Host: /new opens a private room and gives its link.",
        "Host: //text says a line that begins with /.",
        "Host: /stats tells your points, rank and bests; /stats NAME another player's.",
        "Host: /watch makes you a spectator, who talks but never guesses; /play plays again.",
        "Host: /kick NAME votes to remove a player from the room.",
        "Host: /%1%n is no command; /help lists them.",
        "Host: Your private room's code is AB23CD45. Its link:",
        "Host: zorbix://quiz.example:7001/AB23CD45",
    };
    QTest::newRow("de") << QByteArray("de") << QList<QByteArray>{
        "Willkommen in main auf quiz.example, ANN. Tippe ein Wort aus allen Buchstaben, um zu gewinnen; /help für Befehle.",
        "Host: /rooms zeigt die Räume; /who sagt, wo du bist.",
        "Host: /join NAME oder /join CODE bringt dich in einen Raum.",
        "Host: /new öffnet einen privaten Raum und nennt seinen Link.",
        "Host: //Text sagt eine Zeile, die mit / beginnt.",
        "Host: /stats nennt deine Punkte, deinen Rang und deine Bestwerte; /stats NAME die eines anderen Spielers.",
        "Host: /watch macht dich zum Zuschauer, der plaudert, aber nie rät; /play lässt dich wieder mitspielen.",
        "Host: /kick NAME stimmt dafür, einen Spieler aus dem Raum zu entfernen.",
        "Host: /%1%n ist kein Befehl; /help zeigt alle.",
        "Host: Der Code deines privaten Raums ist AB23CD45. Sein Link:",
        "Host: zorbix://quiz.example:7001/AB23CD45",
    };
    QTest::newRow("fr") << QByteArray("fr") << QList<QByteArray>{
        "Bienvenue dans main sur quiz.example, ANN. Tapez un mot fait de toutes les lettres pour gagner\u00a0; /help pour les commandes.",
        "Hôte\u00a0: /rooms liste les salles\u00a0; /who vous dit où vous êtes.",
        "Hôte\u00a0: /join NOM ou /join CODE vous fait entrer dans une salle.",
        "Hôte\u00a0: /new ouvre une salle privée et donne son lien.",
        "Hôte\u00a0: //texte dit une ligne qui commence par /.",
        "Hôte\u00a0: /stats donne vos points, votre rang et vos records\u00a0; /stats NAME ceux d'un autre joueur.",
        "Hôte\u00a0: /watch fait de vous un spectateur, qui discute mais ne propose jamais\u00a0; /play pour rejouer.",
        "Hôte\u00a0: /kick NAME vote pour retirer un joueur de la salle.",
        "Hôte\u00a0: /%1%n n'est pas une commande\u00a0; /help les liste.",
        "Hôte\u00a0: Le code de votre salle privée est AB23CD45. Son lien\u00a0:",
        "Hôte\u00a0: zorbix://quiz.example:7001/AB23CD45",
    };
}

void TestNotices::hostAnswersAreSaidInTheLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QList<QByteArray>, said);
    const Notices notices(language);
    QList<QByteArray> answers{notices.welcome("main", "quiz.example", "ANN")};
    answers += notices.help();
    answers += notices.unknownCommand("/%1%n");
    answers += notices.privateRoomCode("AB23CD45", "zorbix://quiz.example:7001/AB23CD45");
    QCOMPARE(answers, said);
}

QTEST_APPLESS_MAIN(TestNotices)
#include "test_notices.moc"
