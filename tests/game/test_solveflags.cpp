// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solveflags.h"

#include "game/game.h"
#include "game/gameobserver.h"
#include "support/gamefakes.h"

#include <QTest>
#include <memory>

using namespace zorbix::game;
using namespace zorbix::game::testing;

Q_DECLARE_METATYPE(std::optional<WordRecord>)
Q_DECLARE_METATYPE(std::optional<SolveFlag::Why>)

namespace {

WordRecord solvedInAverage(qint64 solves, qint64 averageMs)
{
    WordRecord record;
    record.deals = solves;
    record.solvedAtHint = {solves, 0, 0};
    record.solveMs = solves * averageMs;
    return record;
}

class FlagLog final : public GameObserver
{
public:
    void roundDealt() override {}
    void roundSolved(qint64) override {}
    void roundUnsolved() override {}
    void playersInGame(qsizetype) override {}
    void solveFlagged(const SolveFlag& flag) override { flags.append(flag); }

    QList<SolveFlag> flags;
};

} // namespace

class TestSolveFlags : public QObject
{
    Q_OBJECT

private slots:
    void tooFastSolvesAreFlagged_data();
    void tooFastSolvesAreFlagged();
    void gameTellsItsObserverOfAPersonsFlaggedSolve();
};

void TestSolveFlags::tooFastSolvesAreFlagged_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<qint64>("solveMs");
    QTest::addColumn<std::optional<WordRecord>>("record");
    QTest::addColumn<std::optional<SolveFlag::Why>>("why");
    QTest::addColumn<qint64>("boundMs");
    const std::optional<WordRecord> none;
    const auto typing = std::optional(SolveFlag::Why::FasterThanTyping);
    const auto record = std::optional(SolveFlag::Why::FarUnderItsRecord);
    // Five letters: half a second to see them and half a second to type them.
    QTest::newRow("under the typing bound") << QByteArray("cider") << qint64(999) << none << typing << qint64(1000);
    QTest::newRow("at the typing bound") << QByteArray("cider") << qint64(1000) << none
                                         << std::optional<SolveFlag::Why>() << qint64(0);
    QTest::newRow("letters as the language counts them")
        << QByteArray("élève") << qint64(999) << none << typing << qint64(1000);
    QTest::newRow("under a tenth of the record's average")
        << QByteArray("cider") << qint64(1999) << std::optional(solvedInAverage(5, 20'000)) << record << qint64(2000);
    QTest::newRow("a tenth of the record's average")
        << QByteArray("cider") << qint64(2000) << std::optional(solvedInAverage(5, 20'000))
        << std::optional<SolveFlag::Why>() << qint64(0);
    QTest::newRow("a record of too few solves")
        << QByteArray("cider") << qint64(1500) << std::optional(solvedInAverage(4, 20'000))
        << std::optional<SolveFlag::Why>() << qint64(0);
}

void TestSolveFlags::tooFastSolvesAreFlagged()
{
    QFETCH(QByteArray, word);
    QFETCH(qint64, solveMs);
    QFETCH(std::optional<WordRecord>, record);
    QFETCH(std::optional<SolveFlag::Why>, why);
    QFETCH(qint64, boundMs);
    const std::optional<SolveFlag> flag = flagOf("ann", word, solveMs, record ? &*record : nullptr);
    QCOMPARE(flag.has_value(), why.has_value());
    if (!flag)
        return;
    QCOMPARE(flag->why, *why);
    QCOMPARE(flag->boundMs, boundMs);
    QCOMPARE(flag->account, QByteArray("ann"));
    QCOMPARE(flag->solveMs, solveMs);
}

// Ann solves at once and is flagged, but still wins; Bob, later in the window at a
// person's pace, is not.
void TestSolveFlags::gameTellsItsObserverOfAPersonsFlaggedSolve()
{
    FakeClock clock;
    ScriptedRandom random;
    MemoryStore store;
    RecordingSink sink;
    store.wordList = {"cider"};
    Settings settings;
    settings.solveWindowMs = 2'000;
    Game game(clock, random, store, sink, settings);
    FlagLog log;
    game.setObserver(&log);
    const PlayerId ann = game.attach("ann", false);
    const PlayerId bob = game.attach("bob", false);
    game.enter(ann);
    game.enter(bob);
    clock.now = 300;
    QCOMPARE(game.say(ann, "cider"), Said::TheAnswer);
    clock.now = 1'500;
    QCOMPARE(game.say(bob, "cider"), Said::TheAnswer);
    QCOMPARE(log.flags.size(), 1);
    QCOMPARE(log.flags.first().account, QByteArray("ann"));
    QCOMPARE(log.flags.first().word, QByteArray("cider"));
    QCOMPARE(store.scores.value("ann"), 5);
}

QTEST_GUILESS_MAIN(TestSolveFlags)
#include "test_solveflags.moc"
