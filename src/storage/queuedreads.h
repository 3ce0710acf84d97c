// SPDX-License-Identifier: GPL-3.0-or-later
// Reads that a running host waits for without its thread waiting: each runs on the storage
// thread, after the writes queued before it, and its answer comes back as an event on this
// object's thread, never from inside read(). A read the database fails is asked again
// shortly; one still unanswered when the time limit is up is answered with nothing, and
// what it finds later is dropped. Without a storage thread (the tests' hosts that write at
// once) a read runs on the host's own connection, answered as an event all the same.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zorbix::storage {

class Database;
class WriteQueue;

class QueuedReads : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds DefaultTimeLimit{10};

    // Runs on the storage thread; nothing when the database failed the read.
    template <typename T>
    using Reader = std::function<std::optional<T>(Database&)>;
    // Nothing when no answer came within the time limit.
    template <typename T>
    using Answer = std::function<void(std::optional<T>)>;

    // database is the connection of this thread, used while there is no storage thread.
    explicit QueuedReads(Database& database, QObject* parent = nullptr);

    // The storage thread from now on; queue is started and outlives this object's use of it.
    void readThrough(WriteQueue* queue) { m_queue = queue; }
    // How long a read waits for its answer, from when it is asked.
    void setTimeLimit(std::chrono::milliseconds limit) { m_limit = limit; }

    // answer runs unless context has gone by then.
    template <typename T>
    void read(Reader<T> reader, QObject* context, Answer<T> answer)
    {
        // Written by one try at a time on the storage thread, read here after the last one.
        auto found = std::make_shared<std::optional<T>>();
        ask([reader = std::move(reader), found](Database& db) { return (*found = reader(db)).has_value(); }, context,
            [answer = std::move(answer), found](bool answered) {
                answer(answered ? std::move(*found) : std::nullopt);
            });
    }

private:
    struct Pending
    {
        std::function<bool(Database&)> attempt; // true when the database answered
        std::function<void(bool answered)> settle;
        QPointer<QObject> context;
    };

    void ask(std::function<bool(Database&)> attempt, QObject* context, std::function<void(bool)> settle);
    void attempt(quint64 number);
    void attempted(quint64 number, bool answered);
    void settle(quint64 number, bool answered);

    Database& m_database;
    WriteQueue* m_queue = nullptr;
    std::chrono::milliseconds m_limit = DefaultTimeLimit;
    QHash<quint64, Pending> m_pending;
    quint64 m_asked = 0;
};

} // namespace zorbix::storage
