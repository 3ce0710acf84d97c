// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins the game tests drive: a clock the test sets, a Random that plays back a
// script, a sink that records every delivery, and a store in memory.
#pragma once

#include "game/clock.h"
#include "game/dictionary.h"
#include "game/messagesink.h"
#include "game/player.h"
#include "game/store.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <algorithm>

namespace zorbix::game::testing {

class FakeClock final : public Clock
{
public:
    qint64 nowMs() const override { return now; }
    qint64 now = 0;
};

// Plays back its script, value by value (each taken modulo the bound); 0 once it runs out.
class ScriptedRandom final : public Random
{
public:
    quint32 below(quint32 bound) override
    {
        return script.isEmpty() ? 0 : script.takeFirst() % bound;
    }
    QList<quint32> script;
};

struct Delivery
{
    QList<PlayerId> to;
    QByteArray name;
    QByteArray value;
};

class RecordingSink final : public MessageSink
{
public:
    void deliver(std::span<const PlayerId> to, const QByteArray& name,
                 const QByteArray& value) override
    {
        deliveries.append({QList<PlayerId>(to.begin(), to.end()), name, value});
    }

    // The values of every message of that name that reached the player, oldest first.
    QList<QByteArray> received(PlayerId player, const QByteArray& name) const
    {
        QList<QByteArray> values;
        for (const Delivery& delivery : deliveries) {
            if (delivery.name == name && delivery.to.contains(player))
                values.append(delivery.value);
        }
        return values;
    }

    QList<Delivery> deliveries;
};

class MemoryStore final : public Store
{
public:
    QList<QByteArray> words() override { return wordList; }
    std::shared_ptr<const WordLookup> largerList() override
    {
        return std::make_shared<WordSet>(larger);
    }
    QList<QByteArray> retiredWords() override { return retired; }
    WordRecords wordRecords() override { return records; }
    bool addWord(const QByteArray& word) override
    {
        if (failWrites)
            return false;
        if (!wordList.contains(word))
            wordList.append(word);
        retired.removeAll(word);
        return true;
    }
    bool roundEnded(const RoundRecord& round) override
    {
        if (failWrites)
            return false;
        rounds.append(round);
        records[round.word].learn(round);
        if (round.solved)
            scores[round.solver] += round.points;
        return true;
    }
    QList<ScoreEntry> topScores(int count) override
    {
        QList<ScoreEntry> entries;
        for (auto it = scores.cbegin(); it != scores.cend(); ++it)
            entries.append({it.key(), it.value()});
        std::stable_sort(
            entries.begin(), entries.end(),
            [](const ScoreEntry& a, const ScoreEntry& b) { return a.points > b.points; });
        return entries.mid(0, count);
    }
    // Answered at once from stats; with nothing when failReads.
    void readStats(const QByteArray& player, QObject*, StatsAnswer answer) override
    {
        statsAsked.append(player);
        answer(failReads ? std::nullopt : std::optional<PlayerStats>(stats.value(player)));
    }

    QList<QByteArray> wordList;
    QList<QByteArray> larger;
    QList<QByteArray> retired;
    WordRecords records;
    QList<RoundRecord> rounds; // every round recorded, oldest first
    QMap<QByteArray, qint64> scores;
    bool failWrites = false;
    QMap<QByteArray, PlayerStats> stats;
    QList<QByteArray> statsAsked;
    bool failReads = false;
};

} // namespace zorbix::game::testing
