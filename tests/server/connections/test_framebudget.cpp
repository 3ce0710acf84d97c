// SPDX-License-Identifier: GPL-3.0-or-later
// The frame budget: a burst, then a steady rate, on the times it is given.
#include "connections/framebudget.h"

#include <QTest>

using zorbix::server::FrameBudget;

class FrameBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void budgetAllowsABurstThenTheRate();
    void budgetRefillsNoFurtherThanTheBurst();
};

void FrameBudgetTest::budgetAllowsABurstThenTheRate()
{
    FrameBudget budget(3, 10);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(budget.waitMs(0), 0);
        budget.spend(0);
    }
    QCOMPARE(budget.waitMs(0), 100);
    QCOMPARE(budget.waitMs(60), 40);
    QCOMPARE(budget.waitMs(100), 0);
    budget.spend(100);
    QCOMPARE(budget.waitMs(100), 100);
}

void FrameBudgetTest::budgetRefillsNoFurtherThanTheBurst()
{
    FrameBudget budget(2, 10);
    budget.spend(0);
    budget.spend(0);
    QCOMPARE(budget.waitMs(3'600'000), 0);
    budget.spend(3'600'000);
    budget.spend(3'600'000);
    QVERIFY(budget.waitMs(3'600'000) > 0);
}

QTEST_GUILESS_MAIN(FrameBudgetTest)
#include "test_framebudget.moc"
