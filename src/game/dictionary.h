// SPDX-License-Identifier: GPL-3.0-or-later
// The words the game knows, 4 to 15 letters a-z each: the common list, which it deals
// from (less the retired words), and the larger list, whose words win as anagrams of a
// puzzle but are never dealt. Also the one rule that says what counts as such a word, with
// the reason a text is not one, for the hosts' word lists, the sysop and the admin commands.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <memory>

namespace zorbix::game {

// A word list that is asked about one word at a time rather than held whole: the larger
// list, looked up where it is stored.
class WordLookup
{
public:
    virtual ~WordLookup() = default;
    virtual bool contains(const QByteArray& word) const = 0;
};

// A word list held whole, for a host whose game must not wait for its store.
class WordSet final : public WordLookup
{
public:
    explicit WordSet(const QList<QByteArray>& words) : m_words(words.cbegin(), words.cend()) {}
    bool contains(const QByteArray& word) const override { return m_words.contains(word); }

private:
    QSet<QByteArray> m_words;
};

class Dictionary
{
public:
    static constexpr qsizetype kShortestWord = 4;
    static constexpr qsizetype kLongestWord = 15;

    enum class Fault {
        None,
        NotLetters, // a character other than a-z
        TooShort,
        TooLong,
    };

    static Fault faultOf(QByteArrayView text);
    // Why a text with that fault is not a word, as a clause: "a word has at least 4 letters".
    static QByteArray reason(Fault fault);
    // 4 to 15 letters, every one of them a-z.
    static bool isWord(QByteArrayView text) { return faultOf(text) == Fault::None; }
    // What a player typed, as it is compared with words: surrounding blanks gone, lower case.
    static QByteArray normalized(QByteArrayView text);

    // A word of the common list, dealt from now on (a retired one comes back). False when it
    // is not a word, or dealt already.
    bool addCommon(const QByteArray& word);
    // The larger list: its words are known, never dealt. It is asked only about words.
    void setLarger(std::shared_ptr<const WordLookup> larger) { m_larger = std::move(larger); }
    // The word of the common list is no longer dealt, until addCommon brings it back. It is
    // still known.
    void retire(const QByteArray& word);

    // Any word of either list, retired ones included.
    bool contains(const QByteArray& word) const;
    // A word of the common list that is not retired.
    bool isDealt(const QByteArray& word) const { return m_dealt.contains(word); }

    // The words that can be dealt: those dealt with at least two different letters, so that
    // they can be scrambled. In the order they were added.
    const QList<QByteArray>& dealable() const { return m_dealable; }

private:
    QSet<QByteArray> m_words; // the common list
    std::shared_ptr<const WordLookup> m_larger;
    QSet<QByteArray> m_dealt;
    QList<QByteArray> m_dealable;
};

} // namespace zorbix::game
