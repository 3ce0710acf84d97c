// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the word of each round and scrambles it into the puzzle.
#pragma once

#include "game/game.h"

#include <QByteArray>
#include <QHash>
#include <optional>

namespace zorbix::game {

class Dictionary;

struct Deal
{
    QByteArray word;
    QByteArray puzzle; // the word's letters in another order, never a word itself
};

class Dealer
{
public:
    // recentWords: a word is not dealt again within this many deals (fewer when the
    // dictionary is too small for that).
    Dealer(const Dictionary& dictionary, Random& random, int recentWords);

    // Nothing when the dictionary holds no word that can be dealt.
    std::optional<Deal> deal();

private:
    QList<qsizetype> candidates() const;
    bool isRecent(const QByteArray& word, qint64 window) const;
    std::optional<QByteArray> scramble(const QByteArray& word);

    const Dictionary& m_dictionary;
    Random& m_random;
    int m_recentWords;
    QHash<QByteArray, qint64> m_lastDealt; // word -> number of the deal that last gave it
    qint64 m_dealCount = 0;
};

} // namespace zorbix::game
