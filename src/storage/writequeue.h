// SPDX-License-Identifier: GPL-3.0-or-later
// Writes to the host's database in order, on a thread and a connection of their own, so
// that the thread that asks (the game's) never waits for the database. A write that fails
// stays at the head of the queue and is tried again, with every later one behind it, until
// it goes through: the database may be locked by another program for a while or, on
// PostgreSQL, be away. The queue is bounded: past its capacity a write is refused at once.
// The host logs one line when an outage starts and one when it ends, not one per write.
#pragma once

#include "storage/target.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace zorbix::storage {

class Database;
class WriteWorker;

class WriteQueue : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultCapacity = 10'000;
    static constexpr std::chrono::milliseconds RetryAfter{500};
    // On an engine whose connection can go away, how often an idle connection is checked,
    // so that an outage is noticed (and what was missed is read again) without a write.
    static constexpr std::chrono::milliseconds CheckAfter{2000};

    // Runs on the storage thread; makes its own transaction; false when it did not go through.
    using Work = std::function<bool(Database&)>;
    // Runs on the storage thread.
    using Reader = std::function<void(Database&)>;

    explicit WriteQueue(int capacity = DefaultCapacity, QObject* parent = nullptr);
    // Writes what is queued while the database takes it, then ends the thread; logs how
    // many writes were left unwritten, if any.
    ~WriteQueue() override;

    // Opens the storage thread's own connection to the target (already checked and
    // migrated by the caller's); notifications heard on the channels go to notified().
    bool start(const Target& target, const QStringList& channels, QString* error);

    // Queues the work; false, at once, when the queue is full. held runs on this object's
    // thread if the work did not go through at its first try (it is kept and tried again).
    bool submit(Work work, std::function<void()> held = {});
    // The number of the last write queued with a held: the last one whose failure
    // someone is told of; 0 for none.
    quint64 lastTold() const { return m_lastTold; }
    // Runs a read on the storage thread, after the writes queued before it.
    void read(Reader reader);
    // Writes waiting or being written.
    int pending() const { return m_pending.load(); }

signals:
    // A notification on one of the channels, on this object's thread.
    void notified(const QString& channel, const QString& payload);
    // The connection was lost and is back: whatever was missed meanwhile is worth reading.
    void restored();
    // The writes numbered up to upTo have each gone through or, at their first failed
    // try, had their held run (just before this); on this object's thread.
    void settled(quint64 upTo);

private:
    friend class WriteWorker;
    void done();

    const int m_capacity;
    std::atomic<int> m_pending = 0;
    quint64 m_submitted = 0; // on this object's thread, as is m_lastTold
    quint64 m_lastTold = 0;
    QThread m_thread;
    WriteWorker* m_worker = nullptr; // lives on m_thread
};

} // namespace zorbix::storage
