// SPDX-License-Identifier: GPL-3.0-or-later
// Plain ASCII in a language whose casing of a to z is ASCII's, what most players type, is
// lowered and raised without decoding.
#include "game/language.h"

#include <QStringList>
#include <algorithm>

namespace zorbix::game {

namespace {

constexpr char16_t CombiningTilde = 0x0303;
constexpr char16_t SharpS = u'ß';
constexpr char16_t CapitalSharpS = 0x1E9E;

bool isAscii(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString latinWith(const char16_t* extra)
{
    return QStringLiteral("abcdefghijklmnopqrstuvwxyz") + QString::fromUtf16(extra);
}

// French writes œ and æ where a keyboard has oe and ae: they count as those two letters.
QString withoutLigatures(QString word)
{
    return word.replace(u'œ', QStringLiteral("oe")).replace(u'æ', QStringLiteral("ae"));
}

} // namespace

qsizetype characterCount(QByteArrayView text)
{
    if (!text.isValidUtf8())
        return text.size();
    // Every character has exactly one byte that is not a continuation byte (10xxxxxx).
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

Language::Language(const char* code, Rule rule, QString alphabet, bool capitalisesNouns,
                   QList<std::pair<QChar, QString>> digraphs)
    : m_code(code), m_locale(QString::fromLatin1(code)), m_rule(rule), m_alphabet(std::move(alphabet)),
      m_capitalisesNouns(capitalisesNouns), m_digraphs(std::move(digraphs)),
      m_plainAscii(m_alphabet == QLatin1String("abcdefghijklmnopqrstuvwxyz")),
      m_asciiCasing(m_locale.toUpper(QStringLiteral("i")) == QLatin1String("I")
                    && m_locale.toLower(QStringLiteral("I")) == QLatin1String("i"))
{
}

// The reasons for each row are in docs/game.md.
const QList<Language>& Language::all()
{
    using R = Rule;
    static const QList<Language> table{
        {"en", R::Strict, latinWith(u"")},
        {"de", R::Strict, latinWith(u"äöüß"), true,
         {{u'ä', QStringLiteral("ae")}, {u'ö', QStringLiteral("oe")}, {u'ü', QStringLiteral("ue")},
          {u'ß', QStringLiteral("ss")}}},
        {"fr", R::AccentsIgnored, latinWith(u"àâæçéèêëîïôœùûüÿ")},
        {"es", R::AccentsButEnye, latinWith(u"áéíñóúü")},
        {"it", R::AccentsIgnored, latinWith(u"àèéìíîòóùú")},
        {"pt", R::AccentsIgnored, latinWith(u"áâãàçéêíóôõúü")},
        {"ca", R::AccentsIgnored, latinWith(u"àçéèíïòóúü")},
        {"nl", R::AccentsIgnored, latinWith(u"áàâäéèêëíìîïóòôöúùûü")},
        {"sv", R::Strict, latinWith(u"åäöé")},
        {"da", R::Strict, latinWith(u"æøåé")},
        {"nb", R::Strict, latinWith(u"æøåéèêóòô")},
        {"nn", R::Strict, latinWith(u"æøåéèêóòô")},
        {"pl", R::Strict, latinWith(u"ąćęłńóśźż")},
        {"uk", R::Strict, QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя")},
        {"bg", R::Strict, QStringLiteral("абвгдежзийклмнопрстуфхцчшщъьюя")},
        {"tr", R::Strict, QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyzâîû")},
    };
    return table;
}

const Language& Language::english()
{
    return all().front();
}

std::optional<Language> Language::find(QByteArrayView code)
{
    const QByteArray wanted = code.toByteArray().toLower();
    for (const Language& language : all()) {
        if (language.m_code == wanted)
            return language;
    }
    return std::nullopt;
}

QString Language::codes()
{
    QStringList codes;
    for (const Language& language : all())
        codes.append(QString::fromLatin1(language.m_code));
    return codes.join(QStringLiteral(", "));
}

QString Language::name() const
{
    return QLocale::languageToString(m_locale.language());
}

Language Language::withDigraphsFolded(bool folded) const
{
    Language language = *this;
    language.m_foldDigraphs = folded && hasDigraphSpellings();
    return language;
}

QByteArray Language::normalized(QByteArrayView typed) const
{
    const QByteArrayView trimmed = typed.trimmed();
    if ((isAscii(trimmed) && m_asciiCasing) || !trimmed.isValidUtf8())
        return trimmed.toByteArray().toLower();
    return normalizedText(QString::fromUtf8(trimmed)).toUtf8();
}

QString Language::normalizedText(const QString& typed) const
{
    const QString trimmed = typed.trimmed();
    const bool alreadyLower = m_asciiCasing && std::none_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isUpper(); });
    return (alreadyLower ? trimmed : m_locale.toLower(trimmed)).normalized(QString::NormalizationForm_C);
}

QByteArray Language::matchForm(const QByteArray& normalized) const
{
    if (isAscii(normalized) || (m_rule == Rule::Strict && !m_foldDigraphs))
        return normalized;
    QString word = QString::fromUtf8(normalized);
    if (m_rule != Rule::Strict)
        word = withoutAccents(word);
    if (m_foldDigraphs)
        word = withDigraphs(std::move(word));
    return word.toUtf8();
}

// Decomposed, the accents are marks of their own to leave out; Spanish keeps the tilde of ñ.
QString Language::withoutAccents(const QString& word) const
{
    const QString decomposed = withoutLigatures(word).normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        const bool enye = m_rule == Rule::AccentsButEnye && c == QChar(CombiningTilde) && i > 0
            && decomposed.at(i - 1) == u'n';
        if (c.category() != QChar::Mark_NonSpacing || enye)
            kept.append(c);
    }
    return kept.normalized(QString::NormalizationForm_C);
}

QString Language::withDigraphs(QString word) const
{
    for (const auto& [letter, spelling] : m_digraphs)
        word.replace(letter, spelling);
    return word;
}

// A capital that is two letters (ß as SS) would change the puzzle's letters.
QByteArray Language::upper(const QByteArray& text) const
{
    if ((isAscii(text) && m_asciiCasing) || !text.isValidUtf8())
        return text.toUpper();
    const QString lower = QString::fromUtf8(text);
    const QString whole = m_locale.toUpper(lower);
    if (whole.size() == lower.size())
        return whole.toUtf8();
    QString raised;
    raised.reserve(lower.size());
    for (const QChar c : lower) {
        const QString capital = m_locale.toUpper(QString(c));
        raised.append(c == QChar(SharpS) ? QChar(CapitalSharpS) : capital.size() == 1 ? capital.front() : c);
    }
    return raised.toUtf8();
}

bool Language::isLetter(QChar c) const
{
    if (m_plainAscii)
        return c >= u'a' && c <= u'z';
    return m_alphabet.contains(c);
}

Language::Fault Language::faultOf(const QByteArray& normalized) const
{
    if (m_plainAscii) {
        if (!std::all_of(normalized.cbegin(), normalized.cend(), [](char c) { return c >= 'a' && c <= 'z'; }))
            return Fault::NotLetters;
        return lengthFault(normalized.size());
    }
    if (!normalized.isValidUtf8())
        return Fault::NotLetters;
    return faultOf(QString::fromUtf8(normalized));
}

Language::Fault Language::lengthFault(qsizetype letters)
{
    if (letters < kShortestWord)
        return Fault::TooShort;
    if (letters > kLongestWord)
        return Fault::TooLong;
    return Fault::None;
}

Language::Fault Language::faultOf(const QString& word) const
{
    if (!std::all_of(word.cbegin(), word.cend(), [this](QChar c) { return isLetter(c); }))
        return Fault::NotLetters;
    return lengthFault(word.size());
}

} // namespace zorbix::game
