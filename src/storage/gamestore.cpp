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
    return m_db.inTransaction(
        [&] {
            for (const QVariant& word : std::as_const(words)) {
                if (!m_db.execute(insertWord, {word})) {
                    report(error, QStringLiteral("cannot store the word %1").arg(word.toString()));
                    return false;
                }
            }
            return true;
        },
        error);
}

QList<QByteArray> GameStore::words()
{
    QList<QByteArray> words;
    if (std::optional<QSqlQuery> query = m_db.execute(QStringLiteral("SELECT word FROM words ORDER BY rowid"))) {
        while (query->next())
            words.append(query->value(0).toString().toLatin1());
    }
    return words;
}

bool GameStore::addWord(const QByteArray& word)
{
    const std::optional<QSqlQuery> query = m_db.execute(insertWord, {QString::fromLatin1(word)});
    return query && query->numRowsAffected() == 1;
}

bool GameStore::addPoints(const QByteArray& player, qint64 points)
{
    return m_db
        .execute(QStringLiteral("INSERT INTO scores (name, points) VALUES (?, ?)"
                                " ON CONFLICT (name) DO UPDATE SET points = scores.points + excluded.points"),
                 {QString::fromUtf8(player), points})
        .has_value();
}

QList<game::ScoreEntry> GameStore::topScores(int count)
{
    QList<game::ScoreEntry> scores;
    std::optional<QSqlQuery> query =
        m_db.execute(QStringLiteral("SELECT name, points FROM scores ORDER BY points DESC, name LIMIT ?"), {count});
    if (query) {
        while (query->next())
            scores.append({query->value(0).toString().toUtf8(), query->value(1).toLongLong()});
    }
    return scores;
}

} // namespace zorbix::storage
