// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words and scores in the host's Database, and the filling of an empty
// dictionary from word lists. Shared by the embedded host, the network host's storage
// thread and the admin commands.
#pragma once

#include "game/game.h"

#include <QStringList>

namespace zorbix::storage {

class Database;

// One won round's points, named by the host that ran the round and its number there.
struct WonRound
{
    QString host;
    qint64 round = 0;
    QByteArray player;
    qint64 points = 0;
};

class GameStore final : public game::Store
{
public:
    // Where a word added or a score written is announced to the other hosts.
    static inline const QString WordsChannel = QStringLiteral("zorbix_words");
    static inline const QString ScoresChannel = QStringLiteral("zorbix_scores");
    // How long a won round is remembered, against a retried write counting twice.
    static constexpr qint64 WonRoundMemorySecs = 30 * 24 * 3600;

    // database is open, and outlives the store.
    explicit GameStore(Database& database);

    // Debian's lists of common English words (scowl sizes 10 and 20).
    static QStringList commonWordLists();
    // Fills an empty words table from word lists, one word a line, keeping only words of
    // 4 to 15 letters a-z; does nothing when words are there already. All or nothing.
    bool importWordListsIfEmpty(const QStringList& paths, QString* error = nullptr);
    // The words not stored yet, in one transaction; how many were new, or -1 on failure.
    // The hosts listening are told announced, the one word added, or an empty text for
    // "read the dictionary again".
    qsizetype addWords(const QList<QByteArray>& words, const QString& announced = {});

    // Adds the round's points to the player's total, unless that round is stored already.
    // Runs inside the caller's transaction; true when the round is stored (now or before).
    static bool recordWin(Database& database, const WonRound& won, qint64 nowSecs);
    // Forgets won rounds older than WonRoundMemorySecs.
    static bool forgetOldWins(Database& database, qint64 nowSecs);
    static std::optional<QList<game::ScoreEntry>> topScores(Database& database, int count);
    static std::optional<QList<QByteArray>> words(Database& database);

    QList<QByteArray> words() override;
    // False for a word already stored.
    bool addWord(const QByteArray& word) override;
    bool addPoints(const QByteArray& player, qint64 points) override;
    QList<game::ScoreEntry> topScores(int count) override;

private:
    Database& m_db;
};

} // namespace zorbix::storage
