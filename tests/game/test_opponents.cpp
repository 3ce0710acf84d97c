// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/opponents.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <array>

using namespace zorbix::game;

Q_DECLARE_METATYPE(std::optional<WordRecord>)
Q_DECLARE_METATYPE(std::optional<OpponentLevel>)

namespace {

class SeededRandom final : public Random
{
public:
    explicit SeededRandom(quint32 seed) : m_numbers(seed) {}
    quint32 below(quint32 bound) override { return bound == 0 ? 0 : m_numbers.bounded(bound); }

private:
    QRandomGenerator m_numbers;
};

WordRecord recordOf(qint64 deals, std::array<qint64, RoundHints + 1> solvedAtHint)
{
    WordRecord record;
    record.deals = deals;
    record.solvedAtHint = solvedAtHint;
    return record;
}

// How many hints a round of roundMs has shown at that moment.
int hintsAt(qint64 ms, qint64 roundMs)
{
    return int(ms * (RoundHints + 1) / roundMs);
}

} // namespace

class TestOpponents : public QObject
{
    Q_OBJECT

private slots:
    void solveTimesFollowTheRecord_data();
    void solveTimesFollowTheRecord();
    void levelsSolveAsFastAsTheyAllow();
    void levelsAreNamed_data();
    void levelsAreNamed();
};

void TestOpponents::solveTimesFollowTheRecord_data()
{
    QTest::addColumn<std::optional<WordRecord>>("record");
    QTest::addColumn<int>("letters");
    // Shares of the draws solved before any hint, after one, after two, and not at all.
    QTest::addColumn<QList<double>>("shares");
    QTest::newRow("a word mostly solved early")
        << std::optional(recordOf(1000, {700, 200, 50})) << 5 << QList<double>{0.70, 0.20, 0.05, 0.05};
    QTest::newRow("a word mostly solved late")
        << std::optional(recordOf(1000, {100, 300, 400})) << 5 << QList<double>{0.10, 0.30, 0.40, 0.20};
    QTest::newRow("a word never solved") << std::optional(recordOf(1000, {0, 0, 0})) << 5
                                         << QList<double>{0, 0, 0, 1};
    QTest::newRow("a short word not yet played")
        << std::optional<WordRecord>() << 4 << QList<double>{0.60, 0.20, 0.10, 0.10};
    QTest::newRow("a long word not yet played")
        << std::optional<WordRecord>() << 12 << QList<double>{0.20, 0.20, 0.20, 0.40};
}

void TestOpponents::solveTimesFollowTheRecord()
{
    QFETCH(std::optional<WordRecord>, record);
    QFETCH(int, letters);
    QFETCH(QList<double>, shares);
    constexpr qint64 roundMs = 60'000;
    constexpr int draws = 4000;
    SeededRandom random(20270104);
    QList<int> counts(RoundHints + 2, 0);
    for (int i = 0; i < draws; ++i) {
        const std::optional<qint64> ms =
            opponentSolveMs(record ? &*record : nullptr, letters, roundMs, OpponentLevel::Fair, random);
        if (!ms) {
            ++counts[RoundHints + 1];
            continue;
        }
        QVERIFY(*ms >= fastestSolveMs(OpponentLevel::Fair, letters) && *ms < roundMs);
        ++counts[hintsAt(*ms, roundMs)];
    }
    for (qsizetype outcome = 0; outcome < shares.size(); ++outcome) {
        const double drawn = double(counts[outcome]) / draws;
        QVERIFY2(qAbs(drawn - shares[outcome]) < 0.03,
                 qPrintable(QStringLiteral("outcome %1: %2 drawn, %3 recorded").arg(outcome).arg(drawn).arg(shares[outcome])));
    }
}

// Easy is slower and solves less than fair, hard faster and more; none beats its bound.
void TestOpponents::levelsSolveAsFastAsTheyAllow()
{
    constexpr qint64 roundMs = 45'000;
    constexpr int letters = 5;
    const WordRecord record = recordOf(200, {120, 40, 20});
    struct Outcome
    {
        double solvedShare;
        double meanMs;
        qint64 soonestMs;
    };
    QList<Outcome> outcomes;
    for (OpponentLevel level : {OpponentLevel::Easy, OpponentLevel::Fair, OpponentLevel::Hard}) {
        SeededRandom random(7);
        int solved = 0;
        qint64 totalMs = 0;
        qint64 soonest = roundMs;
        for (int i = 0; i < 3000; ++i) {
            if (const std::optional<qint64> ms = opponentSolveMs(&record, letters, roundMs, level, random)) {
                ++solved;
                totalMs += *ms;
                soonest = std::min(soonest, *ms);
            }
        }
        QVERIFY(soonest >= fastestSolveMs(level, letters));
        outcomes.append({solved / 3000.0, double(totalMs) / solved, soonest});
    }
    QVERIFY(outcomes[0].solvedShare < outcomes[1].solvedShare && outcomes[1].solvedShare < outcomes[2].solvedShare);
    QVERIFY(outcomes[0].meanMs > outcomes[1].meanMs && outcomes[1].meanMs > outcomes[2].meanMs);
    QVERIFY(fastestSolveMs(OpponentLevel::Easy, letters) > fastestSolveMs(OpponentLevel::Fair, letters));
    QVERIFY(fastestSolveMs(OpponentLevel::Fair, letters) > fastestSolveMs(OpponentLevel::Hard, letters));
}

void TestOpponents::levelsAreNamed_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::optional<OpponentLevel>>("level");
    QTest::newRow("easy") << QByteArray("easy") << std::optional(OpponentLevel::Easy);
    QTest::newRow("fair") << QByteArray("fair") << std::optional(OpponentLevel::Fair);
    QTest::newRow("hard, in capitals and blanks") << QByteArray(" HARD ") << std::optional(OpponentLevel::Hard);
    QTest::newRow("another word") << QByteArray("medium") << std::optional<OpponentLevel>();
}

void TestOpponents::levelsAreNamed()
{
    QFETCH(QByteArray, name);
    QFETCH(std::optional<OpponentLevel>, level);
    QCOMPARE(opponentLevelNamed(name), level);
}

QTEST_GUILESS_MAIN(TestOpponents)
#include "test_opponents.moc"
