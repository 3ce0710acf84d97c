// SPDX-License-Identifier: GPL-3.0-or-later
// The words the game deals and accepts: 4 to 15 letters a-z, each once. Also the one rule
// that says what counts as such a word, for the hosts' word lists and admin commands.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>

namespace zorbix::game {

class Dictionary
{
public:
    static constexpr qsizetype kShortestWord = 4;
    static constexpr qsizetype kLongestWord = 15;

    // 4 to 15 letters, every one of them a-z.
    static bool isWord(QByteArrayView text);
    // What a player typed, as it is compared with words: surrounding blanks gone, lower case.
    static QByteArray normalized(QByteArrayView text);

    // False for a text that is not a word, or a word already here.
    bool add(const QByteArray& word);
    bool contains(const QByteArray& word) const { return m_words.contains(word); }
    qsizetype size() const { return m_words.size(); }

    // The words that can be dealt: those with at least two different letters, so that
    // they can be scrambled. In the order they were added.
    const QList<QByteArray>& dealable() const { return m_dealable; }

private:
    QSet<QByteArray> m_words;
    QList<QByteArray> m_dealable;
};

} // namespace zorbix::game
