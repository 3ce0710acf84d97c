// SPDX-License-Identifier: GPL-3.0-or-later
// A connection's output queue: every byte handed out once and in order, however the writes
// cut it, and a frame sent to many queued by reference, not copied.
#include "connections/outputqueue.h"

#include <QTest>

using zorbix::server::OutputQueue;

class OutputQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void queueHandsOutEveryByteOnceInOrder_data();
    void queueHandsOutEveryByteOnceInOrder();
    void queueSharesFramesRatherThanCopying();
};

void OutputQueueTest::queueHandsOutEveryByteOnceInOrder_data()
{
    QTest::addColumn<QList<int>>("frames"); // sizes
    QTest::addColumn<int>("pieces");        // at most, per write
    QTest::addColumn<QList<int>>("writes"); // bytes each write takes, in turn
    QTest::newRow("whole frames") << QList<int>{5, 7, 3} << 1024 << QList<int>{15};
    QTest::newRow("writes ending inside frames") << QList<int>{5, 7, 3} << 1024 << QList<int>{4, 6};
    QTest::newRow("a byte at a time") << QList<int>{3, 1, 2} << 1024 << QList<int>{1};
    QTest::newRow("fewer pieces than frames") << QList<int>{2, 2, 2, 2, 2} << 2 << QList<int>{100};
    QTest::newRow("more frames than the first room") << QList<int>(40, 9) << 1024 << QList<int>{50, 0, 13};
}

// Each write takes what the socket would: at most the bytes the pieces hold.
void OutputQueueTest::queueHandsOutEveryByteOnceInOrder()
{
    QFETCH(QList<int>, frames);
    QFETCH(int, pieces);
    QFETCH(QList<int>, writes);
    OutputQueue queue;
    QByteArray expected;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const QByteArray frame(frames[i], char('a' + i % 26));
        queue.push(frame);
        expected += frame;
    }
    QCOMPARE(queue.bytes(), expected.size());
    QByteArray written;
    std::vector<iovec> room(static_cast<std::size_t>(pieces));
    for (int turn = 0; !queue.isEmpty() && turn < 1000; ++turn) {
        const std::size_t count = queue.gather(room);
        QByteArray offered;
        for (std::size_t i = 0; i < count; ++i)
            offered.append(static_cast<const char*>(room[i].iov_base), qsizetype(room[i].iov_len));
        const qsizetype taken = std::min<qsizetype>(writes[turn % writes.size()], offered.size());
        written += offered.first(taken);
        queue.consume(taken);
        QCOMPARE(queue.bytes(), expected.size() - written.size());
    }
    QCOMPARE(written, expected);
    QVERIFY(queue.isEmpty());
}

void OutputQueueTest::queueSharesFramesRatherThanCopying()
{
    const QByteArray frame(64, 'x');
    OutputQueue first;
    OutputQueue second;
    first.push(frame);
    second.push(frame);
    iovec piece{};
    QCOMPARE(first.gather(std::span(&piece, 1)), 1u);
    QCOMPARE(piece.iov_base, static_cast<const void*>(frame.constData()));
    QCOMPARE(second.gather(std::span(&piece, 1)), 1u);
    QCOMPARE(piece.iov_base, static_cast<const void*>(frame.constData()));
    first.consume(64);
    second.clear();
    QVERIFY(frame.isDetached());
}

QTEST_GUILESS_MAIN(OutputQueueTest)
#include "test_outputqueue.moc"
