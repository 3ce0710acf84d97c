// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Game, for its own files only: the state every part of the game works on, and
// the names and notices more than one part sends. Each part is a file of its own: the
// players (gameplayers.cpp), talk (gametalk.cpp), guesses and solving (gamesolving.cpp),
// learning from rounds (gamelearning.cpp), the round's phases (gamephases.cpp), the
// computer opponents (gameopponents.cpp) and the words (gamewords.cpp); game.cpp is the
// face the hosts call.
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
#include <QList>
#include <QMultiMap>
#include <algorithm>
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

// What the solver of that rank within the solve window scores, the first being 0: a point less
// for each correct line that came before, and never less than one.
inline qint64 pointsOfRank(qint64 firstPoints, qsizetype rank)
{
    return std::max<qint64>(firstPoints - rank, 1);
}

struct Game::State
{
    enum class Phase {
        Stopped,       // nobody in the game, or no word to deal
        Playing,       // a round is on
        InWindow,      // its first correct line has come; others may still, for a while
        BetweenRounds, // the pause after a round
        Idle,          // paused for want of players talking, until someone does
    };

    // Computer opponents' ids, one a seat, from here on: no session has one.
    static constexpr PlayerId kFirstComputerId = 0x8000'0000;
    static bool isComputer(PlayerId id) { return id >= kFirstComputerId; }

    struct Player
    {
        QByteArray name;
        QByteArray shout; // the name in capitals, as chat lines show it
        bool sysop = false;
        FloodLimiter flood;
        bool watching = false; // a spectator's lines are talk, never guesses
    };

    // A correct line of the round on, first or within the solve window after the first.
    struct Solver
    {
        PlayerId id;
        QByteArray name;
        QByteArray shout;
        qint64 solveMs; // from the deal
        bool stored;    // its points are
    };

    // From the round's first correct line until the window after it closes. Each solver's
    // points are written with its line; what everyone is told waits for the window to close.
    struct SolveWindow
    {
        qint64 closesMs;
        QByteArray answer; // as the first solver's line made it shown
        int points;        // the first solver's
        Streak::Won won;   // the first solver's
        QList<Solver> solvers; // in the order they came
        bool contains(PlayerId id) const;
        QList<PlayerId> ids() const;
    };

    // The round just solved, during the pause after it: a correct line for it now is too late.
    struct SolvedRound
    {
        Round round;
        QList<PlayerId> solvers;
        QByteArray solverShout; // the first's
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

    // Nothing for a computer opponent.
    void tell(PlayerId to, const QByteArray& name, const QByteArray& value)
    {
        if (isComputer(to))
            return;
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
    // A spectator's line that would win the round on: said to nobody, as it gives the answer away.
    bool holdsBackWatchersAnswer(PlayerId id, const QByteArray& guess);
    bool refuseLongLine(PlayerId id, const QByteArray& line);
    bool withinFloodLimit(PlayerId id, Player& player, qint64 nowMs);
    void relay(PlayerId id, const Player& player, const QByteArray& line, qint64 nowMs);

    // gamesolving.cpp
    std::optional<Said> judge(PlayerId id, const QByteArray& guess, qint64 nowMs);
    Said takeCorrectLine(PlayerId id, const QByteArray& guess, qint64 nowMs);
    void openWindow(PlayerId id, const QByteArray& guess, qint64 nowMs);
    void addSolver(PlayerId id, qint64 nowMs);
    void flagIfTooFast(const Solver& solver) const;
    void closeWindow();
    std::vector<PlayerId> everyoneButSolvers(const SolveWindow& ended) const;
    void tellTheSolve(const SolveWindow& ended);
    void tellThePoints(const SolveWindow& ended);
    bool isTooLate(PlayerId id, const QByteArray& guess) const;
    void tellPointsNotSaved(const QByteArray& account);

    // gamelearning.cpp
    RoundRecord solvedRecord(const Solver& solver, qsizetype rank) const;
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

    // gameopponents.cpp
    void addOpponents();
    void seatOpponents(qint64 nowMs);
    void drawOpponentSolves(qint64 nowMs);
    void drawSolveOf(PlayerId opponent, qint64 nowMs);
    std::optional<qint64> nextOpponentDueMs() const;
    void runOpponentDue();
    void unseat(PlayerId opponent);

    // gamewords.cpp
    static Dictionary dictionaryOf(const Language& language, const QList<QByteArray>& common, Store& store);
    Change addWord(PlayerId id, const QByteArray& typed);
    std::optional<notices::Refusal> refusal(const Player& player, const QByteArray& word) const;
    void addWords(const QList<QByteArray>& words);
    qsizetype reloadWords();
    void startWithNewWords();

    Clock& clock;
    Random& random;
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
    std::optional<SolveWindow> window;
    std::optional<SolvedRound> solved;
    QList<PlayerId> seatedOpponents;        // in the order they sat down
    QMultiMap<qint64, PlayerId> opponentSolves; // this round's, by when they fall due
    Streak streak;
    qint64 nextRoundMs = 0;
    int quietRounds = 0;    // rounds in a row that ran out with nobody talking
    bool talkHeard = false; // since the last round ended
};

} // namespace zorbix::game
