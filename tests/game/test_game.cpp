// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/gamefakes.h"

#include "game/game.h"
#include "game/gamehost.h"
#include "protocol/packets.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace zorbix::game;
using namespace zorbix::game::testing;

Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(Said)
Q_DECLARE_METATYPE(Change)

namespace {

using namespace zorbix;

const QByteArray kWord = packets::Word;
const QByteArray kAnswer = packets::Answer;
const QByteArray kGotAnswer = packets::GotAnswer;
const QByteArray kTalking = packets::Talking;
// Has to match the game's notice byte for byte, since tests compare whole lines. The same holds
// for the pause notice below.
const QByteArray kSlowDown = "Slow down: lines are being dropped.";
const QByteArray kPaused = "The game is paused: say something to start the next round.";

// Rounds of one flat minute, whatever the word: most tests here are about something other
// than a round's length, and read best in whole seconds.
Settings minuteRounds()
{
    Settings settings;
    // Puts the hints at 20'000 and 40'000 and the end at 60'000. With the 5'000 break that
    // follows, one unsolved round takes 65'000, the step by which many tests below advance.
    settings.roundBaseMs = 60'000;
    settings.roundMsPerLetter = 0;
    return settings;
}

// A game with its fakes; advanceTo() runs it as a host's timer would.
struct Table
{
    // The store is filled before the Game is built, so that the first round already has words to
    // deal. Players join later; until one does, no round is running.
    explicit Table(const QList<QByteArray>& words, Settings settings = minuteRounds(),
                   const QList<QByteArray>& larger = {})
    {
        store.wordList = words;
        store.larger = larger;
        game = std::make_unique<Game>(clock, random, store, sink, settings);
    }

    PlayerId join(const QByteArray& name, bool sysop = false)
    {
        const PlayerId player = game->attach(name, sysop);
        game->enter(player);
        return player;
    }

    Said say(PlayerId player, const QByteArray& line) { return game->say(player, line); }

    // As the client sends it: in a field of 15, filled with blanks.
    Change addWord(PlayerId player, const QByteArray& word)
    {
        return game->addWord(player, word.leftJustified(packets::AddWordWidth, ' '));
    }

    // Stops the clock at each due moment on the way, so hints, round ends and new deals happen at
    // their own times and not all at the target. From 0 to 60'000 it ticks at 20'000, 40'000 and
    // 60'000. Writing clock.now directly skips those ticks and leaves due work to the next call on
    // the game.
    void advanceTo(qint64 ms)
    {
        // The due time is asked for again after each tick, because a tick can schedule the next
        // event, as a round's end schedules the next deal. An empty value means nothing is
        // pending, as in a paused or deserted game, and ends the loop at once.
        for (auto due = game->nextDueMs(); due && *due <= ms; due = game->nextDueMs()) {
            clock.now = *due;
            game->tick();
        }
        // Covers the stretch after the last due moment; without it, the clock would stay at that
        // event and a following advanceBy() would start too early.
        clock.now = ms;
    }

    void advanceBy(qint64 ms) { advanceTo(clock.now + ms); }

    // Chance from a seeded generator, after whatever the script holds already.
    void scriptChance(quint32 seed, int count = 10'000)
    {
        // A fixed seed gives the same numbers on each run, so a failure among random deals can be
        // repeated. Because they are appended, numbers a test puts in the script beforehand are
        // drawn first.
        QRandomGenerator numbers(seed);
        for (int i = 0; i < count; ++i)
            random.script.append(numbers.generate());
    }

    // A new game on the same fakes, once the test has filled the store.
    void restart(const Settings& settings) { game = std::make_unique<Game>(clock, random, store, sink, settings); }

    // The puzzle and the answer-panel text of the latest "sa:word" the player got.
    QList<QByteArray> latestWord(PlayerId player) const
    {
        // Gives an empty list when the player has got no word yet, in which case at(0) in a caller
        // would assert. Otherwise there are two parts, and after a hint the second is the hint and
        // no longer the letter count.
        const QList<QByteArray> words = sink.received(player, kWord);
        return words.isEmpty() ? QList<QByteArray>{} : words.last().split('\t');
    }

    FakeClock clock;
    ScriptedRandom random;
    MemoryStore store;
    RecordingSink sink;
    // Declared last so that it is destroyed first: the game is given the fakes above at
    // construction, and they must outlive it.
    std::unique_ptr<Game> game;
};

Settings neverIdle()
{
    Settings settings = minuteRounds();
    // Zero turns the pause off. Without it, the long runs of silent rounds in the tests below
    // would stop after the fifth.
    settings.idleRoundsBeforePause = 0;
    return settings;
}

// Two words are anagrams exactly when this gives the same bytes for both: "CRIED" and "cider" both
// become "cdeir". The word is taken by value, so the caller's copy keeps its order.
QByteArray sortedLetters(QByteArray word)
{
    word = word.toLower();
    std::sort(word.begin(), word.end());
    return word;
}

} // namespace

class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void roundSolvedByFirstCorrectLine();
    void noticesAreSaidInTheGamesLanguage_data();
    void noticesAreSaidInTheGamesLanguage();
    void roundTimesOut();
    void hintsAtAThirdAndTwoThirds();
    void pointsHalvedOnceAHintHasShown_data();
    void pointsHalvedOnceAHintHasShown();
    void anagramThatIsAWordCounts_data();
    void anagramThatIsAWordCounts();
    void sameInstantGuessesOnlyFirstWins();
    void correctLineTooLateOnlyUntilTheNextRound_data();
    void correctLineTooLateOnlyUntilTheNextRound();
    void lineAfterTimeIsUpDoesNotWin();
    void closeGuessToldOnlyToThatPlayer_data();
    void closeGuessToldOnlyToThatPlayer();
    void talkGoesToEveryoneInOneDelivery();
    void controlCharactersInTalkBecomeBlanks_data();
    void controlCharactersInTalkBecomeBlanks();
    void controlCharactersInNamesBecomeBlanks();
    void floodLimitDropsExtraLines();
    void talkLineLongerThanTheLimitIsRefused_data();
    void talkLineLongerThanTheLimitIsRefused();
    void idleRoundsPauseUntilSomeoneTalks();
    void talkKeepsRoundsGoing();
    void enteringMidRoundGetsCurrentWordAndHint();
    void enteringAndLeavingAreAnnounced();
    void playerBackWithinTheGraceIsAnnouncedNeitherWay();
    void reloggingInALoopAnnouncesOnce();
    void lastPlayerLeavingStopsRounds_data();
    void lastPlayerLeavingStopsRounds();
    void recentWordsAreNotDealtAgain_data();
    void recentWordsAreNotDealtAgain();
    void puzzleIsNeverAWord();
    void addWordOnlyForSysops();
    void addedWordJoinsAtOnce();
    void addWordChecksTheWord_data();
    void addWordChecksTheWord();
    void addedWordThatCannotBeStoredIsReported();
    void readsPlayersScoresAndSysop();
    void pointsThatCannotBeStoredAreReported();
    void gameHostTicksWhenDueAfterEveryCall();
    void roundTimeFollowsTheWordsLength_data();
    void roundTimeFollowsTheWordsLength();
    void solveTimesAndStreaksAreTold();
    void solveTimeIsToldToATenthOfASecond_data();
    void solveTimeIsToldToATenthOfASecond();
    void everyPlayedRoundIsRecordedWithItsHintAndTime();
    void largerListWordsAreNeverDealtNorPuzzles();
    void retiredWordsAreNotDealt();
    void wordsUnsolvedInTheirLastDealsRest_data();
    void wordsUnsolvedInTheirLastDealsRest();
    void balancedDealsTakeEasyAndHardWordsInTurn();
    void reloadReadsEveryListAgain();
};

void TestGame::roundSolvedByFirstCorrectLine()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    const QList<QByteArray> dealt = table.latestWord(bob);
    QCOMPARE(dealt.size(), 2);
    QCOMPARE(sortedLetters(dealt[0]), sortedLetters("cider"));
    QCOMPARE(dealt[0], dealt[0].toUpper());
    QVERIFY(dealt[0] != "CIDER");
    QCOMPARE(dealt[1], QByteArray("5 letters"));

    table.sink.deliveries.clear();
    table.clock.now = 1'000;
    QCOMPARE(table.say(bob, "  CiDeR "), Said::TheAnswer);

    QCOMPARE(table.sink.deliveries.first().name, kGotAnswer);
    QCOMPARE(table.sink.received(alice, kGotAnswer), QList<QByteArray>{"bob\tCIDER"});
    QVERIFY(table.sink.received(bob, kGotAnswer).isEmpty());
    QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{"BOB solved it in 1.0 seconds."});
    QCOMPARE(table.sink.received(bob, kTalking),
             (QList<QByteArray>{"BOB solved it in 1.0 seconds.", "You score 5 points."}));
    QCOMPARE(table.store.scores.value("bob"), 5);

    table.sink.deliveries.clear();
    QCOMPARE(table.say(alice, "cider"), Said::NotTheAnswer);
    QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{"Too late: BOB got it first."});
    QVERIFY(table.sink.received(bob, kTalking).isEmpty());
    table.advanceBy(4'999);
    QVERIFY(table.sink.received(alice, kWord).isEmpty());
    table.advanceBy(1);
    QCOMPARE(table.sink.received(alice, kWord).size(), 1);
    QCOMPARE(table.sink.received(bob, kWord).size(), 1);
}

void TestGame::noticesAreSaidInTheGamesLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("noticesLanguage");
    QTest::addColumn<QList<QByteArray>>("toAlice");
    QTest::addColumn<QList<QByteArray>>("toBob");
    QTest::addColumn<QByteArray>("hint");
    const QList<QByteArray> english{"BOB has entered the game.", "BOB solved it in 1.0 seconds.",
                                    "Too late: BOB got it first."};
    const QList<QByteArray> englishSolver{"BOB solved it in 1.0 seconds.", "You score 5 points."};
    const QList<QByteArray> german{"BOB ist dem Spiel beigetreten.", "BOB hat es in 1,0 Sekunden gelöst.",
                                   "Zu spät: BOB war schneller."};
    const QList<QByteArray> germanSolver{"BOB hat es in 1,0 Sekunden gelöst.", "Du bekommst 5 Punkte."};
    const QByteArray englishHint = "5 letters";
    const QByteArray germanHint = "5 Buchstaben";
    QTest::newRow("English game") << QByteArray("en") << QByteArray() << english << englishSolver << englishHint;
    QTest::newRow("German game") << QByteArray("de") << QByteArray() << german << germanSolver << germanHint;
    // As the embedded host plays: French words, the player's German notices.
    QTest::newRow("French words, German notices")
        << QByteArray("fr") << QByteArray("de") << german << germanSolver << germanHint;
    QTest::newRow("German words, English notices")
        << QByteArray("de") << QByteArray("en") << english << englishSolver << englishHint;
    QTest::newRow("Danish game, no catalogue")
        << QByteArray("da") << QByteArray() << english << englishSolver << englishHint;
}

void TestGame::noticesAreSaidInTheGamesLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, noticesLanguage);
    QFETCH(QList<QByteArray>, toAlice);
    QFETCH(QList<QByteArray>, toBob);
    QFETCH(QByteArray, hint);
    Settings settings = minuteRounds();
    settings.language = language;
    settings.noticesLanguage = noticesLanguage;
    Table table({"cider"}, settings);
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    QCOMPARE(table.latestWord(bob).value(1), hint);
    table.clock.now = 1'000;
    QCOMPARE(table.say(bob, "cider"), Said::TheAnswer);
    QCOMPARE(table.say(alice, "cider"), Said::NotTheAnswer);
    QCOMPARE(table.sink.received(alice, kTalking), toAlice);
    QCOMPARE(table.sink.received(bob, kTalking), toBob);
}

void TestGame::roundTimesOut()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    table.sink.deliveries.clear();

    table.advanceTo(59'999);
    QVERIFY(table.sink.received(alice, kAnswer).isEmpty());
    table.advanceTo(60'000);
    QCOMPARE(table.sink.deliveries.last().name, kAnswer);
    QCOMPARE(table.sink.deliveries.last().value, QByteArray("CIDER"));
    QCOMPARE(QSet<PlayerId>(table.sink.deliveries.last().to.cbegin(),
                            table.sink.deliveries.last().to.cend()),
             (QSet<PlayerId>{alice, bob}));
    QCOMPARE(table.say(alice, "cider"), Said::NotTheAnswer);
    QVERIFY(table.store.scores.isEmpty());
}

void TestGame::hintsAtAThirdAndTwoThirds()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const QByteArray puzzle = table.latestWord(alice).at(0);

    table.advanceTo(19'999);
    // The one word so far is the deal itself. Each hint adds one, giving two at 20'000 and three
    // at 40'000, and checking one millisecond earlier pins the moment.
    QCOMPARE(table.sink.received(alice, kWord).size(), 1);
    table.advanceTo(20'000);
    // A hint sends the same puzzle again and changes the panel text alone, so the letters in front
    // of the players do not move.
    QCOMPARE(table.latestWord(alice), (QList<QByteArray>{puzzle, "C _ _ _ _"}));
    table.advanceTo(39'999);
    QCOMPARE(table.sink.received(alice, kWord).size(), 2);
    table.advanceTo(40'000);
    QCOMPARE(table.latestWord(alice), (QList<QByteArray>{puzzle, "C _ _ _ R"}));
    QCOMPARE(table.sink.received(alice, kWord).size(), 3);
}

void TestGame::pointsHalvedOnceAHintHasShown_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<qint64>("solvedAtMs");
    QTest::addColumn<qint64>("points");
    QTest::addColumn<QByteArray>("told"); // to the solver alone
    QTest::newRow("odd, before the hints")
        << QByteArray("cider") << qint64(19'999) << qint64(5) << QByteArray("You score 5 points.");
    // 20'000 is the instant of the hint itself. advanceTo() ticks there before the guess is typed,
    // so the hint has been shown: half of 5 is 2.5, rounded up to 3.
    QTest::newRow("odd, after the first hint") << QByteArray("cider") << qint64(20'000) << qint64(3)
                                               << QByteArray("You score 3 points (half of 5: a hint was shown).");
    // The second hint does not halve again: one millisecond before the end the word is still worth
    // 3.
    QTest::newRow("odd, after the second hint") << QByteArray("cider") << qint64(59'999) << qint64(3)
                                                << QByteArray("You score 3 points (half of 5: a hint was shown).");
    QTest::newRow("even, before the hints")
        << QByteArray("orange") << qint64(0) << qint64(6) << QByteArray("You score 6 points.");
    // An even count halves without rounding, 6 to 3.
    QTest::newRow("even, after a hint") << QByteArray("orange") << qint64(30'000) << qint64(3)
                                        << QByteArray("You score 3 points (half of 6: a hint was shown).");
}

void TestGame::pointsHalvedOnceAHintHasShown()
{
    QFETCH(QByteArray, word);
    QFETCH(qint64, solvedAtMs);
    QFETCH(qint64, points);
    QFETCH(QByteArray, told);
    Table table({word});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    table.advanceTo(solvedAtMs);
    QCOMPARE(table.say(alice, word), Said::TheAnswer);
    QCOMPARE(table.store.scores.value("alice"), points);
    QCOMPARE(table.sink.received(alice, kTalking).last(), told);
    QVERIFY(!table.sink.received(bob, kTalking).contains(told));
}

void TestGame::anagramThatIsAWordCounts_data()
{
    QTest::addColumn<QByteArray>("guess");
    QTest::addColumn<Said>("result");
    QTest::newRow("the dealt word") << QByteArray("cider") << Said::TheAnswer;
    QTest::newRow("an anagram in the dictionary") << QByteArray("CRIED") << Said::TheAnswer;
    QTest::newRow("an anagram of the larger list") << QByteArray("riced") << Said::TheAnswer;
    QTest::newRow("an anagram in neither list") << QByteArray("dicer") << Said::NotTheAnswer;
    QTest::newRow("a word of the larger list of other letters") << QByteArray("rider") << Said::NotTheAnswer;
    QTest::newRow("a word of other letters") << QByteArray("lemon") << Said::NotTheAnswer;
}

void TestGame::anagramThatIsAWordCounts()
{
    QFETCH(QByteArray, guess);
    QFETCH(Said, result);
    Table table({"cider", "cried", "lemon"}, minuteRounds(), {"riced", "rider", "lemon"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    QCOMPARE(sortedLetters(table.latestWord(alice).at(0)), sortedLetters("cider"));
    QCOMPARE(table.say(alice, guess), result);
    if (result == Said::TheAnswer)
        QCOMPARE(table.sink.received(bob, kGotAnswer),
                 QList<QByteArray>{"alice\t" + guess.toUpper()});
    else
        QVERIFY(table.sink.received(bob, kGotAnswer).isEmpty());
}

void TestGame::sameInstantGuessesOnlyFirstWins()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    table.sink.deliveries.clear();
    table.clock.now = 7'000;

    QCOMPARE(table.say(alice, "cider"), Said::TheAnswer);
    QCOMPARE(table.say(bob, "cider"), Said::NotTheAnswer);

    QCOMPARE(table.sink.received(bob, kGotAnswer), QList<QByteArray>{"alice\tCIDER"});
    QVERIFY(table.sink.received(alice, kGotAnswer).isEmpty());
    QCOMPARE(table.sink.received(bob, kTalking).last(), QByteArray("Too late: ALICE got it first."));
    QVERIFY(!table.sink.received(alice, kTalking).contains("BOB: cider"));
    QCOMPARE(table.store.scores, (QMap<QByteArray, qint64>{{"alice", 5}}));
}

void TestGame::correctLineTooLateOnlyUntilTheNextRound_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("afterMs");
    QTest::addColumn<QByteArray>("notice"); // to the late player alone; empty: talk as usual
    QTest::newRow("the answer") << QByteArray("CIDER ") << qint64(100) << QByteArray("Too late: ALICE got it first.");
    // The late notice is about winning lines, not just the word dealt: "cried" would have won as
    // well, and 4'999 is the last millisecond of the break.
    QTest::newRow("another anagram that wins")
        << QByteArray("cried") << qint64(4'999) << QByteArray("Too late: ALICE got it first.");
    QTest::newRow("a word that did not win") << QByteArray("lemon") << qint64(100) << QByteArray();
    // At 5'000 "lemon" is on and "cider" has become an ordinary word again. It is relayed to both
    // players, bob included.
    QTest::newRow("the answer once the next round is on") << QByteArray("cider") << qint64(5'000) << QByteArray();
}

void TestGame::correctLineTooLateOnlyUntilTheNextRound()
{
    QFETCH(QByteArray, line);
    QFETCH(qint64, afterMs);
    QFETCH(QByteArray, notice);
    // The first deal is "cider", the next "lemon".
    Table table({"cider", "lemon", "cried"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    QCOMPARE(table.say(alice, "cider"), Said::TheAnswer);
    table.advanceBy(afterMs);
    table.sink.deliveries.clear();

    QCOMPARE(table.say(bob, line), Said::NotTheAnswer);
    const QByteArray talk = "BOB: " + line.trimmed();
    if (notice.isEmpty()) {
        QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{talk});
        QCOMPARE(table.sink.received(bob, kTalking), QList<QByteArray>{talk});
    } else {
        QVERIFY(table.sink.received(alice, kTalking).isEmpty());
        QCOMPARE(table.sink.received(bob, kTalking), QList<QByteArray>{notice});
    }
}

void TestGame::lineAfterTimeIsUpDoesNotWin()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    table.clock.now = 60'000;
    QCOMPARE(table.say(alice, "cider"), Said::NotTheAnswer);
    QCOMPARE(table.sink.received(bob, kAnswer), QList<QByteArray>{"CIDER"});
    QCOMPARE(table.sink.received(bob, kTalking).last(), QByteArray("ALICE: cider"));
    QVERIFY(table.store.scores.isEmpty());
}

void TestGame::closeGuessToldOnlyToThatPlayer_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("notice"); // empty: not close, relayed as talk
    // Close means one edit away: two neighbouring letters swapped, one letter changed, one added
    // or one missing. This row and the three after it take one kind each.
    QTest::newRow("adjacent swap") << QByteArray("cidre") << QByteArray("CIDRE is close!");
    QTest::newRow("substitution") << QByteArray("cidar") << QByteArray("CIDAR is close!");
    QTest::newRow("insertion") << QByteArray("cidery") << QByteArray("CIDERY is close!");
    QTest::newRow("deletion") << QByteArray("cier") << QByteArray("CIER is close!");
    QTest::newRow("case and blanks") << QByteArray("  CIdRE ") << QByteArray("CIDRE is close!");
    // "cider" to "icder" to "icdre" takes two swaps, one too many.
    QTest::newRow("two swaps") << QByteArray("icdre") << QByteArray();
    // c and r change places across three letters, so it is no neighbour swap, and as two changed
    // letters it is also too far.
    QTest::newRow("swap of letters apart") << QByteArray("ridec") << QByteArray();
    QTest::newRow("two letters more") << QByteArray("ciderss") << QByteArray();
    // One letter from "cider" but a word in its own right. Calling it close would tell about the
    // answer what the player may not have meant to ask, so it stays talk.
    QTest::newRow("a word of the common list, one letter wrong") << QByteArray("wider") << QByteArray();
    QTest::newRow("a word of the larger list, one letter wrong") << QByteArray("rider") << QByteArray();
    QTest::newRow("a word of the larger list, one letter more") << QByteArray("ciders") << QByteArray();
}

void TestGame::closeGuessToldOnlyToThatPlayer()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, notice);
    // "cider" is dealt; a valid word is never "close", it is talk.
    Table table({"cider", "wider"}, minuteRounds(), {"rider", "ciders"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    QCOMPARE(sortedLetters(table.latestWord(alice).at(0)), sortedLetters("cider"));
    table.sink.deliveries.clear();

    QCOMPARE(table.say(alice, line), Said::NotTheAnswer);
    if (notice.isEmpty()) {
        QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{"ALICE: " + line.trimmed()});
        QCOMPARE(table.sink.received(bob, kTalking), QList<QByteArray>{"ALICE: " + line.trimmed()});
    } else {
        QCOMPARE(table.sink.deliveries.size(), 1);
        QCOMPARE(table.sink.deliveries[0].to, QList<PlayerId>{alice});
        QCOMPARE(table.sink.deliveries[0].name, kTalking);
        QCOMPARE(table.sink.deliveries[0].value, notice);
    }
}

// The talker gets the line back as the others see it, so that their log reads as talk.
void TestGame::talkGoesToEveryoneInOneDelivery()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    const PlayerId carol = table.join("carol");
    const PlayerId dave = table.join("dave");
    table.sink.deliveries.clear();

    table.say(carol, "  anyone here?  ");
    QCOMPARE(table.sink.deliveries.size(), 1);
    const Delivery& talk = table.sink.deliveries[0];
    QCOMPARE(talk.name, kTalking);
    // Blanks at the end go, those at the start stay: the two typed and the one after the colon
    // make three.
    QCOMPARE(talk.value, QByteArray("CAROL:   anyone here?"));
    QCOMPARE(QSet<PlayerId>(talk.to.cbegin(), talk.to.cend()), (QSet<PlayerId>{alice, bob, carol, dave}));
}

void TestGame::controlCharactersInTalkBecomeBlanks_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("relayed");
    QTest::newRow("a line feed posing as a notice")
        << QByteArray("hello\nANN has left the game.") << QByteArray("MALLORY: hello ANN has left the game.");
    // Each control byte becomes one blank, so CR LF leaves two. The text then stays on mallory's
    // line and cannot start one that reads as if bob had typed it.
    QTest::newRow("CR LF posing as another player")
        << QByteArray("x\r\nBOB: the answer is ZEBRA") << QByteArray("MALLORY: x  BOB: the answer is ZEBRA");
    QTest::newRow("tab") << QByteArray("a\tb") << QByteArray("MALLORY: a b");
    QTest::newRow("escape sequence") << QByteArray("\x1b[2Jhi") << QByteArray("MALLORY:  [2Jhi");
    // The "b" is joined on separately because a hex escape takes every hex digit that follows:
    // "\x7fb" would be read as one number too large for a char.
    QTest::newRow("delete") << QByteArray("a\x7f") + "b" << QByteArray("MALLORY: a b");
    QTest::newRow("every other control")
        << QByteArray("<\x01\x07\x08\x0b\x0c\x1f>") << QByteArray("MALLORY: <      >");
    // The length is given because a QByteArray built from a plain literal would stop at the NUL
    // and hold just "a".
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << QByteArray("MALLORY: a b");
    // The line ends turn into blanks and are then trimmed like other trailing blanks, so they
    // leave no trace.
    QTest::newRow("trailing line feed") << QByteArray("hello\r\n") << QByteArray("MALLORY: hello");
    // Bytes from 0x80 up are left alone, 0x85 included, so text in 8-bit character sets survives.
    QTest::newRow("8-bit text passes") << QByteArray("caf\xe9 \x85") << QByteArray("MALLORY: caf\xe9 \x85");
}

void TestGame::controlCharactersInTalkBecomeBlanks()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, relayed);
    Table table({"cider"});
    const PlayerId ann = table.join("ann");
    const PlayerId mallory = table.join("mallory");
    table.sink.deliveries.clear();

    QCOMPARE(table.say(mallory, line), Said::NotTheAnswer);
    QCOMPARE(table.sink.received(ann, kTalking), QList<QByteArray>{relayed});
}

void TestGame::controlCharactersInNamesBecomeBlanks()
{
    Table table({"cider"});
    const PlayerId ann = table.join("ann");
    const PlayerId mallory = table.join("mal\nlory\t");
    QCOMPARE(table.sink.received(ann, kTalking), QList<QByteArray>{"MAL LORY  has entered the game."});
    QCOMPARE(table.game->players(), (QList<QByteArray>{"ann", "mal lory "}));
    QCOMPARE(table.say(mallory, "cider"), Said::TheAnswer);
    QCOMPARE(table.sink.received(ann, kGotAnswer), QList<QByteArray>{"mal lory \tCIDER"});
}

void TestGame::floodLimitDropsExtraLines()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    table.sink.deliveries.clear();

    for (int line = 0; line < 5; ++line) {
        table.clock.now = 1'000 + line;
        table.say(alice, "line " + QByteArray::number(line));
    }
    QCOMPARE(table.sink.received(bob, kTalking).size(), 5);

    table.clock.now = 3'999;
    QCOMPARE(table.say(alice, "cider"), Said::NotTheAnswer);
    QCOMPARE(table.say(alice, "more"), Said::NotTheAnswer);
    QCOMPARE(table.sink.received(alice, kTalking).size(), 6);
    QCOMPARE(table.sink.received(alice, kTalking).last(), kSlowDown);
    QCOMPARE(table.sink.received(bob, kTalking).size(), 5);
    QVERIFY(table.sink.received(bob, kGotAnswer).isEmpty());
    QVERIFY(table.store.scores.isEmpty());

    QCOMPARE(table.say(bob, "bob is not limited"), Said::NotTheAnswer);
    QCOMPARE(table.sink.received(alice, kTalking).last(), QByteArray("BOB: bob is not limited"));

    table.clock.now = 4'000;
    QCOMPARE(table.say(alice, "cider"), Said::TheAnswer);
}

void TestGame::talkLineLongerThanTheLimitIsRefused_data()
{
    QTest::addColumn<int>("longest");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("refused");
    const int room = packets::TalkLineRoom;
    QTest::newRow("as long as the client's talk line") << room << QByteArray(room, 'x') << false;
    QTest::newRow("one byte longer") << room << QByteArray(room + 1, 'x') << true;
    // The length is measured before blanks are trimmed, so an answer padded past the limit is
    // refused and does not win.
    QTest::newRow("the answer, padded past the limit") << room << "cider" + QByteArray(room, ' ') << true;
    // The text is eleven bytes against a limit of ten, which shows that the limit follows the
    // settings.
    QTest::newRow("a host's own limit") << 10 << QByteArray("eleven byte") << true;
}

void TestGame::talkLineLongerThanTheLimitIsRefused()
{
    QFETCH(int, longest);
    QFETCH(QByteArray, line);
    QFETCH(bool, refused);
    Settings settings;
    settings.longestTalkLine = longest;
    Table table({"cider"}, settings);
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    table.sink.deliveries.clear();

    QCOMPARE(table.say(alice, line), Said::NotTheAnswer);
    const QByteArray notice = "That line is too long: " + QByteArray::number(longest) + " characters at most.";
    QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{refused ? notice : "ALICE: " + line});
    QCOMPARE(table.sink.received(bob, kTalking).size(), refused ? 0 : 1);
    QVERIFY(table.store.scores.isEmpty());
}

void TestGame::idleRoundsPauseUntilSomeoneTalks()
{
    Table table({"cider", "lemon"});
    const PlayerId alice = table.join("alice");
    // Four silent rounds and their breaks end at 260'000, just as the fifth is dealt: four answers
    // and no pause yet.
    table.advanceBy(4 * 65'000);
    QCOMPARE(table.sink.received(alice, kAnswer).size(), 4);
    QVERIFY(!table.sink.received(alice, kTalking).contains(kPaused));

    // The fifth silent round runs out at 320'000 and the game pauses at once, without the break
    // and deal that would otherwise follow.
    table.advanceBy(60'000);
    QCOMPARE(table.sink.received(alice, kAnswer).size(), 5);
    QCOMPARE(table.sink.received(alice, kTalking).last(), kPaused);
    // With nothing due, a host has no timer to run while the game is paused. The hour that follows
    // checks that no deal slips through.
    QCOMPARE(table.game->nextDueMs(), std::nullopt);
    const qsizetype dealt = table.sink.received(alice, kWord).size();
    table.advanceBy(3'600'000);
    QCOMPARE(table.sink.received(alice, kWord).size(), dealt);

    // Entering does not end the pause. The newcomer is told of it instead of getting a word, since
    // there is no round to show.
    const PlayerId bob = table.join("bob");
    QCOMPARE(table.sink.received(bob, kTalking), QList<QByteArray>{kPaused});
    QVERIFY(table.sink.received(bob, kWord).isEmpty());

    // Any line ends the pause, not just a guess. The talk is relayed and a new round is dealt
    // within the same call, without waiting for a tick.
    table.say(bob, "hello?");
    QCOMPARE(table.sink.received(alice, kTalking).last(), QByteArray("BOB: hello?"));
    QCOMPARE(table.sink.received(alice, kWord).size(), dealt + 1);
    QCOMPARE(table.sink.received(bob, kWord).size(), 1);
    table.advanceBy(60'000);
    QCOMPARE(table.sink.received(alice, kAnswer).size(), 6);
}

void TestGame::talkKeepsRoundsGoing()
{
    Table table({"cider", "lemon"});
    const PlayerId alice = table.join("alice");
    // Lands at 290'000, in the middle of the fifth round, the one whose silent end would pause the
    // game.
    table.advanceBy(4 * 65'000 + 30'000);
    table.say(alice, "too hard");
    // On to 585'000. The fifth round was talked in, so the count of silent rounds starts again
    // after it, and rounds six to nine make four: nine answers, no pause.
    table.advanceBy(35'000 + 4 * 65'000);
    QCOMPARE(table.sink.received(alice, kAnswer).size(), 9);
    QVERIFY(!table.sink.received(alice, kTalking).contains(kPaused));
    // The tenth round ends at 645'000 as the fifth silent one in a row, and now the game pauses.
    table.advanceBy(65'000);
    QCOMPARE(table.sink.received(alice, kTalking).last(), kPaused);
}

void TestGame::enteringMidRoundGetsCurrentWordAndHint()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    table.advanceTo(25'000);
    const QList<QByteArray> current = table.latestWord(alice);
    table.sink.deliveries.clear();

    const PlayerId bob = table.join("bob");
    // One delivery brings bob up to date: the puzzle with the hint of 20'000 in place, not the
    // deal followed by the hint. alice, who has it already, gets nothing.
    QCOMPARE(table.sink.received(bob, kWord).size(), 1);
    QCOMPARE(table.latestWord(bob), current);
    QCOMPARE(current.at(1), QByteArray("C _ _ _ _"));
    QVERIFY(table.sink.received(alice, kWord).isEmpty());
}

void TestGame::enteringAndLeavingAreAnnounced()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("Bob");
    QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{"BOB has entered the game."});
    QVERIFY(table.sink.received(bob, kTalking).isEmpty());

    QCOMPARE(table.game->leave(bob), Change::Made);
    QCOMPARE(table.game->leave(bob), Change::None);
    table.advanceBy(Settings().leaveNoticeDelayMs);
    QCOMPARE(table.sink.received(alice, kTalking).last(), QByteArray("BOB has left the game."));
    QCOMPARE(table.sink.received(bob, kTalking).size(), 0);
    QCOMPARE(table.say(bob, "cider"), Said::NotTheAnswer);
    QCOMPARE(table.sink.received(alice, kTalking).size(), 2);
}

void TestGame::playerBackWithinTheGraceIsAnnouncedNeitherWay()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    table.sink.deliveries.clear();
    const qint64 grace = Settings().leaveNoticeDelayMs;

    table.game->detach(bob);
    table.advanceBy(grace - 1);
    QVERIFY(table.sink.received(alice, kTalking).isEmpty());
    const PlayerId bobAgain = table.join("bob");
    table.advanceBy(grace * 2);
    QVERIFY(table.sink.received(alice, kTalking).isEmpty());
    QCOMPARE(table.game->players(), (QList<QByteArray>{"alice", "bob"}));

    QCOMPARE(table.game->leave(bobAgain), Change::Made);
    table.advanceBy(grace - 1);
    QVERIFY(table.sink.received(alice, kTalking).isEmpty());
    QCOMPARE(table.game->players(), QList<QByteArray>{"alice"});
    table.advanceBy(1);
    QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{"BOB has left the game."});
}

void TestGame::reloggingInALoopAnnouncesOnce()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    // Each new login comes at the same instant as the logout before it, so the delay never runs
    // out within the loop: a thousand rounds of it give alice one notice of entering and, after
    // the last, one of leaving.
    for (int login = 0; login < 1000; ++login) {
        const PlayerId bob = table.join("bob");
        table.advanceBy(3);
        table.game->detach(bob);
    }
    table.advanceBy(Settings().leaveNoticeDelayMs);
    QCOMPARE(table.sink.received(alice, kTalking),
             (QList<QByteArray>{"BOB has entered the game.", "BOB has left the game."}));
}

void TestGame::lastPlayerLeavingStopsRounds_data()
{
    QTest::addColumn<bool>("sessionEnds");
    QTest::newRow("leaves the game") << false;
    QTest::newRow("session ends") << true;
}

void TestGame::lastPlayerLeavingStopsRounds()
{
    QFETCH(bool, sessionEnds);
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    table.advanceTo(10'000);
    if (sessionEnds)
        table.game->detach(alice);
    else
        table.game->leave(alice);
    QCOMPARE(table.game->nextDueMs(), std::nullopt);
    table.sink.deliveries.clear();
    table.advanceTo(600'000);
    QVERIFY(table.sink.deliveries.isEmpty());

    const PlayerId bob = table.join("bob");
    QCOMPARE(table.sink.received(bob, kWord).size(), 1);
    QCOMPARE(table.latestWord(bob).at(1), QByteArray("5 letters"));
}

void TestGame::recentWordsAreNotDealtAgain_data()
{
    QTest::addColumn<int>("dictionarySize");
    QTest::addColumn<int>("window");
    // With five words at most the last four can be kept back, as one must remain to deal. The game
    // then goes through all five before any comes again.
    QTest::newRow("smaller than the window") << 5 << 4;
    // Here the window itself is the limit: the last 50 of 60 words are kept back, which leaves ten
    // to choose from.
    QTest::newRow("larger than the window") << 60 << 50;
}

void TestGame::recentWordsAreNotDealtAgain()
{
    QFETCH(int, dictionarySize);
    QFETCH(int, window);
    QList<QByteArray> words;
    // Two counting letters keep the words apart and made of letters alone: 0 gives "wordaa", 27
    // gives "wordbb" and 59 gives "wordch".
    for (int i = 0; i < dictionarySize; ++i)
        words.append(QByteArray("word") + char('a' + i / 26) + char('a' + i % 26));
    Table table(words, neverIdle());
    table.scriptChance(7);

    const PlayerId alice = table.join("alice");
    // Nobody guesses, so each step of 65'000 ends one round and leaves one answer to read the
    // deals from: 14 for five words, 179 for sixty.
    for (int round = 1; round < 3 * dictionarySize; ++round)
        table.advanceBy(65'000);

    QList<QByteArray> dealt;
    for (const QByteArray& answer : table.sink.received(alice, kAnswer))
        dealt.append(answer.toLower());
    QCOMPARE(dealt.size(), 3 * dictionarySize - 1);
    for (qsizetype i = 0; i < dealt.size(); ++i) {
        // Looks back from each deal over the window, or to the first deal where fewer came before
        // it.
        for (qsizetype back = 1; back <= window && back <= i; ++back)
            QVERIFY2(dealt[i] != dealt[i - back], dealt[i].constData());
    }
}

void TestGame::puzzleIsNeverAWord()
{
    // Of the 24 arrangements of "evil" four are words here, which leaves 20 for a puzzle. "aaaa"
    // has no other arrangement at all, so it cannot make a puzzle and must not be dealt.
    const QList<QByteArray> words{"evil", "live", "vile", "veil", "aaaa"};
    Table table(words, neverIdle());
    // The first deal is scripted to shuffle "evil" back into itself.
    table.random.script = {0, 3, 2, 1};
    // Must follow the line above, which replaces the script; this appends, so the numbers for the
    // redraw come after those of the failed shuffle.
    table.scriptChance(11);

    const PlayerId alice = table.join("alice");
    for (int round = 0; round < 200; ++round) {
        const QByteArray puzzle = table.latestWord(alice).at(0);
        // All four words share these letters, so the check holds whichever is dealt, and fails if
        // "aaaa" ever is.
        QCOMPARE(sortedLetters(puzzle), sortedLetters("evil"));
        QVERIFY2(!words.contains(puzzle.toLower()), puzzle.constData());
        table.advanceBy(65'000);
    }
}

void TestGame::addWordOnlyForSysops()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId sysop = table.game->attach("root", true);

    QCOMPARE(table.addWord(alice, "lemon"), Change::None);
    QVERIFY(!table.store.wordList.contains("lemon"));
    QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{"Only a sysop can add words."});
    QCOMPARE(table.addWord(sysop, "lemon"), Change::Made);
    QCOMPARE(table.store.wordList, (QList<QByteArray>{"cider", "lemon"}));
}

void TestGame::addedWordJoinsAtOnce()
{
    Table table({"cider"});
    const PlayerId sysop = table.join("root", true);
    QCOMPARE(table.say(sysop, "cried"), Said::NotTheAnswer);
    QCOMPARE(table.addWord(sysop, "cried"), Change::Made);
    QCOMPARE(table.say(sysop, "cried"), Said::TheAnswer);
}

void TestGame::addWordChecksTheWord_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<Change>("added");
    QTest::addColumn<QByteArray>("stored"); // empty: nothing stored
    QTest::addColumn<QByteArray>("notice"); // to the sysop alone; empty: none
    const QByteArray notLetters = "The word was not added: only the letters a to z make a word.";
    QTest::newRow("three letters") << QByteArray("cat") << Change::None << QByteArray()
                                   << QByteArray("CAT was not added: a word has at least 4 letters.");
    QTest::newRow("blank and three letters") << QByteArray(" cat") << Change::None << QByteArray()
                                             << QByteArray("CAT was not added: a word has at least 4 letters.");
    QTest::newRow("nothing") << QByteArray("   ") << Change::None << QByteArray()
                             << QByteArray("The word was not added: a word has at least 4 letters.");
    QTest::newRow("digits") << QByteArray("c4ts") << Change::None << QByteArray() << notLetters;
    QTest::newRow("inner blank") << QByteArray("ice cap") << Change::None << QByteArray() << notLetters;
    QTest::newRow("a control character") << QByteArray("pe\x1b[2Jar") << Change::None << QByteArray()
                                         << notLetters;
    QTest::newRow("sixteen letters") << QByteArray("abcdefghijklmnop") << Change::None << QByteArray()
                                     << QByteArray("ABCDEFGHIJKLMNOP was not added: a word has at most 15 letters.");
    QTest::newRow("already there") << QByteArray("cider") << Change::None << QByteArray()
                                   << QByteArray("CIDER was not added: it is in the dictionary already.");
    QTest::newRow("already there, capitals") << QByteArray("CIDER") << Change::None << QByteArray()
                                             << QByteArray("CIDER was not added: it is in the dictionary already.");
    QTest::newRow("four letters") << QByteArray("pear") << Change::Made << QByteArray("pear") << QByteArray();
    QTest::newRow("capitals folded") << QByteArray("Lemon") << Change::Made << QByteArray("lemon") << QByteArray();
    QTest::newRow("fifteen letters") << QByteArray("abcdefghijklmno") << Change::Made
                                     << QByteArray("abcdefghijklmno") << QByteArray();
    QTest::newRow("a word of the larger list joins the common one")
        << QByteArray("riced") << Change::Made << QByteArray("riced") << QByteArray();
}

void TestGame::addWordChecksTheWord()
{
    QFETCH(QByteArray, sent);
    QFETCH(Change, added);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, notice);
    Table table({"cider"}, minuteRounds(), {"riced"});
    const PlayerId sysop = table.game->attach("root", true);
    QCOMPARE(table.addWord(sysop, sent), added);
    QCOMPARE(table.store.wordList,
             stored.isEmpty() ? QList<QByteArray>{"cider"} : (QList<QByteArray>{"cider", stored}));
    QCOMPARE(table.sink.received(sysop, kTalking), notice.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{notice});
}

void TestGame::addedWordThatCannotBeStoredIsReported()
{
    Table table({"cider"});
    const PlayerId sysop = table.game->attach("root", true);
    table.store.failWrites = true;
    QCOMPARE(table.addWord(sysop, "lemon"), Change::None);
    QCOMPARE(table.sink.received(sysop, kTalking), QList<QByteArray>{"LEMON was not added: it could not be saved."});
    table.store.failWrites = false;
    QCOMPARE(table.addWord(sysop, "lemon"), Change::Made);
}

void TestGame::readsPlayersScoresAndSysop()
{
    Table table({"cider"});
    table.store.scores = {{"zed", 3}, {"amy", 12}, {"bo", 7}};
    table.join("carol");
    const PlayerId alice = table.join("alice", true);
    const PlayerId bob = table.join("bob");
    table.game->leave(alice);
    table.game->enter(alice);

    QCOMPARE(table.game->players(), (QList<QByteArray>{"carol", "bob", "alice"}));
    QCOMPARE(table.game->highScores(), (QList<ScoreEntry>{{"amy", 12}, {"bo", 7}, {"zed", 3}}));
    QVERIFY(table.game->isSysop(alice));
    QVERIFY(!table.game->isSysop(bob));
}

void TestGame::pointsThatCannotBeStoredAreReported()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    table.store.failWrites = true;
    QCOMPARE(table.say(alice, "cider"), Said::TheAnswer);
    QCOMPARE(table.sink.received(alice, kTalking),
             (QList<QByteArray>{"ALICE solved it in 0.0 seconds.", "Your points could not be saved."}));
}

void TestGame::gameHostTicksWhenDueAfterEveryCall()
{
    FakeClock clock;
    ScriptedRandom random;
    MemoryStore store;
    store.wordList = {"cider"};
    RecordingSink sink;
    GameHost host(clock, random, store, sink);
    const PlayerId alice = host.attach("alice", false);
    QVERIFY(!host.isArmed());

    QCOMPARE(host.enter(alice), Change::Made);
    QVERIFY(host.isArmed());
    // The first hint falls due at a third of the round; a read, which runs nothing due
    // itself, re-arms the timer, and the timer fires for the hint.
    clock.now = 20'000;
    host.players();
    QTRY_COMPARE(sink.received(alice, kWord).size(), 2);
    QVERIFY(host.isArmed());

    QCOMPARE(host.leave(alice), Change::Made);
    QVERIFY(!host.isArmed());
    host.enter(alice);
    QVERIFY(host.isArmed());
    host.detach(alice);
    QVERIFY(!host.isArmed());
}

void TestGame::roundTimeFollowsTheWordsLength_data()
{
    QTest::addColumn<QByteArray>("word");
    // A column of this type works because Settings is declared as a meta type at the top of the
    // file.
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<qint64>("firstHintMs");
    QTest::addColumn<qint64>("secondHintMs");
    QTest::addColumn<qint64>("endMs");
    const Settings defaults;
    Settings flat;
    flat.roundBaseMs = 30'000;
    flat.roundMsPerLetter = 0;
    // 20'000 + 4 * 5'000 = 40'000. A third is 13'333.3 and two thirds 26'666.7; both are cut to
    // whole milliseconds, not rounded.
    QTest::newRow("4 letters: 20 s and 5 s a letter") << QByteArray("lamp") << defaults << qint64(13'333)
                                                      << qint64(26'666) << qint64(40'000);
    QTest::newRow("5 letters") << QByteArray("cider") << defaults << qint64(15'000) << qint64(30'000)
                               << qint64(45'000);
    QTest::newRow("8 letters: a minute") << QByteArray("sandwich") << defaults << qint64(20'000)
                                         << qint64(40'000) << qint64(60'000);
    QTest::newRow("13 letters") << QByteArray("approximately") << defaults << qint64(28'333) << qint64(56'666)
                                << qint64(85'000);
    // 20'000 + 15 * 5'000 would be 95'000. The cap comes before the thirds are taken, so the hints
    // fall at 30'000 and 60'000.
    QTest::newRow("15 letters: capped at 90 s") << QByteArray("extraordinarily") << defaults << qint64(30'000)
                                                << qint64(60'000) << qint64(90'000);
    QTest::newRow("a host's flat length") << QByteArray("extraordinarily") << flat << qint64(10'000)
                                          << qint64(20'000) << qint64(30'000);
}

void TestGame::roundTimeFollowsTheWordsLength()
{
    QFETCH(QByteArray, word);
    QFETCH(Settings, settings);
    QFETCH(qint64, firstHintMs);
    QFETCH(qint64, secondHintMs);
    QFETCH(qint64, endMs);
    Table table({word}, settings);
    const PlayerId alice = table.join("alice");
    const auto hintsAt = [&](qint64 ms) {
        table.advanceTo(ms);
        // Takes off the deal, which arrives under the same name as the hints. The clock moves on
        // with each call, so the times asked for must not go back.
        return table.sink.received(alice, kWord).size() - 1;
    };
    QCOMPARE(hintsAt(firstHintMs - 1), 0);
    QCOMPARE(hintsAt(firstHintMs), 1);
    QCOMPARE(hintsAt(secondHintMs - 1), 1);
    QCOMPARE(hintsAt(secondHintMs), 2);
    table.advanceTo(endMs - 1);
    QVERIFY(table.sink.received(alice, kAnswer).isEmpty());
    table.advanceTo(endMs);
    QCOMPARE(table.sink.received(alice, kAnswer), QList<QByteArray>{word.toUpper()});
}

// Round by round: who solves it (nobody: it runs out), and the host's lines everyone then
// gets, after the announcement.
void TestGame::solveTimesAndStreaksAreTold()
{
    struct Step
    {
        const char* solver; // nullptr: nobody
        qint64 afterMs;
        QList<QByteArray> lines;
    };
    const QList<Step> steps{
        {"alice", 12'340, {"ALICE solved it in 12.3 seconds."}},
        {"alice", 3'000, {"ALICE solved it in 3.0 seconds.", "ALICE has solved 2 in a row."}},
        {"alice", 59'999, {"ALICE solved it in 60.0 seconds.", "ALICE has solved 3 in a row."}},
        {"bob", 100, {"BOB solved it in 0.1 seconds.", "ALICE's streak ends at 3 in a row."}},
        {"bob", 20'000, {"BOB solved it in 20.0 seconds.", "BOB has solved 2 in a row."}},
        {nullptr, 60'000, {"BOB's streak ends at 2 in a row."}},
        {"carol", 1'000, {"CAROL solved it in 1.0 seconds."}},
        {"bob", 1'000, {"BOB solved it in 1.0 seconds."}},
    };
    Table table({"cider", "lemon"}, neverIdle());
    QHash<QByteArray, PlayerId> players;
    for (const QByteArray name : {"alice", "bob", "carol"})
        players.insert(name, table.join(name));
    const PlayerId dave = table.join("dave");
    for (const Step& step : steps) {
        const QByteArray answer = sortedLetters(table.latestWord(dave).at(0)) == sortedLetters("cider") ? "cider" : "lemon";
        table.sink.deliveries.clear();
        table.advanceBy(step.afterMs);
        if (step.solver)
            QCOMPARE(table.say(players.value(step.solver), answer), Said::TheAnswer);
        QCOMPARE(table.sink.received(dave, kTalking), step.lines);
        const auto announced = std::find_if(table.sink.deliveries.cbegin(), table.sink.deliveries.cend(),
                                            [](const Delivery& delivery) { return delivery.name != kWord; });
        QCOMPARE(announced->name, step.solver ? kGotAnswer : kAnswer);
        table.advanceBy(5'000);
    }
    QList<int> streaks;
    for (const RoundRecord& round : std::as_const(table.store.rounds))
        streaks.append(round.streak);
    // The round that ran out had no line typed in it, and left no record.
    QCOMPARE(streaks, (QList<int>{1, 2, 3, 1, 2, 1, 1}));
}

void TestGame::solveTimeIsToldToATenthOfASecond_data()
{
    QTest::addColumn<qint64>("solvedAtMs");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("at once") << qint64(0) << QByteArray("ALICE solved it in 0.0 seconds.");
    QTest::newRow("rounded down") << qint64(12'349) << QByteArray("ALICE solved it in 12.3 seconds.");
    // Halves round up, so 12'350 gives 12.4 where 12'349 gives 12.3.
    QTest::newRow("rounded up") << qint64(12'350) << QByteArray("ALICE solved it in 12.4 seconds.");
    // Rounding has to carry into the seconds: 9.96 becomes 10.0, not 9.10.
    QTest::newRow("up to a whole second") << qint64(9'960) << QByteArray("ALICE solved it in 10.0 seconds.");
}

void TestGame::solveTimeIsToldToATenthOfASecond()
{
    QFETCH(qint64, solvedAtMs);
    QFETCH(QByteArray, line);
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    table.advanceTo(solvedAtMs);
    QCOMPARE(table.say(alice, "cider"), Said::TheAnswer);
    QCOMPARE(table.sink.received(alice, kTalking).first(), line);
    QCOMPARE(table.store.rounds.last().solveMs, solvedAtMs);
}

void TestGame::everyPlayedRoundIsRecordedWithItsHintAndTime()
{
    Table table({"cider"}, neverIdle());
    const PlayerId alice = table.join("alice");
    const auto solvedAfter = [&](qint64 ms) {
        table.advanceBy(ms);
        QCOMPARE(table.say(alice, "cider"), Said::TheAnswer);
        table.advanceBy(5'000);
    };
    solvedAfter(5'000);  // before the hints
    solvedAfter(25'000); // after the first
    solvedAfter(45'000); // after the second
    table.advanceBy(10'000);
    table.say(alice, "no idea"); // tried, and ran out
    table.advanceBy(55'000);
    table.advanceBy(65'000); // nobody typed a line: not counted

    QCOMPARE(table.store.rounds.size(), 4);
    QList<int> hints;
    QList<qint64> times;
    for (const RoundRecord& round : std::as_const(table.store.rounds)) {
        QCOMPARE(round.word, QByteArray("cider"));
        hints.append(round.hints);
        times.append(round.solveMs);
    }
    QCOMPARE(hints, (QList<int>{0, 1, 2, 0}));
    QCOMPARE(times, (QList<qint64>{5'000, 25'000, 45'000, 0}));
    QCOMPARE(table.store.rounds.last().solved, false);
    const WordRecord cider = table.store.records.value("cider");
    QCOMPARE(cider.deals, 4);
    QCOMPARE(cider.solvedAtHint, (std::array<qint64, 3>{1, 1, 1}));
    QCOMPARE(cider.averageSolveMs(), 25'000);
    QCOMPARE(cider.unsolvedRun, 1);
    QCOMPARE(cider.difficulty(), 0.5);
}

void TestGame::largerListWordsAreNeverDealtNorPuzzles()
{
    // All seven are arrangements of the same four letters. "evil" is in the common list too, which
    // is why it can be dealt while the other six cannot.
    const QList<QByteArray> larger{"evil", "live", "vile", "veil", "levi", "elvi", "ivel"};
    Table table({"evil", "lemon"}, neverIdle(), larger);
    table.scriptChance(13);
    const PlayerId alice = table.join("alice");
    QSet<QByteArray> dealt;
    for (int round = 0; round < 100; ++round) {
        const QByteArray puzzle = table.latestWord(alice).at(0).toLower();
        // A word from the larger list would be a valid answer, so showing one as the puzzle would
        // let players win by typing it back.
        QVERIFY2(!larger.contains(puzzle) && puzzle != "lemon", puzzle.constData());
        table.advanceBy(65'000);
    }
    for (const QByteArray& answer : table.sink.received(alice, kAnswer))
        dealt.insert(answer);
    QCOMPARE(dealt, (QSet<QByteArray>{"EVIL", "LEMON"}));
}

void TestGame::retiredWordsAreNotDealt()
{
    Table table({"cider", "lemon", "melon"}, neverIdle());
    table.store.retired = {"melon"};
    // The Table's first game was built before the store knew of the retired word; the new one
    // reads it.
    table.restart(neverIdle());
    table.scriptChance(17);
    const PlayerId alice = table.join("alice");
    table.advanceBy(100 * 65'000);
    const QList<QByteArray> answers = table.sink.received(alice, kAnswer);
    QCOMPARE(QSet<QByteArray>(answers.cbegin(), answers.cend()), (QSet<QByteArray>{"CIDER", "LEMON"}));
}

void TestGame::wordsUnsolvedInTheirLastDealsRest_data()
{
    QTest::addColumn<int>("unsolvedDealsToRest");
    QTest::addColumn<qint64>("lemonUnsolvedRun");
    QTest::addColumn<QList<QByteArray>>("words");
    QTest::addColumn<bool>("lemonDealt");
    const QList<QByteArray> three{"cider", "lemon", "orange"};
    QTest::newRow("unsolved in its last 3 deals") << 3 << qint64(3) << three << false;
    QTest::newRow("unsolved in its last 2 deals only") << 3 << qint64(2) << three << true;
    // Zero turns resting off, so even a run of 50 keeps no word back.
    QTest::newRow("a host that lets words rest never") << 0 << qint64(50) << three << true;
    // Resting gives way when it would leave nothing to deal; otherwise this game would have no
    // rounds.
    QTest::newRow("the only word left to deal") << 3 << qint64(3) << QList<QByteArray>{"lemon"} << true;
}

void TestGame::wordsUnsolvedInTheirLastDealsRest()
{
    QFETCH(int, unsolvedDealsToRest);
    QFETCH(qint64, lemonUnsolvedRun);
    QFETCH(QList<QByteArray>, words);
    QFETCH(bool, lemonDealt);
    Settings settings = neverIdle();
    settings.unsolvedDealsToRest = unsolvedDealsToRest;
    // No word is held back as recently dealt, so whether "lemon" comes up depends on its resting
    // alone.
    settings.recentWords = 0;
    Table table(words, settings);
    WordRecord lemon;
    lemon.deals = 5;
    lemon.solvedAtHint = {1, 1, 0};
    lemon.unsolvedRun = lemonUnsolvedRun;
    table.store.records.insert("lemon", lemon);
    table.restart(settings);
    table.scriptChance(19);
    const PlayerId alice = table.join("alice");
    // Nobody types a line, so none of these 60 rounds is recorded and the run of "lemon" stays as
    // set above. Typing here would change the very value under test.
    table.advanceBy(60 * 65'000);
    QCOMPARE(table.sink.received(alice, kAnswer).contains("LEMON"), lemonDealt);
}

void TestGame::balancedDealsTakeEasyAndHardWordsInTurn()
{
    const QList<QByteArray> easy{"alpha", "bravo", "delta", "gamma"};
    const QList<QByteArray> hard{"kilo", "lima", "oscar", "romeo"};
    Settings settings = neverIdle();
    settings.balancedDeals = true;
    settings.recentWords = 0;
    Table table(easy + hard, settings);
    WordRecord solvedAtOnce;
    solvedAtOnce.deals = 2;
    // Both deals solved before a hint, which makes these words the easy half; the record below has
    // as many deals and no solve.
    solvedAtOnce.solvedAtHint = {2, 0, 0};
    WordRecord neverSolved;
    neverSolved.deals = 2;
    for (const QByteArray& word : easy)
        table.store.records.insert(word, solvedAtOnce);
    for (const QByteArray& word : hard)
        table.store.records.insert(word, neverSolved);
    // Resting is off, so the words never solved stay in play and the hard half does not run dry.
    settings.unsolvedDealsToRest = 0;
    table.restart(settings);
    table.scriptChance(23);
    const PlayerId alice = table.join("alice");
    // As the rounds pass in silence, no record changes and the two halves stay as they were set
    // for all 40 deals.
    table.advanceBy(40 * 65'000);

    const QList<QByteArray> answers = table.sink.received(alice, kAnswer);
    QCOMPARE(answers.size(), 40);
    // Turns show in the position: deals 0, 2, 4 and so on must be easy, the odd ones hard.
    for (qsizetype i = 0; i < answers.size(); ++i)
        QVERIFY2((i % 2 == 0 ? easy : hard).contains(answers[i].toLower()), answers[i].constData());
}

// A reload reads all three lists again: a word of the larger list still wins, a word
// retired meanwhile is dealt no more once the round on is over, and a store that gives no
// words leaves the game its own.
void TestGame::reloadReadsEveryListAgain()
{
    const QHash<QByteArray, QByteArray> answerTo{
        {sortedLetters("cider"), "riced"}, {sortedLetters("lemon"), "lemon"}, {sortedLetters("orange"), "orange"}};
    Table table({"cider", "lemon"}, neverIdle(), {"riced"});
    table.scriptChance(29);
    const PlayerId alice = table.join("alice");
    // The round's letters, sorted; "not won" when the answer did not win.
    const auto solveTheRound = [&]() -> QByteArray {
        const QByteArray letters = sortedLetters(table.latestWord(alice).at(0));
        const bool won = table.say(alice, answerTo.value(letters)) == Said::TheAnswer;
        table.advanceBy(5'000);
        return won ? letters : QByteArray("not won");
    };
    table.store.wordList.append("orange");
    table.store.retired = {"lemon"};
    QCOMPARE(table.game->reloadWords(), qsizetype(3));
    QVERIFY(answerTo.contains(solveTheRound())); // the round on keeps its word, lemon too
    QSet<QByteArray> dealt;
    for (int round = 0; round < 30; ++round)
        dealt.insert(solveTheRound());
    QCOMPARE(dealt, (QSet<QByteArray>{sortedLetters("cider"), sortedLetters("orange")}));

    table.store.wordList.clear();
    QCOMPARE(table.game->reloadWords(), qsizetype(0));
    for (int round = 0; round < 10; ++round)
        QVERIFY(dealt.contains(solveTheRound()));
}

// Gives the tests a core application without a GUI: enough of an event loop for the GameHost
// timer, and no display is needed to run them.
QTEST_GUILESS_MAIN(TestGame)
#include "test_game.moc"
