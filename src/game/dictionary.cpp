// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dictionary.h"

#include <QHashFunctions>
#include <QString>
#include <algorithm>

namespace zorbix::game {

namespace {

// At most two slots in three are taken, so that a search ends within a few slots.
constexpr std::size_t FirstSlots = 1024;

// In UTF-8 a byte apart need not be a letter apart ("ßß"): only ASCII is read byte by byte.
bool hasTwoDifferentLetters(const QByteArray& word)
{
    if (std::all_of(word.cbegin(), word.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::any_of(word.cbegin(), word.cend(), [&](char c) { return c != word.front(); });
    const QString letters = QString::fromUtf8(word);
    return std::any_of(letters.cbegin(), letters.cend(), [&](QChar c) { return c != letters.front(); });
}

} // namespace

WordSet::WordSet(const QList<QByteArray>& words)
{
    for (const QByteArray& word : words)
        insert(word);
}

QByteArrayView WordSet::wordAt(quint32 place) const
{
    const auto length = static_cast<unsigned char>(m_block.at(place));
    return QByteArrayView(m_block.constData() + place + 1, length);
}

// The slot that holds the word, or the empty one where it would go.
std::size_t WordSet::slotOf(QByteArrayView word) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = qHash(word) & mask;; slot = (slot + 1) & mask) {
        const quint32 taken = m_slots[slot];
        if (taken == 0 || wordAt(taken - 1) == word)
            return slot;
    }
}

void WordSet::grow()
{
    std::vector<quint32> old = std::exchange(m_slots, std::vector<quint32>(std::max(FirstSlots, m_slots.size() * 2)));
    for (const quint32 taken : old) {
        if (taken != 0)
            m_slots[slotOf(wordAt(taken - 1))] = taken;
    }
}

bool WordSet::insert(QByteArrayView word)
{
    if (word.isEmpty() || word.size() > 255)
        return false;
    if (std::size_t(m_count + 1) * 3 > m_slots.size() * 2)
        grow();
    const std::size_t slot = slotOf(word);
    if (m_slots[slot] != 0)
        return false;
    m_slots[slot] = quint32(m_block.size()) + 1;
    m_block.append(char(word.size()));
    m_block.append(word);
    ++m_count;
    return true;
}

bool WordSet::contains(QByteArrayView word) const
{
    return !m_slots.empty() && m_slots[slotOf(word)] != 0;
}

Dictionary::Dictionary(Language language) : m_language(std::move(language)) {}

void Dictionary::reserve(qsizetype words)
{
    m_matches.reserve(words);
    m_dealt.reserve(words);
    m_dealable.reserve(words);
}

bool Dictionary::addCommon(const QByteArray& word)
{
    if (!m_language.isWord(word) || m_dealt.contains(word))
        return false;
    m_matches.insert(m_language.matchForm(word));
    m_dealt.insert(word);
    if (hasTwoDifferentLetters(word))
        m_dealable.append(word);
    return true;
}

bool Dictionary::contains(const QByteArray& word) const
{
    if (!m_language.isWord(word))
        return false;
    const QByteArray match = m_language.matchForm(word);
    return m_matches.contains(match) || (m_larger && m_larger->contains(match));
}

void Dictionary::retire(const QByteArray& word)
{
    if (m_dealt.remove(word))
        m_dealable.removeOne(word);
}

} // namespace zorbix::game
