// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dealer.h"

#include "game/dictionary.h"

#include <algorithm>
#include <utility>

namespace zorbix::game {

Dealer::Dealer(const Dictionary& dictionary, Random& random, int recentWords)
    : m_dictionary(dictionary), m_random(random), m_recentWords(recentWords)
{
}

std::optional<Deal> Dealer::deal()
{
    QList<qsizetype> pool = candidates();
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

bool Dealer::isRecent(const QByteArray& word, qint64 window) const
{
    const auto found = m_lastDealt.constFind(word);
    return found != m_lastDealt.cend() && *found >= m_dealCount - window;
}

// A random arrangement of the letters; if that happens to be a word (the word itself or
// one of its anagrams), the next arrangements in order are tried until one is not.
std::optional<QByteArray> Dealer::scramble(const QByteArray& word)
{
    QByteArray puzzle = word;
    for (qsizetype i = puzzle.size() - 1; i > 0; --i)
        std::swap(puzzle[i], puzzle[qsizetype(m_random.below(quint32(i + 1)))]);
    const QByteArray start = puzzle;
    while (m_dictionary.contains(puzzle)) {
        std::next_permutation(puzzle.begin(), puzzle.end());
        if (puzzle == start)
            return std::nullopt;
    }
    return puzzle;
}

} // namespace zorbix::game
