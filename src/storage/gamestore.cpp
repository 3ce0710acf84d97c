// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/gamestore.h"

#include "game/dictionary.h"
#include "storage/database.h"
#include "storage/report.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <utility>

namespace zorbix::storage {

namespace {

const QString insertWord =
    QStringLiteral("INSERT INTO words (word) VALUES (?) ON CONFLICT DO NOTHING");

// The table of each list; never built from outside input.
QString tableOf(GameStore::WordList list)
{
    return list == GameStore::WordList::Common ? QStringLiteral("words")
                                               : QStringLiteral("larger_words");
}

struct WordLines
{
    QVariantList words;  // each once
    qsizetype lines = 0; // lines that are not blank
};

// The lists are Latin-1 or UTF-8; a word is plain a-z, so filtering on bytes drops every
// line with another letter whatever the encoding. Without folding, a line in capitals (a
// name, in Debian's lists) is no word.
bool readWordLines(const QStringList& paths, bool foldCapitals, WordLines* read, QString* error)
{
    QSet<QByteArray> seen;
    for (const QString& path : paths) {
        QFile list(path);
        if (!list.open(QIODevice::ReadOnly)) {
            report(error, QStringLiteral("%1: %2").arg(path, list.errorString()));
            return false;
        }
        while (!list.atEnd()) {
            const QByteArray trimmed = list.readLine().trimmed();
            const QByteArray line = foldCapitals ? game::Dictionary::normalized(trimmed) : trimmed;
            if (line.isEmpty())
                continue;
            ++read->lines;
            if (game::Dictionary::isWord(line) && !seen.contains(line)) {
                seen.insert(line);
                read->words.append(QString::fromLatin1(line));
            }
        }
    }
    return true;
}

QByteArray wordAt(const QSqlQuery& query, int column)
{
    return query.value(column).toString().toLatin1();
}

// The larger list as it stood when the lookup was made. The list is only ever added to, each
// new row with a rowid above every earlier one, so the rows up to the last rowid then are the
// list as it was.
class LargerListLookup final : public game::WordLookup
{
public:
    LargerListLookup(Database& database, qint64 lastRowid) : m_db(database), m_lastRowid(lastRowid) {}

    bool contains(const QByteArray& word) const override
    {
        std::optional<QSqlQuery> query = m_db.execute(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM larger_words WHERE word = ? AND rowid <= ?)"),
            {QString::fromLatin1(word), m_lastRowid});
        return query && query->next() && query->value(0).toBool();
    }

private:
    Database& m_db;
    qint64 m_lastRowid;
};

// Counted up in the database rather than written as the game counts them, so that hosts
// sharing the database add to one another's counts.
bool learnWord(Database& db, const game::RoundRecord& round)
{
    const auto solvedWith = [&](int hints) { return qint64(round.solved && round.hints == hints); };
    return db
        .execute(
            QStringLiteral(
                "INSERT INTO word_stats (word, deals, solved_before_hints, solved_after_one_hint,"
                " solved_after_two_hints, solve_ms, unsolved_run) VALUES (?, 1, ?, ?, ?, ?, ?)"
                " ON CONFLICT (word) DO UPDATE SET deals = word_stats.deals + 1,"
                " solved_before_hints = word_stats.solved_before_hints + "
                "excluded.solved_before_hints,"
                " solved_after_one_hint = word_stats.solved_after_one_hint + "
                "excluded.solved_after_one_hint,"
                " solved_after_two_hints = word_stats.solved_after_two_hints + "
                "excluded.solved_after_two_hints,"
                " solve_ms = word_stats.solve_ms + excluded.solve_ms,"
                " unsolved_run = CASE WHEN excluded.unsolved_run = 0 THEN 0"
                " ELSE word_stats.unsolved_run + 1 END"),
            {QString::fromLatin1(round.word), solvedWith(0), solvedWith(1), solvedWith(2),
             round.solved ? round.solveMs : qint64(0), qint64(round.solved ? 0 : 1)})
        .has_value();
}

bool scoreSolve(Database& db, const game::RoundRecord& round)
{
    return db
        .execute(
            QStringLiteral(
                "INSERT INTO scores (name, points, best_streak, fastest_ms) VALUES (?, ?, ?, ?)"
                " ON CONFLICT (name) DO UPDATE SET points = scores.points + excluded.points,"
                " best_streak = CASE WHEN excluded.best_streak > scores.best_streak"
                " THEN excluded.best_streak ELSE scores.best_streak END,"
                " fastest_ms = CASE WHEN scores.fastest_ms IS NULL OR excluded.fastest_ms < "
                "scores.fastest_ms"
                " THEN excluded.fastest_ms ELSE scores.fastest_ms END"),
            {QString::fromUtf8(round.solver), round.points, qint64(round.streak), round.solveMs})
        .has_value();
}

bool storeRound(Database& db, const game::RoundRecord& round)
{
    return learnWord(db, round) && (!round.solved || scoreSolve(db, round));
}

} // namespace

GameStore::GameStore(Database& database) : m_db(database) {}

QStringList GameStore::commonWordLists()
{
    return {QStringLiteral("/usr/share/dict/scowl/english-words.10"),
            QStringLiteral("/usr/share/dict/scowl/english-words.20")};
}

QStringList GameStore::largerWordLists()
{
    return {QStringLiteral("/usr/share/dict/american-english"),
            QStringLiteral("/usr/share/dict/scowl/english-words.35"),
            QStringLiteral("/usr/share/dict/scowl/english-words.40"),
            QStringLiteral("/usr/share/dict/scowl/english-words.50")};
}

std::optional<qsizetype> GameStore::count(WordList list)
{
    std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("SELECT COUNT(*) FROM ") + tableOf(list));
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toLongLong();
}

std::optional<GameStore::Imported> GameStore::importWords(WordList list, const QStringList& paths,
                                                          QString* error)
{
    return importLines(list, paths, true, error);
}

std::optional<GameStore::Imported> GameStore::importLines(WordList list, const QStringList& paths,
                                                          bool foldCapitals, QString* error)
{
    WordLines read;
    if (!readWordLines(paths, foldCapitals, &read, error))
        return std::nullopt;
    Imported imported;
    const bool done = m_db.inTransaction(
        [&] {
            const std::optional<qsizetype> before = count(list);
            const QString insert =
                QStringLiteral("INSERT INTO %1 (word) VALUES (?) ON CONFLICT DO NOTHING")
                    .arg(tableOf(list));
            const std::optional<qsizetype> after =
                before && m_db.executeBatch(insert, read.words) ? count(list) : std::nullopt;
            if (!after) {
                report(error, QStringLiteral("cannot store the words"));
                return false;
            }
            imported.added = *after - *before;
            imported.skipped = read.lines - imported.added;
            // An empty payload: read the words again.
            return list == WordList::Larger || imported.added == 0 ||
                   m_db.notify(WordsChannel, {});
        },
        error);
    if (!done)
        return std::nullopt;
    return imported;
}

bool GameStore::importWordListsIfEmpty(WordList list, const QStringList& paths, QString* error)
{
    const std::optional<qsizetype> words = count(list);
    if (!words) {
        report(error, QStringLiteral("cannot read the table %1").arg(tableOf(list)));
        return false;
    }
    return *words > 0 || importLines(list, paths, false, error).has_value();
}

GameStore::Added GameStore::addToCommonList(const QByteArray& word)
{
    const QVariantList bound{QString::fromLatin1(word)};
    Added added = Added::AlreadyDealt;
    // Each count is read before the next statement: SQLite counts per connection.
    const bool stored = m_db.inTransaction([&] {
        const std::optional<QSqlQuery> inserted = m_db.execute(insertWord, bound);
        if (!inserted)
            return false;
        const bool isNew = inserted->numRowsAffected() == 1;
        const std::optional<QSqlQuery> restored =
            m_db.execute(QStringLiteral("DELETE FROM retired_words WHERE word = ?"), bound);
        if (!restored)
            return false;
        if (isNew)
            added = Added::New;
        else if (restored->numRowsAffected() == 1)
            added = Added::Restored;
        return added == Added::AlreadyDealt || m_db.notify(WordsChannel, QString::fromLatin1(word));
    });
    return stored ? added : Added::Failed;
}

GameStore::Retired GameStore::retire(const QByteArray& word)
{
    const QVariantList bound{QString::fromLatin1(word)};
    Retired retired = Retired::NotInCommonList;
    const bool stored = m_db.inTransaction([&] {
        std::optional<QSqlQuery> listed = m_db.execute(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM words WHERE word = ?)"), bound);
        if (!listed || !listed->next())
            return false;
        if (!listed->value(0).toBool())
            return true;
        const std::optional<QSqlQuery> inserted = m_db.execute(
            QStringLiteral("INSERT INTO retired_words (word) VALUES (?) ON CONFLICT DO NOTHING"),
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
    const std::optional<QList<QByteArray>> common = words(m_db);
    if (!common)
        return std::nullopt;
    const QList<QByteArray> retiredList = retiredWords();
    const QSet<QByteArray> retired(retiredList.cbegin(), retiredList.cend());
    QVariantList retiring;
    QVariantList restoring;
    for (const QByteArray& word : *common) {
        if (!kept.contains(word) && !retired.contains(word))
            retiring.append(QString::fromLatin1(word));
        else if (kept.contains(word) && retired.contains(word))
            restoring.append(QString::fromLatin1(word));
    }
    const bool stored = m_db.inTransaction([&] {
        return (retiring.isEmpty()
                || m_db.executeBatch(QStringLiteral("INSERT INTO retired_words (word) VALUES (?) ON CONFLICT DO NOTHING"),
                                     retiring))
            && (restoring.isEmpty()
                || m_db.executeBatch(QStringLiteral("DELETE FROM retired_words WHERE word = ?"), restoring));
    });
    return stored ? std::optional<qsizetype>(retiring.size()) : std::nullopt;
}

std::optional<qsizetype> GameStore::resetScores(const std::optional<QByteArray>& player)
{
    qsizetype forgotten = 0;
    const bool stored = m_db.inTransaction([&] {
        const std::optional<QSqlQuery> deleted =
            player ? m_db.execute(QStringLiteral("DELETE FROM scores WHERE name = ?"), {QString::fromUtf8(*player)})
                   : m_db.execute(QStringLiteral("DELETE FROM scores"));
        forgotten = deleted ? deleted->numRowsAffected() : 0;
        return deleted && m_db.notify(ScoresChannel, QStringLiteral("reset"));
    });
    return stored ? std::optional<qsizetype>(forgotten) : std::nullopt;
}

std::optional<GameStore::PlayerRecord> GameStore::playerRecord(const QByteArray& player)
{
    std::optional<QSqlQuery> query = m_db.execute(
        QStringLiteral("SELECT points, best_streak, fastest_ms FROM scores WHERE name = ?"),
        {QString::fromUtf8(player)});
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
    if (std::optional<QSqlQuery> query = m_db.execute(select)) {
        while (query->next())
            words.append(wordAt(*query, 0));
    }
    return words;
}

std::optional<QList<QByteArray>> GameStore::words(Database& database)
{
    std::optional<QSqlQuery> query = database.execute(
        QStringLiteral("SELECT word FROM words ORDER BY %1").arg(database.insertionOrder()));
    if (!query)
        return std::nullopt;
    QList<QByteArray> words;
    while (query->next())
        words.append(wordAt(*query, 0));
    return words;
}

QList<QByteArray> GameStore::words()
{
    return words(m_db).value_or(QList<QByteArray>());
}

QList<QByteArray> GameStore::largerWords()
{
    return wordsOf(QStringLiteral("SELECT word FROM larger_words"));
}

std::shared_ptr<const game::WordLookup> GameStore::largerList()
{
    std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM larger_words"));
    const qint64 lastRowid = query && query->next() ? query->value(0).toLongLong() : 0;
    return std::make_shared<LargerListLookup>(m_db, lastRowid);
}

QList<QByteArray> GameStore::retiredWords()
{
    return wordsOf(QStringLiteral("SELECT word FROM retired_words ORDER BY word"));
}

game::WordRecords GameStore::wordRecords()
{
    game::WordRecords records;
    std::optional<QSqlQuery> query = m_db.execute(
        QStringLiteral("SELECT word, deals, solved_before_hints, solved_after_one_hint,"
                       " solved_after_two_hints, solve_ms, unsolved_run FROM word_stats"));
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
    return m_db.inTransaction([&] { return storeRound(m_db, round); });
}

bool GameStore::recordRound(Database& database, const EndedRound& ended, qint64 nowSecs)
{
    const game::RoundRecord& round = ended.record;
    const std::optional<QSqlQuery> recorded = database.execute(
        QStringLiteral("INSERT INTO ended_rounds (host, round, word, name, points, written)"
                       " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
        {ended.host, ended.number, QString::fromLatin1(round.word),
         round.solved ? QVariant(QString::fromUtf8(round.solver)) : QVariant(), round.points, nowSecs});
    if (!recorded)
        return false;
    if (recorded->numRowsAffected() == 0)
        return true;
    return storeRound(database, round) && (!round.solved || database.notify(ScoresChannel, {}));
}

bool GameStore::forgetOldRounds(Database& database, qint64 nowSecs)
{
    return database
        .execute(QStringLiteral("DELETE FROM ended_rounds WHERE written < ?"),
                 {nowSecs - RoundMemorySecs})
        .has_value();
}

std::optional<QList<game::ScoreEntry>> GameStore::topScores(Database& database, int count)
{
    std::optional<QSqlQuery> query = database.execute(
        QStringLiteral("SELECT name, points FROM scores ORDER BY points DESC, name LIMIT ?"),
        {count});
    if (!query)
        return std::nullopt;
    QList<game::ScoreEntry> scores;
    while (query->next())
        scores.append({query->value(0).toString().toUtf8(), query->value(1).toLongLong()});
    return scores;
}

QList<game::ScoreEntry> GameStore::topScores(int count)
{
    return topScores(m_db, count).value_or(QList<game::ScoreEntry>());
}

} // namespace zorbix::storage
