// SPDX-License-Identifier: GPL-3.0-or-later
// The accounts, their remember-me tokens, its logins' session tokens and the bans as a serving host uses them while it
// runs, so that its thread never waits for the database: each read goes through
// QueuedReads (answered later, as an event, or with nothing once its time is up) and each
// write to the WriteQueue, in order behind the game's, tried again until it goes through.
// The reads come after the writes queued before them: a ban just given is seen by the next
// login, and a token just issued is found. Without a storage thread (the tests' hosts that
// write at once) the writes are made at once.
#pragma once

#include "storage/accountstore.h"
#include "storage/banstore.h"
#include "storage/queuedreads.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <functional>
#include <optional>

class QObject;

namespace zorbix::storage {

class Database;
class WriteQueue;

class QueuedAccountStore
{
public:
    template <typename T>
    using Answer = QueuedReads::Answer<T>;

    // database is this thread's connection, used while there is no storage thread; both
    // outlive the store.
    QueuedAccountStore(Database& database, QueuedReads& reads);
    // The storage thread from now on.
    void writeThrough(WriteQueue* queue) { m_queue = queue; }

    // Each answer runs on the asking thread unless context has gone by then; nothing is no
    // answer in time.
    // The account (with its password hash), if there is one of that name (normalized).
    void find(const QByteArray& name, QObject* context, Answer<std::optional<Account>> answer);
    // The account the token (remember-me or session) belongs to, when it is that name's and
    // has not lapsed (a session token resumeWindowSecs after its connection ended); the
    // token's use (or a lapsed token's removal) is written. No account when that write
    // finds no room.
    void redeemToken(const QByteArray& name, QByteArrayView token, qint64 nowSecs, qint64 resumeWindowSecs,
                     QObject* context, Answer<std::optional<Account>> answer);
    // When the account's ban lapses, if it has one in force.
    void bannedUntil(const QByteArray& name, qint64 nowSecs, QObject* context, Answer<std::optional<qint64>> answer);
    // The bans in force, by account.
    void bans(qint64 nowSecs, QObject* context, Answer<QList<Ban>> answer);

    // A new remember-me token (64 hex digits) for the account, issued under passwordHash
    // (the hash its login was checked against); only its hash is stored. Written as a write
    // someone waits for (WriteQueue::submit's held): empty when the write finds no room.
    QByteArray issueToken(const QByteArray& name, const QByteArray& passwordHash, qint64 nowSecs);
    // A session token's record by its hash (AccountStore::hashOfToken), issued under
    // passwordHash: kept as a write someone waits for (false when it finds no room), then
    // ended with its connection, or dropped when it is withdrawn.
    bool keepSessionToken(const QByteArray& name, const QByteArray& passwordHash, const QString& hash, qint64 nowSecs,
                          qint64 resumeWindowSecs);
    void endSessionToken(const QString& hash, qint64 nowSecs);
    void dropSessionToken(const QString& hash);
    // Taken to be written, in place of any ban the account has; false when there is no room.
    bool ban(const QByteArray& name, qint64 lapsesAtSecs);
    bool lift(const QByteArray& name);

private:
    // The work in one transaction, on the storage thread or at once.
    bool write(const AccountStore::Write& work, std::function<void()> held = {});

    Database& m_db;
    QueuedReads& m_reads;
    WriteQueue* m_queue = nullptr;
};

} // namespace zorbix::storage
