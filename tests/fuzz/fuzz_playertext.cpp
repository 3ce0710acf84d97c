// SPDX-License-Identifier: GPL-3.0-or-later
// The game on what players send, by packet as the hosts carry it: the input is a script of
// players attaching under any name, entering, leaving, talking, adding words and reading,
// with the clock moving on.
// Whatever they send, no message the game delivers holds a control character (a TAB only
// between the fields of the messages that have fields), every recipient is attached, and
// only real words reach the store.
//
// The script, byte by byte: an operation (the byte modulo 8), then its operands:
//   0 attach: name length (modulo 20), the name, sysop (lowest bit)
//   1 enter, 2 leave, 6 detach: player (modulo the players attached)
//   3 talk: player, length (modulo 128), the line
//   4 add word: player, length (modulo 32), the word
//   5 time passes: that byte times 250 ms
//   7 read: player, which value (modulo 3)
#include "game/dictionary.h"
#include "game/game.h"
#include "game/packetrequests.h"
#include "game/playertext.h"
#include "support/gamefakes.h"

#include <QList>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace zorbix::game;

namespace {

const QSet<QByteArray> Unsolicited = {"sa:tlking", "sa:answer", "sa:word", "sa:gotans"};
const QSet<QByteArray> WithFields = {"sa:word", "sa:gotans"};
const QList<QByteArray> Reads = {"sa:usrsca", "sa:hihsco", "sau:sysop"};

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool carriesNoControls(const QByteArray& value, bool tabsAllowed)
{
    return std::none_of(value.begin(), value.end(),
                        [tabsAllowed](char c) { return isControlCharacter(c) && !(tabsAllowed && c == '\t'); });
}

// The same numbers for the same script, so that a crash replays.
class SteadyRandom final : public Random
{
public:
    quint32 below(quint32 bound) override
    {
        m_state = m_state * 1103515245u + 12345u;
        return (m_state >> 8) % bound;
    }

private:
    quint32 m_state = 1;
};

class CheckingStore final : public Store
{
public:
    QList<QByteArray> words() override { return {"cider", "cried", "lemon", "melon", "planet", "silver"}; }
    std::shared_ptr<const WordLookup> largerList() override
    {
        return std::make_shared<WordSet>(QList<QByteArray>{"riced"});
    }
    QList<QByteArray> retiredWords() override { return {}; }
    WordRecords wordRecords() override { return {}; }
    bool addWord(const QByteArray& word) override
    {
        require(Language::english().isWord(word));
        return true;
    }
    bool roundEnded(const RoundRecord& round) override
    {
        require(Language::english().isWord(round.word));
        require(!round.solved || (round.points > 0 && round.points <= Language::kLongestWord));
        return true;
    }
    QList<ScoreEntry> topScores(int) override { return {{"ann", 12}, {"bob", 5}}; }
};

class CheckingSink final : public MessageSink
{
public:
    void deliver(std::span<const PlayerId> to, const QByteArray& name, const QByteArray& value) override
    {
        require(Unsolicited.contains(name));
        require(carriesNoControls(value, WithFields.contains(name)));
        require(std::all_of(to.begin(), to.end(), [this](PlayerId id) { return attached.contains(id); }));
    }
    QSet<PlayerId> attached;
};

class Script
{
public:
    Script(const uint8_t* data, size_t size)
        : m_data(data), m_size(size)
    {
    }

    bool atEnd() const { return m_at >= m_size; }
    quint8 byte() { return atEnd() ? 0 : m_data[m_at++]; }
    QByteArray text(int longest)
    {
        const size_t length = std::min<size_t>(byte() % (longest + 1), m_size - std::min(m_at, m_size));
        const QByteArray text(reinterpret_cast<const char*>(m_data + m_at), qsizetype(length));
        m_at += length;
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

struct Table
{
    Table()
        : game(clock, random, store, sink)
    {
    }

    std::optional<PlayerId> player(Script& script)
    {
        const quint8 pick = script.byte();
        if (players.isEmpty())
            return std::nullopt;
        return players.at(pick % players.size());
    }

    // As a host's timer would: everything due up to the new time, in order.
    void passTime(qint64 ms)
    {
        const qint64 until = clock.now + ms;
        for (auto due = game.nextDueMs(); due && *due <= until; due = game.nextDueMs()) {
            clock.now = std::max(clock.now, *due);
            game.tick();
        }
        clock.now = until;
    }

    void step(Script& script);

    testing::FakeClock clock;
    SteadyRandom random;
    CheckingStore store;
    CheckingSink sink;
    Game game;
    QList<PlayerId> players;
};

void Table::step(Script& script)
{
    QByteArray reply;
    switch (script.byte() % 8) {
    case 0: {
        const QByteArray name = script.text(19);
        const PlayerId id = game.attach(name, script.byte() & 1);
        players.append(id);
        sink.attached.insert(id);
        break;
    }
    case 1:
        if (const auto id = player(script))
            answerAnnounce(game, *id, "sau:entgam");
        break;
    case 2:
        if (const auto id = player(script))
            answerAnnounce(game, *id, "sau:extgam");
        break;
    case 3:
        if (const auto id = player(script))
            answerWrite(game, *id, "sau:tlkout", script.text(127), reply);
        break;
    case 4:
        if (const auto id = player(script))
            answerWrite(game, *id, "sau:addwor", script.text(31), reply);
        break;
    case 5:
        passTime(qint64(script.byte()) * 250);
        break;
    case 6:
        if (const auto id = player(script)) {
            game.detach(*id);
            players.removeOne(*id);
            sink.attached.remove(*id);
        }
        break;
    case 7:
        if (const auto id = player(script))
            require(carriesNoControls(answerRead(game, *id, Reads.at(script.byte() % Reads.size())), true));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Script script(data, size);
    Table table;
    while (!script.atEnd())
        table.step(script);
    return 0;
}
