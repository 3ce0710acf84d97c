// SPDX-License-Identifier: GPL-3.0-or-later
// The game in other languages than English: casing with the language's locale (Turkish
// dotted and dotless i, German ß), NFC, the letter rules, and a round played through in
// each: a guess that wins or not, the puzzle, hints and "N letters" in characters, the close
// guess, and the talk line's limit in characters.
#include "support/gamefakes.h"

#include "game/game.h"
#include "game/language.h"

#include <QTest>
#include <algorithm>
#include <memory>

using namespace zorbix::game;
using namespace zorbix::game::testing;

Q_DECLARE_METATYPE(Language::Fault)

namespace {

const QByteArray kWord = "sa:word";
const QByteArray kGotAnswer = "sa:gotans";
const QByteArray kTalking = "sa:tlking";

Language languageOf(const QByteArray& code, bool folded = false)
{
    const std::optional<Language> language = Language::find(code);
    if (!language)
        qFatal("no language %s", code.constData());
    return language->withDigraphsFolded(folded);
}

// The letters of UTF-8 text, in order: a puzzle is its word's letters in another order.
QString sortedLetters(const QByteArray& text)
{
    QString letters = QString::fromUtf8(text);
    std::sort(letters.begin(), letters.end());
    return letters;
}

// One game in a language, dealing one word, with two players in it.
struct Round
{
    Round(const QByteArray& code, const QByteArray& word, const QList<QByteArray>& larger = {}, bool folded = false)
    {
        Settings settings;
        settings.language = code;
        settings.foldDigraphs = folded;
        settings.roundBaseMs = 60'000;
        settings.roundMsPerLetter = 0;
        store.wordList = {word};
        store.larger = larger;
        game = std::make_unique<Game>(clock, random, store, sink, settings);
        ann = game->attach("ann", false);
        bob = game->attach("bob", false);
        game->enter(ann);
        game->enter(bob);
    }

    QList<QByteArray> latestWord() const { return sink.received(ann, kWord).last().split('\t'); }

    void advanceTo(qint64 ms)
    {
        for (auto due = game->nextDueMs(); due && *due <= ms; due = game->nextDueMs()) {
            clock.now = *due;
            game->tick();
        }
    }

    FakeClock clock;
    ScriptedRandom random;
    MemoryStore store;
    RecordingSink sink;
    std::unique_ptr<Game> game;
    PlayerId ann = 0;
    PlayerId bob = 0;
};

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void textIsNormalizedAndRaisedWithTheLanguagesCasing_data();
    void textIsNormalizedAndRaisedWithTheLanguagesCasing();
    void letterRuleSaysWhichSpellingsAreAlike_data();
    void letterRuleSaysWhichSpellingsAreAlike();
    void wordsAreTheLanguagesLetters_data();
    void wordsAreTheLanguagesLetters();
    void guessWinsAsTheLetterRuleSays_data();
    void guessWinsAsTheLetterRuleSays();
    void puzzleAndHintsCountCharacters_data();
    void puzzleAndHintsCountCharacters();
    void closeGuessIsOneLetterAway_data();
    void closeGuessIsOneLetterAway();
    void talkLineLimitCountsCharacters_data();
    void talkLineLimitCountsCharacters();
    void unknownCodeIsNoLanguage();
};

void TestLanguage::textIsNormalizedAndRaisedWithTheLanguagesCasing_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("normalized");
    QTest::addColumn<QByteArray>("raised");
    QTest::newRow("Turkish dotted capital İ") << QByteArray("tr") << QByteArray("  İSTANBUL ")
                                               << QByteArray("istanbul") << QByteArray("İSTANBUL");
    QTest::newRow("Turkish dotless I") << QByteArray("tr") << QByteArray("IRMAK") << QByteArray("ırmak")
                                       << QByteArray("IRMAK");
    QTest::newRow("English I is dotted") << QByteArray("en") << QByteArray("ISTANBUL") << QByteArray("istanbul")
                                         << QByteArray("ISTANBUL");
    QTest::newRow("German ß stays one letter") << QByteArray("de") << QByteArray("Straße") << QByteArray("straße")
                                               << QByteArray("STRAẞE");
    QTest::newRow("German capital ẞ") << QByteArray("de") << QByteArray("STRAẞE") << QByteArray("straße")
                                      << QByteArray("STRAẞE");
    QTest::newRow("decomposed French is composed") << QByteArray("fr") << QByteArray("E\xcc\x81le\xcc\x80ve")
                                                   << QByteArray("élève") << QByteArray("ÉLÈVE");
    QTest::newRow("Ukrainian") << QByteArray("uk") << QByteArray("ЇЖАК") << QByteArray("їжак") << QByteArray("ЇЖАК");
    QTest::newRow("Latin-1 bytes are left as they are") << QByteArray("fr") << QByteArray("CAF\xc9")
                                                        << QByteArray("caf\xc9") << QByteArray("CAF\xc9");
}

void TestLanguage::textIsNormalizedAndRaisedWithTheLanguagesCasing()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, normalized);
    QFETCH(QByteArray, raised);
    const Language spoken = languageOf(language);
    QCOMPARE(spoken.normalized(typed), normalized);
    QCOMPARE(spoken.upper(normalized), raised);
}

void TestLanguage::letterRuleSaysWhichSpellingsAreAlike_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("folded");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("spelling");
    QTest::addColumn<bool>("alike");
    QTest::newRow("French accents do not count") << QByteArray("fr") << false << QByteArray("élève")
                                                 << QByteArray("eleve") << true;
    QTest::newRow("French cedilla does not count") << QByteArray("fr") << false << QByteArray("garçon")
                                                   << QByteArray("garcon") << true;
    QTest::newRow("French œ is oe") << QByteArray("fr") << false << QByteArray("cœur") << QByteArray("coeur") << true;
    QTest::newRow("Portuguese tilde does not count") << QByteArray("pt") << false << QByteArray("irmão")
                                                     << QByteArray("irmao") << true;
    QTest::newRow("Spanish accent does not count") << QByteArray("es") << false << QByteArray("canción")
                                                   << QByteArray("cancion") << true;
    QTest::newRow("Spanish ñ is not n") << QByteArray("es") << false << QByteArray("niño") << QByteArray("nino")
                                        << false;
    QTest::newRow("German ß is not ss") << QByteArray("de") << false << QByteArray("straße")
                                        << QByteArray("strasse") << false;
    QTest::newRow("German ä is not a") << QByteArray("de") << false << QByteArray("mädchen")
                                       << QByteArray("madchen") << false;
    QTest::newRow("German ß as ss, folded") << QByteArray("de") << true << QByteArray("straße")
                                            << QByteArray("strasse") << true;
    QTest::newRow("German ä as ae, folded") << QByteArray("de") << true << QByteArray("mädchen")
                                            << QByteArray("maedchen") << true;
    QTest::newRow("German ä is still not a, folded") << QByteArray("de") << true << QByteArray("mädchen")
                                                     << QByteArray("madchen") << false;
    QTest::newRow("Polish letters are strict") << QByteArray("pl") << false << QByteArray("żółw")
                                               << QByteArray("zolw") << false;
    QTest::newRow("Swedish å is not a") << QByteArray("sv") << false << QByteArray("åsna") << QByteArray("asna")
                                        << false;
    QTest::newRow("Ukrainian й is not и") << QByteArray("uk") << false << QByteArray("край") << QByteArray("краи")
                                          << false;
    QTest::newRow("folding means nothing in French") << QByteArray("fr") << true << QByteArray("straße")
                                                     << QByteArray("strasse") << false;
}

void TestLanguage::letterRuleSaysWhichSpellingsAreAlike()
{
    QFETCH(QByteArray, language);
    QFETCH(bool, folded);
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, spelling);
    QFETCH(bool, alike);
    const Language spoken = languageOf(language, folded);
    QCOMPARE(spoken.matchForm(word) == spoken.matchForm(spelling), alike);
}

void TestLanguage::wordsAreTheLanguagesLetters_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<Language::Fault>("fault");
    QTest::newRow("English is a to z") << QByteArray("en") << QByteArray("café") << Language::Fault::NotLetters;
    QTest::newRow("French has é") << QByteArray("fr") << QByteArray("café") << Language::Fault::None;
    QTest::newRow("Spanish has no è") << QByteArray("es") << QByteArray("càfe") << Language::Fault::NotLetters;
    QTest::newRow("Ukrainian") << QByteArray("uk") << QByteArray("слово") << Language::Fault::None;
    QTest::newRow("Cyrillic is no English") << QByteArray("en") << QByteArray("слово") << Language::Fault::NotLetters;
    QTest::newRow("Bulgarian has ъ, Ukrainian not") << QByteArray("uk") << QByteArray("сълза")
                                                    << Language::Fault::NotLetters;
    QTest::newRow("Turkish ı") << QByteArray("tr") << QByteArray("ışık") << Language::Fault::None;
    QTest::newRow("four characters, eight bytes") << QByteArray("bg") << QByteArray("мама") << Language::Fault::None;
    QTest::newRow("three characters") << QByteArray("de") << QByteArray("süß") << Language::Fault::TooShort;
    QTest::newRow("sixteen characters") << QByteArray("bg") << QByteArray("абвгдежзийклмноп")
                                        << Language::Fault::TooLong;
    QTest::newRow("fifteen characters") << QByteArray("bg") << QByteArray("абвгдежзийклмно") << Language::Fault::None;
}

void TestLanguage::wordsAreTheLanguagesLetters()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, word);
    QFETCH(Language::Fault, fault);
    QCOMPARE(languageOf(language).faultOf(word), fault);
}

void TestLanguage::guessWinsAsTheLetterRuleSays_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("folded");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QList<QByteArray>>("larger"); // in match form
    QTest::addColumn<QByteArray>("guess");
    QTest::addColumn<QByteArray>("shown"); // to the others, when it wins
    const QList<QByteArray> none;
    QTest::newRow("French without accents wins") << QByteArray("fr") << false << QByteArray("élève") << none
                                                 << QByteArray("ELEVE") << QByteArray("ÉLÈVE");
    QTest::newRow("typed decomposed wins") << QByteArray("fr") << false << QByteArray("élève") << none
                                           << QByteArray("e\xcc\x81le\xcc\x80ve") << QByteArray("ÉLÈVE");
    QTest::newRow("Spanish ñ wins") << QByteArray("es") << false << QByteArray("niño") << none << QByteArray("NIÑO")
                                    << QByteArray("NIÑO");
    QTest::newRow("Spanish n for ñ does not") << QByteArray("es") << false << QByteArray("niño") << none
                                              << QByteArray("nino") << QByteArray();
    QTest::newRow("German ß wins") << QByteArray("de") << false << QByteArray("straße") << none
                                   << QByteArray("STRAẞE") << QByteArray("STRAẞE");
    QTest::newRow("German ss for ß does not") << QByteArray("de") << false << QByteArray("straße") << none
                                              << QByteArray("strasse") << QByteArray();
    QTest::newRow("German ss for ß, folded") << QByteArray("de") << true << QByteArray("straße") << none
                                             << QByteArray("STRASSE") << QByteArray("STRAẞE");
    QTest::newRow("Turkish capital I is ı") << QByteArray("tr") << false << QByteArray("ırmak") << none
                                            << QByteArray("IRMAK") << QByteArray("IRMAK");
    QTest::newRow("Turkish İ is i") << QByteArray("tr") << false << QByteArray("istanbul") << none
                                    << QByteArray("İSTANBUL") << QByteArray("İSTANBUL");
    QTest::newRow("Turkish I is not i") << QByteArray("tr") << false << QByteArray("istanbul") << none
                                        << QByteArray("ISTANBUL") << QByteArray();
    QTest::newRow("Cyrillic word") << QByteArray("uk") << false << QByteArray("слово") << none << QByteArray("Слово")
                                   << QByteArray("СЛОВО");
    QTest::newRow("Cyrillic anagram of the larger list") << QByteArray("uk") << false << QByteArray("слово")
                                                         << QList<QByteArray>{"волос"} << QByteArray("волос")
                                                         << QByteArray("ВОЛОС");
    QTest::newRow("French anagram without accents") << QByteArray("fr") << false << QByteArray("aimer")
                                                    << QList<QByteArray>{"marie"} << QByteArray("marié")
                                                    << QByteArray("MARIÉ");
}

void TestLanguage::guessWinsAsTheLetterRuleSays()
{
    QFETCH(QByteArray, language);
    QFETCH(bool, folded);
    QFETCH(QByteArray, word);
    QFETCH(QList<QByteArray>, larger);
    QFETCH(QByteArray, guess);
    QFETCH(QByteArray, shown);
    Round round(language, word, larger, folded);
    const Said said = round.game->say(round.ann, guess);
    QCOMPARE(said == Said::TheAnswer, !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(round.sink.received(round.bob, kGotAnswer), QList<QByteArray>{"ann\t" + shown});
}

void TestLanguage::puzzleAndHintsCountCharacters_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QByteArray>("firstHint");
    QTest::addColumn<QByteArray>("secondHint");
    QTest::newRow("French") << QByteArray("fr") << QByteArray("élève") << QByteArray("5 lettres")
                            << QByteArray("É _ _ _ _") << QByteArray("É _ _ _ E");
    QTest::newRow("German ß") << QByteArray("de") << QByteArray("straße") << QByteArray("6 Buchstaben")
                              << QByteArray("S _ _ _ _ _") << QByteArray("S _ _ _ _ E");
    QTest::newRow("Ukrainian") << QByteArray("uk") << QByteArray("їжачок") << QByteArray("6 letters")
                               << QByteArray("Ї _ _ _ _ _") << QByteArray("Ї _ _ _ _ К");
    QTest::newRow("Turkish") << QByteArray("tr") << QByteArray("istanbul") << QByteArray("8 letters")
                             << QByteArray("İ _ _ _ _ _ _ _") << QByteArray("İ _ _ _ _ _ _ L");
}

// The round is worth its characters and lasts as long as they ask.
void TestLanguage::puzzleAndHintsCountCharacters()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, letters);
    QFETCH(QByteArray, firstHint);
    QFETCH(QByteArray, secondHint);
    Round round(language, word);
    const QList<QByteArray> dealt = round.latestWord();
    const QByteArray raised = languageOf(language).upper(word);
    QVERIFY2(dealt.at(0) != raised, dealt.at(0).constData());
    QCOMPARE(sortedLetters(dealt.at(0)), sortedLetters(raised));
    QCOMPARE(dealt.at(1), letters);
    round.advanceTo(20'000);
    QCOMPARE(round.latestWord().at(1), firstHint);
    round.advanceTo(40'000);
    QCOMPARE(round.latestWord().at(1), secondHint);
    QCOMPARE(round.game->say(round.ann, word), Said::TheAnswer);
    QCOMPARE(round.store.rounds.last().points, (characterCount(word) + 1) / 2);
}

void TestLanguage::closeGuessIsOneLetterAway_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("guess");
    QTest::addColumn<QByteArray>("notice"); // empty: none, the line is talk
    QTest::newRow("one Cyrillic letter wrong") << QByteArray("uk") << QByteArray("слово") << QByteArray("слова")
                                               << QByteArray("СЛОВА is close!");
    QTest::newRow("one letter short, accents aside") << QByteArray("fr") << QByteArray("élève") << QByteArray("elve")
                                                     << QByteArray("ELVE, c'est presque ça\u00a0!");
    QTest::newRow("two letters wrong") << QByteArray("pl") << QByteArray("żółw") << QByteArray("zolw") << QByteArray();
}

void TestLanguage::closeGuessIsOneLetterAway()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, guess);
    QFETCH(QByteArray, notice);
    Round round(language, word);
    QCOMPARE(round.game->say(round.ann, guess), Said::NotTheAnswer);
    const QList<QByteArray> told = round.sink.received(round.ann, kTalking);
    QCOMPARE(told.last(), notice.isEmpty() ? "ANN: " + guess : notice);
}

void TestLanguage::talkLineLimitCountsCharacters_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("relayed");
    QTest::newRow("100 characters, 200 bytes") << 100 << true;
    QTest::newRow("101 characters") << 101 << false;
}

void TestLanguage::talkLineLimitCountsCharacters()
{
    QFETCH(int, characters);
    QFETCH(bool, relayed);
    Round round("pl", "żółw");
    const QByteArray line = QString(characters, u'ż').toUtf8();
    round.game->say(round.ann, line);
    const QByteArray heard = round.sink.received(round.bob, kTalking).value(0);
    QCOMPARE(heard == "ANN: " + line, relayed);
    if (!relayed)
        QCOMPARE(round.sink.received(round.ann, kTalking).last(),
                 QByteArray("Ten wiersz jest za długi: najwyżej 100 znaków."));
}

void TestLanguage::unknownCodeIsNoLanguage()
{
    QVERIFY(!Language::find("xx"));
    QCOMPARE(Language::find("DE")->code(), QByteArray("de"));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
