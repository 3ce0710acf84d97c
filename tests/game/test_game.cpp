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

namespace {

using namespace zorbix;

const QByteArray kWord = packets::Word;
const QByteArray kAnswer = packets::Answer;
const QByteArray kGotAnswer = packets::GotAnswer;
const QByteArray kTalking = packets::Talking;
const QByteArray kTalkOut = packets::TalkOut;
const QByteArray kAddWord = packets::AddWord;
const QByteArray kEnterGame = packets::EnterGame;
const QByteArray kExitGame = packets::ExitGame;
const QByteArray kSlowDown = "Slow down: lines are being dropped.";
const QByteArray kPaused = "The game is paused: say something to start the next round.";

// A game with its fakes; advanceTo() runs it as a host's timer would.
struct Table
{
    explicit Table(const QList<QByteArray>& words, Settings settings = {})
    {
        store.wordList = words;
        game = std::make_unique<Game>(clock, random, store, sink, settings);
    }

    PlayerId join(const QByteArray& name, bool sysop = false)
    {
        const PlayerId player = game->attach(name, sysop);
        game->announce(player, "sau:entgam");
        return player;
    }

    qint16 say(PlayerId player, const QByteArray& line)
    {
        QByteArray reply;
        return game->write(player, kTalkOut, line, reply);
    }

    QByteArray addWord(PlayerId player, const QByteArray& word)
    {
        QByteArray reply;
        game->write(player, kAddWord, word.leftJustified(15, ' '), reply);
        return reply;
    }

    void advanceTo(qint64 ms)
    {
        for (auto due = game->nextDueMs(); due && *due <= ms; due = game->nextDueMs()) {
            clock.now = *due;
            game->tick();
        }
        clock.now = ms;
    }

    void advanceBy(qint64 ms) { advanceTo(clock.now + ms); }

    // The puzzle and the answer-panel text of the latest "sa:word" the player got.
    QList<QByteArray> latestWord(PlayerId player) const
    {
        const QList<QByteArray> words = sink.received(player, kWord);
        return words.isEmpty() ? QList<QByteArray>{} : words.last().split('\t');
    }

    FakeClock clock;
    ScriptedRandom random;
    MemoryStore store;
    RecordingSink sink;
    std::unique_ptr<Game> game;
};

Settings neverIdle()
{
    Settings settings;
    settings.idleRoundsBeforePause = 0;
    return settings;
}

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
    void roundTimesOut();
    void hintsAtAThirdAndTwoThirds();
    void pointsHalvedOnceAHintHasShown_data();
    void pointsHalvedOnceAHintHasShown();
    void anagramThatIsAWordCounts_data();
    void anagramThatIsAWordCounts();
    void sameInstantGuessesOnlyFirstWins();
    void lineAfterTimeIsUpDoesNotWin();
    void closeGuessToldOnlyToThatPlayer_data();
    void closeGuessToldOnlyToThatPlayer();
    void talkGoesToEveryoneElseInOneDelivery();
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
    void readsPlayersScoresAndSysop();
    void pointsThatCannotBeStoredAreReported();
    void gameHostTicksWhenDueAfterEveryCall();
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
    QCOMPARE(table.say(bob, "  CiDeR "), qint16(1));

    QCOMPARE(table.sink.received(alice, kGotAnswer), QList<QByteArray>{"bob\tCIDER"});
    QVERIFY(table.sink.received(bob, kGotAnswer).isEmpty());
    QVERIFY(table.sink.received(alice, kTalking).isEmpty());
    QCOMPARE(table.store.scores.value("bob"), 5);

    QCOMPARE(table.say(alice, "cider"), qint16(0));
    table.advanceBy(4'999);
    QVERIFY(table.sink.received(alice, kWord).isEmpty());
    table.advanceBy(1);
    QCOMPARE(table.sink.received(alice, kWord).size(), 1);
    QCOMPARE(table.sink.received(bob, kWord).size(), 1);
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
    QCOMPARE(table.say(alice, "cider"), qint16(0));
    QVERIFY(table.store.scores.isEmpty());
}

void TestGame::hintsAtAThirdAndTwoThirds()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const QByteArray puzzle = table.latestWord(alice).at(0);

    table.advanceTo(19'999);
    QCOMPARE(table.sink.received(alice, kWord).size(), 1);
    table.advanceTo(20'000);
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
    QTest::newRow("odd, before the hints") << QByteArray("cider") << qint64(19'999) << qint64(5);
    QTest::newRow("odd, after the first hint")
        << QByteArray("cider") << qint64(20'000) << qint64(3);
    QTest::newRow("odd, after the second hint")
        << QByteArray("cider") << qint64(59'999) << qint64(3);
    QTest::newRow("even, before the hints") << QByteArray("orange") << qint64(0) << qint64(6);
    QTest::newRow("even, after a hint") << QByteArray("orange") << qint64(30'000) << qint64(3);
}

void TestGame::pointsHalvedOnceAHintHasShown()
{
    QFETCH(QByteArray, word);
    QFETCH(qint64, solvedAtMs);
    QFETCH(qint64, points);
    Table table({word});
    const PlayerId alice = table.join("alice");
    table.advanceTo(solvedAtMs);
    QCOMPARE(table.say(alice, word), qint16(1));
    QCOMPARE(table.store.scores.value("alice"), points);
}

void TestGame::anagramThatIsAWordCounts_data()
{
    QTest::addColumn<QByteArray>("guess");
    QTest::addColumn<qint16>("result");
    QTest::newRow("the dealt word") << QByteArray("cider") << qint16(1);
    QTest::newRow("an anagram in the dictionary") << QByteArray("CRIED") << qint16(1);
    QTest::newRow("an anagram not in the dictionary") << QByteArray("dicer") << qint16(0);
    QTest::newRow("a word of other letters") << QByteArray("lemon") << qint16(0);
}

void TestGame::anagramThatIsAWordCounts()
{
    QFETCH(QByteArray, guess);
    QFETCH(qint16, result);
    Table table({"cider", "cried", "lemon"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    QCOMPARE(sortedLetters(table.latestWord(alice).at(0)), sortedLetters("cider"));
    QCOMPARE(table.say(alice, guess), result);
    if (result == 1)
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

    QCOMPARE(table.say(alice, "cider"), qint16(1));
    QCOMPARE(table.say(bob, "cider"), qint16(0));

    QCOMPARE(table.sink.received(bob, kGotAnswer), QList<QByteArray>{"alice\tCIDER"});
    QVERIFY(table.sink.received(alice, kGotAnswer).isEmpty());
    QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{"BOB: cider"});
    QCOMPARE(table.store.scores, (QMap<QByteArray, qint64>{{"alice", 5}}));
}

void TestGame::lineAfterTimeIsUpDoesNotWin()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    table.clock.now = 60'000;
    QCOMPARE(table.say(alice, "cider"), qint16(0));
    QCOMPARE(table.sink.received(bob, kAnswer), QList<QByteArray>{"CIDER"});
    QCOMPARE(table.sink.received(bob, kTalking).last(), QByteArray("ALICE: cider"));
    QVERIFY(table.store.scores.isEmpty());
}

void TestGame::closeGuessToldOnlyToThatPlayer_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("notice"); // empty: not close, relayed as talk
    QTest::newRow("adjacent swap") << QByteArray("cidre") << QByteArray("CIDRE is close!");
    QTest::newRow("substitution") << QByteArray("cidar") << QByteArray("CIDAR is close!");
    QTest::newRow("insertion") << QByteArray("ciders") << QByteArray("CIDERS is close!");
    QTest::newRow("deletion") << QByteArray("cier") << QByteArray("CIER is close!");
    QTest::newRow("case and blanks") << QByteArray("  CIdRE ") << QByteArray("CIDRE is close!");
    QTest::newRow("two swaps") << QByteArray("icdre") << QByteArray();
    QTest::newRow("swap of letters apart") << QByteArray("ridec") << QByteArray();
    QTest::newRow("two letters more") << QByteArray("ciderss") << QByteArray();
}

void TestGame::closeGuessToldOnlyToThatPlayer()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, notice);
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    const PlayerId bob = table.join("bob");
    table.sink.deliveries.clear();

    QCOMPARE(table.say(alice, line), qint16(0));
    if (notice.isEmpty()) {
        QVERIFY(table.sink.received(alice, kTalking).isEmpty());
        QCOMPARE(table.sink.received(bob, kTalking), QList<QByteArray>{"ALICE: " + line.trimmed()});
    } else {
        QCOMPARE(table.sink.deliveries.size(), 1);
        QCOMPARE(table.sink.deliveries[0].to, QList<PlayerId>{alice});
        QCOMPARE(table.sink.deliveries[0].name, kTalking);
        QCOMPARE(table.sink.deliveries[0].value, notice);
    }
}

void TestGame::talkGoesToEveryoneElseInOneDelivery()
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
    QCOMPARE(talk.value, QByteArray("CAROL:   anyone here?"));
    QCOMPARE(QSet<PlayerId>(talk.to.cbegin(), talk.to.cend()), (QSet<PlayerId>{alice, bob, dave}));
}

void TestGame::controlCharactersInTalkBecomeBlanks_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("relayed");
    QTest::newRow("a line feed posing as a notice")
        << QByteArray("hello\nANN has left the game.") << QByteArray("MALLORY: hello ANN has left the game.");
    QTest::newRow("CR LF posing as another player")
        << QByteArray("x\r\nBOB: the answer is ZEBRA") << QByteArray("MALLORY: x  BOB: the answer is ZEBRA");
    QTest::newRow("tab") << QByteArray("a\tb") << QByteArray("MALLORY: a b");
    QTest::newRow("escape sequence") << QByteArray("\x1b[2Jhi") << QByteArray("MALLORY:  [2Jhi");
    QTest::newRow("delete") << QByteArray("a\x7f") + "b" << QByteArray("MALLORY: a b");
    QTest::newRow("every other control")
        << QByteArray("<\x01\x07\x08\x0b\x0c\x1f>") << QByteArray("MALLORY: <      >");
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << QByteArray("MALLORY: a b");
    QTest::newRow("trailing line feed") << QByteArray("hello\r\n") << QByteArray("MALLORY: hello");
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

    QCOMPARE(table.say(mallory, line), qint16(0));
    QCOMPARE(table.sink.received(ann, kTalking), QList<QByteArray>{relayed});
}

void TestGame::controlCharactersInNamesBecomeBlanks()
{
    Table table({"cider"});
    const PlayerId ann = table.join("ann");
    const PlayerId mallory = table.join("mal\nlory\t");
    QCOMPARE(table.sink.received(ann, kTalking), QList<QByteArray>{"MAL LORY  has entered the game."});
    QCOMPARE(table.game->read(ann, "sa:usrsca"), QByteArray("ann\tmal lory "));
    QCOMPARE(table.say(mallory, "cider"), qint16(1));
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
    QCOMPARE(table.say(alice, "cider"), qint16(0));
    QCOMPARE(table.say(alice, "more"), qint16(0));
    QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{kSlowDown});
    QCOMPARE(table.sink.received(bob, kTalking).size(), 5);
    QVERIFY(table.sink.received(bob, kGotAnswer).isEmpty());
    QVERIFY(table.store.scores.isEmpty());

    QCOMPARE(table.say(bob, "bob is not limited"), qint16(0));
    QCOMPARE(table.sink.received(alice, kTalking).last(), QByteArray("BOB: bob is not limited"));

    table.clock.now = 4'000;
    QCOMPARE(table.say(alice, "cider"), qint16(1));
}

void TestGame::talkLineLongerThanTheLimitIsRefused_data()
{
    QTest::addColumn<int>("longest");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("refused");
    const int room = packets::TalkLineRoom;
    QTest::newRow("as long as the client's talk line") << room << QByteArray(room, 'x') << false;
    QTest::newRow("one byte longer") << room << QByteArray(room + 1, 'x') << true;
    QTest::newRow("the answer, padded past the limit") << room << "cider" + QByteArray(room, ' ') << true;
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

    QCOMPARE(table.say(alice, line), qint16(0));
    const QByteArray notice = "That line is too long: " + QByteArray::number(longest) + " characters at most.";
    QCOMPARE(table.sink.received(alice, kTalking), refused ? QList<QByteArray>{notice} : QList<QByteArray>{});
    QCOMPARE(table.sink.received(bob, kTalking).size(), refused ? 0 : 1);
    QVERIFY(table.store.scores.isEmpty());
}

void TestGame::idleRoundsPauseUntilSomeoneTalks()
{
    Table table({"cider", "lemon"});
    const PlayerId alice = table.join("alice");
    table.advanceBy(4 * 65'000);
    QCOMPARE(table.sink.received(alice, kAnswer).size(), 4);
    QVERIFY(!table.sink.received(alice, kTalking).contains(kPaused));

    table.advanceBy(60'000);
    QCOMPARE(table.sink.received(alice, kAnswer).size(), 5);
    QCOMPARE(table.sink.received(alice, kTalking).last(), kPaused);
    QCOMPARE(table.game->nextDueMs(), std::nullopt);
    const qsizetype dealt = table.sink.received(alice, kWord).size();
    table.advanceBy(3'600'000);
    QCOMPARE(table.sink.received(alice, kWord).size(), dealt);

    const PlayerId bob = table.join("bob");
    QCOMPARE(table.sink.received(bob, kTalking), QList<QByteArray>{kPaused});
    QVERIFY(table.sink.received(bob, kWord).isEmpty());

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
    table.advanceBy(4 * 65'000 + 30'000);
    table.say(alice, "too hard");
    table.advanceBy(35'000 + 4 * 65'000);
    QCOMPARE(table.sink.received(alice, kAnswer).size(), 9);
    QVERIFY(!table.sink.received(alice, kTalking).contains(kPaused));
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

    QCOMPARE(table.game->announce(bob, "sau:extgam"), qint16(-1));
    QCOMPARE(table.game->announce(bob, "sau:extgam"), qint16(0));
    table.advanceBy(Settings().leaveNoticeDelayMs);
    QCOMPARE(table.sink.received(alice, kTalking).last(), QByteArray("BOB has left the game."));
    QCOMPARE(table.sink.received(bob, kTalking).size(), 0);
    QCOMPARE(table.say(bob, "cider"), qint16(0));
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
    QCOMPARE(table.game->read(alice, "sa:usrsca"), QByteArray("alice\tbob"));

    QCOMPARE(table.game->announce(bobAgain, "sau:extgam"), qint16(-1));
    table.advanceBy(grace - 1);
    QVERIFY(table.sink.received(alice, kTalking).isEmpty());
    QCOMPARE(table.game->read(alice, "sa:usrsca"), QByteArray("alice"));
    table.advanceBy(1);
    QCOMPARE(table.sink.received(alice, kTalking), QList<QByteArray>{"BOB has left the game."});
}

void TestGame::reloggingInALoopAnnouncesOnce()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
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
        table.game->announce(alice, "sau:extgam");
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
    QTest::newRow("smaller than the window") << 5 << 4;
    QTest::newRow("larger than the window") << 60 << 50;
}

void TestGame::recentWordsAreNotDealtAgain()
{
    QFETCH(int, dictionarySize);
    QFETCH(int, window);
    QList<QByteArray> words;
    for (int i = 0; i < dictionarySize; ++i)
        words.append(QByteArray("word") + char('a' + i / 26) + char('a' + i % 26));
    Table table(words, neverIdle());
    QRandomGenerator numbers(7);
    for (int i = 0; i < 10'000; ++i)
        table.random.script.append(numbers.generate());

    const PlayerId alice = table.join("alice");
    for (int round = 1; round < 3 * dictionarySize; ++round)
        table.advanceBy(65'000);

    QList<QByteArray> dealt;
    for (const QByteArray& answer : table.sink.received(alice, kAnswer))
        dealt.append(answer.toLower());
    QCOMPARE(dealt.size(), 3 * dictionarySize - 1);
    for (qsizetype i = 0; i < dealt.size(); ++i) {
        for (qsizetype back = 1; back <= window && back <= i; ++back)
            QVERIFY2(dealt[i] != dealt[i - back], dealt[i].constData());
    }
}

void TestGame::puzzleIsNeverAWord()
{
    const QList<QByteArray> words{"evil", "live", "vile", "veil", "aaaa"};
    Table table(words, neverIdle());
    // The first deal is scripted to shuffle "evil" back into itself.
    table.random.script = {0, 3, 2, 1};
    QRandomGenerator numbers(11);
    for (int i = 0; i < 2'000; ++i)
        table.random.script.append(numbers.generate());

    const PlayerId alice = table.join("alice");
    for (int round = 0; round < 200; ++round) {
        const QByteArray puzzle = table.latestWord(alice).at(0);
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

    QCOMPARE(table.addWord(alice, "lemon"), QByteArray("-"));
    QVERIFY(!table.store.wordList.contains("lemon"));
    QCOMPARE(table.addWord(sysop, "lemon"), QByteArray("*"));
    QCOMPARE(table.store.wordList, (QList<QByteArray>{"cider", "lemon"}));
}

void TestGame::addedWordJoinsAtOnce()
{
    Table table({"cider"});
    const PlayerId sysop = table.join("root", true);
    QCOMPARE(table.say(sysop, "cried"), qint16(0));
    QCOMPARE(table.addWord(sysop, "cried"), QByteArray("*"));
    QCOMPARE(table.say(sysop, "cried"), qint16(1));
}

void TestGame::addWordChecksTheWord_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("stored"); // empty: nothing stored
    QTest::newRow("three letters") << QByteArray("cat") << QByteArray("-") << QByteArray();
    QTest::newRow("blank and three letters")
        << QByteArray(" cat") << QByteArray("-") << QByteArray();
    QTest::newRow("digits") << QByteArray("c4ts") << QByteArray("-") << QByteArray();
    QTest::newRow("inner blank") << QByteArray("ice cap") << QByteArray("-") << QByteArray();
    QTest::newRow("sixteen letters")
        << QByteArray("abcdefghijklmnop") << QByteArray("-") << QByteArray();
    QTest::newRow("already there") << QByteArray("cider") << QByteArray("-") << QByteArray();
    QTest::newRow("already there, capitals")
        << QByteArray("CIDER") << QByteArray("-") << QByteArray();
    QTest::newRow("four letters") << QByteArray("pear") << QByteArray("*") << QByteArray("pear");
    QTest::newRow("capitals folded")
        << QByteArray("Lemon") << QByteArray("*") << QByteArray("lemon");
    QTest::newRow("fifteen letters")
        << QByteArray("abcdefghijklmno") << QByteArray("*") << QByteArray("abcdefghijklmno");
}

void TestGame::addWordChecksTheWord()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, stored);
    Table table({"cider"});
    const PlayerId sysop = table.game->attach("root", true);
    QCOMPARE(table.addWord(sysop, sent), reply);
    QCOMPARE(table.store.wordList,
             stored.isEmpty() ? QList<QByteArray>{"cider"} : (QList<QByteArray>{"cider", stored}));
}

void TestGame::readsPlayersScoresAndSysop()
{
    Table table({"cider"});
    table.store.scores = {{"zed", 3}, {"amy", 12}, {"bo", 7}};
    const PlayerId carol = table.join("carol");
    const PlayerId alice = table.join("alice", true);
    const PlayerId bob = table.join("bob");
    table.game->announce(alice, "sau:extgam");
    table.game->announce(alice, "sau:entgam");

    QCOMPARE(table.game->read(bob, "sa:usrsca"), QByteArray("carol\tbob\talice"));
    QCOMPARE(table.game->read(carol, "sa:hihsco"), QByteArray("amy\t12\tbo\t7\tzed\t3"));
    QCOMPARE(table.game->read(alice, "sau:sysop"), QByteArray("1"));
    QCOMPARE(table.game->read(bob, "sau:sysop"), QByteArray("0"));
    QCOMPARE(table.game->read(bob, "sa:word"), QByteArray());
}

void TestGame::pointsThatCannotBeStoredAreReported()
{
    Table table({"cider"});
    const PlayerId alice = table.join("alice");
    table.store.failWrites = true;
    QCOMPARE(table.say(alice, "cider"), qint16(1));
    QCOMPARE(table.sink.received(alice, kTalking),
             QList<QByteArray>{"Your points could not be saved."});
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

    QCOMPARE(host.announce(alice, kEnterGame), qint16(-1));
    QVERIFY(host.isArmed());
    // The first hint falls due at a third of the round; a read, which runs nothing due
    // itself, re-arms the timer, and the timer fires for the hint.
    clock.now = 20'000;
    host.read(alice, packets::Users);
    QTRY_COMPARE(sink.received(alice, kWord).size(), 2);
    QVERIFY(host.isArmed());

    QCOMPARE(host.announce(alice, kExitGame), qint16(-1));
    QVERIFY(!host.isArmed());
    host.announce(alice, kEnterGame);
    QVERIFY(host.isArmed());
    host.detach(alice);
    QVERIFY(!host.isArmed());
}

QTEST_GUILESS_MAIN(TestGame)
#include "test_game.moc"
