// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/queuedgamestore.h"

#include "storage/database.h"
#include "storage/gamestore.h"
#include "storage/writequeue.h"

#include <QDateTime>
#include <algorithm>

namespace zorbix::storage {

namespace {

// The high-score table the game shows holds ten; a few more cost nothing.
constexpr int CachedScores = 20;

} // namespace

QueuedGameStore::QueuedGameStore(Database& database, WriteQueue& queue, QString hostId, QObject* parent)
    : QObject(parent), m_queue(queue), m_hostId(std::move(hostId))
{
    m_link->store = this;
    GameStore store(database);
    m_startWords = store.words();
    m_known = QSet<QByteArray>(m_startWords.cbegin(), m_startWords.cend());
    m_top = store.topScores(CachedScores);
    connect(&m_queue, &WriteQueue::notified, this, &QueuedGameStore::heard);
    connect(&m_queue, &WriteQueue::restored, this, [this] {
        reloadWords();
        reloadScores();
    });
}

QueuedGameStore::~QueuedGameStore()
{
    const QMutexLocker lock(&m_link->mutex);
    m_link->store = nullptr;
}

// Posting under the lock: the store cannot go between the check and the post, and Qt drops
// what is posted to an object that goes later.
void QueuedGameStore::post(const std::shared_ptr<Link>& link, std::function<void(QueuedGameStore&)> then)
{
    const QMutexLocker lock(&link->mutex);
    if (QueuedGameStore* store = link->store)
        QMetaObject::invokeMethod(store, [store, then = std::move(then)] { then(*store); });
}

QList<QByteArray> QueuedGameStore::words()
{
    return m_startWords;
}

bool QueuedGameStore::addWord(const QByteArray& word)
{
    if (m_known.contains(word))
        return false;
    // Stored by another host meanwhile counts as stored.
    const bool queued = m_queue.submit(
        [word](Database& db) { return GameStore(db).addWords({word}, QString::fromLatin1(word)) >= 0; });
    if (queued)
        m_known.insert(word);
    return queued;
}

bool QueuedGameStore::addPoints(const QByteArray& player, qint64 points)
{
    const WonRound won{m_hostId, ++m_lastRound, player, points};
    const auto write = [won](Database& db) {
        return db.inTransaction([&] { return GameStore::recordWin(db, won, QDateTime::currentSecsSinceEpoch()); });
    };
    const bool queued = m_queue.submit(write, [link = m_link, player] {
        post(link, [player](QueuedGameStore& store) {
            if (store.m_events)
                store.m_events->pointsNotSaved(player);
        });
    });
    if (queued) {
        countInTable(player, points);
        reloadScores();
    }
    return queued;
}

// A player who looks at the table right after a win sees it there, before the storage
// thread has written it and read the shared table back. Only a total the table holds can
// be added to: a full table says nothing of the players below it.
void QueuedGameStore::countInTable(const QByteArray& player, qint64 points)
{
    const auto entry = std::find_if(m_top.begin(), m_top.end(),
                                    [&](const game::ScoreEntry& score) { return score.name == player; });
    if (entry != m_top.end())
        entry->points += points;
    else if (m_top.size() < CachedScores)
        m_top.append({player, points});
    else
        return;
    std::stable_sort(m_top.begin(), m_top.end(), [](const game::ScoreEntry& a, const game::ScoreEntry& b) {
        return a.points != b.points ? a.points > b.points : a.name < b.name;
    });
}

QList<game::ScoreEntry> QueuedGameStore::topScores(int count)
{
    return m_top.mid(0, count);
}

void QueuedGameStore::reloadWords()
{
    m_queue.read([link = m_link](Database& db) {
        if (const std::optional<QList<QByteArray>> words = GameStore::words(db))
            post(link, [words = *words](QueuedGameStore& store) { store.wordsRead(words); });
    });
}

// A read waits for the writes queued before it: one read after a burst of wins will do,
// and one more if wins came after it was asked for.
void QueuedGameStore::reloadScores()
{
    m_scoresStale = true;
    if (m_scoresAsked)
        return;
    m_scoresAsked = true;
    m_scoresStale = false;
    m_queue.read([link = m_link](Database& db) { readScores(link, db); });
}

// On the storage thread.
void QueuedGameStore::readScores(const std::shared_ptr<Link>& link, Database& db)
{
    std::optional<QList<game::ScoreEntry>> top = GameStore::topScores(db, CachedScores);
    post(link, [top = std::move(top)](QueuedGameStore& store) {
        store.m_scoresAsked = false;
        // A table read before the latest win would take that win out again.
        if (store.m_scoresStale)
            store.reloadScores();
        else if (top)
            store.m_top = *top;
    });
}

void QueuedGameStore::heard(const QString& channel, const QString& payload)
{
    if (channel == GameStore::ScoresChannel)
        reloadScores();
    else if (channel == GameStore::WordsChannel && payload.isEmpty())
        reloadWords();
    else if (channel == GameStore::WordsChannel)
        wordsRead({payload.toLatin1()});
}

void QueuedGameStore::wordsRead(const QList<QByteArray>& words)
{
    QList<QByteArray> added;
    for (const QByteArray& word : words) {
        if (!m_known.contains(word)) {
            m_known.insert(word);
            added.append(word);
        }
    }
    if (!added.isEmpty() && m_events)
        m_events->wordsAdded(added);
}

} // namespace zorbix::storage
