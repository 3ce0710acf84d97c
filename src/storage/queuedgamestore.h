// SPDX-License-Identifier: GPL-3.0-or-later
// The game's store for a host whose game must never wait for its database. Words and the
// high scores are read at the start and then kept up to date from the storage thread (on
// PostgreSQL, also what other hosts add); a won round's points and a sysop's new word go to
// the WriteQueue, in order, and the game is told when they could not be written at once.
//
// What a player is told: a solve's result 1 answers the win, the points follow at the
// storage thread's next commit (the game's table counts them at once), and a player whose
// points could not be written then hears so at once from the game; they are kept and
// written when the database takes them again.
#pragma once

#include "game/game.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

namespace zorbix::storage {

class Database;
class WriteQueue;

class QueuedGameStore final : public QObject, public game::Store
{
    Q_OBJECT

public:
    // Reads the words and the high scores from database (open, on this thread) now, and
    // writes through queue, which is started and outlives the store. hostId names this
    // run of the host in the won rounds it writes: a new one each run.
    QueuedGameStore(Database& database, WriteQueue& queue, QString hostId, QObject* parent = nullptr);
    ~QueuedGameStore() override;

    QList<QByteArray> words() override;
    bool addWord(const QByteArray& word) override;
    bool addPoints(const QByteArray& player, qint64 points) override;
    QList<game::ScoreEntry> topScores(int count) override;
    void setEvents(game::StoreEvents* events) override { m_events = events; }

    // Reads the words and the high scores again on the storage thread (after a new
    // connection, or when another host has written).
    void reloadWords();
    void reloadScores();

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
    static void readScores(const std::shared_ptr<Link>& link, Database& db);
    void countInTable(const QByteArray& player, qint64 points);
    void heard(const QString& channel, const QString& payload);
    void wordsRead(const QList<QByteArray>& words);

    std::shared_ptr<Link> m_link = std::make_shared<Link>();
    WriteQueue& m_queue;
    const QString m_hostId;
    qint64 m_lastRound = 0;
    QList<QByteArray> m_startWords;
    QSet<QByteArray> m_known;
    QList<game::ScoreEntry> m_top;
    bool m_scoresAsked = false; // a read of the scores is on its way
    bool m_scoresStale = false; // and more was written or heard of since it was asked for
    game::StoreEvents* m_events = nullptr;
};

} // namespace zorbix::storage
