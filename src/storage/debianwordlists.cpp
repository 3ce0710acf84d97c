// SPDX-License-Identifier: GPL-3.0-or-later
// English's common list is scowl's lists of common words, whole. The other languages ship
// one full list each, every inflected and compound form in it: their common lists are the
// short words of it, which are the frequent ones (the longer a word, the rarer), and the
// lists of over a million words keep to five letters. docs/game.md gives the reasons.
#include "storage/debianwordlists.h"

#include "game/language.h"

#include <QFile>
#include <algorithm>

namespace zorbix::storage {

namespace {

QString dict(const char* name)
{
    return QStringLiteral("/usr/share/dict/") + QLatin1String(name);
}

DebianWordLists oneList(const char* language, const char* package, const char* file, qsizetype longest = 6)
{
    return {language, {QLatin1String(package)}, {dict(file)}, {dict(file)}, longest};
}

} // namespace

bool DebianWordLists::isInstalled() const
{
    return std::all_of(common.cbegin(), common.cend(), [](const QString& file) { return QFile::exists(file); });
}

const QList<DebianWordLists>& debianWordLists()
{
    static const QList<DebianWordLists> lists{
        {"en",
         {QStringLiteral("scowl"), QStringLiteral("wamerican")},
         {dict("scowl/english-words.10"), dict("scowl/english-words.20")},
         {dict("american-english"), dict("scowl/english-words.35"), dict("scowl/english-words.40"),
          dict("scowl/english-words.50")},
         game::Language::kLongestWord},
        {"de", {QStringLiteral("wngerman"), QStringLiteral("wswiss")}, {dict("ngerman")}, {dict("ngerman"), dict("swiss")}, 6},
        oneList("fr", "wfrench", "french"),
        oneList("es", "wspanish", "spanish"),
        oneList("it", "witalian", "italian"),
        {"pt", {QStringLiteral("wportuguese"), QStringLiteral("wbrazilian")}, {dict("portuguese")},
         {dict("portuguese"), dict("brazilian")}, 6},
        oneList("ca", "wcatalan", "catalan"),
        oneList("nl", "wdutch", "dutch"),
        oneList("sv", "wswedish", "swedish"),
        oneList("da", "wdanish", "danish"),
        oneList("nb", "wnorwegian", "bokmaal"),
        oneList("nn", "wnorwegian", "nynorsk"),
        oneList("pl", "wpolish", "polish", 5),
        oneList("uk", "wukrainian", "ukrainian", 5),
        oneList("bg", "wbulgarian", "bulgarian", 5),
    };
    return lists;
}

const DebianWordLists* debianWordListsOf(QByteArrayView language)
{
    const auto& lists = debianWordLists();
    const auto found = std::find_if(lists.cbegin(), lists.cend(),
                                    [&](const DebianWordLists& lists) { return lists.language == language; });
    return found == lists.cend() ? nullptr : &*found;
}

} // namespace zorbix::storage
