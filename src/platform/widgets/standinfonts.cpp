// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/standinfonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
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

// The game's texts are 8-bit: the printable characters of Latin-1.
const QString& shownCharacters()
{
    static const QString characters = [] {
        QString all;
        for (char16_t c = 0x20; c <= 0xFF; ++c)
            if (c < 0x7F || c >= 0xA0)
                all.append(QChar(c));
        return all;
    }();
    return characters;
}

bool hasEqualAdvances(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(shownCharacters().front());
    return std::all_of(shownCharacters().cbegin(), shownCharacters().cend(),
                       [&](QChar c) { return metrics.horizontalAdvance(c) == advance; });
}

QStringList fixedPitchFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family))
            families.append(family);
    return families;
}

// "Terminal" is fixed-pitch, so padded lists only line up in a stand-in whose characters
// are all equally wide. The font flag is not enough: fontconfig does not report every
// such face (Noto Sans Mono) as fixed-pitch, and the system's fixed font may be any of them.
// The installed families are asked about only when neither of the first two will do: asking
// each whether it is fixed-pitch loads its faces, which is slow where many are installed.
QString fixedPitchFamily(const QFont& font)
{
    const QString systemFixed = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    QString chosen = firstEvenlySpacedFamily({PackagedFixedPitch, systemFixed}, font);
    if (chosen.isEmpty())
        chosen = firstEvenlySpacedFamily(fixedPitchFamilies(), font);
    return chosen.isEmpty() ? systemFixed : chosen;
}

// Times is a narrow face: at full width its captions outgrow the room they are given.
std::optional<StandIn> standInFor(const QFont& font)
{
    const QString family = font.family();
    if (family.compare(u"Terminal", Qt::CaseInsensitive) == 0)
        return StandIn{fixedPitchFamily(font), QFont::TypeWriter};
    if (family.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0)
        return StandIn{QStringLiteral("DejaVu Sans"), QFont::SansSerif};
    if (family.compare(u"Times New Roman", Qt::CaseInsensitive) == 0)
        return StandIn{QStringLiteral("DejaVu Serif"), QFont::Serif, QFont::Condensed};
    return std::nullopt;
}

// Gives the font its stand-in family when its own is missing; false when nothing changed.
bool replaceMissingFamily(QFont& font)
{
    if (QFontDatabase::hasFamily(font.family()))
        return false;
    const std::optional<StandIn> standIn = standInFor(font);
    if (!standIn)
        return false;
    font.setFamily(standIn->family);
    font.setStyleHint(standIn->hint);
    font.setStretch(standIn->stretch);
    return true;
}

} // namespace

QString firstEvenlySpacedFamily(const QStringList& families, const QFont& font)
{
    for (const QString& family : families) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        QFont candidate = font;
        candidate.setFamily(family);
        if (hasEqualAdvances(candidate))
            return family;
    }
    return QString();
}

QFont standInFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    replaceMissingFamily(font);
    return font;
}

// Containers first: a child that only inherits its family then already shows the stand-in
// and keeps inheriting, instead of getting a family of its own.
void applyStandInFonts(QWidget* root)
{
    QFont font = root->font();
    if (replaceMissingFamily(font))
        root->setFont(font);
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        applyStandInFonts(child);
}

} // namespace zorbix
