// SPDX-License-Identifier: GPL-3.0-or-later
// The game's store for a host whose game must never wait for its database. The word lists
// and what the words' rounds taught are read on the game's thread at its start; a reload's
// word lists are read on the storage thread first (readWordLists, reloadFrom). The high
// scores are read at the start and then kept up to date from the storage thread, as are
// the words other hosts add on PostgreSQL. Each ended round and a sysop's new word go to
// the WriteQueue, in order, and the game is told when a round's points could not be
// written at once.
//
// What a player is told: the game counts a win in its table at once, the network host
// holds the solver's answer until the queue reports the round settled (WriteQueue::settled),
// and a player whose points could not be written hears so from the game before that; the
// points are kept and written when the database takes them again. A round is written once however often its
// write is tried: it is keyed by this run of the host and its number in the run.
#pragma once

#include "game/store.h"
#include "storage/gamestore.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zorbix::storage {

class Database;
class QueuedReads;
class WriteQueue;

class QueuedGameStore final : public QObject, public game::Store
{
    Q_OBJECT

public:
    // The word lists as a reload reads them.
    struct WordLists
    {
        QList<QByteArray> common;
        std::shared_ptr<const game::WordLookup> larger;
        QList<QByteArray> retired;
    };

    // Reads the high scores of the language from database (open, on this thread, and
    // outliving the store) now, its words when the game asks, and writes through queue,
    // which is started and outlives the store. hostId names this run of the host in the
    // rounds it writes: a new one each run.
    // The scores are the room's. A store that shares the lists of another (of the same
    // language, outliving it) serves its game those the other's game was served last, with
    // the words heard since, rather than read them on the game's thread.
    QueuedGameStore(Database& database, WriteQueue& queue, QString hostId,
                    game::Language language = game::Language::english(), const QByteArray& room = game::DefaultRoom,
                    const QueuedGameStore* sharesListsOf = nullptr, QObject* parent = nullptr);
    ~QueuedGameStore() override;

    QList<QByteArray> words() override;
    // Read whole: a lookup in the database would make the game wait for it.
    std::shared_ptr<const game::WordLookup> largerList() override;
    QList<QByteArray> retiredWords() override;
    game::WordRecords wordRecords() override;
    bool addWord(const QByteArray& word) override;
    bool roundEnded(const game::RoundRecord& round) override;
    QList<game::ScoreEntry> topScores(int count) override;
    // Where the statistics are read, through the storage thread after the rounds written
    // before; it outlives the store. Without any they are answered with nothing.
    void readStatsThrough(QueuedReads& reads) { m_reads = &reads; }
    void readStats(const QByteArray& player, QObject* context, game::StatsAnswer answer) override;
    void setEvents(game::StoreEvents* events) override { m_events = events; }

    // Reads the common list and the high scores again on the storage thread (after a new
    // connection, or when another host has written); new words go to the game.
    void reloadWords();
    void reloadScores();

    // On the storage thread: the lists for a reload; nothing when the database did not answer.
    static std::optional<WordLists> readWordLists(Database& db, const game::Language& language);
    // Runs reload (the game's reload of its words) with what it reads of this store served
    // from lists, read beforehand, rather than from the database.
    void reloadFrom(WordLists lists, const std::function<void()>& reload);

private:
    // The store as the storage thread's work sees it: gone once the store is, so that a
    // write still queued when the store goes calls back into nothing.
    struct Link
    {
        QMutex mutex;
        QueuedGameStore* store = nullptr;
    };
    // Runs then on the store's thread, if the store is still there.
    static void post(const std::shared_ptr<Link>& link, std::function<void(QueuedGameStore&)> then);
    static void readScores(const std::shared_ptr<Link>& link, Database& db, const QByteArray& language,
                           const QString& room);
    void countInTable(const QByteArray& player, qint64 points);
    void heard(const QString& channel, const QString& payload);
    void wordsRead(const QList<QByteArray>& words);
    // What the game is served: lists read beforehand, another store's, or the database's.
    std::optional<WordLists> listsToServe() const;
    // Words the game has been told of since its lists were served.
    void hold(const QList<QByteArray>& words);

    std::shared_ptr<Link> m_link = std::make_shared<Link>();
    GameStore m_reader; // on the game's thread
    WriteQueue& m_queue;
    QueuedReads* m_reads = nullptr;
    const QString m_hostId;
    const QString m_room;
    qint64 m_lastRound = 0;
    QSet<QByteArray> m_known; // the common list's words, retired ones too
    QList<game::ScoreEntry> m_top;
    bool m_scoresAsked = false; // a read of the scores is on its way
    bool m_scoresStale = false; // and more was written or heard of since it was asked for
    game::StoreEvents* m_events = nullptr;
    std::optional<WordLists> m_served; // while reloadFrom runs
    const QueuedGameStore* m_sharesListsOf = nullptr;
    WordLists m_held; // what the game was served last, with the words heard since
};

} // namespace zorbix::storage
