// SPDX-License-Identifier: GPL-3.0-or-later
// The host's database, in an SQLite file in its data folder or on the PostgreSQL server
// that --database names, on one connection that the game store and the account store
// share, for serve and for the admin commands alike. A serving host also reads and writes
// through a storage thread of its own once it has started, so that its game never waits for
// the database.
#pragma once

#include "storage/accountstore.h"
#include "storage/database.h"
#include "storage/gamestore.h"
#include "storage/queuedaccountstore.h"
#include "storage/queuedgamestore.h"
#include "storage/queuedreads.h"
#include "storage/target.h"
#include "storage/writequeue.h"

#include <QString>
#include <functional>
#include <memory>

namespace zorbix::storage {

class HostData
{
public:
    // Makes the folder, readable by its owner only, when it is missing.
    static bool makeFolder(const QString& folder, QString* error);

    // The game's store is of the language.
    explicit HostData(game::Language language = game::Language::english());
    ~HostData();
    // The folder is made (readable by its owner only) when it is missing. database is the
    // `database` setting: empty for the SQLite file in the folder.
    bool open(const QString& folder, const QString& database, QString* error);
    bool open(const QString& folder, QString* error) { return open(folder, {}, error); }
    // The file, or the PostgreSQL database's URI without secrets.
    QString databaseFile() const { return m_target.describe(); }

    GameStore& store() { return m_store; }
    AccountStore& accounts() { return m_accounts; }

    // From here on, scores, words, tokens and bans are written, and a serving host's reads
    // made, on a storage thread with its own connection; the game's store is then game().
    bool startWriting(QString* error);
    game::Store& game();
    // The store of another room of the game, in its own language, with the room's high
    // scores; on the storage thread once writing has started.
    std::unique_ptr<game::Store> roomStore(const QByteArray& room, const game::Language& language);
    // The storage thread's queue once writing has started; nullptr before.
    WriteQueue* writes() { return m_writes.get(); }
    // What a serving host reads and writes of its accounts, tokens and bans while it runs.
    QueuedAccountStore& queuedAccounts() { return m_queuedAccounts; }
    // How long the serving host's reads wait for their answer.
    void setReadTimeLimit(std::chrono::milliseconds limit) { m_reads.setTimeLimit(limit); }
    // Runs reload (the game's reload of its words) once the word lists have been read on the
    // storage thread, so that the game reads none itself; with false instead, and nothing
    // read, when the database did not answer in time. Before writing has started, at once.
    void readWordsForReload(QObject* context, const std::function<void(bool read)>& reload);

private:
    game::Language m_language;
    Target m_target;
    Database m_database;
    GameStore m_store;
    AccountStore m_accounts;
    QueuedReads m_reads;
    QueuedAccountStore m_queuedAccounts;
    std::unique_ptr<WriteQueue> m_writes;
    std::unique_ptr<QueuedGameStore> m_queued;
    QString m_runId;
    int m_roomStores = 0;
};

} // namespace zorbix::storage
