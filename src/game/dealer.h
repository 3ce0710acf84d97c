// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the word of each round and scrambles it into the puzzle. It deals from the common
// list, avoids the words dealt recently and those nobody solved in their last deals, and can
// deal easier and harder words in turn.
#pragma once

#include "game/clock.h"
#include "game/settings.h"
#include "game/wordrecord.h"

#include <QByteArray>
#include <QHash>
#include <optional>

namespace zorbix::game {

class Dictionary;

struct Deal
{
    QByteArray word;   // UTF-8, normalized
    QByteArray puzzle; // the word's letters (characters) in another order, never a word itself
};

class Dealer
{
public:
    // Follows the settings' recentWords, unsolvedDealsToRest and balancedDeals; records is
    // what the game has learnt of its words so far.
    Dealer(const Dictionary& dictionary, const WordRecords& records, Random& random,
           const Settings& settings);

    // Nothing when the dictionary holds no word that can be dealt.
    std::optional<Deal> deal();

private:
    QList<qsizetype> candidates() const;
    QList<qsizetype> preferred(const QList<qsizetype>& candidates) const;
    QList<qsizetype> onThisTurnsSide(const QList<qsizetype>& pool) const;
    std::optional<Deal> dealFrom(QList<qsizetype> pool);
    bool isRecent(const QByteArray& word, qint64 window) const;
    std::optional<QByteArray> scramble(const QByteArray& word);

    const Dictionary& m_dictionary;
    const WordRecords& m_records;
    Random& m_random;
    int m_recentWords;
    int m_unsolvedDealsToRest;
    bool m_balanced;
    bool m_easyTurn = true;
    QHash<QByteArray, qint64> m_lastDealt; // word -> number of the deal that last gave it
    qint64 m_dealCount = 0;
};

} // namespace zorbix::game
