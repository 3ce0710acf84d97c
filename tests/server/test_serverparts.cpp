// SPDX-License-Identifier: GPL-3.0-or-later
// The host's parts that need no network and no database: the frame budget, the output
// queue, the deadline lists, the login queue and rate, the listen address, a ban's duration
// and the rule for account names.
#include "connections/expirylist.h"
#include "connections/framebudget.h"
#include "connections/outputqueue.h"
#include "logins/loginqueue.h"
#include "logins/loginrate.h"
#include "logins/loginrecords.h"
#include "program/ctlcommand.h"
#include "settings/endpoint.h"
#include "settings/hostsettings.h"
#include "storage/accountstore.h"

#include <QTest>

using namespace zorbix;
using namespace zorbix::server;
using namespace zorbix::storage;

namespace {

// These addresses only serve as distinct keys for the queue: nothing here opens a socket. They
// come from the ranges reserved for documentation, and one is IPv6 so that both families pass
// through the same tests.
const QHostAddress Alice(QStringLiteral("192.0.2.1"));
const QHostAddress Bruno(QStringLiteral("192.0.2.2"));
const QHostAddress Chen(QStringLiteral("2001:db8::3"));

const QHostAddress Dana(QStringLiteral("192.0.2.4"));

// With these limits the delays run 1, 2, 4 and 8 seconds and then stay at 8. The room for just two
// keys is what recordsRememberABoundedNumberOfKeys() relies on, so raising it breaks that test.
LoginRecords::Limits recordLimits()
{
    return {.firstDelayMs = 1000, .longestDelayMs = 8000, .memoryMs = 60'000, .keys = 2};
}

// Address and account get the same delays, so a test has to vary one and hold the other apart to
// show which of them slowed a login. The default room of 8 is more than those tests fill; only the
// test of a full queue asks for less.
LoginQueue::Limits queueLimits(int waiting = 8)
{
    return {.firstDelayMs = 1000, .longestAddressDelayMs = 8000, .longestAccountDelayMs = 8000, .memoryMs = 60'000,
            .waiting = waiting};
}

} // namespace

class ServerPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void budgetAllowsABurstThenTheRate();
    void budgetRefillsNoFurtherThanTheBurst();

    void queueHandsOutEveryByteOnceInOrder_data();
    void queueHandsOutEveryByteOnceInOrder();
    void queueSharesFramesRatherThanCopying();
    void deadlinesComeDueInStampOrder();

    void delaysDoubleUpToTheBound_data();
    void delaysDoubleUpToTheBound();
    void recordsForgetWithTime();
    void recordsRememberABoundedNumberOfKeys();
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
    void accountLoginsAreLimitedPerMinute();

    void listenAddresses_data();
    void listenAddresses();
    void listenAddressLists_data();
    void listenAddressLists();
    void banDurations_data();
    void banDurations();

    void accountNames_data();
    void accountNames();
};

void ServerPartsTest::budgetAllowsABurstThenTheRate()
{
    // Three frames may go at once, then ten a second, which is one each 100 ms. After three at
    // time 0 the next is due at 100, so at 60 there are 40 ms left. Spending that one at 100
    // leaves nothing saved, and the wait is 100 ms again.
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

void ServerPartsTest::budgetRefillsNoFurtherThanTheBurst()
{
    FrameBudget budget(2, 10);
    budget.spend(0);
    budget.spend(0);
    // An hour at ten frames a second would earn 36,000 frames if idle time were saved without
    // limit. Only the burst of two is there: two more frames go and the third has to wait.
    QCOMPARE(budget.waitMs(3'600'000), 0);
    budget.spend(3'600'000);
    budget.spend(3'600'000);
    QVERIFY(budget.waitMs(3'600'000) > 0);
}

// The list of writes is gone through again from its start when it runs out. With 4 and 6 for
// fifteen bytes, the writes end at bytes 4, 10, 14 and 15, so three of them stop inside a frame.
void ServerPartsTest::queueHandsOutEveryByteOnceInOrder_data()
{
    QTest::addColumn<QList<int>>("frames"); // sizes
    QTest::addColumn<int>("pieces");        // at most, per write
    QTest::addColumn<QList<int>>("writes"); // bytes each write takes, in turn
    QTest::newRow("whole frames") << QList<int>{5, 7, 3} << 1024 << QList<int>{15};
    QTest::newRow("writes ending inside frames") << QList<int>{5, 7, 3} << 1024 << QList<int>{4, 6};
    QTest::newRow("a byte at a time") << QList<int>{3, 1, 2} << 1024 << QList<int>{1};
    // Two pieces of two bytes hold 4 bytes, so a socket willing to take 100 gets 4, 4 and then 2.
    QTest::newRow("fewer pieces than frames") << QList<int>{2, 2, 2, 2, 2} << 2 << QList<int>{100};
    // A write of 0 is a socket that takes nothing: the same bytes must be offered again on the
    // next turn. The first write of 50 ends 5 bytes into the sixth frame of 9.
    QTest::newRow("more frames than the first room") << QList<int>(40, 9) << 1024 << QList<int>{50, 0, 13};
}

// Each write takes what the socket would: at most the bytes the pieces hold.
void ServerPartsTest::queueHandsOutEveryByteOnceInOrder()
{
    QFETCH(QList<int>, frames);
    QFETCH(int, pieces);
    QFETCH(QList<int>, writes);
    OutputQueue queue;
    QByteArray expected;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        // Neighbouring frames are filled with different letters, so frames swapped, repeated or
        // lost show up when the bytes are compared.
        const QByteArray frame(frames[i], char('a' + i % 26));
        queue.push(frame);
        expected += frame;
    }
    QCOMPARE(queue.bytes(), expected.size());
    QByteArray written;
    std::vector<iovec> room(static_cast<std::size_t>(pieces));
    // The bound on turns makes a queue that never empties fail the checks after the loop instead
    // of hanging the test.
    for (int turn = 0; !queue.isEmpty() && turn < 1000; ++turn) {
        const std::size_t count = queue.gather(room);
        // The offered bytes are copied out before consume() is called, because the pieces point
        // into the queue's frames and consume() may let go of those.
        QByteArray offered;
        for (std::size_t i = 0; i < count; ++i)
            offered.append(static_cast<const char*>(room[i].iov_base), qsizetype(room[i].iov_len));
        const qsizetype taken = std::min<qsizetype>(writes[turn % writes.size()], offered.size());
        written += offered.first(taken);
        queue.consume(taken);
        // The count has to be right after each write, including one that stops partway through a
        // frame, and not just once whole frames have left.
        QCOMPARE(queue.bytes(), expected.size() - written.size());
    }
    QCOMPARE(written, expected);
    QVERIFY(queue.isEmpty());
}

void ServerPartsTest::queueSharesFramesRatherThanCopying()
{
    const QByteArray frame(64, 'x');
    OutputQueue first;
    OutputQueue second;
    first.push(frame);
    second.push(frame);
    iovec piece{};
    QCOMPARE(first.gather(std::span(&piece, 1)), 1u);
    // Equal addresses, not merely equal bytes, prove that both queues refer to the one buffer. A
    // message to many clients is then held in memory once.
    QCOMPARE(piece.iov_base, static_cast<const void*>(frame.constData()));
    QCOMPARE(second.gather(std::span(&piece, 1)), 1u);
    QCOMPARE(piece.iov_base, static_cast<const void*>(frame.constData()));
    first.consume(64);
    second.clear();
    // A byte array is detached when nobody else shares its buffer. So both ways out of a queue,
    // consuming the last byte and clearing, must have dropped their reference.
    QVERIFY(frame.isDetached());
}

void ServerPartsTest::deadlinesComeDueInStampOrder()
{
    int a = 0;
    int b = 0;
    int c = 0;
    // An entry falls due at its stamp plus the list's own period, 100 ms here and 300 ms for the
    // other list. The lists hold pointers to the items, and the test compares those pointers
    // without looking at the values.
    ExpiryList<int> heard(100);
    ExpiryList<int> pinged(300);
    const ExpiryList<int>::Position first = heard.add(&a, 0);
    heard.add(&b, 10);
    const ExpiryList<int>::Position third = heard.add(&c, 20);
    // Taking from the list into itself moves the entry to the back with a new stamp. The order
    // becomes b at 10, c at 20, a at 30, so the next deadline is 110 and belongs to b.
    heard.take(heard, first, 30); // a is heard from again
    QCOMPARE(heard.nextDueMs(), 110);
    QCOMPARE(heard.takeDue(109), nullptr);
    QCOMPARE(heard.takeDue(110), &b);
    // The first argument is the list the entry leaves. Its position, given by add(), still holds
    // after other entries have moved or gone. Stamped 20 in a list of 300 ms, c is due at 320, and
    // only a is left behind.
    pinged.take(heard, third, 20); // c moves on, keeping its stamp
    QCOMPARE(pinged.nextDueMs(), 320);
    QCOMPARE(heard.takeDue(1000), &a);
    QCOMPARE(heard.nextDueMs(), std::nullopt);
    QCOMPARE(pinged.takeDue(320), &c);
}

void ServerPartsTest::delaysDoubleUpToTheBound_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<qint64>("delayMs");
    // The casts are needed: a value must have exactly its column's type, and a plain int in a
    // qint64 column stops the test when it runs.
    QTest::newRow("none") << 0 << qint64(0);
    QTest::newRow("one") << 1 << qint64(1000);
    QTest::newRow("two") << 2 << qint64(2000);
    QTest::newRow("three") << 3 << qint64(4000);
    QTest::newRow("four, at the bound") << 4 << qint64(8000);
    // Doubling 39 times would run past 32 bits, so this row also shows that a long run of failures
    // does not wrap round to a short delay or a negative one.
    QTest::newRow("forty, still the bound") << 40 << qint64(8000);
}

void ServerPartsTest::delaysDoubleUpToTheBound()
{
    QFETCH(int, failures);
    QFETCH(qint64, delayMs);
    LoginRecords records(recordLimits());
    for (int i = 0; i < failures; ++i)
        records.failed("alice", 10'000);
    // The delay counts from the last failure: three failures at 10,000 give 14,000. Without
    // failures the answer is the time asked about, meaning the key is free now.
    QCOMPARE(records.freeAtMs("alice", 10'000), 10'000 + delayMs);
    QCOMPARE(records.hasFailures("alice", 10'000), failures > 0);
}

void ServerPartsTest::recordsForgetWithTime()
{
    LoginRecords records(recordLimits());
    records.failed("bruno", 0);
    QCOMPARE(records.freeAtMs("bruno", 59'999), 59'999); // the delay has passed; the failure is kept
    // This failure comes 1 ms before the first would be forgotten, so it counts as the second and
    // earns 2000 ms. It also starts the memory anew: both are gone exactly 60,000 ms after it, and
    // the next failure earns 1000 ms again.
    records.failed("bruno", 59'999);
    QCOMPARE(records.freeAtMs("bruno", 60'000), 59'999 + 2000);
    QVERIFY(!records.hasFailures("bruno", 59'999 + 60'000));
    records.failed("bruno", 59'999 + 60'000);
    QCOMPARE(records.freeAtMs("bruno", 59'999 + 60'000), 59'999 + 60'000 + 1000);
}

void ServerPartsTest::recordsRememberABoundedNumberOfKeys()
{
    LoginRecords records(recordLimits()); // two keys at most
    records.failed("alice", 0);
    records.failed("bruno", 10);
    records.startCheck("chen", 15);
    records.failed("dana", 20);
    // A forgotten key is free at once. Had they been kept, alice would be held until 1000 and
    // bruno until 1010. The key under check has no time at all, since its delay is unknown until
    // the check ends.
    QCOMPARE(records.freeAtMs("alice", 30), 30);
    QCOMPARE(records.freeAtMs("bruno", 30), 30);
    QCOMPARE(records.freeAtMs("chen", 30), std::nullopt); // being checked: kept
    QCOMPARE(records.freeAtMs("dana", 30), 1020);
}

void ServerPartsTest::loginsOfOneAddressAreCheckedOneAtATime()
{
    // The accounts differ, so only the shared address can hold these logins back. The test leaves
    // open which of the three goes first. The second failure, at 1200, earns 2000 ms, hence 3200
    // at the end.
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

void ServerPartsTest::loginsAtOneAccountAreCheckedOneAtATime()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "bob", 0);
    queue.add(2, Bruno, "bob", 0);
    queue.add(3, Chen, "ann", 0);
    // The newest login goes first. After 3 and 2 are taken, 1 has to wait although its address is
    // idle, because its account is being checked.
    QCOMPARE(queue.takeNext(0), 3);
    QCOMPARE(queue.takeNext(0), 2);
    QCOMPARE(queue.takeNext(0), std::nullopt);
    queue.finished(2, false, 100);
    QCOMPARE(queue.nextDueMs(100), 1100); // the account's delay, whatever the address
    QCOMPARE(queue.takeNext(1100), 1);
}

// A guesser's own account logging in wipes nothing of the address's failures.
void ServerPartsTest::anotherAccountsSuccessKeepsTheAddressesFailures()
{
    LoginQueue queue(queueLimits());
    qint64 at = 0;
    for (LoginQueue::Ticket ticket = 1; ticket <= 3; ++ticket) {
        queue.add(ticket, Alice, "guess" + QByteArray::number(ticket), at);
        // Each login is taken at the first moment the queue allows it: at 0, at 1000, and at 3000
        // after a second delay of 2000 ms. The third failure earns 4000 ms, which is why the next
        // step is at 7000.
        at = queue.nextDueMs(at).value();
        QCOMPARE(queue.takeNext(at), ticket);
        queue.finished(ticket, false, at);
    }
    QCOMPARE(at, 3000);
    queue.add(4, Alice, "mallory", 7000);
    QCOMPARE(queue.takeNext(7000), 4);
    queue.finished(4, true, 7000);
    // The success adds no delay, so this login is taken in the same millisecond. Its failure is
    // the address's fourth and earns 8000 ms; had the success cleared the address, it would be the
    // first and earn 1000 ms.
    queue.add(5, Alice, "victim", 7000);
    QCOMPARE(queue.takeNext(7000), 5);
    queue.finished(5, false, 7000);
    queue.add(6, Alice, "victim2", 7000);
    QCOMPARE(queue.nextDueMs(7000), 7000 + 8000); // four failures: the bound
}

void ServerPartsTest::ownSuccessClearsTheAccountsFailures()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "ann", 0);
    QCOMPARE(queue.takeNext(0), 1);
    queue.finished(1, false, 0);
    // Each login comes from another address, so only the account's record matters. The failure at
    // 0 holds the account until 1000, the earliest time this one can be taken. The third is then
    // taken in the very millisecond the second succeeded.
    queue.add(2, Bruno, "ann", 1000);
    QCOMPARE(queue.takeNext(1000), 2);
    queue.finished(2, true, 1000);
    queue.add(3, Chen, "ann", 1000);
    QCOMPARE(queue.takeNext(1000), 3);
}

void ServerPartsTest::addressWithoutFailuresGoesFirstThenTheNewest()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "a1", 0);
    QCOMPARE(queue.takeNext(0), 1);
    queue.finished(1, false, 0); // Alice has a failure now
    // Alice's delay ended at 1000, so at 5000 all three are due and only the order among them
    // decides. They carry the same time; the one added later counts as the newer.
    queue.add(2, Alice, "a2", 5000);
    queue.add(3, Bruno, "b1", 5000);
    queue.add(4, Chen, "c1", 5000);
    QCOMPARE(queue.takeNext(5000), 4);
    QCOMPARE(queue.takeNext(5000), 3);
    QCOMPARE(queue.takeNext(5000), 2);
}

void ServerPartsTest::fullQueueTurnsAwayWhatGoesLast()
{
    LoginQueue queue(queueLimits(2));
    queue.add(1, Alice, "a1", 0);
    QCOMPARE(queue.takeNext(0), 1);
    queue.finished(1, false, 0);
    // The result of add() is the ticket turned away to make room, or nothing when there was room.
    // It can be the ticket just added, so a caller has to look at it each time. The login already
    // taken for its check no longer fills a place among the two waiting.
    QCOMPARE(queue.add(2, Alice, "a2", 0), std::nullopt);
    QCOMPARE(queue.add(3, Bruno, "b1", 0), std::nullopt);
    QCOMPARE(queue.add(4, Chen, "c1", 0), 2);    // Alice's, which has failures, gives way
    QCOMPARE(queue.add(5, Dana, "d1", 0), 3);    // then the oldest
    QCOMPARE(queue.add(6, Alice, "a3", 0), 6);   // one with failures does not push in
    QCOMPARE(queue.takeNext(0), 5);
    QCOMPARE(queue.takeNext(0), 4);
    // Bruno's only earlier login was turned away at 0 without a check, and this account is new.
    // The 1000 ms can therefore come only from that turning away.
    queue.add(7, Bruno, "b2", 0);
    QCOMPARE(queue.nextDueMs(0), 1000);          // turned away counts as a failure
}

void ServerPartsTest::withdrawnLoginIsNotChecked()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "ann", 0);
    queue.withdraw(1);
    // A withdrawn login leaves nothing to wake up for, so the queue names no next time either.
    QCOMPARE(queue.takeNext(0), std::nullopt);
    QCOMPARE(queue.nextDueMs(0), std::nullopt);
}

// The database did not answer: the address and the account are free at once, no failure
// held against them.
void ServerPartsTest::checkNotMadeCountsNeitherWay()
{
    LoginQueue queue(queueLimits());
    queue.add(1, Alice, "ann", 0);
    QCOMPARE(queue.takeNext(0), 1);
    queue.abandoned(1);
    queue.add(2, Alice, "ann", 100);
    QCOMPARE(queue.takeNext(100), 2);
}

void ServerPartsTest::guessingIsHeldToItsRate_data()
{
    QTest::addColumn<bool>("manyAddresses");
    QTest::addColumn<int>("firstMinute");
    QTest::addColumn<int>("laterMinute");
    // The first minute has the higher bound because the delays start short and double; later
    // minutes begin with them already grown.
    QTest::newRow("at one account from 1,000 addresses") << true << 12 << 10;
    QTest::newRow("from one address at 1,000 accounts") << false << 30 << 29;
}

// An attacker who keeps the queue full (but no fuller, so that nothing is turned away),
// with the host's own limits and a check of 100 ms: the checks made in each minute.
void ServerPartsTest::guessingIsHeldToItsRate()
{
    QFETCH(bool, manyAddresses);
    QFETCH(int, firstMinute);
    QFETCH(int, laterMinute);
    const HostSettings settings;
    // The values go in by position, in the order queueLimits() names them. Two delays swapped
    // would still compile. The memory is converted first, since count() alone would give the
    // number in its own unit.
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
            // Nothing may be turned away here: that counts as a failure and would slow the guesser
            // for a reason other than the checks being measured.
            QCOMPARE(queue.add(ticket, from, account, nowMs), std::nullopt);
        }
        // A finished check is reported before the next login is asked for, so the one worker can
        // take up new work within the same pass.
        if (checking && checking->second <= nowMs) {
            queue.finished(checking->first, false, nowMs);
            checking.reset();
        }
        if (!checking) {
            if (const std::optional<LoginQueue::Ticket> next = queue.takeNext(nowMs)) {
                checking.emplace(*next, nowMs + CheckMs);
                // A check counts in the minute it starts: one begun at 59,950 belongs to the
                // first, though it ends at 60,050. The index stays below 5 because the loop stops
                // at five minutes.
                ++perMinute[int(nowMs / 60'000)];
                --waiting;
            }
        }
        // The clock jumps straight to the end of the running check or to the next login due, so
        // five minutes pass in few steps. If the queue names no time, one millisecond more keeps
        // the loop going towards its end.
        nowMs = checking ? checking->second : queue.nextDueMs(nowMs).value_or(nowMs + 1);
    }
    QVERIFY2(perMinute[0] <= firstMinute, qPrintable(QString::number(perMinute[0])));
    for (int minute = 1; minute < perMinute.size(); ++minute)
        QVERIFY2(perMinute[minute] <= laterMinute, qPrintable(QString::number(perMinute[minute])));
    qInfo() << "checks in each minute:" << perMinute;
}

void ServerPartsTest::accountLoginsAreLimitedPerMinute()
{
    LoginRate rate(3);
    for (qint64 at : {0, 10, 20}) {
        // Asking does not count as a login; only loggedIn() records one. If asking counted too,
        // the third round would already be refused.
        QVERIFY(rate.allows("ann", at));
        rate.loggedIn("ann", at);
    }
    QVERIFY(!rate.allows("ann", 59'999));
    QVERIFY(rate.allows("bob", 59'999));
    // The minute slides with the logins instead of starting at fixed times. At 60,000 the login of
    // 0 drops out and one more fits; the three then held are those of 10, 20 and 60,000, so the
    // next place opens at 60,010.
    QVERIFY(rate.allows("ann", 60'000));
    rate.loggedIn("ann", 60'000);
    QVERIFY(!rate.allows("ann", 60'009));
    QVERIFY(rate.allows("ann", 60'010));
}

void ServerPartsTest::listenAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::newRow("IPv4") << "127.0.0.1:7780" << true << "127.0.0.1" << 7780;
    QTest::newRow("any IPv4") << "0.0.0.0:80" << true << "0.0.0.0" << 80;
    QTest::newRow("IPv6 in brackets") << "[::1]:0" << true << "::1" << 0;
    QTest::newRow("localhost") << "localhost:9" << true << "127.0.0.1" << 9;
    QTest::newRow("no port") << "127.0.0.1" << false << "" << 0;
    QTest::newRow("empty port") << "127.0.0.1:" << false << "" << 0;
    QTest::newRow("no address") << ":7780" << false << "" << 0;
    // This text is a complete IPv6 address in itself, so without brackets there is no telling
    // where a port would begin. In the refused rows the address and port are fillers that the test
    // does not read.
    QTest::newRow("IPv6 without brackets") << "::1:7780" << false << "" << 0;
    QTest::newRow("port too large") << "127.0.0.1:65536" << false << "" << 0;
    QTest::newRow("negative port") << "127.0.0.1:-1" << false << "" << 0;
    QTest::newRow("a name to look up") << "example.com:7780" << false << "" << 0;
    QTest::newRow("any IPv6") << "[::]:7780" << true << "::" << 7780;
    QTest::newRow("IPv6 and IPv4 on one socket") << "*:7780" << true << "*" << 7780;
    QTest::newRow("blanks around") << " 127.0.0.1:7780 " << true << "127.0.0.1" << 7780;
}

void ServerPartsTest::listenAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, address);
    QFETCH(int, port);
    const std::optional<Endpoint> parsed = parseEndpoint(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        const QHostAddress expected = address == QLatin1String("*") ? QHostAddress(QHostAddress::Any) : QHostAddress(address);
        QCOMPARE(parsed->address, expected);
        QCOMPARE(int(parsed->port), port);
        // An endpoint written out must read back as the same one, which for IPv6 means that the
        // brackets are written too.
        QCOMPARE(parseEndpoint(parsed->toString()), parsed);
    }
}

void ServerPartsTest::listenAddressLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count"); // -1: refused
    // An empty text is a valid list of no addresses, which the -1 for a refused text keeps
    // distinct. An empty item between commas, or one bad item, refuses the whole list.
    QTest::newRow("none") << "" << 0;
    QTest::newRow("one") << "[::1]:7780" << 1;
    QTest::newRow("IPv6 and IPv4") << "[::]:7780, 0.0.0.0:7780" << 2;
    QTest::newRow("one bad of two") << "127.0.0.1:7780, 127.0.0.1" << -1;
    QTest::newRow("an empty one") << "127.0.0.1:7780,," << -1;
}

void ServerPartsTest::listenAddressLists()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    const std::optional<QList<Endpoint>> parsed = parseEndpoints(text);
    QCOMPARE(parsed ? int(parsed->size()) : -1, count);
    if (parsed)
        QCOMPARE(parseEndpoints(toString(*parsed)), parsed);
}

void ServerPartsTest::banDurations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seconds"); // -1: refused
    QTest::newRow("bare seconds") << "90" << qint64(90);
    QTest::newRow("seconds") << "90s" << qint64(90);
    QTest::newRow("minutes") << "30m" << qint64(1800);
    QTest::newRow("hours") << "12h" << qint64(12 * 3600);
    QTest::newRow("days") << "7d" << qint64(7 * 86'400);
    QTest::newRow("weeks") << "2w" << qint64(14 * 86'400);
    QTest::newRow("nothing") << "" << qint64(-1);
    QTest::newRow("a unit alone") << "h" << qint64(-1);
    QTest::newRow("another unit") << "3y" << qint64(-1);
    QTest::newRow("negative") << "-5m" << qint64(-1);
    // The number alone is the largest that fits in 64 bits; multiplied by the 604,800 seconds of a
    // week it would overflow. It has to be refused, as a wrapped result could pass for some other
    // duration.
    QTest::newRow("past what a number holds") << "9223372036854775807w" << qint64(-1);
}

void ServerPartsTest::banDurations()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    // Since negative durations are refused, -1 cannot be mistaken for a parsed value.
    QCOMPARE(parseDuration(text).value_or(-1), seconds);
}

void ServerPartsTest::accountNames_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("normalized");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QByteArray("ann") << QByteArray("ann") << true;
    QTest::newRow("capitals fold") << QByteArray("Ann") << QByteArray("ann") << true;
    QTest::newRow("digits, dash, underscore") << QByteArray("a-b_c9") << QByteArray("a-b_c9") << true;
    QTest::newRow("sixteen") << QByteArray(16, 'x') << QByteArray(16, 'x') << true;
    QTest::newRow("seventeen") << QByteArray(17, 'x') << QByteArray(17, 'x') << false;
    QTest::newRow("empty") << QByteArray() << QByteArray() << false;
    QTest::newRow("blank inside") << QByteArray("ann bob") << QByteArray("ann bob") << false;
    QTest::newRow("tab, the field separator") << QByteArray("ann\tbob") << QByteArray("ann\tbob") << false;
    // A hex escape takes in every hex digit after it. These end properly because r and m are not
    // hex digits; a letter from a to f there would be swallowed.
    QTest::newRow("8-bit letter") << QByteArray("j\xe9r\xf4me") << QByteArray("j\xe9r\xf4me") << false;
}

void ServerPartsTest::accountNames()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, normalized);
    QFETCH(bool, valid);
    QCOMPARE(AccountStore::normalizedName(given), normalized);
    // Validity is asked of the normalized name, so capitals are acceptable only because they have
    // been folded first. Normalizing leaves forbidden bytes as they are and leaves refusing them
    // to this check.
    QCOMPARE(AccountStore::isValidName(normalized), valid);
}

// This main sets up an application without a GUI, so the test runs on a machine with no display.
// The moc include after it is needed because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(ServerPartsTest)
#include "test_serverparts.moc"
