// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dictionary.h"

#include <algorithm>

namespace zorbix::game {

namespace {

// Keeps the common words in three collections: m_words holds each word added, m_dealt drops the
// retired ones, and m_dealable lists those of m_dealt that can be scrambled. addCommon() and
// retire() must therefore keep m_dealable a part of m_dealt.
bool isLowerLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

bool hasTwoDifferentLetters(const QByteArray& word)
{
    return std::any_of(word.cbegin(), word.cend(), [&](char c) { return c != word.front(); });
}

} // namespace

Dictionary::Fault Dictionary::faultOf(QByteArrayView text)
{
    // An empty text passes this test, so it is reported as too short.
    if (!std::all_of(text.begin(), text.end(), isLowerLetter))
        return Fault::NotLetters;
    if (text.size() < kShortestWord)
        return Fault::TooShort;
    if (text.size() > kLongestWord)
        return Fault::TooLong;
    return Fault::None;
}

QByteArray Dictionary::reason(Fault fault)
{
    switch (fault) {
    case Fault::NotLetters:
        return QByteArrayLiteral("only the letters a to z make a word");
    case Fault::TooShort:
        return "a word has at least " + QByteArray::number(kShortestWord) + " letters";
    case Fault::TooLong:
        return "a word has at most " + QByteArray::number(kLongestWord) + " letters";
    case Fault::None:
        break;
    }
    return {};
}

QByteArray Dictionary::normalized(QByteArrayView text)
{
    return text.trimmed().toByteArray().toLower();
}

bool Dictionary::addCommon(const QByteArray& word)
{
    if (!isWord(word) || m_dealt.contains(word))
        return false;
    m_words.insert(word);
    m_dealt.insert(word);
    // "aaaa" has no other arrangement, so it counts as dealt but stays out of the dealable list.
    if (hasTwoDifferentLetters(word))
        m_dealable.append(word);
    return true;
}

bool Dictionary::contains(const QByteArray& word) const
{
    // The larger list is asked only about a well-formed word that the common list lacks.
    return m_words.contains(word) || (m_larger && isWord(word) && m_larger->contains(word));
}

void Dictionary::retire(const QByteArray& word)
{
    if (m_dealt.remove(word))
        m_dealable.removeOne(word);
}

} // namespace zorbix::game
