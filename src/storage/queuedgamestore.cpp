// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/queuedgamestore.h"

#include "storage/database.h"
#include "storage/gamestore.h"
#include "storage/queuedreads.h"
#include "storage/writequeue.h"

#include <QDateTime>
#include <algorithm>

namespace zorbix::storage {

namespace {

// The high-score table the game shows holds ten; a few more cost nothing.
constexpr int CachedScores = 20;

} // namespace

QueuedGameStore::QueuedGameStore(Database& database, WriteQueue& queue, QString hostId, game::Language language,
                                 const QByteArray& room, const QueuedGameStore* sharesListsOf, QObject* parent)
    : QObject(parent), m_reader(database, std::move(language), room), m_queue(queue), m_hostId(std::move(hostId)),
      m_room(QString::fromUtf8(room)), m_sharesListsOf(sharesListsOf)
{
    m_link->store = this;
    m_top = m_reader.topScores(CachedScores);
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

// What the game reads here is what the words heard later are told apart from.
QList<QByteArray> QueuedGameStore::words()
{
    const std::optional<WordLists> lists = listsToServe();
    const QList<QByteArray> common = lists ? lists->common : m_reader.words();
    m_known = QSet<QByteArray>(common.cbegin(), common.cend());
    return m_held.common = common;
}

std::shared_ptr<const game::WordLookup> QueuedGameStore::largerList()
{
    if (const std::optional<WordLists> lists = listsToServe())
        return m_held.larger = lists->larger;
    std::optional<std::shared_ptr<game::WordSet>> larger = GameStore::largerSet(m_reader.database(), m_reader.language());
    return m_held.larger = larger ? *std::move(larger) : std::make_shared<game::WordSet>();
}

QList<QByteArray> QueuedGameStore::retiredWords()
{
    const std::optional<WordLists> lists = listsToServe();
    return m_held.retired = lists ? lists->retired : m_reader.retiredWords();
}

// The other store's lists once its game has been served them.
std::optional<QueuedGameStore::WordLists> QueuedGameStore::listsToServe() const
{
    if (m_served)
        return m_served;
    if (m_sharesListsOf && m_sharesListsOf->m_held.larger)
        return m_sharesListsOf->m_held;
    return std::nullopt;
}

void QueuedGameStore::hold(const QList<QByteArray>& words)
{
    m_held.common += words;
}

std::optional<QueuedGameStore::WordLists> QueuedGameStore::readWordLists(Database& db, const game::Language& language)
{
    std::optional<QList<QByteArray>> common = GameStore::words(db, language.code());
    std::optional<std::shared_ptr<game::WordSet>> larger = GameStore::largerSet(db, language);
    if (!common || !larger)
        return std::nullopt;
    return WordLists{*std::move(common), *std::move(larger), GameStore(db, language).retiredWords()};
}

void QueuedGameStore::reloadFrom(WordLists lists, const std::function<void()>& reload)
{
    m_served = std::move(lists);
    reload();
    m_served.reset();
}

game::WordRecords QueuedGameStore::wordRecords()
{
    return m_reader.wordRecords();
}

// The game asks only for a word it does not deal; one stored or brought back by another
// host meanwhile counts as stored.
bool QueuedGameStore::addWord(const QByteArray& word)
{
    const bool queued = m_queue.submit([word, language = m_reader.language()](Database& db) {
        return GameStore(db, language).addToCommonList(word) != GameStore::Added::Failed;
    });
    if (queued && !m_known.contains(word)) {
        m_known.insert(word);
        hold({word});
    }
    return queued;
}

bool QueuedGameStore::roundEnded(const game::RoundRecord& round)
{
    const EndedRound ended{m_hostId, ++m_lastRound, round, m_reader.language().code(), m_room};
    const auto write = [ended](Database& db) {
        return db.inTransaction(
            [&] { return GameStore::recordRound(db, ended, QDateTime::currentSecsSinceEpoch()); });
    };
    // Told at once, not posted: the player hears of it before the output held for the
    // write (WriteQueue::settled) goes.
    const auto held = [link = m_link, player = round.solver] {
        QueuedGameStore* store = nullptr;
        {
            const QMutexLocker lock(&link->mutex);
            store = link->store;
        }
        if (store && store->m_events)
            store->m_events->pointsNotSaved(player);
    };
    const bool queued = m_queue.submit(write, round.solved ? std::function<void()>(held) : nullptr);
    if (queued && round.solved) {
        countInTable(round.solver, round.points);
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

void QueuedGameStore::readStats(const QByteArray& player, QObject* context, game::StatsAnswer answer)
{
    if (!m_reads)
        return answer(std::nullopt);
    m_reads->read<game::PlayerStats>(
        [language = m_reader.language().code(), room = m_room, player](Database& db) {
            return GameStore::playerStats(db, language, room, player);
        },
        context, std::move(answer));
}

QList<game::ScoreEntry> QueuedGameStore::topScores(int count)
{
    return m_top.mid(0, count);
}

void QueuedGameStore::reloadWords()
{
    m_queue.read([link = m_link, language = m_reader.language().code()](Database& db) {
        if (const std::optional<QList<QByteArray>> words = GameStore::words(db, language))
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
    m_queue.read([link = m_link, language = m_reader.language().code(), room = m_room](Database& db) {
        readScores(link, db, language, room);
    });
}

// On the storage thread.
void QueuedGameStore::readScores(const std::shared_ptr<Link>& link, Database& db, const QByteArray& language,
                                 const QString& room)
{
    std::optional<QList<game::ScoreEntry>> top = GameStore::topScores(db, language, room, CachedScores);
    post(link, [top = std::move(top)](QueuedGameStore& store) {
        store.m_scoresAsked = false;
        // A table read before the latest win would take that win out again.
        if (store.m_scoresStale)
            store.reloadScores();
        else if (top)
            store.m_top = *top;
    });
}

// A word announced alone is new or brought back from retirement: dealt whatever was known,
// when it is of this game's language.
void QueuedGameStore::heard(const QString& channel, const QString& payload)
{
    if (channel == GameStore::ScoresChannel) {
        reloadScores();
    } else if (channel == GameStore::WordsChannel && payload.isEmpty()) {
        reloadWords();
    } else if (channel == GameStore::WordsChannel) {
        const auto announced = GameStore::wordOfNotice(payload);
        if (!announced || announced->first != m_reader.language().code())
            return;
        if (!m_known.contains(announced->second))
            hold({announced->second});
        m_known.insert(announced->second);
        if (m_events)
            m_events->wordsAdded({announced->second});
    }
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
    hold(added);
    if (!added.isEmpty() && m_events)
        m_events->wordsAdded(added);
}

} // namespace zorbix::storage
