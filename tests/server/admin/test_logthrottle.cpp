// SPDX-License-Identifier: GPL-3.0-or-later
// The log's throttle: the first lines of a source whole, the rest counted into one summary a
// window, and a bounded number of sources remembered.
#include "admin/logthrottle.h"

#include <QTest>

using namespace zorbix::server;
using namespace std::chrono_literals;

class LogThrottleTest : public QObject
{
    Q_OBJECT

private slots:
    void firstLinesThenOneSummaryAWindow();
    void sourcesPastTheBoundAreCountedTogether();
    void sourceBackAfterItsWindowIsToldAgain();
};

void LogThrottleTest::firstLinesThenOneSummaryAWindow()
{
    LogThrottle throttle(2, 60s, 16);
    QVERIFY(throttle.admit("a", 0));
    QVERIFY(throttle.admit("a", 10));
    QVERIFY(throttle.admit("b", 20));
    for (int i = 0; i < 1000; ++i)
        QVERIFY(!throttle.admit("a", 30 + i));
    QVERIFY(throttle.takeSummaries(59'999).isEmpty());
    const QList<LogThrottle::Summary> summaries = throttle.takeSummaries(60'020);
    QCOMPARE(summaries.size(), 1); // b left nothing out
    QCOMPARE(summaries.first().key, QStringLiteral("a"));
    QCOMPARE(summaries.first().leftOut, 1000u);
    QCOMPARE(throttle.nextDueMs(), -1);
    // A new window logs whole again.
    QVERIFY(throttle.admit("a", 70'000));
    QCOMPARE(throttle.nextDueMs(), 130'000);
}

void LogThrottleTest::sourcesPastTheBoundAreCountedTogether()
{
    LogThrottle throttle(1, 60s, 2);
    QVERIFY(throttle.admit("a", 0));
    QVERIFY(throttle.admit("b", 0));
    for (int i = 0; i < 500; ++i)
        QVERIFY(!throttle.admit(QStringLiteral("spread %1").arg(i), 1));
    QVERIFY(throttle.admit("a", 2) == false);
    const QList<LogThrottle::Summary> summaries = throttle.takeSummaries(60'001);
    QCOMPARE(summaries.size(), 2);
    QCOMPARE(summaries.at(0).key, QStringLiteral("a"));
    QCOMPARE(summaries.at(1).key, LogThrottle::OtherKeys);
    QCOMPARE(summaries.at(1).leftOut, 500u);
}

// A window's end is seen by the next event too, not only by the summaries: what the ended
// window left out is told, and the source is told line by line again.
void LogThrottleTest::sourceBackAfterItsWindowIsToldAgain()
{
    LogThrottle throttle(1, 60s, 16);
    QVERIFY(throttle.admit("a", 0));
    QVERIFY(!throttle.admit("a", 1));
    QVERIFY(!throttle.admit("a", 2));
    QVERIFY(throttle.admit("a", 61'000));
    QCOMPARE(throttle.nextDueMs(), 0);
    const QList<LogThrottle::Summary> summaries = throttle.takeSummaries(61'001);
    QCOMPARE(summaries.size(), 1);
    QCOMPARE(summaries.first().leftOut, 2u);
    QVERIFY(!throttle.admit("a", 61'002));
}

QTEST_APPLESS_MAIN(LogThrottleTest)
#include "test_logthrottle.moc"
