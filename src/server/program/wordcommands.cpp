// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/wordcommands.h"

#include "game/language.h"
#include "game/notices.h"
#include "program/commandline.h"
#include "storage/debianwordlists.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <array>

namespace zorbix::server {

using namespace commandline;
using storage::GameStore;

namespace {

QString textOf(const QByteArray& word)
{
    return QString::fromUtf8(word);
}

// "4 to 15 letters a-z", or "... of the German alphabet".
QString wordsOf(const game::Language& language)
{
    const QString letters = language.code() == game::Language::english().code()
        ? QStringLiteral("a-z")
        : QStringLiteral("of the %1 alphabet").arg(language.name());
    return QStringLiteral("%1 to %2 letters %3").arg(game::Language::kShortestWord).arg(game::Language::kLongestWord).arg(letters);
}

// The word an operator typed, or nothing after saying why it is none.
std::optional<QByteArray> wordFrom(const game::Language& language, const QString& typed)
{
    const QByteArray word = language.normalized(typed.toUtf8());
    const game::Language::Fault fault = language.faultOf(word);
    if (fault == game::Language::Fault::None)
        return word;
    fail(QStringLiteral("%1: %2").arg(typed, QString::fromUtf8(game::Notices().whyNotAWord(fault, language))));
    return std::nullopt;
}

// The words a file gives, as an import takes them.
QList<QByteArray> wordsOfFile(const game::Language& language, const QString& path)
{
    QList<QByteArray> words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return words;
    while (!file.atEnd()) {
        if (const std::optional<QByteArray> word = GameStore::wordOfLine(language, file.readLine(), true))
            words.append(*word);
    }
    return words;
}

// Into an empty dictionary the file's words are all of it, and serve no longer fills it
// from Debian's lists: a file too thin to deal from is refused unless asked for. Replacing
// a dictionary retires its words that the file does not have.
int importIntoCommonList(GameStore& store, const QString& path, bool replace)
{
    const qsizetype before = store.count(GameStore::WordList::Common).value_or(0);
    const QList<QByteArray> fileWords = wordsOfFile(store.language(), path);
    if (before == 0 && !replace) {
        if (const std::optional<QString> why = tooFewToDealFrom(fileWords))
            return fail(QStringLiteral("%1 would be the whole dictionary, and %2; nothing was imported. Give --replace "
                                       "to make them all of it anyway, or start serve once first, which fills an "
                                       "empty dictionary from Debian's lists")
                            .arg(path, *why));
    }
    QString error;
    const std::optional<GameStore::Imported> imported = store.importWords(GameStore::WordList::Common, {path}, &error);
    if (!imported)
        return fail(error);
    const QString skipped =
        QStringLiteral("%1 lines were not new words of %2").arg(imported->skipped).arg(wordsOf(store.language()));
    if (before == 0) {
        say(QStringLiteral("the dictionary was empty: the %1 words of %2 are all of it now, and serve will not fill it "
                           "from Debian's lists; %3")
                .arg(imported->added)
                .arg(path, skipped));
        return Success;
    }
    say(QStringLiteral("added %1 words to the dictionary; %2").arg(imported->added).arg(skipped));
    if (!replace)
        return Success;
    const std::optional<qsizetype> retired = store.dealOnly(QSet<QByteArray>(fileWords.cbegin(), fileWords.cend()));
    if (!retired)
        return fail(QStringLiteral("cannot retire the words that %1 does not have").arg(path));
    say(QStringLiteral("retired %1 words that %2 does not have: they still win as answers").arg(*retired).arg(path));
    return Success;
}

int importWords(GameStore& store, const QString& path, bool larger, bool replace)
{
    if (!larger)
        return importIntoCommonList(store, path, replace);
    QString error;
    const std::optional<GameStore::Imported> imported = store.importWords(GameStore::WordList::Larger, {path}, &error);
    if (!imported)
        return fail(error);
    say(QStringLiteral("added %1 words to the larger list; %2 lines were not new words of %3")
            .arg(imported->added)
            .arg(imported->skipped)
            .arg(wordsOf(store.language())));
    return Success;
}

int addWord(GameStore& store, const QString& typed)
{
    const std::optional<QByteArray> word = wordFrom(store.language(), typed);
    if (!word)
        return Failure;
    switch (store.addToCommonList(*word)) {
    case GameStore::Added::New:
        say(QStringLiteral("added %1").arg(textOf(*word)));
        return Success;
    case GameStore::Added::Restored:
        say(QStringLiteral("brought back %1: it is dealt again").arg(textOf(*word)));
        return Success;
    case GameStore::Added::AlreadyDealt:
        return fail(QStringLiteral("%1 is in the dictionary already").arg(textOf(*word)));
    case GameStore::Added::Failed:
        break;
    }
    return fail(QStringLiteral("cannot store the word %1").arg(textOf(*word)));
}

int removeWord(GameStore& store, const QString& typed)
{
    const std::optional<QByteArray> word = wordFrom(store.language(), typed);
    if (!word)
        return Failure;
    switch (store.retire(*word)) {
    case GameStore::Retired::Done:
        say(QStringLiteral("retired %1: it is not dealt any more, and still wins as an answer")
                .arg(textOf(*word)));
        return Success;
    case GameStore::Retired::AlreadyRetired:
        return fail(QStringLiteral("%1 is retired already").arg(textOf(*word)));
    case GameStore::Retired::NotInCommonList:
        return fail(QStringLiteral("%1 is not one of the dictionary's words").arg(textOf(*word)));
    case GameStore::Retired::Failed:
        break;
    }
    return fail(QStringLiteral("cannot store the retirement of %1").arg(textOf(*word)));
}

int listWords(GameStore& store)
{
    const QList<QByteArray> retiredWords = store.retiredWords();
    const QSet<QByteArray> retired(retiredWords.cbegin(), retiredWords.cend());
    for (const QByteArray& word : store.words())
        say(textOf(word) + (retired.contains(word) ? QStringLiteral("\tretired") : QString()));
    return Success;
}

// Each language of the game: whether Debian's lists of it are installed, and the words of
// each of its lists in the database.
int listLanguages(GameStore& store)
{
    const auto common = store.countsByLanguage(GameStore::WordList::Common);
    const auto larger = store.countsByLanguage(GameStore::WordList::Larger);
    if (!common || !larger)
        return fail(QStringLiteral("cannot read the word lists"));
    say(QStringLiteral("%1 %2 %3 %4  %5").arg(QStringLiteral("CODE"), -5).arg(QStringLiteral("LANGUAGE"), -18)
            .arg(QStringLiteral("COMMON"), 8).arg(QStringLiteral("LARGER"), 9).arg(QStringLiteral("DEBIAN'S LISTS")));
    for (const game::Language& language : game::Language::all()) {
        const storage::DebianWordLists* debian = storage::debianWordListsOf(language.code());
        const QString lists = !debian ? QStringLiteral("none")
            : QStringLiteral("%1 (%2)").arg(debian->packages.join(QStringLiteral(", ")),
                                            debian->isInstalled() ? QStringLiteral("installed")
                                                                  : QStringLiteral("not installed"));
        say(QStringLiteral("%1 %2 %3 %4  %5")
                .arg(textOf(language.code()), -5)
                .arg(language.name(), -18)
                .arg(common->value(language.code()), 8)
                .arg(larger->value(language.code()), 9)
                .arg(lists));
    }
    return Success;
}

struct PlayedWord
{
    QByteArray word;
    game::WordRecord record;
};

QString statsLine(const PlayedWord& played, const QSet<QByteArray>& retired)
{
    const game::WordRecord& record = played.record;
    const std::optional<qint64> average = record.averageSolveMs();
    const QString hints = QStringLiteral("%1/%2/%3")
                              .arg(record.solvedAtHint[0])
                              .arg(record.solvedAtHint[1])
                              .arg(record.solvedAtHint[2]);
    const QString difficulty =
        QStringLiteral("%1%").arg(qRound(record.difficulty().value_or(0) * 100));
    const QString averageTime =
        average ? QString::fromLatin1(game::notices::seconds(*average)) + QStringLiteral(" s")
                : QStringLiteral("-");
    QString line = QStringLiteral("  %1 %2 %3 %4 %5 %6 %7")
                       .arg(textOf(played.word), -15)
                       .arg(record.deals, 6)
                       .arg(record.solves(), 7)
                       .arg(hints, 12)
                       .arg(difficulty, 11)
                       .arg(averageTime, 8)
                       .arg(record.unsolvedRun, 18);
    if (retired.contains(played.word))
        line += QStringLiteral("  retired");
    return line;
}

void sayStats(const QString& title, const QList<PlayedWord>& words, const QSet<QByteArray>& retired)
{
    say(title);
    say(QStringLiteral("  %1  DEALS  SOLVED  HINTS 0/1/2  DIFFICULTY  AVERAGE  UNSOLVED IN A ROW")
            .arg(QStringLiteral("WORD"), -15));
    for (const PlayedWord& played : words)
        say(statsLine(played, retired));
}

int wordStats(GameStore& store, qsizetype count)
{
    const game::WordRecords records = store.wordRecords();
    QList<PlayedWord> played;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (it->deals > 0)
            played.append({it.key(), *it});
    }
    if (played.isEmpty()) {
        say(QStringLiteral("no word has been played yet"));
        return Success;
    }
    // By word first, so that words alike in every count come in a fixed order.
    std::sort(played.begin(), played.end(),
              [](const PlayedWord& a, const PlayedWord& b) { return a.word < b.word; });
    std::stable_sort(played.begin(), played.end(), [](const PlayedWord& a, const PlayedWord& b) {
        return game::isHarder(a.record, b.record);
    });
    const QList<QByteArray> retiredWords = store.retiredWords();
    const QSet<QByteArray> retired(retiredWords.cbegin(), retiredWords.cend());
    // No word in both lists: with few words played, each list takes its half.
    const qsizetype hardest = std::min(count, (played.size() + 1) / 2);
    const qsizetype easiestCount = std::min(count, played.size() - hardest);
    sayStats(QStringLiteral("hardest of the %1 words played:").arg(played.size()),
             played.first(hardest), retired);
    QList<PlayedWord> easiest = played.last(easiestCount);
    std::reverse(easiest.begin(), easiest.end());
    if (!easiest.isEmpty())
        sayStats(QStringLiteral("easiest:"), easiest, retired);
    return Success;
}

} // namespace

// The lengths are classed as the game's puzzles feel: short, middling and long words.
std::optional<QString> tooFewToDealFrom(const QList<QByteArray>& words)
{
    struct LengthClass
    {
        qsizetype shortest;
        qsizetype longest;
        qsizetype words = 0;
    };
    std::array<LengthClass, 3> classes{{{4, 6}, {7, 9}, {10, 15}}};
    for (const QByteArray& word : QSet<QByteArray>(words.cbegin(), words.cend())) {
        const qsizetype letters = game::characterCount(word);
        for (LengthClass& lengths : classes)
            lengths.words += letters >= lengths.shortest && letters <= lengths.longest ? 1 : 0;
    }
    QStringList counts;
    bool tooFew = false;
    for (const LengthClass& lengths : classes) {
        counts.append(QStringLiteral("%1 of %2 to %3 letters").arg(lengths.words).arg(lengths.shortest).arg(lengths.longest));
        tooFew = tooFew || lengths.words < FewestWordsOfALength;
    }
    if (!tooFew)
        return std::nullopt;
    return QStringLiteral("it has %1, where a dictionary needs at least %2 of each")
        .arg(counts.join(QStringLiteral(", ")))
        .arg(FewestWordsOfALength);
}

int wordsCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Manages the host's word lists. A running host sees words added, imported or "
                       "retired here once it is reloaded (zorbix-host ctl words reload, or SIGHUP) or "
                       "restarted; hosts sharing a PostgreSQL database deal added words at once."));
    parser.addPositionalArgument(QStringLiteral("action"),
                                 QStringLiteral("import, add, remove, list, stats or languages"));
    parser.addPositionalArgument(QStringLiteral("what"), QStringLiteral("the file or the word"),
                                 QStringLiteral("[FILE|WORD]"));
    parser.addOption(configOption());
    addSettingOptions(parser, {QStringLiteral("data"), QStringLiteral("database"), QStringLiteral("language")});
    const QCommandLineOption larger(
        QStringLiteral("larger"),
        QStringLiteral("With import: into the larger list, whose words win as "
                       "answers but are never dealt."));
    const QCommandLineOption replace(
        QStringLiteral("replace"),
        QStringLiteral("With import into an empty dictionary: the file's words are all of it even when they are too "
                       "few to deal from."));
    const QCommandLineOption count(
        QStringLiteral("count"),
        QStringLiteral("With stats: how many of the hardest and the easiest (default 10)."),
        QStringLiteral("N"), QStringLiteral("10"));
    parser.addOptions({larger, replace, count});
    if (const std::optional<int> exit = parseOrExit(parser, arguments))
        return *exit;
    const QStringList words = parser.positionalArguments();
    const QString action = words.value(0);
    const bool takesNoWord = action == QLatin1String("list") || action == QLatin1String("stats")
        || action == QLatin1String("languages");
    if (words.size() != (takesNoWord ? 1 : 2))
        return fail(QStringLiteral(
            "usage: zorbix-host words import FILE [--larger | --replace] | add WORD | remove WORD | list"
            " | stats [--count N] | languages, each with [--language CODE]"));
    bool countOk = false;
    const qsizetype shown = parser.value(count).toLongLong(&countOk);
    if (!countOk || shown < 1)
        return fail(QStringLiteral("--count wants a number of at least 1"));
    int exitCode = Success;
    const std::unique_ptr<storage::HostData> data = openData(parser, &exitCode);
    if (!data)
        return exitCode;
    GameStore& store = data->store();
    if (action == QLatin1String("import"))
        return importWords(store, words.value(1), parser.isSet(larger), parser.isSet(replace));
    if (action == QLatin1String("add"))
        return addWord(store, words.value(1));
    if (action == QLatin1String("remove"))
        return removeWord(store, words.value(1));
    if (action == QLatin1String("list"))
        return listWords(store);
    if (action == QLatin1String("stats"))
        return wordStats(store, shown);
    if (action == QLatin1String("languages"))
        return listLanguages(store);
    return fail(QStringLiteral("unknown words action %1").arg(action));
}

} // namespace zorbix::server
