// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/round.h"

#include "game/dealer.h"
#include "game/dictionary.h"

#include <algorithm>

namespace zorbix::game {

namespace {

// Compares guesses with the word, and derives from the clock what the players see. Only
// revealHintsDue() moves m_hintsShown, and the answer panel, the points and the next due time all
// follow from it, so the caller has to call it once nextDueMs() is reached, before reading the
// others.
bool sameLetters(QByteArray a, QByteArray b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

bool oneSubstitutionOrSwap(const QByteArray& a, const QByteArray& b)
{
    // Both must be of one length, as isClose() sees to: mismatch() is given no end for b.
    const auto first = std::mismatch(a.cbegin(), a.cend(), b.cbegin()).first - a.cbegin();
    if (first == a.size())
        return false;
    const qsizetype rest = first + 1;
    // Equal after the first difference means one letter was substituted.
    if (a.mid(rest) == b.mid(rest))
        return true;
    // For "form" and "from" the first difference is at 1; the letters at 1 and 2 cross over and
    // the rest, "m", is equal.
    return rest < a.size() && a.at(first) == b.at(rest) && a.at(rest) == b.at(first) &&
           a.mid(rest + 1) == b.mid(rest + 1);
}

// longer is exactly one letter longer than shorter.
bool oneInsertion(const QByteArray& shorter, const QByteArray& longer)
{
    const auto first =
        std::mismatch(shorter.cbegin(), shorter.cend(), longer.cbegin()).first - shorter.cbegin();
    // "cat" and "cart" part at 2, and skipping the "r" leaves "t" in both. An extra last letter
    // leaves both rests empty, which also matches.
    return shorter.mid(first) == longer.mid(first + 1);
}

} // namespace

Round::Round(const Deal& deal, qint64 startMs, qint64 lengthMs)
    : m_word(deal.word), m_puzzle(deal.puzzle.toUpper()), m_startMs(startMs), m_lengthMs(lengthMs)
{
}

qint64 Round::hintDueMs(int hint) const
{
    // Hints split the round evenly: with two hints, a round of 60000 ms shows them at 20000 and
    // 40000. Multiplying first keeps the division from losing milliseconds early.
    return m_startMs + m_lengthMs * hint / (kHints + 1);
}

qint64 Round::nextDueMs() const
{
    return m_hintsShown < kHints ? hintDueMs(m_hintsShown + 1) : endMs();
}

bool Round::revealHintsDue(qint64 nowMs)
{
    const int before = m_hintsShown;
    // A loop, because a late call may find more than one hint due.
    while (m_hintsShown < kHints && nowMs >= hintDueMs(m_hintsShown + 1))
        ++m_hintsShown;
    return m_hintsShown != before;
}

QByteArray Round::wordMessage() const
{
    return m_puzzle + '\t' + answerPanel();
}

// "6 letters", then "C _ _ _ _ _", then "C _ _ _ _ R".
QByteArray Round::answerPanel() const
{
    if (m_hintsShown == 0)
        return QByteArray::number(m_word.size()) + " letters";
    // Letter i stands at i * 2 with blanks between, so 6 letters take 11 bytes. The word must not
    // be empty, and must be in lower case for the capitals below to come out right.
    QByteArray panel(m_word.size() * 2 - 1, ' ');
    for (qsizetype i = 0; i < m_word.size(); ++i)
        panel[i * 2] = '_';
    panel[0] = char(m_word.front() - 'a' + 'A');
    if (m_hintsShown >= 2)
        panel[panel.size() - 1] = char(m_word.back() - 'a' + 'A');
    return panel;
}

bool Round::isAnswer(const QByteArray& guess, const Dictionary& dictionary) const
{
    // The letters first: the dictionary may have to look the word up in the store.
    return guess == m_word || (guess.size() == m_word.size() && sameLetters(guess, m_word) &&
                               dictionary.contains(guess));
}

bool Round::isClose(const QByteArray& guess) const
{
    switch (guess.size() - m_word.size()) {
    case 0:
        return oneSubstitutionOrSwap(guess, m_word);
    case 1:
        return oneInsertion(m_word, guess);
    // A letter left out of the guess is the same test with the roles exchanged.
    case -1:
        return oneInsertion(guess, m_word);
    default:
        return false;
    }
}

int Round::points() const
{
    const int letters = fullPoints();
    // A word of 7 letters is worth 4 after a hint, one of 6 is worth 3.
    return m_hintsShown == 0 ? letters : (letters + 1) / 2;
}

} // namespace zorbix::game
