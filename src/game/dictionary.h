// SPDX-License-Identifier: GPL-3.0-or-later
// The words the game knows, in one language: the common list, which it deals from (less the
// retired words), and the larger list, whose words win as anagrams of a puzzle but are never
// dealt. Words are looked up in their match form (language.h), so that a guess wins with the
// letters its language does not tell apart. WordSet holds a large list compactly.
#pragma once

#include "game/language.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <memory>
#include <vector>

namespace zorbix::game {

// A word list that is asked about one word at a time rather than held whole: the larger
// list, looked up where it is stored. It is asked in match form.
class WordLookup
{
public:
    virtual ~WordLookup() = default;
    virtual bool contains(const QByteArray& matchForm) const = 0;
};

// A word list held whole, for a host whose game must not wait for its store: the words one
// after another in one block, found through an open-addressed table of their places, some
// 20 bytes a word where a set of byte arrays takes a hundred.
class WordSet final : public WordLookup
{
public:
    WordSet() = default;
    explicit WordSet(const QList<QByteArray>& words);

    // Words of up to 255 bytes; one there already is not added again. True when it was added.
    bool insert(QByteArrayView word);
    bool contains(const QByteArray& word) const override { return contains(QByteArrayView(word)); }
    bool contains(QByteArrayView word) const;
    qsizetype size() const { return m_count; }

private:
    QByteArrayView wordAt(quint32 place) const;
    std::size_t slotOf(QByteArrayView word) const;
    void grow();

    QByteArray m_block;            // each word as its length in one byte, then its bytes
    std::vector<quint32> m_slots;  // a place in m_block plus one; 0 for an empty slot
    qsizetype m_count = 0;
};

class Dictionary
{
public:
    explicit Dictionary(Language language = Language::english());

    const Language& language() const { return m_language; }
    // Room for that many words of the common list, made at once rather than as they come.
    void reserve(qsizetype words);

    // A normalized word of the common list, dealt from now on (a retired one comes back).
    // False when it is not a word of the language, or dealt already.
    bool addCommon(const QByteArray& word);
    // The larger list: its words are known, never dealt. It is asked only about words.
    void setLarger(std::shared_ptr<const WordLookup> larger) { m_larger = std::move(larger); }
    // The word of the common list is no longer dealt, until addCommon brings it back. It is
    // still known.
    void retire(const QByteArray& word);

    // Whether a normalized text is a word of either list, retired ones included, in its
    // match form: for French "eleve" is the word "élève". Only a text of the language's
    // letters is looked up.
    bool contains(const QByteArray& word) const;
    // A word of the common list that is not retired, as it is written.
    bool isDealt(const QByteArray& word) const { return m_dealt.contains(word); }

    // The words that can be dealt: those dealt with at least two different letters, so that
    // they can be scrambled. In the order they were added.
    const QList<QByteArray>& dealable() const { return m_dealable; }

private:
    Language m_language;
    QSet<QByteArray> m_matches; // the common list's words in match form
    std::shared_ptr<const WordLookup> m_larger;
    QSet<QByteArray> m_dealt;
    QList<QByteArray> m_dealable;
};

} // namespace zorbix::game
