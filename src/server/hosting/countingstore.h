// SPDX-License-Identifier: GPL-3.0-or-later
// The game's store with its failed writes counted: it passes every call on to the store
// it wraps, and its events back, and adds each round (its word's record and the solver's
// score) that could not be saved to a counter of the host's metrics: refused, or a won
// round held by a store that writes later.
#pragma once

#include "game/store.h"

namespace zorbix::server {

class CountingStore : public game::Store, private game::StoreEvents
{
public:
    // Both outlive this.
    CountingStore(game::Store& store, quint64& failures) : m_store(store), m_failures(failures) {}

    QList<QByteArray> words() override { return m_store.words(); }
    std::shared_ptr<const game::WordLookup> largerList() override { return m_store.largerList(); }
    QList<QByteArray> retiredWords() override { return m_store.retiredWords(); }
    game::WordRecords wordRecords() override { return m_store.wordRecords(); }
    // A word already stored is refused as well as a failed write: it is not counted.
    bool addWord(const QByteArray& word) override { return m_store.addWord(word); }
    bool roundEnded(const game::RoundRecord& round) override
    {
        const bool stored = m_store.roundEnded(round);
        m_failures += stored ? 0 : 1;
        return stored;
    }
    QList<game::ScoreEntry> topScores(int count) override { return m_store.topScores(count); }
    void readStats(const QByteArray& player, QObject* context, game::StatsAnswer answer) override
    {
        m_store.readStats(player, context, std::move(answer));
    }
    void setEvents(game::StoreEvents* events) override
    {
        m_events = events;
        m_store.setEvents(events ? this : nullptr);
    }

private:
    void pointsNotSaved(const QByteArray& player) override
    {
        ++m_failures;
        if (m_events)
            m_events->pointsNotSaved(player);
    }
    void wordsAdded(const QList<QByteArray>& words) override
    {
        if (m_events)
            m_events->wordsAdded(words);
    }

    game::Store& m_store;
    quint64& m_failures;
    game::StoreEvents* m_events = nullptr;
};

} // namespace zorbix::server
