// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Game, for its own files only: the state every part of the game works on, and
// the names and notices more than one part sends. Each part is a file of its own: the
// players (gameplayers.cpp), talk (gametalk.cpp), guesses and solving (gamesolving.cpp),
// learning from rounds (gamelearning.cpp), the round's phases (gamephases.cpp) and the
// words (gamewords.cpp); game.cpp is the face the hosts call.
#pragma once

#include "game/dealer.h"
#include "game/dictionary.h"
#include "game/floodlimiter.h"
#include "game/game.h"
#include "game/gameobserver.h"
#include "game/leavenotices.h"
#include "game/notices.h"
#include "game/roster.h"
#include "game/round.h"
#include "game/streak.h"
#include "protocol/packets.h"

#include <QByteArray>
#include <QHash>
#include <optional>
#include <span>

namespace zorbix::game {

// A packet's name without a copy: a message goes out for every line and every round.
template <std::size_t N> QByteArray packetName(const char (&name)[N])
{
    return QByteArray::fromRawData(name, N - 1);
}

namespace message {
inline const QByteArray talking = packetName(packets::Talking);
inline const QByteArray answer = packetName(packets::Answer);
inline const QByteArray word = packetName(packets::Word);
inline const QByteArray gotAnswer = packetName(packets::GotAnswer);
} // namespace message

struct Game::State
{
    enum class Phase {
        Stopped,       // nobody in the game, or no word to deal
        Playing,       // a round is on
        BetweenRounds, // the pause after a round
        Idle,          // paused for want of players talking, until someone does
    };

    struct Player
    {
        QByteArray name;
        QByteArray shout; // the name in capitals, as chat lines show it
        bool sysop = false;
        FloodLimiter flood;
    };

    // The round just solved, during the pause after it: a correct line for it now is too late.
    struct SolvedRound
    {
        Round round;
        PlayerId solver;
        QByteArray solverShout;
    };

    State(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings);

    const Player* find(PlayerId id) const
    {
        const auto found = players.constFind(id);
        return found == players.cend() ? nullptr : &*found;
    }

    Player* find(PlayerId id)
    {
        const auto found = players.find(id);
        return found == players.end() ? nullptr : &*found;
    }

    void send(std::span<const PlayerId> to, const QByteArray& name, const QByteArray& value)
    {
        if (!to.empty())
            sink.deliver(to, name, value);
    }

    void tell(PlayerId to, const QByteArray& name, const QByteArray& value)
    {
        sink.deliver(std::span<const PlayerId>(&to, 1), name, value);
    }

    // gameplayers.cpp
    PlayerId attach(const QByteArray& name, bool sysop);
    Change enter(PlayerId id);
    void tellWhatIsOn(PlayerId id, qint64 nowMs);
    Change leave(PlayerId id);
    void announceLeavesDue(qint64 nowMs);
    QList<QByteArray> playersInGame() const;
    void playersChanged() const;

    // gametalk.cpp
    Said talk(PlayerId id, const QByteArray& typed);
    bool refuseLongLine(PlayerId id, const QByteArray& line);
    bool withinFloodLimit(PlayerId id, Player& player, qint64 nowMs);
    void relay(PlayerId id, const Player& player, const QByteArray& line, qint64 nowMs);

    // gamesolving.cpp
    std::optional<Said> judge(PlayerId id, const QByteArray& guess, qint64 nowMs);
    Said solve(PlayerId id, const QByteArray& guess, qint64 nowMs);
    void tellTheSolve(PlayerId id, const RoundRecord& record, const Streak::Won& won, bool stored);
    bool isTooLate(PlayerId id, const QByteArray& guess) const;
    void tellPointsNotSaved(const QByteArray& account);

    // gamelearning.cpp
    RoundRecord solvedRecord(const QByteArray& solver, int streakRounds, qint64 nowMs) const;
    void learnUnsolved();
    bool learn(const RoundRecord& record);

    // gamephases.cpp
    void runDue(qint64 nowMs);
    void runRoundDue(qint64 nowMs);
    void startRound(qint64 nowMs);
    void timeOut(qint64 nowMs);
    void afterRound(qint64 nowMs);
    void stop();
    std::optional<qint64> nextDueMs() const;
    std::optional<qint64> nextRoundDueMs() const;

    // gamewords.cpp
    static Dictionary dictionaryOf(const Language& language, const QList<QByteArray>& common, Store& store);
    Change addWord(PlayerId id, const QByteArray& typed);
    std::optional<notices::Refusal> refusal(const Player& player, const QByteArray& word) const;
    void addWords(const QList<QByteArray>& words);
    qsizetype reloadWords();
    void startWithNewWords();

    Clock& clock;
    Store& store;
    MessageSink& sink;
    GameObserver* observer = nullptr;
    const Settings settings;
    const Language language;
    const Notices notices;
    Dictionary dictionary;
    WordRecords records;
    Dealer dealer;
    Roster roster;
    LeaveNotices leaveNotices;
    QHash<PlayerId, Player> players;
    PlayerId lastId = 0;

    Phase phase = Phase::Stopped;
    std::optional<Round> round;
    std::optional<SolvedRound> solved;
    Streak streak;
    qint64 nextRoundMs = 0;
    int quietRounds = 0;    // rounds in a row that ran out with nobody talking
    bool talkHeard = false; // since the last round ended
};

} // namespace zorbix::game
