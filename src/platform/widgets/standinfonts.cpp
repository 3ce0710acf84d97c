// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/standinfonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QtEndian>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace zorbix {

namespace {

struct StandIn
{
    QString family;
    QFont::StyleHint hint;
    int stretch = QFont::Unstretched;
};

// The fixed-pitch face that the setup installs comes first, so that every machine that has
// it shows the same one, whatever else is installed.
const QString PackagedFixedPitch = QStringLiteral("DejaVu Sans Mono");

// The faces the setup installs, in the order a missing character is looked for in them.
const QStringList PackagedFaces{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), PackagedFixedPitch};

// What the game's texts are written in: the printable characters of Latin-1 and Latin
// Extended-A (the letters of central Europe and Turkish), the Greek letters with their
// accents, and the Cyrillic letters with Ukrainian ґ.
const QString& shownCharacters()
{
    static const QString characters = [] {
        QString all;
        const auto add = [&all](char16_t from, char16_t to) {
            for (char16_t c = from; c <= to; ++c)
                if (QChar(c).isPrint())
                    all.append(QChar(c));
        };
        add(0x20, 0x7E);
        add(0xA0, 0x17F);
        add(0x384, 0x3CE);
        add(0x400, 0x45F);
        add(0x490, 0x491);
        return all;
    }();
    return characters;
}

bool measuresEqualAdvances(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(shownCharacters().front());
    return std::all_of(shownCharacters().cbegin(), shownCharacters().cend(),
                       [&](QChar c) { return metrics.horizontalAdvance(c) == advance; });
}

// The face's own answer, from its horizontal metrics tables (hhea, hmtx): the advance of
// every glyph in font units. Measuring 190 characters instead makes FreeType load and hint
// each glyph, most of the time of a window's fonts. Hinting rounds equal advances alike, and
// a character the face lacks would be drawn from another face. Nothing when the face has no
// such tables (a bitmap face).
std::optional<bool> tabledEqualAdvances(const QFont& font)
{
    constexpr qsizetype HorizontalMetricsCount = 34; // in hhea
    constexpr qsizetype MetricSize = 4;               // in hmtx: advance, left side bearing
    const QRawFont face = QRawFont::fromFont(font);
    const QByteArray header = face.fontTable("hhea");
    const QByteArray metrics = face.fontTable("hmtx");
    if (header.size() < HorizontalMetricsCount + 2)
        return std::nullopt;
    const quint32 counted = qFromBigEndian<quint16>(header.constData() + HorizontalMetricsCount);
    if (counted == 0 || metrics.size() < qsizetype(counted) * MetricSize)
        return std::nullopt;
    // Glyphs past the counted ones all have the last counted advance.
    const auto advanceOf = [&](quint32 glyph) {
        return qFromBigEndian<quint16>(metrics.constData() + std::min(glyph, counted - 1) * MetricSize);
    };
    const QList<quint32> glyphs = face.glyphIndexesForString(shownCharacters());
    if (glyphs.size() != shownCharacters().size() || glyphs.contains(0))
        return false;
    const quint16 advance = advanceOf(glyphs.constFirst());
    return std::all_of(glyphs.cbegin(), glyphs.cend(), [&](quint32 glyph) { return advanceOf(glyph) == advance; });
}

bool hasEqualAdvances(const QFont& font)
{
    if (const std::optional<bool> tabled = tabledEqualAdvances(font))
        return *tabled;
    return measuresEqualAdvances(font);
}

QStringList fixedPitchFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family))
            families.append(family);
    return families;
}

// Whether this machine has a family. A family it lists is there; any other goes through
// fontconfig's substitution rules (it may be another's alias), which are slow to run for
// every widget of every window, so their answer is kept. The list itself is read again for
// each walk, so a font added while the game runs is seen.
class FamilyPresence
{
public:
    bool has(const QString& family)
    {
        if (m_listed.isEmpty())
            m_listed = QFontDatabase::families();
        if (m_listed.contains(family, Qt::CaseInsensitive))
            return true;
        static QHash<QString, bool> unlisted;
        const auto known = unlisted.constFind(family);
        if (known != unlisted.cend())
            return *known;
        return *unlisted.insert(family, QFontDatabase::hasFamily(family));
    }

private:
    QStringList m_listed;
};

QString firstEvenlySpacedFamily(const QStringList& families, const QFont& font, FamilyPresence& presence)
{
    for (const QString& family : families) {
        if (!presence.has(family))
            continue;
        QFont candidate = font;
        candidate.setFamily(family);
        if (hasEqualAdvances(candidate))
            return family;
    }
    return QString();
}

// "Terminal" is fixed-pitch, so padded lists only line up in a stand-in whose characters
// are all equally wide. The font flag is not enough: fontconfig does not report every
// such face (Noto Sans Mono) as fixed-pitch, and the system's fixed font may be any of them.
// Each candidate is looked at only when the one before will not do: finding what the
// system's fixed font stands for loads a face of its own, and asking every installed family
// whether it is fixed-pitch loads all their faces, which is slow where many are installed.
QString fixedPitchFamily(const QFont& font, FamilyPresence& presence)
{
    QString chosen = firstEvenlySpacedFamily({PackagedFixedPitch}, font, presence);
    if (!chosen.isEmpty())
        return chosen;
    const QString systemFixed = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    chosen = firstEvenlySpacedFamily({systemFixed}, font, presence);
    if (chosen.isEmpty())
        chosen = firstEvenlySpacedFamily(fixedPitchFamilies(), font, presence);
    return chosen.isEmpty() ? systemFixed : chosen;
}

void takeStandIn(QFont& font, const StandIn& standIn)
{
    font.setFamily(standIn.family);
    font.setStyleHint(standIn.hint);
    font.setStretch(standIn.stretch);
}

// The fixed-pitch candidates are tried in the shape the stand-in takes, so that the face a
// test loads is the very font (Qt's cache key) the widget is then drawn in, not one more.
QString fixedPitchStandIn(const QFont& font, FamilyPresence& presence)
{
    QFont shaped = font;
    takeStandIn(shaped, {font.family(), QFont::TypeWriter});
    return fixedPitchFamily(shaped, presence);
}

// Times is a narrow face: at full width its captions outgrow the room they are given.
std::optional<StandIn> standInFor(const QFont& font, FamilyPresence& presence)
{
    const QString family = font.family();
    if (family.compare(u"Terminal", Qt::CaseInsensitive) == 0)
        return StandIn{fixedPitchStandIn(font, presence), QFont::TypeWriter};
    if (family.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0)
        return StandIn{QStringLiteral("DejaVu Sans"), QFont::SansSerif};
    if (family.compare(u"Times New Roman", Qt::CaseInsensitive) == 0)
        return StandIn{QStringLiteral("DejaVu Serif"), QFont::Serif, QFont::Condensed};
    return std::nullopt;
}

// Gives the font its stand-in family when its own is missing; false when nothing changed.
bool replaceMissingFamily(QFont& font, FamilyPresence& presence)
{
    if (presence.has(font.family()))
        return false;
    const std::optional<StandIn> standIn = standInFor(font, presence);
    if (!standIn)
        return false;
    takeStandIn(font, *standIn);
    return true;
}

void applyStandInFont(QWidget* widget, FamilyPresence& presence)
{
    QFont font = widget->font();
    if (replaceMissingFamily(font, presence))
        widget->setFont(font);
}

// Containers first: a child that only inherits its family then already shows the stand-in
// and keeps inheriting, instead of getting a family of its own.
void applyStandInFonts(QWidget* root, FamilyPresence& presence)
{
    applyStandInFont(root, presence);
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        applyStandInFonts(child, presence);
}

} // namespace

QString firstEvenlySpacedFamily(const QStringList& families, const QFont& font)
{
    FamilyPresence presence;
    return firstEvenlySpacedFamily(families, font, presence);
}

QFont fontDrawing(const QFont& font, const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    const auto drawsAll = [&characters](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        return std::all_of(characters.cbegin(), characters.cend(), [&metrics](uint c) {
            return !QChar::isPrint(char32_t(c)) || metrics.inFontUcs4(c);
        });
    };
    if (drawsAll(font))
        return font;
    FamilyPresence presence;
    for (const QString& family : PackagedFaces) {
        QFont candidate = font;
        candidate.setFamily(family);
        if (presence.has(family) && drawsAll(candidate))
            return candidate;
    }
    return font;
}

QFont standInFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    FamilyPresence presence;
    replaceMissingFamily(font, presence);
    return font;
}

void applyStandInFonts(QWidget* root)
{
    FamilyPresence presence;
    applyStandInFonts(root, presence);
}

void applyStandInFont(QWidget* widget)
{
    FamilyPresence presence;
    applyStandInFont(widget, presence);
}

} // namespace zorbix
