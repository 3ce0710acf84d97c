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

QTEST_APPLESS_MAIN(LogThrottleTest)
#include "test_logthrottle.moc"
