// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/gamestore.h"

#include "game/dictionary.h"
#include "storage/database.h"
#include "storage/report.h"

#include <QFile>
#include <QSqlQuery>
#include <utility>

namespace zorbix::storage {

namespace {

const QString insertWord = QStringLiteral("INSERT INTO words (word) VALUES (?) ON CONFLICT DO NOTHING");
const QString addToTotal = QStringLiteral("INSERT INTO scores (name, points) VALUES (?, ?)"
                                          " ON CONFLICT (name) DO UPDATE SET points = scores.points + excluded.points");

// The words in one transaction, the listeners told once; how many were new, or -1.
qsizetype storeWords(Database& db, const QVariantList& words, const QString& announced, QString* error)
{
    qsizetype added = 0;
    const bool stored = db.inTransaction(
        [&] {
            for (const QVariant& word : words) {
                const std::optional<QSqlQuery> query = db.execute(insertWord, {word});
                if (!query) {
                    report(error, QStringLiteral("cannot store the word %1").arg(word.toString()));
                    return false;
                }
                added += query->numRowsAffected() == 1 ? 1 : 0;
            }
            return added == 0 || db.notify(GameStore::WordsChannel, announced);
        },
        error);
    return stored ? added : -1;
}

} // namespace

GameStore::GameStore(Database& database)
    : m_db(database)
{
}

QStringList GameStore::commonWordLists()
{
    return {QStringLiteral("/usr/share/dict/scowl/english-words.10"),
            QStringLiteral("/usr/share/dict/scowl/english-words.20")};
}

bool GameStore::importWordListsIfEmpty(const QStringList& paths, QString* error)
{
    std::optional<QSqlQuery> any = m_db.execute(QStringLiteral("SELECT EXISTS (SELECT 1 FROM words)"));
    if (!any || !any->next()) {
        report(error, QStringLiteral("cannot read the words table"));
        return false;
    }
    if (any->value(0).toBool())
        return true;
    // The lists are Latin-1; a word is plain a-z, so filtering on bytes drops every line
    // with an accented letter whatever the encoding.
    QVariantList words;
    for (const QString& path : paths) {
        QFile list(path);
        if (!list.open(QIODevice::ReadOnly)) {
            report(error, QStringLiteral("%1: %2").arg(path, list.errorString()));
            return false;
        }
        while (!list.atEnd()) {
            const QByteArray line = list.readLine().trimmed();
            if (game::Dictionary::isWord(line))
                words.append(QString::fromLatin1(line));
        }
    }
    return storeWords(m_db, words, {}, error) >= 0;
}

qsizetype GameStore::addWords(const QList<QByteArray>& words, const QString& announced)
{
    QVariantList values;
    for (const QByteArray& word : words)
        values.append(QString::fromLatin1(word));
    return storeWords(m_db, values, announced, nullptr);
}

bool GameStore::recordWin(Database& database, const WonRound& won, qint64 nowSecs)
{
    const std::optional<QSqlQuery> recorded = database.execute(
        QStringLiteral("INSERT INTO score_events (host, round, name, points, written) VALUES (?, ?, ?, ?, ?)"
                       " ON CONFLICT DO NOTHING"),
        {won.host, won.round, QString::fromUtf8(won.player), won.points, nowSecs});
    if (!recorded)
        return false;
    if (recorded->numRowsAffected() == 0)
        return true;
    return database.execute(addToTotal, {QString::fromUtf8(won.player), won.points})
        && database.notify(ScoresChannel, {});
}

bool GameStore::forgetOldWins(Database& database, qint64 nowSecs)
{
    return database
        .execute(QStringLiteral("DELETE FROM score_events WHERE written < ?"), {nowSecs - WonRoundMemorySecs})
        .has_value();
}

std::optional<QList<game::ScoreEntry>> GameStore::topScores(Database& database, int count)
{
    std::optional<QSqlQuery> query = database.execute(
        QStringLiteral("SELECT name, points FROM scores ORDER BY points DESC, name LIMIT ?"), {count});
    if (!query)
        return std::nullopt;
    QList<game::ScoreEntry> scores;
    while (query->next())
        scores.append({query->value(0).toString().toUtf8(), query->value(1).toLongLong()});
    return scores;
}

std::optional<QList<QByteArray>> GameStore::words(Database& database)
{
    std::optional<QSqlQuery> query =
        database.execute(QStringLiteral("SELECT word FROM words ORDER BY %1").arg(database.insertionOrder()));
    if (!query)
        return std::nullopt;
    QList<QByteArray> words;
    while (query->next())
        words.append(query->value(0).toString().toLatin1());
    return words;
}

QList<QByteArray> GameStore::words()
{
    return words(m_db).value_or(QList<QByteArray>());
}

bool GameStore::addWord(const QByteArray& word)
{
    return addWords({word}, QString::fromLatin1(word)) == 1;
}

bool GameStore::addPoints(const QByteArray& player, qint64 points)
{
    return m_db.execute(addToTotal, {QString::fromUtf8(player), points}).has_value();
}

QList<game::ScoreEntry> GameStore::topScores(int count)
{
    return topScores(m_db, count).value_or(QList<game::ScoreEntry>());
}

} // namespace zorbix::storage
