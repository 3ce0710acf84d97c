// SPDX-License-Identifier: GPL-3.0-or-later
// The deadline lists: items fall due in the order of their stamps, also when they are
// stamped again or move from one list to another.
#include "connections/expirylist.h"

#include <QTest>

using zorbix::server::ExpiryList;

class ExpiryListTest : public QObject
{
    Q_OBJECT

private slots:
    void deadlinesComeDueInStampOrder();
};

void ExpiryListTest::deadlinesComeDueInStampOrder()
{
    int a = 0;
    int b = 0;
    int c = 0;
    ExpiryList<int> heard(100);
    ExpiryList<int> pinged(300);
    const ExpiryList<int>::Position first = heard.add(&a, 0);
    heard.add(&b, 10);
    const ExpiryList<int>::Position third = heard.add(&c, 20);
    heard.take(heard, first, 30); // a is heard from again
    QCOMPARE(heard.nextDueMs(), 110);
    QCOMPARE(heard.takeDue(109), nullptr);
    QCOMPARE(heard.takeDue(110), &b);
    pinged.take(heard, third, 20); // c moves on, keeping its stamp
    QCOMPARE(pinged.nextDueMs(), 320);
    QCOMPARE(heard.takeDue(1000), &a);
    QCOMPARE(heard.nextDueMs(), std::nullopt);
    QCOMPARE(pinged.takeDue(320), &c);
}

QTEST_GUILESS_MAIN(ExpiryListTest)
#include "test_expirylist.moc"
