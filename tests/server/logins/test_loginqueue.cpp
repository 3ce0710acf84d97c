// SPDX-License-Identifier: GPL-3.0-or-later
// The login queue: logins of one address, and at one account, checked one at a time and
// after the delays their failures earned; who goes first, who is turned away when it is
// full, and the rate of guesses an attacker who keeps it full gets, with the host's limits.
#include "logins/loginqueue.h"
#include "settings/hostsettings.h"

#include <QTest>

using namespace zorbix::server;

namespace {

const QHostAddress Alice(QStringLiteral("192.0.2.1"));
const QHostAddress Bruno(QStringLiteral("192.0.2.2"));
const QHostAddress Chen(QStringLiteral("2001:db8::3"));
const QHostAddress Dana(QStringLiteral("192.0.2.4"));

LoginQueue::Limits queueLimits(int waiting = 8)
{
    return {.firstDelayMs = 1000, .longestAddressDelayMs = 8000, .longestAccountDelayMs = 8000, .memoryMs = 60'000,
            .waiting = waiting};
}

} // namespace

class LoginQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void loginsOfOneAddressAreCheckedOneAtATime();
    void loginsAtOneAccountAreCheckedOneAtATime();
    void anotherAccountsSuccessKeepsTheAddressesFailures();
    void ownSuccessClearsTheAccountsFailures();
    void addressWithoutFailuresGoesFirstThenTheNewest();
    void fullQueueTurnsAwayWhatGoesLast();
    void withdrawnLoginIsNotChecked();
    void checkNotMadeCountsNeitherWay();
    void guessingIsHeldToItsRate_data();
    void guessingIsHeldToItsRate();
};

void LoginQueueTest::loginsOfOneAddressAreCheckedOneAtATime()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "ann", 0);
    queue.add(2, Alice, "bob", 0);
    queue.add(3, Alice, "carl", 0);
    const std::optional<LoginQueue::Ticket> first = queue.takeNext(0);
    QVERIFY(first);
    QCOMPARE(queue.takeNext(0), std::nullopt);
    QCOMPARE(queue.nextDueMs(0), std::nullopt); // until the first is over
    queue.finished(*first, false, 100);
    QCOMPARE(queue.takeNext(100), std::nullopt);
    QCOMPARE(queue.nextDueMs(100), 1100);
    const std::optional<LoginQueue::Ticket> second = queue.takeNext(1100);
    QVERIFY(second && *second != *first);
    queue.finished(*second, false, 1200);
    QCOMPARE(queue.nextDueMs(1200), 3200);
}

void LoginQueueTest::loginsAtOneAccountAreCheckedOneAtATime()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "bob", 0);
    queue.add(2, Bruno, "bob", 0);
    queue.add(3, Chen, "ann", 0);
    QCOMPARE(queue.takeNext(0), 3);
    QCOMPARE(queue.takeNext(0), 2);
    QCOMPARE(queue.takeNext(0), std::nullopt);
    queue.finished(2, false, 100);
    QCOMPARE(queue.nextDueMs(100), 1100); // the account's delay, whatever the address
    QCOMPARE(queue.takeNext(1100), 1);
}

// A guesser's own account logging in wipes nothing of the address's failures.
void LoginQueueTest::anotherAccountsSuccessKeepsTheAddressesFailures()
{
    LoginQueue queue(queueLimits());
    qint64 at = 0;
    for (LoginQueue::Ticket ticket = 1; ticket <= 3; ++ticket) {
        queue.add(ticket, Alice, "guess" + QByteArray::number(ticket), at);
        at = queue.nextDueMs(at).value();
        QCOMPARE(queue.takeNext(at), ticket);
        queue.finished(ticket, false, at);
    }
    QCOMPARE(at, 3000);
    queue.add(4, Alice, "mallory", 7000);
    QCOMPARE(queue.takeNext(7000), 4);
    queue.finished(4, true, 7000);
    queue.add(5, Alice, "victim", 7000);
    QCOMPARE(queue.takeNext(7000), 5);
    queue.finished(5, false, 7000);
    queue.add(6, Alice, "victim2", 7000);
    QCOMPARE(queue.nextDueMs(7000), 7000 + 8000); // four failures: the bound
}

void LoginQueueTest::ownSuccessClearsTheAccountsFailures()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "ann", 0);
    QCOMPARE(queue.takeNext(0), 1);
    queue.finished(1, false, 0);
    queue.add(2, Bruno, "ann", 1000);
    QCOMPARE(queue.takeNext(1000), 2);
    queue.finished(2, true, 1000);
    queue.add(3, Chen, "ann", 1000);
    QCOMPARE(queue.takeNext(1000), 3);
}

void LoginQueueTest::addressWithoutFailuresGoesFirstThenTheNewest()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "a1", 0);
    QCOMPARE(queue.takeNext(0), 1);
    queue.finished(1, false, 0); // Alice has a failure now
    queue.add(2, Alice, "a2", 5000);
    queue.add(3, Bruno, "b1", 5000);
    queue.add(4, Chen, "c1", 5000);
    QCOMPARE(queue.takeNext(5000), 4);
    QCOMPARE(queue.takeNext(5000), 3);
    QCOMPARE(queue.takeNext(5000), 2);
}

void LoginQueueTest::fullQueueTurnsAwayWhatGoesLast()
{
    LoginQueue queue(queueLimits(2));
    queue.add(1, Alice, "a1", 0);
    QCOMPARE(queue.takeNext(0), 1);
    queue.finished(1, false, 0);
    QCOMPARE(queue.add(2, Alice, "a2", 0), std::nullopt);
    QCOMPARE(queue.add(3, Bruno, "b1", 0), std::nullopt);
    QCOMPARE(queue.add(4, Chen, "c1", 0), 2);    // Alice's, which has failures, gives way
    QCOMPARE(queue.add(5, Dana, "d1", 0), 3);    // then the oldest
    QCOMPARE(queue.add(6, Alice, "a3", 0), 6);   // one with failures does not push in
    QCOMPARE(queue.takeNext(0), 5);
    QCOMPARE(queue.takeNext(0), 4);
    queue.add(7, Bruno, "b2", 0);
    QCOMPARE(queue.nextDueMs(0), 1000);          // turned away counts as a failure
}

void LoginQueueTest::withdrawnLoginIsNotChecked()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "ann", 0);
    queue.withdraw(1);
    QCOMPARE(queue.takeNext(0), std::nullopt);
    QCOMPARE(queue.nextDueMs(0), std::nullopt);
}

// The database did not answer: the address and the account are free at once, no failure
// held against them.
void LoginQueueTest::checkNotMadeCountsNeitherWay()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "ann", 0);
    QCOMPARE(queue.takeNext(0), 1);
    queue.abandoned(1);
    queue.add(2, Alice, "ann", 100);
    QCOMPARE(queue.takeNext(100), 2);
}

void LoginQueueTest::guessingIsHeldToItsRate_data()
{
    QTest::addColumn<bool>("manyAddresses");
    QTest::addColumn<int>("firstMinute");
    QTest::addColumn<int>("laterMinute");
    QTest::newRow("at one account from 1,000 addresses") << true << 12 << 10;
    QTest::newRow("from one address at 1,000 accounts") << false << 30 << 29;
}

// An attacker who keeps the queue full (but no fuller, so that nothing is turned away),
// with the host's own limits and a check of 100 ms: the checks made in each minute.
void LoginQueueTest::guessingIsHeldToItsRate()
{
    QFETCH(bool, manyAddresses);
    QFETCH(int, firstMinute);
    QFETCH(int, laterMinute);
    const HostSettings settings;
    LoginQueue queue({settings.firstLoginDelay.count(), settings.longestAddressDelay.count(),
                      settings.longestAccountDelay.count(), std::chrono::milliseconds(settings.failureMemory).count(),
                      settings.loginsWaiting});
    constexpr qint64 CheckMs = 100;
    QList<int> perMinute(5, 0);
    LoginQueue::Ticket ticket = 0;
    std::optional<std::pair<LoginQueue::Ticket, qint64>> checking; // one worker is enough to show the rate
    int waiting = 0;
    for (qint64 nowMs = 0; nowMs < 5 * 60'000;) {
        for (; waiting < settings.loginsWaiting; ++waiting) {
            ++ticket;
            const QHostAddress from = manyAddresses ? QHostAddress(quint32(0xC0000200u + ticket % 1000)) : Alice;
            const QByteArray account = manyAddresses ? QByteArray("victim") : "victim" + QByteArray::number(ticket);
            QCOMPARE(queue.add(ticket, from, account, nowMs), std::nullopt);
        }
        if (checking && checking->second <= nowMs) {
            queue.finished(checking->first, false, nowMs);
            checking.reset();
        }
        if (!checking) {
            if (const std::optional<LoginQueue::Ticket> next = queue.takeNext(nowMs)) {
                checking.emplace(*next, nowMs + CheckMs);
                ++perMinute[int(nowMs / 60'000)];
                --waiting;
            }
        }
        nowMs = checking ? checking->second : queue.nextDueMs(nowMs).value_or(nowMs + 1);
    }
    QVERIFY2(perMinute[0] <= firstMinute, qPrintable(QString::number(perMinute[0])));
    for (int minute = 1; minute < perMinute.size(); ++minute)
        QVERIFY2(perMinute[minute] <= laterMinute, qPrintable(QString::number(perMinute[minute])));
    qInfo() << "checks in each minute:" << perMinute;
}

QTEST_GUILESS_MAIN(LoginQueueTest)
#include "test_loginqueue.moc"
