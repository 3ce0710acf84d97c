// SPDX-License-Identifier: GPL-3.0-or-later
// The game's face: each call of the hosts goes to the part of the game state that does it.
#include "game/game.h"

#include "game/gamestate.h"

#include <algorithm>

namespace zorbix::game {

namespace {

constexpr int kHighScoreEntries = 10;

Settings sane(Settings settings)
{
    settings.pauseMs = std::max<qint64>(settings.pauseMs, 0);
    settings.solveWindowMs = std::max<qint64>(settings.solveWindowMs, 0);
    settings.opponents = std::clamp(settings.opponents, 0, kMostOpponents);
    return settings;
}

} // namespace

Game::State::State(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings)
    : clock(clock), random(random), store(store), sink(sink), settings(sane(settings)), language(this->settings.gameLanguage()),
      notices(this->settings.noticeLanguage()),
      dictionary(dictionaryOf(language, store.words(), store)), records(store.wordRecords()),
      dealer(dictionary, records, random, this->settings),
      leaveNotices(this->settings.leaveNoticeDelayMs)
{
    addOpponents();
}

Game::Game(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings)
    : d(std::make_unique<State>(clock, random, store, sink, settings))
{
}

// Defined here, where State is complete, because std::unique_ptr needs the whole type to delete
// it.
Game::~Game() = default;

PlayerId Game::attach(const QByteArray& name, bool sysop)
{
    return d->attach(name, sysop);
}

void Game::detach(PlayerId player)
{
    // Leaving comes first: it looks up the player's name, and an id left in the roster without its
    // player would make playersInGame() dereference null.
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
    const State::Player* found = d->find(player);
    return found && found->sysop;
}

const Notices& Game::notices() const
{
    return d->notices;
}

void Game::watch(PlayerId player, bool watching)
{
    State::Player* found = d->find(player);
    if (!found || found->watching == watching)
        return;
    found->watching = watching;
    if (d->roster.contains(player))
        d->seatOpponents(d->clock.nowMs());
}

QByteArray Game::nameOf(PlayerId player) const
{
    const State::Player* found = d->find(player);
    return found ? found->name : QByteArray();
}

std::optional<Game::Member> Game::memberNamed(const QByteArray& name) const
{
    const QByteArray wanted = name.toLower();
    for (const PlayerId id : d->roster.everyone()) {
        const State::Player& player = *d->find(id);
        if (player.name.toLower() == wanted)
            return Member{id, player.sysop, false};
    }
    for (const PlayerId id : d->seatedOpponents) {
        const QByteArray opponent = d->find(id)->name.toLower();
        if (opponent == wanted || opponent.sliced(opponent.indexOf(' ') + 1) == wanted)
            return Member{id, false, true};
    }
    return std::nullopt;
}

std::span<const PlayerId> Game::everyone() const
{
    return d->roster.everyone();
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
    return d->reloadWords();
}

void Game::setObserver(GameObserver* observer)
{
    // Not owned. Null ends the notifications, so pass it before the observer is destroyed.
    d->observer = observer;
}

void Game::tick()
{
    // Calling early or twice does no harm, as only what is due is run.
    d->runDue(d->clock.nowMs());
}

std::optional<qint64> Game::nextDueMs() const
{
    // Entering, leaving, talking and adding words can all change the answer, so a timer set from
    // it must be set again after them. Nothing means that no timer is needed.
    return d->nextDueMs();
}

} // namespace zorbix::game
