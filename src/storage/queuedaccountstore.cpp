// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/queuedaccountstore.h"

#include "storage/database.h"
#include "storage/writequeue.h"

namespace zorbix::storage {

QueuedAccountStore::QueuedAccountStore(Database& database, QueuedReads& reads) : m_db(database), m_reads(reads)
{
}

void QueuedAccountStore::find(const QByteArray& name, QObject* context, Answer<std::optional<Account>> answer)
{
    m_reads.read<std::optional<Account>>([name](Database& db) { return AccountStore::readAccount(db, name); },
                                         context, std::move(answer));
}

// The write is queued here, on the asking thread, once the read is back: only this thread
// queues writes.
void QueuedAccountStore::redeemToken(const QByteArray& name, QByteArrayView token, qint64 nowSecs,
                                     qint64 resumeWindowSecs, QObject* context, Answer<std::optional<Account>> answer)
{
    m_reads.read<TokenFound>(
        [name, token = token.toByteArray(), nowSecs, resumeWindowSecs](Database& db) {
            return AccountStore::readToken(db, name, token, nowSecs, resumeWindowSecs);
        },
        context,
        [this, nowSecs, answer = std::move(answer)](const std::optional<TokenFound>& found) {
            if (!found)
                return answer(std::nullopt);
            const std::optional<AccountStore::Write> written = AccountStore::afterRead(*found, nowSecs);
            const bool taken = !written || write(*written);
            answer(taken ? found->account : std::nullopt);
        });
}

void QueuedAccountStore::bannedUntil(const QByteArray& name, qint64 nowSecs, QObject* context,
                                     Answer<std::optional<qint64>> answer)
{
    m_reads.read<std::optional<qint64>>(
        [name, nowSecs](Database& db) { return BanStore::bannedUntil(db, name, nowSecs); }, context, std::move(answer));
}

void QueuedAccountStore::bans(qint64 nowSecs, QObject* context, Answer<QList<Ban>> answer)
{
    m_reads.read<QList<Ban>>([nowSecs](Database& db) { return BanStore::list(db, nowSecs); }, context,
                             std::move(answer));
}

// Queued as a write someone waits for: the login that hands the token out is answered once
// it is on disk, so a host killed right after cannot have handed out a dead token.
QByteArray QueuedAccountStore::issueToken(const QByteArray& name, const QByteArray& passwordHash, qint64 nowSecs)
{
    const auto [token, work] = AccountStore::newToken(name, passwordHash, nowSecs);
    return write(work, [] {}) ? token : QByteArray();
}

// Waited for like a remember-me token: a host restarted right after the login still knows it.
bool QueuedAccountStore::keepSessionToken(const QByteArray& name, const QByteArray& passwordHash, const QString& hash,
                                          qint64 nowSecs, qint64 resumeWindowSecs)
{
    return write(AccountStore::keepSessionToken(name, passwordHash, hash, nowSecs, resumeWindowSecs), [] {});
}

void QueuedAccountStore::endSessionToken(const QString& hash, qint64 nowSecs)
{
    write(AccountStore::endSessionToken(hash, nowSecs));
}

void QueuedAccountStore::dropSessionToken(const QString& hash)
{
    write(AccountStore::dropSessionToken(hash));
}

bool QueuedAccountStore::ban(const QByteArray& name, qint64 lapsesAtSecs)
{
    return write([name, lapsesAtSecs](Database& db) { return BanStore::ban(db, name, lapsesAtSecs); });
}

bool QueuedAccountStore::lift(const QByteArray& name)
{
    return write([name](Database& db) { return BanStore::lift(db, name); });
}

bool QueuedAccountStore::write(const AccountStore::Write& work, std::function<void()> held)
{
    if (m_queue)
        return m_queue->submit([work](Database& db) { return db.inTransaction([&] { return work(db); }); },
                               std::move(held));
    return m_db.inTransaction([&] { return work(m_db); });
}

} // namespace zorbix::storage
