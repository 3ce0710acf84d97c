// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/standinfonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>
#include <optional>

namespace zorbix {

namespace {

struct StandIn
{
    QString family;
    QFont::StyleHint hint;
    int stretch = QFont::Unstretched;
};

// "Terminal" is fixed-pitch, so padded lists only line up in a fixed-pitch stand-in: the
// family the system's fixed font really resolves to, not its alias.
QString fixedPitchFamily()
{
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
}

// Times is a narrow face: at full width its captions outgrow the room they are given.
std::optional<StandIn> standInFor(const QString& family)
{
    if (family.compare(u"Terminal", Qt::CaseInsensitive) == 0)
        return StandIn{fixedPitchFamily(), QFont::TypeWriter};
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
    const std::optional<StandIn> standIn = standInFor(font.family());
    if (!standIn)
        return false;
    font.setFamily(standIn->family);
    font.setStyleHint(standIn->hint);
    font.setStretch(standIn->stretch);
    return true;
}

} // namespace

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
