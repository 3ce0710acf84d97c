// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/settings.h"

#include <algorithm>

namespace zorbix::game {

// A round needs some length, or it would end the moment it starts, over and over.
qint64 Settings::roundMsFor(qsizetype letters) const
{
    const qint64 longest = std::max<qint64>(longestRoundMs, 1);
    return std::clamp<qint64>(roundBaseMs + roundMsPerLetter * letters, 1, longest);
}

Language Settings::gameLanguage() const
{
    return Language::find(language).value_or(Language::english()).withDigraphsFolded(foldDigraphs);
}

QByteArray Settings::noticeLanguage() const
{
    return noticesLanguage.isEmpty() ? language : noticesLanguage;
}

} // namespace zorbix::game
