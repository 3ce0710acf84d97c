// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include "game/dealer.h"
#include "game/dictionary.h"
#include "game/floodlimiter.h"
#include "game/gameobserver.h"
#include "game/leavenotices.h"
#include "game/notices.h"
#include "game/playertext.h"
#include "game/roster.h"
#include "game/round.h"
#include "game/streak.h"
#include "protocol/packets.h"

#include <QHash>
#include <QLoggingCategory>
#include <algorithm>

namespace zorbix::game {

namespace {

Q_LOGGING_CATEGORY(lcGame, "zorbix.game")

// A packet's name without a copy: a message goes out for every line and every round.
template <std::size_t N>
QByteArray packetName(const char (&name)[N])
{
    return QByteArray::fromRawData(name, N - 1);
}

namespace message {
const QByteArray talking = packetName(packets::Talking);
const QByteArray answer = packetName(packets::Answer);
const QByteArray word = packetName(packets::Word);
const QByteArray gotAnswer = packetName(packets::GotAnswer);
} // namespace message

const QByteArray slowDownNotice = QByteArrayLiteral("Slow down: lines are being dropped.");
const QByteArray busyNotice = QByteArrayLiteral("Slow down: the host is too busy to pass your line on.");
const QByteArray pausedNotice =
    QByteArrayLiteral("The game is paused: say something to start the next round.");
const QByteArray pointsLostNotice = QByteArrayLiteral("Your points could not be saved.");

constexpr int kHighScoreEntries = 10;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

QByteArray withoutTrailingBlanks(const QByteArray& text)
{
    qsizetype end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return text.left(end);
}

Settings sane(Settings settings)
{
    settings.pauseMs = std::max<qint64>(settings.pauseMs, 0);
    return settings;
}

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

// The game's dictionary as the store holds it: common is the store's common list, read
// already.
Dictionary dictionaryOf(const QList<QByteArray>& common, Store& store)
{
    Dictionary dictionary;
    for (const QByteArray& word : common)
        dictionary.addCommon(word);
    dictionary.setLarger(store.largerList());
    for (const QByteArray& word : store.retiredWords())
        dictionary.retire(word);
    return dictionary;
}

} // namespace

struct Game::State
{
    State(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings)
        : clock(clock), store(store), sink(sink), settings(sane(settings)),
          dictionary(dictionaryOf(store.words(), store)), records(store.wordRecords()),
          dealer(dictionary, records, random, this->settings), leaveNotices(this->settings.leaveNoticeDelayMs)
    {
    }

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

    Change enter(PlayerId id);
    Change leave(PlayerId id);
    Said talk(PlayerId id, const QByteArray& line);
    bool refuseLongLine(PlayerId id, const QByteArray& line);
    Said solve(PlayerId id, const QByteArray& guess, qint64 nowMs);
    bool isTooLate(PlayerId id, const QByteArray& guess) const;
    void tellTheSolve(PlayerId id, const RoundRecord& record, const Streak::Won& won,
                      bool stored);
    bool learn(const RoundRecord& record);
    Change addWord(PlayerId id, const QByteArray& typed);
    void tellPointsNotSaved(const QByteArray& account);
    void addWords(const QList<QByteArray>& words);
    std::optional<notices::Refusal> refusal(const Player& player, const QByteArray& word) const;
    QList<QByteArray> playersInGame() const;

    void runDue(qint64 nowMs);
    void runRoundDue(qint64 nowMs);
    void announceLeavesDue(qint64 nowMs);
    void startRound(qint64 nowMs);
    void timeOut(qint64 nowMs);
    void afterRound(qint64 nowMs);
    void stop();
    std::optional<qint64> nextDueMs() const;
    std::optional<qint64> nextRoundDueMs() const;

    void playersChanged() const
    {
        if (observer)
            observer->playersInGame(qsizetype(roster.everyone().size()));
    }

    Clock& clock;
    Store& store;
    MessageSink& sink;
    GameObserver* observer = nullptr;
    const Settings settings;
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

Change Game::State::enter(PlayerId id)
{
    const Player* player = find(id);
    if (!player || roster.contains(id))
        return Change::None;
    // Whatever fell due before the player came in happens without them.
    const qint64 nowMs = clock.nowMs();
    runDue(nowMs);
    roster.enter(id);
    playersChanged();
    if (!leaveNotices.withdraw(player->name))
        send(roster.everyoneBut(id), message::talking, player->shout + " has entered the game.");
    switch (phase) {
    case Phase::Stopped:
        startRound(nowMs);
        break;
    case Phase::Playing:
        tell(id, message::word, round->wordMessage());
        break;
    case Phase::Idle:
        tell(id, message::talking, pausedNotice);
        break;
    case Phase::BetweenRounds:
        break;
    }
    return Change::Made;
}

Change Game::State::leave(PlayerId id)
{
    if (!roster.leave(id))
        return Change::None;
    playersChanged();
    if (roster.isEmpty()) {
        // Nobody is left to tell.
        leaveNotices.clear();
        stop();
        return Change::Made;
    }
    leaveNotices.hold(find(id)->name, clock.nowMs());
    announceLeavesDue(clock.nowMs());
    return Change::Made;
}

// The client's talk line holds no more: a longer line is not one of its players'. It is
// refused before anything else, so it neither wins nor counts towards the flood limit.
bool Game::State::refuseLongLine(PlayerId id, const QByteArray& line)
{
    if (line.size() <= settings.longestTalkLine)
        return false;
    tell(id, message::talking,
         "That line is too long: " + QByteArray::number(settings.longestTalkLine) + " characters at most.");
    return true;
}

Said Game::State::talk(PlayerId id, const QByteArray& typed)
{
    if (refuseLongLine(id, typed) || !roster.contains(id))
        return Said::NotTheAnswer;
    const qint64 nowMs = clock.nowMs();
    // A line that comes in after the round's time is up, before the host's timer has
    // fired, must not win it.
    runDue(nowMs);
    Player& player = *find(id);
    if (!player.flood.admit(nowMs)) {
        if (player.flood.shouldWarn())
            tell(id, message::talking, slowDownNotice);
        return Said::NotTheAnswer;
    }
    const QByteArray line = withControlsBlanked(typed);
    const QByteArray guess = Dictionary::normalized(line);
    if (guess.isEmpty())
        return Said::NotTheAnswer;
    talkHeard = true;
    if (phase == Phase::Playing) {
        round->noteLine();
        if (round->isAnswer(guess, dictionary))
            return solve(id, guess, nowMs);
        if (round->isClose(guess) && !dictionary.contains(guess)) {
            tell(id, message::talking, guess.toUpper() + " is close!");
            return Said::NotTheAnswer;
        }
    }
    if (isTooLate(id, guess)) {
        tell(id, message::talking, notices::tooLate(solved->solverShout));
        return Said::NotTheAnswer;
    }
    if (!sink.canRelayTalk()) {
        tell(id, message::talking, busyNotice);
        return Said::NotTheAnswer;
    }
    // The talker too gets the line as the others see it, in the same delivery.
    send(roster.everyone(), message::talking, player.shout + ": " + withoutTrailingBlanks(line));
    if (phase == Phase::Idle) {
        quietRounds = 0;
        startRound(nowMs);
    }
    return Said::NotTheAnswer;
}

Said Game::State::solve(PlayerId id, const QByteArray& guess, qint64 nowMs)
{
    const Player& player = *find(id);
    const Streak::Won won = streak.won(player.name);
    const RoundRecord record{.word = round->word(),
                             .solved = true,
                             .hints = round->hintsShown(),
                             .solveMs = round->elapsedMs(nowMs),
                             .solver = player.name,
                             .points = round->points(),
                             .streak = won.rounds};
    const bool stored = learn(record);
    if (!stored)
        qCWarning(lcGame) << "could not store the points of" << player.name;
    send(roster.everyoneBut(id), message::gotAnswer, player.name + '\t' + guess.toUpper());
    tellTheSolve(id, record, won, stored);
    solved = SolvedRound{*round, id, player.shout};
    if (observer)
        observer->roundSolved(record.solveMs);
    quietRounds = 0;
    afterRound(nowMs);
    return Said::TheAnswer;
}

void Game::State::tellPointsNotSaved(const QByteArray& account)
{
    for (auto it = players.cbegin(); it != players.cend(); ++it) {
        if (it->name == account)
            tell(it.key(), message::talking, pointsLostNotice);
    }
}

void Game::State::addWords(const QList<QByteArray>& words)
{
    for (const QByteArray& word : words)
        dictionary.addCommon(word);
    if (phase == Phase::Stopped && !roster.isEmpty())
        startRound(clock.nowMs());
}

// After the announcement: to everyone how fast it went and what it did to the streaks, to
// the solver alone the points.
void Game::State::tellTheSolve(PlayerId id, const RoundRecord& record, const Streak::Won& won,
                               bool stored)
{
    const QByteArray& shout = find(id)->shout;
    send(roster.everyone(), message::talking, notices::solvedIn(shout, record.solveMs));
    if (won.ended)
        send(roster.everyone(), message::talking,
             notices::streakEnded(won.ended->player.toUpper(), won.ended->rounds));
    if (won.rounds >= 2)
        send(roster.everyone(), message::talking, notices::inARow(shout, won.rounds));
    tell(id, message::talking,
         stored ? notices::pointsScored(record.points, round->fullPoints()) : pointsLostNotice);
}

// Someone else's line won this round, and the pause before the next has not ended.
bool Game::State::isTooLate(PlayerId id, const QByteArray& guess) const
{
    return phase == Phase::BetweenRounds && solved && solved->solver != id &&
           solved->round.isAnswer(guess, dictionary);
}

// What the round teaches, kept for dealing and stored; false when the store failed.
bool Game::State::learn(const RoundRecord& record)
{
    records[record.word].learn(record);
    return store.roundEnded(record);
}

Change Game::State::addWord(PlayerId id, const QByteArray& typed)
{
    const Player* player = find(id);
    if (!player)
        return Change::None;
    const QByteArray word = Dictionary::normalized(typed);
    std::optional<notices::Refusal> why = refusal(*player, word);
    if (!why && !store.addWord(word))
        why = notices::Refusal::NotSaved;
    if (why) {
        tell(id, message::talking, notices::wordRefused(*why, word));
        return Change::None;
    }
    dictionary.addCommon(word);
    if (phase == Phase::Stopped && !roster.isEmpty())
        startRound(clock.nowMs());
    return Change::Made;
}

// Why the player's word cannot be added, before it is stored.
std::optional<notices::Refusal> Game::State::refusal(const Player& player,
                                                     const QByteArray& word) const
{
    if (!player.sysop)
        return notices::Refusal::NotSysop;
    if (!Dictionary::isWord(word))
        return notices::Refusal::NotAWord;
    if (dictionary.isDealt(word))
        return notices::Refusal::InDictionary;
    return std::nullopt;
}

QList<QByteArray> Game::State::playersInGame() const
{
    QList<QByteArray> names;
    for (PlayerId id : roster.inOrderOfEntering())
        names.append(find(id)->name);
    return names;
}

// Round events and held-back notices, each at its time, in the order they fell due.
void Game::State::runDue(qint64 nowMs)
{
    for (auto due = nextDueMs(); due && nowMs >= *due; due = nextDueMs()) {
        const std::optional<qint64> roundDue = nextRoundDueMs();
        if (roundDue && *roundDue == *due)
            runRoundDue(nowMs);
        else
            announceLeavesDue(*due);
    }
}

void Game::State::runRoundDue(qint64 nowMs)
{
    if (phase == Phase::BetweenRounds) {
        startRound(nowMs);
    } else if (nowMs >= round->endMs()) {
        timeOut(nowMs);
    } else {
        round->revealHintsDue(nowMs);
        send(roster.everyone(), message::word, round->wordMessage());
    }
}

void Game::State::announceLeavesDue(qint64 nowMs)
{
    for (const QByteArray& name : leaveNotices.takeDue(nowMs))
        send(roster.everyone(), message::talking, name.toUpper() + " has left the game.");
}

void Game::State::startRound(qint64 nowMs)
{
    std::optional<Deal> deal = dealer.deal();
    if (!deal) {
        stop();
        return;
    }
    round.emplace(*deal, nowMs, settings.roundMsFor(deal->word.size()));
    solved.reset();
    phase = Phase::Playing;
    if (observer)
        observer->roundDealt();
    send(roster.everyone(), message::word, round->wordMessage());
}

void Game::State::timeOut(qint64 nowMs)
{
    send(roster.everyone(), message::answer, round->word().toUpper());
    if (const std::optional<Streak::Ended> ended = streak.lost())
        send(roster.everyone(), message::talking,
             notices::streakEnded(ended->player.toUpper(), ended->rounds));
    if (round->wasTried()) {
        RoundRecord unsolved;
        unsolved.word = round->word();
        if (!learn(unsolved))
            qCWarning(lcGame) << "could not store the round of" << round->word();
    }
    if (observer)
        observer->roundUnsolved();
    quietRounds = talkHeard ? 0 : quietRounds + 1;
    afterRound(nowMs);
}

void Game::State::afterRound(qint64 nowMs)
{
    round.reset();
    talkHeard = false;
    if (settings.idleRoundsBeforePause > 0 && quietRounds >= settings.idleRoundsBeforePause) {
        phase = Phase::Idle;
        send(roster.everyone(), message::talking, pausedNotice);
        return;
    }
    phase = Phase::BetweenRounds;
    nextRoundMs = nowMs + settings.pauseMs;
}

void Game::State::stop()
{
    phase = Phase::Stopped;
    round.reset();
    solved.reset();
    quietRounds = 0;
    talkHeard = false;
}

std::optional<qint64> Game::State::nextDueMs() const
{
    const std::optional<qint64> roundDue = nextRoundDueMs();
    const std::optional<qint64> noticeDue = leaveNotices.nextDueMs();
    if (roundDue && noticeDue)
        return std::min(*roundDue, *noticeDue);
    return roundDue ? roundDue : noticeDue;
}

std::optional<qint64> Game::State::nextRoundDueMs() const
{
    switch (phase) {
    case Phase::Playing:
        return round->nextDueMs();
    case Phase::BetweenRounds:
        return nextRoundMs;
    case Phase::Stopped:
    case Phase::Idle:
        break;
    }
    return std::nullopt;
}

Game::Game(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings)
    : d(std::make_unique<State>(clock, random, store, sink, settings))
{
}

Game::~Game() = default;

PlayerId Game::attach(const QByteArray& name, bool sysop)
{
    const PlayerId id = ++d->lastId;
    const QByteArray shown = withControlsBlanked(name);
    d->players.insert(id, Player{shown, shown.toUpper(), sysop,
                                 FloodLimiter(d->settings.floodLines, d->settings.floodWindowMs)});
    return id;
}

void Game::detach(PlayerId player)
{
    d->leave(player);
    d->players.remove(player);
}

Change Game::enter(PlayerId player)
{
    return d->enter(player);
}

Change Game::leave(PlayerId player)
{
    return d->leave(player);
}

Said Game::say(PlayerId player, const QByteArray& line)
{
    return d->talk(player, line);
}

Change Game::addWord(PlayerId player, const QByteArray& word)
{
    return d->addWord(player, word);
}

QList<QByteArray> Game::players()
{
    return d->playersInGame();
}

QList<ScoreEntry> Game::highScores()
{
    return d->store.topScores(kHighScoreEntries);
}

bool Game::isSysop(PlayerId player)
{
    const Player* found = d->find(player);
    return found && found->sysop;
}

void Game::pointsNotSaved(const QByteArray& account)
{
    d->tellPointsNotSaved(account);
}

void Game::addWords(const QList<QByteArray>& words)
{
    d->addWords(words);
}

qsizetype Game::reloadWords()
{
    const QList<QByteArray> common = d->store.words();
    if (common.isEmpty())
        return 0;
    d->dictionary = dictionaryOf(common, d->store);
    if (d->phase == Phase::Stopped && !d->roster.isEmpty())
        d->startRound(d->clock.nowMs());
    return common.size();
}

void Game::setObserver(GameObserver* observer)
{
    d->observer = observer;
}

void Game::tick()
{
    d->runDue(d->clock.nowMs());
}

std::optional<qint64> Game::nextDueMs() const
{
    return d->nextDueMs();
}

} // namespace zorbix::game
