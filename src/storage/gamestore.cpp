// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/gamestore.h"

#include "storage/database.h"
#include "storage/debianwordlists.h"
#include "storage/report.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <utility>

namespace zorbix::storage {

namespace {

const QString insertWord =
    QStringLiteral("INSERT INTO words (language, word) VALUES (?, ?) ON CONFLICT DO NOTHING");

// The larger list is read in slices, so that neither engine holds it whole twice.
constexpr int LargerSlice = 100'000;

// The table of each list; never built from outside input.
QString tableOf(GameStore::WordList list)
{
    // The name is pasted into the SQL text, since a statement can bind values but not a table
    // name.
    return list == GameStore::WordList::Common ? QStringLiteral("words")
                                               : QStringLiteral("larger_words");
}

QString textOf(const QByteArray& word)
{
    return QString::fromUtf8(word);
}

QByteArray wordAt(const QSqlQuery& query, int column)
{
    return query.value(column).toString().toUtf8();
}

// text is UTF-8; plain ASCII, most of every list, is read without decoding.
bool hasCapitalAfter(const QByteArray& text, qsizetype from)
{
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(text.cbegin(), text.cend(), isAscii)) {
        return std::any_of(text.cbegin() + std::min(from, text.size()), text.cend(),
                           [](char c) { return c >= 'A' && c <= 'Z'; });
    }
    const QString letters = QString::fromUtf8(text);
    return std::any_of(letters.cbegin() + std::min(from, letters.size()), letters.cend(), [](QChar c) { return c.isUpper(); });
}

// The larger list as it stood when the lookup was made. The list is only ever added to, each
// new row with a rowid above every earlier one, so the rows up to the last rowid then are the
// list as it was.
class LargerListLookup final : public game::WordLookup
{
public:
    LargerListLookup(Database& database, QString language, qint64 lastRowid)
        : m_db(database), m_language(std::move(language)), m_lastRowid(lastRowid)
    {
    }

    bool contains(const QByteArray& word) const override
    {
        std::optional<QSqlQuery> query = m_db.execute(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM larger_words WHERE language = ? AND word = ? AND rowid <= ?)"),
            {m_language, textOf(word), m_lastRowid});
        return query && query->next() && query->value(0).toBool();
    }

private:
    Database& m_db;
    QString m_language;
    qint64 m_lastRowid;
};

// Counted up in the database rather than written as the game counts them, so that hosts
// sharing the database add to one another's counts.
bool learnWord(Database& db, const QString& language, const game::RoundRecord& round)
{
    const auto solvedWith = [&](int hints) { return qint64(round.solved && round.hints == hints); };
    return db
        .execute(
            QStringLiteral(
                "INSERT INTO word_stats (language, word, deals, solved_before_hints, solved_after_one_hint,"
                " solved_after_two_hints, solve_ms, unsolved_run) VALUES (?, ?, 1, ?, ?, ?, ?, ?)"
                " ON CONFLICT (language, word) DO UPDATE SET deals = word_stats.deals + 1,"
                " solved_before_hints = word_stats.solved_before_hints + "
                "excluded.solved_before_hints,"
                " solved_after_one_hint = word_stats.solved_after_one_hint + "
                "excluded.solved_after_one_hint,"
                " solved_after_two_hints = word_stats.solved_after_two_hints + "
                "excluded.solved_after_two_hints,"
                " solve_ms = word_stats.solve_ms + excluded.solve_ms,"
                " unsolved_run = CASE WHEN excluded.unsolved_run = 0 THEN 0"
                " ELSE word_stats.unsolved_run + 1 END"),
            {language, textOf(round.word), solvedWith(0), solvedWith(1), solvedWith(2),
             round.solved ? round.solveMs : qint64(0), qint64(round.solved ? 0 : 1)})
        .has_value();
}

bool scoreSolve(Database& db, const QString& language, const QString& room, const game::RoundRecord& round)
{
    return db
        .execute(
            QStringLiteral(
                "INSERT INTO scores (language, room, name, points, best_streak, fastest_ms, solved)"
                " VALUES (?, ?, ?, ?, ?, ?, 1)"
                " ON CONFLICT (language, room, name) DO UPDATE SET points = scores.points + excluded.points,"
                " solved = scores.solved + 1,"
                " best_streak = CASE WHEN excluded.best_streak > scores.best_streak"
                " THEN excluded.best_streak ELSE scores.best_streak END,"
                " fastest_ms = CASE WHEN scores.fastest_ms IS NULL OR excluded.fastest_ms < "
                "scores.fastest_ms"
                " THEN excluded.fastest_ms ELSE scores.fastest_ms END"),
            {language, room, QString::fromUtf8(round.solver), round.points, qint64(round.streak), round.solveMs})
        .has_value();
}

bool storeRound(Database& db, const QString& language, const QString& room, const game::RoundRecord& round)
{
    return (!round.teachesTheWord || learnWord(db, language, round)) &&
           (!round.solved || scoreSolve(db, language, room, round));
}

} // namespace

// How the lines of a list become words: with capitals folded (an operator's list), or with
// capitalised lines taken for names (Debian's); no longer than longest letters.
struct GameStore::LineRule
{
    bool foldCapitals;
    qsizetype longest = game::Language::kLongestWord;
};

std::optional<QByteArray> GameStore::wordOfLine(const game::Language& language, QByteArrayView line,
                                                bool foldCapitals, qsizetype longest)
{
    const QByteArray text = line.isValidUtf8() ? line.trimmed().toByteArray() : QString::fromLatin1(line).trimmed().toUtf8();
    if (!foldCapitals && hasCapitalAfter(text, language.capitalisesNouns() ? 1 : 0))
        return std::nullopt;
    const QByteArray word = language.normalized(text);
    if (!language.isWord(word) || game::characterCount(word) > longest)
        return std::nullopt;
    return word;
}

GameStore::GameStore(Database& database, game::Language language, const QByteArray& room)
    : m_db(database), m_language(std::move(language)), m_room(QString::fromUtf8(room))
{
}

QStringList GameStore::commonWordLists(const game::Language& language)
{
    const DebianWordLists* lists = debianWordListsOf(language.code());
    return lists ? lists->common : QStringList();
}

QStringList GameStore::largerWordLists(const game::Language& language)
{
    const DebianWordLists* lists = debianWordListsOf(language.code());
    return lists ? lists->larger : QStringList();
}

std::optional<qsizetype> GameStore::count(WordList list)
{
    std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE language = ?").arg(tableOf(list)), {code()});
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toLongLong();
}

std::optional<QHash<QByteArray, qsizetype>> GameStore::countsByLanguage(WordList list)
{
    std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("SELECT language, COUNT(*) FROM %1 GROUP BY language").arg(tableOf(list)));
    if (!query)
        return std::nullopt;
    QHash<QByteArray, qsizetype> counts;
    while (query->next())
        counts.insert(query->value(0).toString().toLatin1(), query->value(1).toLongLong());
    return counts;
}

std::optional<GameStore::Imported> GameStore::importWords(WordList list, const QStringList& paths,
                                                          QString* error)
{
    return importLines(list, paths, LineRule{true}, error);
}

// The words go in batches as they are read, so that a list of millions is never held whole
// (only a compact set of those sent, as the lists overlap). The larger list keeps each
// word's match form under the language's own rule.
bool GameStore::insertLines(WordList list, const QStringList& paths, const LineRule& rule, qsizetype* lines,
                            QString* error)
{
    const game::Language ownRule = m_language.withDigraphsFolded(false);
    Database::RowInserter rows(m_db, QStringLiteral("INSERT INTO %1 (language, word)").arg(tableOf(list)), 2,
                               QStringLiteral("ON CONFLICT DO NOTHING"));
    const QVariant language = code();
    game::WordSet sent;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            report(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
            return false;
        }
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            if (line.trimmed().isEmpty())
                continue;
            ++*lines;
            const std::optional<QByteArray> word = wordOfLine(m_language, line, rule.foldCapitals, rule.longest);
            if (!word)
                continue;
            const QByteArray stored = list == WordList::Larger ? ownRule.matchForm(*word) : *word;
            if (sent.insert(stored) && !rows.add({language, textOf(stored)})) {
                report(error, QStringLiteral("cannot store the words"));
                return false;
            }
        }
    }
    if (!rows.finish()) {
        report(error, QStringLiteral("cannot store the words"));
        return false;
    }
    return true;
}

std::optional<GameStore::Imported> GameStore::importLines(WordList list, const QStringList& paths,
                                                          const LineRule& rule, QString* error)
{
    Imported imported;
    const bool done = m_db.inTransaction(
        [&] {
            const std::optional<qsizetype> before = count(list);
            qsizetype lines = 0;
            if (!before || !insertLines(list, paths, rule, &lines, error))
                return false;
            const std::optional<qsizetype> after = count(list);
            if (!after) {
                report(error, QStringLiteral("cannot store the words"));
                return false;
            }
            imported.added = *after - *before;
            imported.skipped = lines - imported.added;
            // An empty payload: read the words again.
            return list == WordList::Larger || imported.added == 0 ||
                   m_db.notify(WordsChannel, {});
        },
        error);
    if (!done)
        return std::nullopt;
    return imported;
}

// Whether the list has a word is asked at every start: counting a list of millions would not do.
bool GameStore::importWordListsIfEmpty(WordList list, const QStringList& paths, QString* error)
{
    std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE language = ?)").arg(tableOf(list)), {code()});
    if (!query || !query->next()) {
        report(error, QStringLiteral("cannot read the table %1").arg(tableOf(list)));
        return false;
    }
    const bool filled = query->value(0).toBool();
    const DebianWordLists* debian = debianWordListsOf(m_language.code());
    const LineRule rule{false, list == WordList::Common && debian ? debian->longestCommonWord
                                                                  : game::Language::kLongestWord};
    return filled || importLines(list, paths, rule, error).has_value();
}

GameStore::Added GameStore::addToCommonList(const QByteArray& word)
{
    const QVariantList bound{code(), textOf(word)};
    Added added = Added::AlreadyDealt;
    // Each count is read before the next statement: SQLite counts per connection.
    const bool stored = m_db.inTransaction([&] {
        const std::optional<QSqlQuery> inserted = m_db.execute(insertWord, bound);
        if (!inserted)
            return false;
        const bool isNew = inserted->numRowsAffected() == 1;
        const std::optional<QSqlQuery> restored =
            m_db.execute(QStringLiteral("DELETE FROM retired_words WHERE language = ? AND word = ?"), bound);
        if (!restored)
            return false;
        if (isNew)
            added = Added::New;
        else if (restored->numRowsAffected() == 1)
            added = Added::Restored;
        return added == Added::AlreadyDealt || m_db.notify(WordsChannel, wordNotice(m_language.code(), word));
    });
    return stored ? added : Added::Failed;
}

QString GameStore::wordNotice(const QByteArray& language, const QByteArray& word)
{
    return QString::fromLatin1(language) + u' ' + textOf(word);
}

std::optional<std::pair<QByteArray, QByteArray>> GameStore::wordOfNotice(const QString& payload)
{
    const qsizetype blank = payload.indexOf(u' ');
    if (blank < 0)
        return std::nullopt;
    return std::pair(payload.left(blank).toLatin1(), payload.mid(blank + 1).toUtf8());
}

GameStore::Retired GameStore::retire(const QByteArray& word)
{
    const QVariantList bound{code(), textOf(word)};
    Retired retired = Retired::NotInCommonList;
    const bool stored = m_db.inTransaction([&] {
        std::optional<QSqlQuery> listed = m_db.execute(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM words WHERE language = ? AND word = ?)"), bound);
        if (!listed || !listed->next())
            return false;
        if (!listed->value(0).toBool())
            return true;
        const std::optional<QSqlQuery> inserted = m_db.execute(
            QStringLiteral("INSERT INTO retired_words (language, word) VALUES (?, ?) ON CONFLICT DO NOTHING"),
            bound);
        if (!inserted)
            return false;
        retired = inserted->numRowsAffected() == 1 ? Retired::Done : Retired::AlreadyRetired;
        return true;
    });
    return stored ? retired : Retired::Failed;
}

std::optional<qsizetype> GameStore::dealOnly(const QSet<QByteArray>& kept)
{
    const std::optional<QList<QByteArray>> common = words(m_db, m_language.code());
    if (!common)
        return std::nullopt;
    const QList<QByteArray> retiredList = retiredWords();
    const QSet<QByteArray> retired(retiredList.cbegin(), retiredList.cend());
    QVariantList retiring; // language and word, one after another
    QVariantList restoring;
    for (const QByteArray& word : *common) {
        if (!kept.contains(word) && !retired.contains(word))
            retiring << code() << textOf(word);
        else if (kept.contains(word) && retired.contains(word))
            restoring.append(textOf(word));
    }
    const bool stored = m_db.inTransaction([&] {
        return m_db.insertRows(QStringLiteral("INSERT INTO retired_words (language, word)"), 2, retiring,
                               QStringLiteral("ON CONFLICT DO NOTHING"))
            && (restoring.isEmpty()
                || m_db.executeBatch(QStringLiteral("DELETE FROM retired_words WHERE language = ? AND word = ?"),
                                     {QVariantList(restoring.size(), code()), restoring}));
    });
    return stored ? std::optional<qsizetype>(retiring.size() / 2) : std::nullopt;
}

std::optional<qsizetype> GameStore::resetScores(const std::optional<QByteArray>& player)
{
    qsizetype forgotten = 0;
    const bool stored = m_db.inTransaction([&] {
        const std::optional<QSqlQuery> deleted = player
            ? m_db.execute(QStringLiteral("DELETE FROM scores WHERE language = ? AND room = ? AND name = ?"),
                           {code(), m_room, QString::fromUtf8(*player)})
            : m_db.execute(QStringLiteral("DELETE FROM scores WHERE language = ? AND room = ?"), {code(), m_room});
        forgotten = deleted ? deleted->numRowsAffected() : 0;
        return deleted && m_db.notify(ScoresChannel, QStringLiteral("reset"));
    });
    return stored ? std::optional<qsizetype>(forgotten) : std::nullopt;
}

std::optional<GameStore::PlayerRecord> GameStore::playerRecord(const QByteArray& player)
{
    std::optional<QSqlQuery> query = m_db.execute(
        QStringLiteral("SELECT points, best_streak, fastest_ms FROM scores WHERE language = ? AND room = ? AND name = ?"),
        {code(), m_room, QString::fromUtf8(player)});
    if (!query || !query->next())
        return std::nullopt;
    PlayerRecord record{query->value(0).toLongLong(), query->value(1).toLongLong(), std::nullopt};
    if (!query->isNull(2))
        record.fastestSolveMs = query->value(2).toLongLong();
    return record;
}

QList<QByteArray> GameStore::wordsOf(const QString& select)
{
    QList<QByteArray> words;
    if (std::optional<QSqlQuery> query = m_db.execute(select, {code()})) {
        while (query->next())
            words.append(wordAt(*query, 0));
    }
    return words;
}

std::optional<QList<QByteArray>> GameStore::words(Database& database, const QByteArray& language)
{
    std::optional<QSqlQuery> query = database.execute(
        database.wordsInInsertionOrder(),
        {QString::fromLatin1(language)});
    if (!query)
        return std::nullopt;
    QList<QByteArray> words;
    while (query->next())
        words.append(wordAt(*query, 0));
    return words;
}

QList<QByteArray> GameStore::words()
{
    return words(m_db, m_language.code()).value_or(QList<QByteArray>());
}

QList<QByteArray> GameStore::largerWords()
{
    return wordsOf(QStringLiteral("SELECT word FROM larger_words WHERE language = ?"));
}

// Slice after slice in the order of the table's key, each one beginning after the last word
// of the one before.
std::optional<std::shared_ptr<game::WordSet>> GameStore::largerSet(Database& database, const game::Language& language)
{
    auto set = std::make_shared<game::WordSet>();
    const QString code = QString::fromLatin1(language.code());
    QString after = QStringLiteral(""); // a null text would be bound as NULL
    for (qsizetype read = LargerSlice; read == LargerSlice;) {
        std::optional<QSqlQuery> query = database.execute(
            QStringLiteral("SELECT word FROM larger_words WHERE language = ? AND word > ? ORDER BY word LIMIT ?"),
            {code, after, LargerSlice});
        if (!query)
            return std::nullopt;
        for (read = 0; query->next(); ++read) {
            after = query->value(0).toString();
            const QByteArray stored = after.toUtf8();
            set->insert(language.foldsDigraphs() ? language.matchForm(stored) : stored);
        }
    }
    return set;
}

std::shared_ptr<const game::WordLookup> GameStore::largerList()
{
    std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM larger_words"));
    const qint64 lastRowid = query && query->next() ? query->value(0).toLongLong() : 0;
    return std::make_shared<LargerListLookup>(m_db, code().toString(), lastRowid);
}

QList<QByteArray> GameStore::retiredWords()
{
    return wordsOf(QStringLiteral("SELECT word FROM retired_words WHERE language = ? ORDER BY word"));
}

game::WordRecords GameStore::wordRecords()
{
    game::WordRecords records;
    std::optional<QSqlQuery> query = m_db.execute(
        QStringLiteral("SELECT word, deals, solved_before_hints, solved_after_one_hint,"
                       " solved_after_two_hints, solve_ms, unsolved_run FROM word_stats WHERE language = ?"),
        {code()});
    if (!query)
        return records;
    while (query->next()) {
        game::WordRecord& record = records[wordAt(*query, 0)];
        record.deals = query->value(1).toLongLong();
        for (int hints = 0; hints <= game::RoundHints; ++hints)
            record.solvedAtHint[std::size_t(hints)] = query->value(2 + hints).toLongLong();
        record.solveMs = query->value(5).toLongLong();
        record.unsolvedRun = query->value(6).toLongLong();
    }
    return records;
}

bool GameStore::addWord(const QByteArray& word)
{
    return addToCommonList(word) != Added::Failed;
}

bool GameStore::roundEnded(const game::RoundRecord& round)
{
    return m_db.inTransaction([&] { return storeRound(m_db, code().toString(), m_room, round); });
}

bool GameStore::recordRound(Database& database, const EndedRound& ended, qint64 nowSecs)
{
    const game::RoundRecord& round = ended.record;
    const QString language = QString::fromLatin1(ended.language);
    const std::optional<QSqlQuery> recorded = database.execute(
        QStringLiteral("INSERT INTO ended_rounds (host, round, language, word, name, points, written)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
        {ended.host, ended.number, language, textOf(round.word),
         round.solved ? QVariant(QString::fromUtf8(round.solver)) : QVariant(), round.points, nowSecs});
    if (!recorded)
        return false;
    if (recorded->numRowsAffected() == 0)
        return true;
    return storeRound(database, language, ended.room, round) && (!round.solved || database.notify(ScoresChannel, {}));
}

// With RoundMemorySecs at 2592000, a call at 10000000 deletes rounds written before 7408000 and
// keeps one written exactly then. A write retried after its row is gone would count again.
bool GameStore::forgetOldRounds(Database& database, qint64 nowSecs)
{
    return database
        .execute(QStringLiteral("DELETE FROM ended_rounds WHERE written < ?"),
                 {nowSecs - RoundMemorySecs})
        .has_value();
}

std::optional<QList<game::ScoreEntry>> GameStore::topScores(Database& database, const QByteArray& language,
                                                            const QString& room, int count)
{
    std::optional<QSqlQuery> query = database.execute(
        QStringLiteral("SELECT name, points FROM scores WHERE language = ? AND room = ?"
                       " ORDER BY points DESC, name LIMIT ?"),
        {QString::fromLatin1(language), room, count});
    if (!query)
        return std::nullopt;
    QList<game::ScoreEntry> scores;
    while (query->next())
        scores.append({query->value(0).toString().toUtf8(), query->value(1).toLongLong()});
    return scores;
}

namespace {

// One row of points, solved, best_streak, fastest_ms and rank, or nothing when there is none.
std::optional<game::StatsRecord> statsOfRow(QSqlQuery& query)
{
    if (!query.next())
        return std::nullopt;
    game::StatsRecord record{query.value(0).toLongLong(), query.value(4).toLongLong(), query.value(1).toLongLong(),
                             query.value(2).toLongLong(), std::nullopt};
    if (!query.isNull(3))
        record.fastestMs = query.value(3).toLongLong();
    return record;
}

// The language's totals of each player over its rooms.
constexpr char PlayersOverall[] = "SELECT name, SUM(points) AS points, SUM(solved) AS solved,"
                                  " MAX(best_streak) AS best_streak, MIN(fastest_ms) AS fastest_ms"
                                  " FROM scores WHERE language = ? GROUP BY name";

} // namespace

std::optional<game::PlayerStats> GameStore::playerStats(Database& database, const QByteArray& language,
                                                       const QString& room, const QByteArray& player)
{
    const QString code = QString::fromLatin1(language);
    const QString name = QString::fromUtf8(player);
    std::optional<QSqlQuery> inRoom = database.execute(
        QStringLiteral("SELECT points, solved, best_streak, fastest_ms,"
                       " (SELECT COUNT(*) + 1 FROM scores AS other WHERE other.language = scores.language"
                       " AND other.room = scores.room AND other.points > scores.points)"
                       " FROM scores WHERE language = ? AND room = ? AND name = ?"),
        {code, room, name});
    std::optional<QSqlQuery> overall = database.execute(
        QStringLiteral("WITH totals AS (%1) SELECT points, solved, best_streak, fastest_ms,"
                       " (SELECT COUNT(*) + 1 FROM totals AS other WHERE other.points > totals.points)"
                       " FROM totals WHERE name = ?")
            .arg(QLatin1String(PlayersOverall)),
        {code, name});
    if (!inRoom || !overall)
        return std::nullopt;
    return game::PlayerStats{statsOfRow(*inRoom), statsOfRow(*overall)};
}

void GameStore::readStats(const QByteArray& player, QObject*, game::StatsAnswer answer)
{
    answer(playerStats(m_db, m_language.code(), m_room, player));
}

QList<game::ScoreEntry> GameStore::topScores(int count)
{
    return topScores(m_db, m_language.code(), m_room, count).value_or(QList<game::ScoreEntry>());
}

} // namespace zorbix::storage
