// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dictionary.h"

#include <algorithm>

namespace zorbix::game {

namespace {

bool isLowerLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

bool hasTwoDifferentLetters(const QByteArray& word)
{
    return std::any_of(word.cbegin(), word.cend(), [&](char c) { return c != word.front(); });
}

} // namespace

bool Dictionary::isWord(QByteArrayView text)
{
    return text.size() >= kShortestWord && text.size() <= kLongestWord &&
           std::all_of(text.begin(), text.end(), isLowerLetter);
}

QByteArray Dictionary::normalized(QByteArrayView text)
{
    return text.trimmed().toByteArray().toLower();
}

bool Dictionary::add(const QByteArray& word)
{
    if (!isWord(word) || m_words.contains(word))
        return false;
    m_words.insert(word);
    if (hasTwoDifferentLetters(word))
        m_dealable.append(word);
    return true;
}

} // namespace zorbix::game
