// SPDX-License-Identifier: GPL-3.0-or-later
// The languages a game can be played in, as one table: each one's BCP-47 code, the locale
// whose casing it takes (Turkish dotted and dotless i, German ß), its alphabet, and its
// letter rule, which says what a guess may differ in from the word. Text comes and goes as
// UTF-8 bytes; a word or a guess is compared as NFC text lowered with the language's own
// casing, in its match form, where the letters the rule does not tell apart are made alike.
// docs/game.md has the table for players, with its reasons.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace zorbix::game {

// Characters as a player counts them: the code points of UTF-8 text, the bytes of any
// other (a Latin-1 line).
qsizetype characterCount(QByteArrayView text);

class Language
{
public:
    static constexpr qsizetype kShortestWord = 4;
    static constexpr qsizetype kLongestWord = 15;

    // What a guess may differ in from the word; the puzzle always shows the word's own letters.
    enum class Rule {
        Strict,          // every letter is its own
        AccentsIgnored,  // a letter with an accent or a cedilla counts as the letter without it
        AccentsButEnye,  // as AccentsIgnored, but ñ is a letter of its own
    };

    enum class Fault {
        None,
        NotLetters, // a character that is not a letter of the language's alphabet
        TooShort,
        TooLong,
    };

    // Every language of the table, English first.
    static const QList<Language>& all();
    static const Language& english();
    // Nothing for a code the table does not hold.
    static std::optional<Language> find(QByteArrayView code);
    // The codes of the table, as a setting's help lists them: "en, de, fr, ...".
    static QString codes();

    QByteArray code() const { return m_code; }
    // In English, as the operator's commands show it: "German".
    QString name() const;
    Rule rule() const { return m_rule; }
    // German's dictionaries write nouns with a capital: a word list's capitalised lines are
    // words there, and names elsewhere.
    bool capitalisesNouns() const { return m_capitalisesNouns; }
    // Whether the language has letters that may be written as two (ä as ae, ß as ss).
    bool hasDigraphSpellings() const { return !m_digraphs.isEmpty(); }
    // The same language, its letters with a two-letter spelling counting as that spelling
    // (German ä = ae, ö = oe, ü = ue, ß = ss); unchanged for a language without them.
    Language withDigraphsFolded(bool folded) const;
    bool foldsDigraphs() const { return m_foldDigraphs; }

    // What a player typed, as it is compared: blanks around it gone, NFC, lowered with the
    // language's casing. Text that is no UTF-8 is taken as it is, lowered in ASCII.
    QByteArray normalized(QByteArrayView typed) const;
    // A normalized word in the form it is compared and looked up in. The form a word list
    // stores is that of the language's own rule; a host that folds digraphs folds that again.
    QByteArray matchForm(const QByteArray& normalized) const;
    // In capitals, letter by letter, so that the puzzle keeps its letters (ß shows as ẞ).
    QByteArray upper(const QByteArray& text) const;

    Fault faultOf(const QByteArray& normalized) const;
    bool isWord(const QByteArray& normalized) const { return faultOf(normalized) == Fault::None; }
    // Whether the alphabet is a to z (notices.h says why a word is none).
    bool isPlainAscii() const { return m_plainAscii; }

private:
    Language(const char* code, Rule rule, QString alphabet, bool capitalisesNouns = false,
             QList<std::pair<QChar, QString>> digraphs = {});

    QString normalizedText(const QString& typed) const;
    Fault faultOf(const QString& normalized) const;
    bool isLetter(QChar c) const;
    static Fault lengthFault(qsizetype letters);
    QString withoutAccents(const QString& word) const;
    QString withDigraphs(QString word) const;

    QByteArray m_code;
    QLocale m_locale;
    Rule m_rule;
    QString m_alphabet; // lower case, NFC
    bool m_capitalisesNouns;
    QList<std::pair<QChar, QString>> m_digraphs;
    bool m_foldDigraphs = false;
    bool m_plainAscii;   // the alphabet is a to z
    bool m_asciiCasing;  // i and I are each other's capitals, as in ASCII
};

} // namespace zorbix::game
