// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words, rounds and scores in the host's Database, of one language: the common
// and the larger word list and their filling from word list files, retired words, what
// each word's rounds have taught, and each player's points, best streak and fastest solve.
// Shared by the embedded host, the network host's storage thread and the admin commands.
// Words are stored as UTF-8 text, normalized (game/language.h); the larger list's in their
// match form under the language's own rule.
#pragma once

#include "game/dictionary.h"
#include "game/language.h"
#include "game/settings.h"
#include "game/store.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace zorbix::storage {

class Database;

// One round someone played, named by the host that ran it and its number there.
struct EndedRound
{
    QString host;
    qint64 number = 0;
    game::RoundRecord record;
    QByteArray language = game::Language::english().code();
    QString room = QString::fromLatin1(game::DefaultRoom);
};

class GameStore final : public game::Store
{
public:
    // Where a word added or a round written is announced to the other hosts.
    static inline const QString WordsChannel = QStringLiteral("zorbix_words");
    static inline const QString ScoresChannel = QStringLiteral("zorbix_scores");
    // How long an ended round is remembered, against a retried write counting twice.
    static constexpr qint64 RoundMemorySecs = 30 * 24 * 3600;

    enum class WordList {
        Common, // dealt from
        Larger, // answers only
    };
    enum class Added { New, Restored, AlreadyDealt, Failed };
    enum class Retired { Done, AlreadyRetired, NotInCommonList, Failed };

    struct Imported
    {
        qsizetype added = 0;   // new words
        qsizetype skipped = 0; // lines that were no word, or a word there already
    };

    struct PlayerRecord
    {
        qint64 points = 0;
        qint64 bestStreak = 0;
        std::optional<qint64> fastestSolveMs;
    };

    // database is open, and outlives the store. A language that folds its digraphs reads
    // the larger list so; it is stored under the language's own rule all the same.
    // Its scores are the room's.
    explicit GameStore(Database& database, game::Language language = game::Language::english(),
                       const QByteArray& room = game::DefaultRoom);

    const game::Language& language() const { return m_language; }
    Database& database() { return m_db; }

    // Debian's lists of the language's common words (English: scowl sizes 10 and 20), or
    // none (debianwordlists.h).
    static QStringList commonWordLists(const game::Language& language = game::Language::english());
    // Debian's larger lists (English: wamerican, and scowl sizes 35, 40 and 50).
    static QStringList largerWordLists(const game::Language& language = game::Language::english());

    // Adds the words of the files, one a line, in UTF-8 or else Latin-1, to the list: those of
    // 4 to 15 letters of the language once blanks are trimmed and capitals folded. All or
    // nothing, in one transaction. New words of the common list wake the listening hosts to
    // read the words again.
    std::optional<Imported> importWords(WordList list, const QStringList& paths,
                                        QString* error = nullptr);
    // Fills a list that is empty from word lists such as Debian's, whose lines with a capital
    // are names (in a language that capitalises its nouns, only those with a capital beyond
    // the first letter): only the words of 4 to 15 letters, and a common list of a language
    // but English only its short words (debianwordlists.h). Does nothing to a list that is
    // not empty; all or nothing.
    bool importWordListsIfEmpty(WordList list, const QStringList& paths, QString* error = nullptr);
    std::optional<qsizetype> count(WordList list);
    // The word a list's line gives, normalized: UTF-8 or else Latin-1, with its capitals
    // folded, or else taken for a name's (but a noun's first letter where the language
    // capitalises nouns); nothing for a line that is no word of at most longest letters.
    static std::optional<QByteArray> wordOfLine(const game::Language& language, QByteArrayView line,
                                                bool foldCapitals, qsizetype longest = game::Language::kLongestWord);
    // How many words each language has in the list, by language code.
    std::optional<QHash<QByteArray, qsizetype>> countsByLanguage(WordList list);

    // A new or restored word is announced to the listening hosts, with its language.
    Added addToCommonList(const QByteArray& word);
    // The payload of that announcement, and back: the language and the word.
    static QString wordNotice(const QByteArray& language, const QByteArray& word);
    static std::optional<std::pair<QByteArray, QByteArray>> wordOfNotice(const QString& payload);
    // The word is no longer dealt (from a host's next start); it still wins as an answer.
    Retired retire(const QByteArray& word);
    // The common list's words among kept are dealt, the others retired, in one
    // transaction; how many were retired now, or nothing on failure.
    std::optional<qsizetype> dealOnly(const QSet<QByteArray>& kept);
    std::optional<PlayerRecord> playerRecord(const QByteArray& player);
    // Forgets the points, best streak and fastest solve of the player, or of every player
    // for none; how many players' records went, or nothing on failure. The listening hosts
    // are woken to read the high scores again.
    std::optional<qsizetype> resetScores(const std::optional<QByteArray>& player);

    // Learns from the round and adds its points, unless that round is stored already. Runs
    // inside the caller's transaction; true when the round is stored (now or before).
    static bool recordRound(Database& database, const EndedRound& ended, qint64 nowSecs);
    // Forgets ended rounds older than RoundMemorySecs.
    static bool forgetOldRounds(Database& database, qint64 nowSecs);
    static std::optional<QList<game::ScoreEntry>> topScores(Database& database, const QByteArray& language,
                                                            const QString& room, int count);
    // The player's record in the room and over the language's rooms; nothing on failure.
    static std::optional<game::PlayerStats> playerStats(Database& database, const QByteArray& language,
                                                        const QString& room, const QByteArray& player);
    // The language's common list in the order it was filled.
    static std::optional<QList<QByteArray>> words(Database& database, const QByteArray& language);
    // The whole larger list held in memory, in match form for the language as it is set
    // (digraphs folded or not): for a host whose game must not wait for its database.
    static std::optional<std::shared_ptr<game::WordSet>> largerSet(Database& database, const game::Language& language);

    QList<QByteArray> words() override;
    // The whole larger list, for reading it through.
    QList<QByteArray> largerWords();
    // Asks the database, which outlives it as it outlives the store, at each word: for the
    // embedded host, whose store is its own SQLite file (the bound is SQLite's rowid).
    std::shared_ptr<const game::WordLookup> largerList() override;
    QList<QByteArray> retiredWords() override;
    game::WordRecords wordRecords() override;
    // True once the word is dealt: added now, brought back, or dealt already.
    bool addWord(const QByteArray& word) override;
    bool roundEnded(const game::RoundRecord& round) override;
    QList<game::ScoreEntry> topScores(int count) override;
    // Read at once: the embedded host's store is its own file.
    void readStats(const QByteArray& player, QObject* context, game::StatsAnswer answer) override;

private:
    struct LineRule;
    std::optional<Imported> importLines(WordList list, const QStringList& paths, const LineRule& rule,
                                        QString* error);
    bool insertLines(WordList list, const QStringList& paths, const LineRule& rule, qsizetype* lines,
                     QString* error);
    QList<QByteArray> wordsOf(const QString& select);
    QVariant code() const { return QString::fromLatin1(m_language.code()); }

    Database& m_db;
    game::Language m_language;
    QString m_room;
};

} // namespace zorbix::storage
