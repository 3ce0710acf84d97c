// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/round.h"

#include "game/dealer.h"
#include "game/dictionary.h"

#include <algorithm>

namespace zorbix::game {

namespace {

QString sortedLetters(const QByteArray& utf8)
{
    QString letters = QString::fromUtf8(utf8);
    std::sort(letters.begin(), letters.end());
    return letters;
}

bool oneSubstitutionOrSwap(const QString& a, const QString& b)
{
    const auto first = std::mismatch(a.cbegin(), a.cend(), b.cbegin()).first - a.cbegin();
    if (first == a.size())
        return false;
    const qsizetype rest = first + 1;
    if (a.mid(rest) == b.mid(rest))
        return true;
    return rest < a.size() && a.at(first) == b.at(rest) && a.at(rest) == b.at(first) &&
           a.mid(rest + 1) == b.mid(rest + 1);
}

// longer is exactly one letter longer than shorter.
bool oneInsertion(const QString& shorter, const QString& longer)
{
    const auto first =
        std::mismatch(shorter.cbegin(), shorter.cend(), longer.cbegin()).first - shorter.cbegin();
    return shorter.mid(first) == longer.mid(first + 1);
}

} // namespace

Round::Round(const Deal& deal, const Language& language, qint64 startMs, qint64 lengthMs)
    : m_language(&language), m_word(deal.word), m_letters(QString::fromUtf8(deal.word)),
      m_match(language.matchForm(deal.word)), m_sortedMatch(sortedLetters(m_match)),
      m_puzzle(language.upper(deal.puzzle)), m_startMs(startMs), m_lengthMs(lengthMs)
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

QByteArray Round::wordMessage(const Notices& notices) const
{
    return m_puzzle + '\t' + answerPanel(notices);
}

// "6 letters", then "C _ _ _ _ _", then "C _ _ _ _ R".
QByteArray Round::answerPanel(const Notices& notices) const
{
    if (m_hintsShown == 0)
        return notices.letters(int(m_letters.size()));
    QByteArrayList letters(m_letters.size(), QByteArrayLiteral("_"));
    letters.front() = m_language->upper(QString(m_letters.front()).toUtf8());
    if (m_hintsShown >= 2)
        letters.back() = m_language->upper(QString(m_letters.back()).toUtf8());
    return letters.join(' ');
}

bool Round::isAnswer(const QByteArray& guess, const Dictionary& dictionary) const
{
    if (guess == m_word)
        return true;
    // The letters first: the dictionary may have to look the word up in the store.
    const QByteArray match = m_language->matchForm(guess);
    return match == m_match
        || (match.size() == m_match.size() && sortedLetters(match) == m_sortedMatch && dictionary.contains(guess));
}

bool Round::isClose(const QByteArray& guess) const
{
    const QString letters = QString::fromUtf8(m_language->matchForm(guess));
    const QString word = QString::fromUtf8(m_match);
    switch (letters.size() - word.size()) {
    case 0:
        return oneSubstitutionOrSwap(letters, word);
    case 1:
        return oneInsertion(word, letters);
    case -1:
        return oneInsertion(letters, word);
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
