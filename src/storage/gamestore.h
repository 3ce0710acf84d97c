// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words and scores in the host's Database, and the filling of an empty
// dictionary from word lists. Shared by the embedded host and the network host.
#pragma once

#include "game/game.h"

#include <QStringList>

namespace zorbix::storage {

class Database;

class GameStore final : public game::Store
{
public:
    // database is open, and outlives the store.
    explicit GameStore(Database& database);

    // Debian's lists of common English words (scowl sizes 10 and 20).
    static QStringList commonWordLists();
    // Fills an empty words table from word lists, one word a line, keeping only words of
    // 4 to 15 letters a-z; does nothing when words are there already. All or nothing.
    bool importWordListsIfEmpty(const QStringList& paths, QString* error = nullptr);

    QList<QByteArray> words() override;
    // False for a word already stored.
    bool addWord(const QByteArray& word) override;
    bool addPoints(const QByteArray& player, qint64 points) override;
    QList<game::ScoreEntry> topScores(int count) override;

private:
    Database& m_db;
};

} // namespace zorbix::storage
