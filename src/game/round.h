// SPDX-License-Identifier: GPL-3.0-or-later
// One round of the game: its word and puzzle, the hints shown so far, the points it is
// worth, and how a guess compares with its word. Letters are characters, compared in the
// match form of the round's language.
#pragma once

#include "game/language.h"
#include "game/notices.h"
#include "game/wordrecord.h"

#include <QByteArray>
#include <QString>

namespace zorbix::game {

class Dictionary;
struct Deal;

class Round
{
public:
    static constexpr int kHints = RoundHints;

    // language outlives the round.
    Round(const Deal& deal, const Language& language, qint64 startMs, qint64 lengthMs);

    const QByteArray& word() const { return m_word; }
    // The word in capitals, as the answer shows it.
    QByteArray shownWord() const { return m_language->upper(m_word); }
    int hintsShown() const { return m_hintsShown; }
    qint64 elapsedMs(qint64 nowMs) const { return nowMs - m_startMs; }
    // Whether anyone typed a line during the round: a round nobody tried teaches nothing
    // about its word.
    bool wasTried() const { return m_tried; }
    void noteLine() { m_tried = true; }

    // When the next hint is due, or the round ends once both hints have shown.
    qint64 nextDueMs() const;
    qint64 startMs() const { return m_startMs; }
    qint64 endMs() const { return m_startMs + m_lengthMs; }
    // Shows every hint due by nowMs; false when none was.
    bool revealHintsDue(qint64 nowMs);

    // The value of "sa:word": PUZZLE TAB answer-panel text ("6 letters" as the notices say
    // it, then the hints).
    QByteArray wordMessage(const Notices& notices) const;

    // guess is normalized: the word itself, or any dictionary word of exactly its letters.
    bool isAnswer(const QByteArray& guess, const Dictionary& dictionary) const;
    // The word itself, as the language's letter rule compares it.
    bool isTheWord(const QByteArray& guess) const { return m_language->matchForm(guess) == m_match; }
    // One adjacent swap, substitution, insertion or deletion away from the word.
    bool isClose(const QByteArray& guess) const;
    // The word's letters, halved (rounded up) once a hint has shown.
    int points() const;
    // What it is worth before any hint.
    int fullPoints() const { return int(m_letters.size()); }

private:
    qint64 hintDueMs(int hint) const;
    QByteArray answerPanel(const Notices& notices) const;

    const Language* m_language;
    QByteArray m_word;
    QString m_letters;       // the word's, as the hints show them
    QByteArray m_match;      // the word in match form
    QString m_sortedMatch;   // its letters in order, to compare a guess's with
    QByteArray m_puzzle;
    qint64 m_startMs;
    qint64 m_lengthMs;
    int m_hintsShown = 0;
    bool m_tried = false;
};

} // namespace zorbix::game
