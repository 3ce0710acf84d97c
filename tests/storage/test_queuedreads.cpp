// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a running host waits for, on an SQLite file: answered later on the asking thread,
// with or without a storage thread; asked again when the database fails them; answered
// with nothing once their time is up, what they find later dropped; and never answered to
// an asker that has gone.
#include "storage/database.h"
#include "storage/queuedreads.h"
#include "storage/target.h"
#include "storage/writequeue.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>

using zorbix::storage::Database;
using zorbix::storage::QueuedReads;
using zorbix::storage::Target;
using zorbix::storage::WriteQueue;
using namespace std::chrono_literals;

namespace {

// What the database gives for a query of one number.
std::optional<int> numberOf(Database& db, const QString& sql)
{
    std::optional<QSqlQuery> query = db.execute(sql);
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toInt();
}

// The answers one asker has had.
struct Answers
{
    QList<std::optional<int>> told;
    QThread* thread = nullptr;

    QueuedReads::Answer<int> answer()
    {
        return [this](std::optional<int> value) {
            told.append(value);
            thread = QThread::currentThread();
        };
    }
};

} // namespace

class QueuedReadsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answerComesLaterOnTheAskingThread_data();
    void answerComesLaterOnTheAskingThread();
    void failedReadIsAskedAgain();
    void readUnansweredInTimeGetsNothing();
    void goneAskerIsNotAnswered();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    Target m_target;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<WriteQueue> m_queue;
    std::unique_ptr<QueuedReads> m_reads;
};

void QueuedReadsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_target = Target::sqliteFile(m_dir->filePath(QStringLiteral("host.sqlite")));
    m_database = std::make_unique<Database>();
    QString error;
    QVERIFY2(m_database->open(m_target, &error), qPrintable(error));
    m_queue = std::make_unique<WriteQueue>();
    QVERIFY2(m_queue->start(m_target, {}, &error), qPrintable(error));
    m_reads = std::make_unique<QueuedReads>(*m_database);
    m_reads->readThrough(m_queue.get());
}

// The storage thread ends before the reads go.
void QueuedReadsTest::cleanup()
{
    m_reads->readThrough(nullptr);
    m_queue.reset();
    m_reads.reset();
    m_database.reset();
    m_dir.reset();
}

void QueuedReadsTest::answerComesLaterOnTheAskingThread_data()
{
    QTest::addColumn<bool>("storageThread");
    QTest::newRow("on the storage thread") << true;
    QTest::newRow("at once, without one") << false;
}

void QueuedReadsTest::answerComesLaterOnTheAskingThread()
{
    QFETCH(bool, storageThread);
    if (!storageThread)
        m_reads->readThrough(nullptr);
    QThread* readOn = nullptr;
    Answers answers;
    m_reads->read<int>(
        [&readOn](Database& db) {
            readOn = QThread::currentThread();
            return numberOf(db, QStringLiteral("SELECT 6 * 7"));
        },
        this, answers.answer());
    QVERIFY(answers.told.isEmpty());
    QTRY_COMPARE(answers.told, QList<std::optional<int>>{42});
    QCOMPARE(answers.thread, QThread::currentThread());
    QCOMPARE(readOn != QThread::currentThread(), storageThread);
}

void QueuedReadsTest::failedReadIsAskedAgain()
{
    std::atomic<int> tries = 0;
    Answers answers;
    m_reads->read<int>([&tries](Database&) { return ++tries < 3 ? std::nullopt : std::optional(tries.load()); }, this,
                       answers.answer());
    QTRY_COMPARE(answers.told, QList<std::optional<int>>{3});
}

// The storage thread is held inside the read past its time; what it finds then is dropped.
void QueuedReadsTest::readUnansweredInTimeGetsNothing()
{
    m_reads->setTimeLimit(100ms);
    const auto held = std::make_shared<QSemaphore>();
    // Let go however the test ends, so that the storage thread can end.
    const auto letGo = qScopeGuard([held] { held->release(); });
    Answers answers;
    m_reads->read<int>(
        [held](Database& db) {
            held->acquire();
            return numberOf(db, QStringLiteral("SELECT 1"));
        },
        this, answers.answer());
    QTRY_COMPARE(answers.told, QList<std::optional<int>>{std::nullopt});
    held->release();
    // Read after the held one: once it is answered, the held one's late answer has come too.
    Answers later;
    m_reads->read<int>([](Database& db) { return numberOf(db, QStringLiteral("SELECT 2")); }, this, later.answer());
    QTRY_COMPARE(later.told, QList<std::optional<int>>{2});
    QCOMPARE(answers.told.size(), 1);
}

void QueuedReadsTest::goneAskerIsNotAnswered()
{
    Answers answers;
    auto asker = std::make_unique<QObject>();
    m_reads->read<int>([](Database& db) { return numberOf(db, QStringLiteral("SELECT 1")); }, asker.get(),
                       answers.answer());
    asker.reset();
    Answers after;
    m_reads->read<int>([](Database& db) { return numberOf(db, QStringLiteral("SELECT 2")); }, this, after.answer());
    QTRY_COMPARE(after.told, QList<std::optional<int>>{2});
    QVERIFY(answers.told.isEmpty());
}

QTEST_GUILESS_MAIN(QueuedReadsTest)
#include "test_queuedreads.moc"
