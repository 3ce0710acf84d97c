// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include "game/dealer.h"
#include "game/dictionary.h"
#include "game/floodlimiter.h"
#include "game/gameobserver.h"
#include "game/leavenotices.h"
#include "game/playertext.h"
#include "game/roster.h"
#include "game/round.h"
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
const QByteArray enterGame = packetName(packets::EnterGame);
const QByteArray exitGame = packetName(packets::ExitGame);
const QByteArray players = packetName(packets::Users);
const QByteArray highScores = packetName(packets::HighScores);
const QByteArray sysop = packetName(packets::Sysop);
const QByteArray talkOut = packetName(packets::TalkOut);
const QByteArray addWord = packetName(packets::AddWord);
const QByteArray talking = packetName(packets::Talking);
const QByteArray answer = packetName(packets::Answer);
const QByteArray word = packetName(packets::Word);
const QByteArray gotAnswer = packetName(packets::GotAnswer);
} // namespace message

const QByteArray slowDownNotice = QByteArrayLiteral("Slow down: lines are being dropped.");
const QByteArray pausedNotice =
    QByteArrayLiteral("The game is paused: say something to start the next round.");
const QByteArray pointsLostNotice = QByteArrayLiteral("Your points could not be saved.");
const QByteArray added = QByteArrayLiteral("*");
const QByteArray refused = QByteArrayLiteral("-");

constexpr int kHighScoreEntries = 10;
constexpr qint16 kDone = -1;
constexpr qint16 kNothingDone = 0;
constexpr qint16 kCorrect = 1;
constexpr qint16 kNotCorrect = 0;
constexpr qint16 kAdded = 1;
constexpr qint16 kNotAdded = 0;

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
    // A round needs some length, or it would end the moment it starts, over and over.
    settings.roundMs = std::max<qint64>(settings.roundMs, 1);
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

} // namespace

struct Game::State
{
    State(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings)
        : clock(clock), store(store), sink(sink), settings(sane(settings)),
          dealer(dictionary, random, settings.recentWords), leaveNotices(settings.leaveNoticeDelayMs)
    {
        for (const QByteArray& word : store.words())
            dictionary.add(word);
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

    qint16 enter(PlayerId id);
    qint16 leave(PlayerId id);
    qint16 talk(PlayerId id, const QByteArray& line);
    bool refuseLongLine(PlayerId id, const QByteArray& line);
    qint16 solve(PlayerId id, const QByteArray& guess, qint64 nowMs);
    qint16 addWord(PlayerId id, const QByteArray& data, QByteArray& reply);
    QByteArray playersInGame() const;
    QByteArray highScores() const;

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
    Dealer dealer;
    Roster roster;
    LeaveNotices leaveNotices;
    QHash<PlayerId, Player> players;
    PlayerId lastId = 0;

    Phase phase = Phase::Stopped;
    std::optional<Round> round;
    qint64 nextRoundMs = 0;
    int quietRounds = 0;    // rounds in a row that ran out with nobody talking
    bool talkHeard = false; // since the last round ended
};

qint16 Game::State::enter(PlayerId id)
{
    const Player* player = find(id);
    if (!player || roster.contains(id))
        return kNothingDone;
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
    return kDone;
}

qint16 Game::State::leave(PlayerId id)
{
    if (!roster.leave(id))
        return kNothingDone;
    playersChanged();
    if (roster.isEmpty()) {
        // Nobody is left to tell.
        leaveNotices.clear();
        stop();
        return kDone;
    }
    leaveNotices.hold(find(id)->name, clock.nowMs());
    announceLeavesDue(clock.nowMs());
    return kDone;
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

qint16 Game::State::talk(PlayerId id, const QByteArray& typed)
{
    if (refuseLongLine(id, typed) || !roster.contains(id))
        return kNotCorrect;
    const qint64 nowMs = clock.nowMs();
    // A line that comes in after the round's time is up, before the host's timer has
    // fired, must not win it.
    runDue(nowMs);
    Player& player = *find(id);
    if (!player.flood.admit(nowMs)) {
        if (player.flood.shouldWarn())
            tell(id, message::talking, slowDownNotice);
        return kNotCorrect;
    }
    const QByteArray line = withControlsBlanked(typed);
    const QByteArray guess = Dictionary::normalized(line);
    if (guess.isEmpty())
        return kNotCorrect;
    talkHeard = true;
    if (phase == Phase::Playing) {
        if (round->isAnswer(guess, dictionary))
            return solve(id, guess, nowMs);
        if (round->isClose(guess)) {
            tell(id, message::talking, guess.toUpper() + " is close!");
            return kNotCorrect;
        }
    }
    send(roster.everyoneBut(id), message::talking,
         player.shout + ": " + withoutTrailingBlanks(line));
    if (phase == Phase::Idle) {
        quietRounds = 0;
        startRound(nowMs);
    }
    return kNotCorrect;
}

qint16 Game::State::solve(PlayerId id, const QByteArray& guess, qint64 nowMs)
{
    const Player& player = *find(id);
    if (!store.addPoints(player.name, round->points())) {
        qCWarning(lcGame) << "could not store the points of" << player.name;
        tell(id, message::talking, pointsLostNotice);
    }
    send(roster.everyoneBut(id), message::gotAnswer, player.name + '\t' + guess.toUpper());
    if (observer)
        observer->roundSolved(nowMs - round->startMs());
    quietRounds = 0;
    afterRound(nowMs);
    return kCorrect;
}

qint16 Game::State::addWord(PlayerId id, const QByteArray& data, QByteArray& reply)
{
    reply = refused;
    const Player* player = find(id);
    if (!player || !player->sysop)
        return kNotAdded;
    const QByteArray word = Dictionary::normalized(data);
    if (!Dictionary::isWord(word) || dictionary.contains(word) || !store.addWord(word))
        return kNotAdded;
    dictionary.add(word);
    reply = added;
    if (phase == Phase::Stopped && !roster.isEmpty())
        startRound(clock.nowMs());
    return kAdded;
}

QByteArray Game::State::playersInGame() const
{
    QByteArray value;
    for (PlayerId id : roster.inOrderOfEntering()) {
        if (!value.isEmpty())
            value += '\t';
        value += find(id)->name;
    }
    return value;
}

QByteArray Game::State::highScores() const
{
    QByteArray value;
    for (const ScoreEntry& entry : store.topScores(kHighScoreEntries)) {
        if (!value.isEmpty())
            value += '\t';
        value += entry.name + '\t' + QByteArray::number(entry.points);
    }
    return value;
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
    round.emplace(*deal, nowMs, settings.roundMs);
    phase = Phase::Playing;
    if (observer)
        observer->roundDealt();
    send(roster.everyone(), message::word, round->wordMessage());
}

void Game::State::timeOut(qint64 nowMs)
{
    send(roster.everyone(), message::answer, round->word().toUpper());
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

qint16 Game::announce(PlayerId player, const QByteArray& name)
{
    if (name == message::enterGame)
        return d->enter(player);
    if (name == message::exitGame)
        return d->leave(player);
    return kNothingDone;
}

QByteArray Game::read(PlayerId player, const QByteArray& name)
{
    const Player* reader = d->find(player);
    if (!reader)
        return {};
    if (name == message::players)
        return d->playersInGame();
    if (name == message::highScores)
        return d->highScores();
    if (name == message::sysop)
        return reader->sysop ? "1" : "0";
    return {};
}

qint16 Game::write(PlayerId player, const QByteArray& name, const QByteArray& data,
                   QByteArray& reply)
{
    if (name == message::addWord)
        return d->addWord(player, data, reply);
    reply.clear();
    if (name == message::talkOut)
        return d->talk(player, data);
    return kNotCorrect;
}

void Game::replaceWords(const QList<QByteArray>& words)
{
    d->dictionary = Dictionary();
    for (const QByteArray& word : words)
        d->dictionary.add(word);
    if (d->phase == Phase::Stopped && !d->roster.isEmpty())
        d->startRound(d->clock.nowMs());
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
