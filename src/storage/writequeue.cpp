// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/writequeue.h"

#include "storage/database.h"

#include <QLoggingCategory>
#include <QTimer>
#include <deque>
#include <future>

namespace zorbix::storage {

Q_LOGGING_CATEGORY(lcWrites, "zorbix.storage")

struct QueuedWrite
{
    // Counted from 1 in submit(), so that 0 can mean no write at all.
    quint64 number = 0;
    WriteQueue::Work work;
    std::function<void()> held;
    bool heldTold = false;
};

// The storage thread's side: the connection, the writes in order, and the state of an outage.
class WriteWorker : public QObject
{
public:
    // The timers are children of the worker, so moveToThread takes them along and their timeouts
    // run on the storage thread.
    explicit WriteWorker(WriteQueue& queue) : m_queue(queue), m_retry(this), m_check(this)
    {
        m_retry.setSingleShot(true);
        connect(&m_retry, &QTimer::timeout, this, &WriteWorker::writeAll);
        connect(&m_check, &QTimer::timeout, this, &WriteWorker::checkConnection);
    }

    bool open(const Target& target, const QStringList& channels, QString* error)
    {
        m_database = std::make_unique<Database>();
        if (!m_database->open(target, error))
            return false;
        // An outage is told once when it starts and once when it ends, not at every try.
        m_database->keepFailuresQuiet();
        m_database->onRestored([q = &m_queue] { QMetaObject::invokeMethod(q, [q] { emit q->restored(); }); });
        m_database->listen(channels, [this](const QString& channel, const QString& payload) {
            QMetaObject::invokeMethod(&m_queue, [q = &m_queue, channel, payload] { emit q->notified(channel, payload); });
        });
        if (target.isPostgres())
            m_check.start(WriteQueue::CheckAfter);
        return true;
    }

    void append(QueuedWrite write)
    {
        m_writes.push_back(std::move(write));
        if (m_outage) {
            tellHeld(m_writes.back());
            settle(m_writes.back().number);
        } else if (!m_retry.isActive())
            writeAll();
    }

    void read(const WriteQueue::Reader& reader)
    {
        // With writes still waiting, the read is put off until writeAll has emptied the queue, so
        // it sees what they wrote.
        if (m_writes.empty())
            reader(*m_database);
        else
            m_reads.push_back(reader);
    }

    // Writes what the database takes, then stops: the host is ending.
    void finish()
    {
        // Set before the last writeAll, so that a failure there does not start another retry and
        // the thread can end.
        m_finishing = true;
        m_retry.stop();
        m_check.stop();
        writeAll();
        if (!m_writes.empty())
            qCWarning(lcWrites) << m_writes.size() << "writes could not be made before the host stopped";
        // A Qt database connection belongs to the thread that opened it, so it is closed here and
        // not in the worker's destructor, which runs on the queue's thread.
        m_database.reset();
        thread()->quit();
    }

private:
    void writeAll()
    {
        quint64 written = 0;
        while (!m_writes.empty()) {
            QueuedWrite& head = m_writes.front();
            // The head leaves the queue only after its work returned true. A failure keeps it in
            // front, so no later write can overtake it.
            if (!head.work(*m_database)) {
                settle(written);
                beginOutage();
                return;
            }
            // Taken before pop_front, which destroys what head refers to.
            written = head.number;
            m_writes.pop_front();
            m_queue.done();
            if (m_outage)
                endOutage();
        }
        settle(written);
        for (const WriteQueue::Reader& reader : std::exchange(m_reads, {}))
            reader(*m_database);
    }

    void beginOutage()
    {
        noteOutage();
        for (QueuedWrite& write : m_writes)
            tellHeld(write);
        // Everything queued has now been told, so the whole queue counts as settled though nothing
        // of it is written yet.
        settle(m_writes.back().number);
        if (m_finishing)
            return;
        m_database->restore();
        m_retry.start(WriteQueue::RetryAfter);
    }

    void noteOutage()
    {
        if (m_outage)
            return;
        m_outage = true;
        const QString why = m_database->lastFailure();
        qCWarning(lcWrites).noquote() << "the database" << m_database->location() << "does not take writes"
                                      << (why.isEmpty() ? QString() : QStringLiteral("(%1)").arg(why))
                                      << "- holding them and trying again until it does";
    }

    void endOutage()
    {
        m_outage = false;
        qCInfo(lcWrites).noquote() << "the database" << m_database->location() << "takes writes again";
    }

    void checkConnection()
    {
        // A retry or a waiting write will show the state of the connection by itself; this check
        // is for the idle time.
        if (m_retry.isActive() || !m_writes.empty())
            return;
        if (m_database->restore()) {
            if (m_outage)
                endOutage();
            return;
        }
        noteOutage();
    }

    // Posted after the helds run so far: what waits for the writes hears of them first.
    void settle(quint64 upTo)
    {
        // Keeps the numbers rising. If write 5 fails, 5 is settled at once; when a retry later
        // writes it, settle(5) finds m_settled at 5 and emits nothing more.
        if (upTo <= m_settled)
            return;
        m_settled = upTo;
        QMetaObject::invokeMethod(&m_queue, [q = &m_queue, upTo] { emit q->settled(upTo); });
    }

    void tellHeld(QueuedWrite& write)
    {
        if (write.heldTold || !write.held)
            return;
        // Each failed retry passes over the whole queue again; the flag lets held run once per
        // write.
        write.heldTold = true;
        QMetaObject::invokeMethod(&m_queue, write.held);
    }

    WriteQueue& m_queue;
    std::unique_ptr<Database> m_database;
    std::deque<QueuedWrite> m_writes;
    std::vector<WriteQueue::Reader> m_reads;
    QTimer m_retry;
    QTimer m_check;
    quint64 m_settled = 0;
    bool m_outage = false;
    bool m_finishing = false;
};

WriteQueue::WriteQueue(int capacity, QObject* parent)
    : QObject(parent), m_capacity(capacity)
{
    m_thread.setObjectName(QStringLiteral("storage"));
}

WriteQueue::~WriteQueue()
{
    if (!m_worker)
        return;
    // Posted behind the writes already submitted, so finish() runs after they were appended. The
    // wait keeps this object alive while the worker still uses it, and the worker is deleted once
    // its thread has ended.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->finish(); });
    m_thread.wait();
    delete m_worker;
}

bool WriteQueue::start(const Target& target, const QStringList& channels, QString* error)
{
    m_worker = new WriteWorker(*this);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    std::promise<bool> opened;
    QMetaObject::invokeMethod(m_worker, [&] { opened.set_value(m_worker->open(target, channels, error)); });
    // Blocks until the storage thread has tried to open the database, which also keeps the
    // arguments captured by reference alive meanwhile.
    if (opened.get_future().get())
        return true;
    // A failed open ends the thread the same way as the destructor does, and the null m_worker
    // then tells the destructor that nothing is left to stop.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->finish(); });
    m_thread.wait();
    delete std::exchange(m_worker, nullptr);
    return false;
}

bool WriteQueue::submit(Work work, std::function<void()> held)
{
    // Call this on the queue's thread, after start() has succeeded. Only this thread raises
    // m_pending and the storage thread only lowers it, so the count cannot pass the capacity
    // between the test and the increment. Writes held through an outage count too.
    if (m_pending.load() >= m_capacity)
        return false;
    ++m_pending;
    QueuedWrite write{++m_submitted, std::move(work), std::move(held)};
    if (write.held)
        m_lastTold = write.number;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, write = std::move(write)]() mutable {
        worker->append(std::move(write));
    });
    return true;
}

void WriteQueue::read(Reader reader)
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, reader = std::move(reader)] { worker->read(reader); });
}

void WriteQueue::done()
{
    // Called straight from the storage thread, hence the atomic.
    --m_pending;
}

} // namespace zorbix::storage
