// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dealer.h"

#include "game/dictionary.h"

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace zorbix::game {

Dealer::Dealer(const Dictionary& dictionary, const WordRecords& records, Random& random,
               const Settings& settings)
    : m_dictionary(dictionary), m_records(records), m_random(random),
      m_recentWords(settings.recentWords), m_unsolvedDealsToRest(settings.unsolvedDealsToRest),
      m_balanced(settings.balancedDeals)
{
}

// The preferred words first; when none of them can be dealt, any word not dealt recently,
// so that the game never stops for want of a good word.
std::optional<Deal> Dealer::deal()
{
    const QList<qsizetype> all = candidates();
    std::optional<Deal> dealt = dealFrom(preferred(all));
    if (!dealt)
        dealt = dealFrom(all);
    if (dealt)
        m_easyTurn = !m_easyTurn;
    return dealt;
}

std::optional<Deal> Dealer::dealFrom(QList<qsizetype> pool)
{
    const QList<QByteArray>& words = m_dictionary.dealable();
    while (!pool.isEmpty()) {
        const auto pick = qsizetype(m_random.below(quint32(pool.size())));
        const QByteArray& word = words.at(pool.at(pick));
        if (std::optional<QByteArray> puzzle = scramble(word)) {
            m_lastDealt.insert(word, m_dealCount++);
            return Deal{word, *std::move(puzzle)};
        }
        pool.swapItemsAt(pick, pool.size() - 1);
        pool.removeLast();
    }
    return std::nullopt;
}

// Indexes into the dealable words of those not dealt recently. The window shrinks with a
// small dictionary so that at least one word always remains.
QList<qsizetype> Dealer::candidates() const
{
    const QList<QByteArray>& words = m_dictionary.dealable();
    const qint64 window = std::min<qint64>(m_recentWords, words.size() - 1);
    QList<qsizetype> pool;
    pool.reserve(words.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!isRecent(words.at(i), window))
            pool.append(i);
    }
    return pool;
}

// The candidates less the words resting for want of a solve, and with balanced deals only
// those on this turn's side.
QList<qsizetype> Dealer::preferred(const QList<qsizetype>& candidates) const
{
    const QList<QByteArray>& words = m_dictionary.dealable();
    QList<qsizetype> pool;
    pool.reserve(candidates.size());
    for (qsizetype i : candidates) {
        const auto found = m_records.constFind(words.at(i));
        if (found == m_records.cend() || !found->isResting(m_unsolvedDealsToRest))
            pool.append(i);
    }
    return m_balanced ? onThisTurnsSide(pool) : pool;
}

// The easier half of the pool on an easy turn, the harder half on a hard one, by the
// difficulty of the words played so far (words as hard keep their order in the pool). A
// word not played yet may come either way.
QList<qsizetype> Dealer::onThisTurnsSide(const QList<qsizetype>& pool) const
{
    const QList<QByteArray>& words = m_dictionary.dealable();
    std::vector<std::pair<double, qsizetype>> rated; // difficulty, place in the pool
    QList<qsizetype> side;
    for (qsizetype place = 0; place < pool.size(); ++place) {
        const auto found = m_records.constFind(words.at(pool.at(place)));
        const std::optional<double> difficulty =
            found == m_records.cend() ? std::nullopt : found->difficulty();
        if (difficulty)
            rated.emplace_back(*difficulty, place);
        else
            side.append(pool.at(place));
    }
    const auto middle = rated.begin() + std::ptrdiff_t((rated.size() + 1) / 2);
    std::nth_element(rated.begin(), middle, rated.end());
    const auto [from, to] =
        m_easyTurn ? std::pair(rated.begin(), middle) : std::pair(middle, rated.end());
    for (auto it = from; it != to; ++it)
        side.append(pool.at(it->second));
    return side.isEmpty() ? pool : side;
}

bool Dealer::isRecent(const QByteArray& word, qint64 window) const
{
    const auto found = m_lastDealt.constFind(word);
    return found != m_lastDealt.cend() && *found >= m_dealCount - window;
}

// A random arrangement of the letters; if that happens to be a word of either list (the
// word itself or one of its anagrams), the next arrangements in order are tried until one
// is not.
std::optional<QByteArray> Dealer::scramble(const QByteArray& word)
{
    QString letters = QString::fromUtf8(word);
    for (qsizetype i = letters.size() - 1; i > 0; --i)
        std::swap(letters[i], letters[qsizetype(m_random.below(quint32(i + 1)))]);
    const QString start = letters;
    QByteArray puzzle = letters.toUtf8();
    while (m_dictionary.contains(puzzle)) {
        std::next_permutation(letters.begin(), letters.end());
        if (letters == start)
            return std::nullopt;
        puzzle = letters.toUtf8();
    }
    return puzzle;
}

} // namespace zorbix::game
