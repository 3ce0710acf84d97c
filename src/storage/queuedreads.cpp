// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/queuedreads.h"

#include "storage/database.h"
#include "storage/writequeue.h"

#include <QTimer>

namespace zorbix::storage {

QueuedReads::QueuedReads(Database& database, QObject* parent) : QObject(parent), m_database(database)
{
}

void QueuedReads::ask(std::function<bool(Database&)> attempt, QObject* context, std::function<void(bool)> settle)
{
    const quint64 number = ++m_asked;
    m_pending.insert(number, {std::move(attempt), std::move(settle), context});
    QTimer::singleShot(m_limit, this, [this, number] { this->settle(number, false); });
    this->attempt(number);
}

// The answer is posted through the queue, which outlives its thread, and finds this
// object only if it is still there.
void QueuedReads::attempt(quint64 number)
{
    const auto pending = m_pending.constFind(number);
    if (pending == m_pending.cend())
        return;
    if (!m_queue) {
        const bool answered = pending->attempt(m_database);
        QMetaObject::invokeMethod(this, [this, number, answered] { attempted(number, answered); }, Qt::QueuedConnection);
        return;
    }
    m_queue->read([attempt = pending->attempt, queue = m_queue, self = QPointer(this), number](Database& db) {
        const bool answered = attempt(db);
        QMetaObject::invokeMethod(queue, [self, number, answered] {
            if (self)
                self->attempted(number, answered);
        });
    });
}

void QueuedReads::attempted(quint64 number, bool answered)
{
    if (answered)
        settle(number, true);
    else if (m_pending.contains(number))
        QTimer::singleShot(WriteQueue::RetryAfter, this, [this, number] { attempt(number); });
}

void QueuedReads::settle(quint64 number, bool answered)
{
    const Pending pending = m_pending.take(number);
    if (pending.settle && pending.context)
        pending.settle(answered);
}

} // namespace zorbix::storage
