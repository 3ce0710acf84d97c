// SPDX-License-Identifier: GPL-3.0-or-later
// What the host remembers of failed logins: delays that double up to a bound, failures
// forgotten with time, and a bounded number of addresses and accounts remembered.
#include "logins/loginrecords.h"

#include <QTest>

using zorbix::server::LoginRecords;

namespace {

LoginRecords::Limits recordLimits()
{
    return {.firstDelayMs = 1000, .longestDelayMs = 8000, .memoryMs = 60'000, .keys = 2};
}

} // namespace

class LoginRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void delaysDoubleUpToTheBound_data();
    void delaysDoubleUpToTheBound();
    void recordsForgetWithTime();
    void recordsRememberABoundedNumberOfKeys();
};

void LoginRecordsTest::delaysDoubleUpToTheBound_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<qint64>("delayMs");
    QTest::newRow("none") << 0 << qint64(0);
    QTest::newRow("one") << 1 << qint64(1000);
    QTest::newRow("two") << 2 << qint64(2000);
    QTest::newRow("three") << 3 << qint64(4000);
    QTest::newRow("four, at the bound") << 4 << qint64(8000);
    QTest::newRow("forty, still the bound") << 40 << qint64(8000);
}

void LoginRecordsTest::delaysDoubleUpToTheBound()
{
    QFETCH(int, failures);
    QFETCH(qint64, delayMs);
    LoginRecords records(recordLimits());
    for (int i = 0; i < failures; ++i)
        records.failed("alice", 10'000);
    QCOMPARE(records.freeAtMs("alice", 10'000), 10'000 + delayMs);
    QCOMPARE(records.hasFailures("alice", 10'000), failures > 0);
}

void LoginRecordsTest::recordsForgetWithTime()
{
    LoginRecords records(recordLimits());
    records.failed("bruno", 0);
    QCOMPARE(records.freeAtMs("bruno", 59'999), 59'999); // the delay has passed; the failure is kept
    records.failed("bruno", 59'999);
    QCOMPARE(records.freeAtMs("bruno", 60'000), 59'999 + 2000);
    QVERIFY(!records.hasFailures("bruno", 59'999 + 60'000));
    records.failed("bruno", 59'999 + 60'000);
    QCOMPARE(records.freeAtMs("bruno", 59'999 + 60'000), 59'999 + 60'000 + 1000);
}

void LoginRecordsTest::recordsRememberABoundedNumberOfKeys()
{
    LoginRecords records(recordLimits()); // two keys at most
    records.failed("alice", 0);
    records.failed("bruno", 10);
    records.startCheck("chen", 15);
    records.failed("dana", 20);
    QCOMPARE(records.freeAtMs("alice", 30), 30);
    QCOMPARE(records.freeAtMs("bruno", 30), 30);
    QCOMPARE(records.freeAtMs("chen", 30), std::nullopt); // being checked: kept
    QCOMPARE(records.freeAtMs("dana", 30), 1020);
}

QTEST_GUILESS_MAIN(LoginRecordsTest)
#include "test_loginrecords.moc"
