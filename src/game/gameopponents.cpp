// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponents: they fill the game up to one more than their number, the first
// person alone facing all of them and each person who comes taking one's place; each round,
// each seated one is given the moment it will solve it, if at all, and its correct line
// then comes in as a person's would, through the solve window.
#include "game/gamestate.h"

#include "game/opponents.h"

#include <algorithm>

namespace zorbix::game {

void Game::State::addOpponents()
{
    for (int seat = 0; seat < settings.opponents; ++seat) {
        const QByteArray name = opponentName(seat);
        players.insert(kFirstComputerId + PlayerId(seat),
                       Player{name, language.upper(name), false, FloodLimiter(settings.floodLines, settings.floodWindowMs)});
    }
}

// As many as the game wants now: none with nobody in it to play against. A spectator
// plays against nobody.
void Game::State::seatOpponents(qint64 nowMs)
{
    const std::span<const PlayerId> everyone = roster.everyone();
    const qsizetype people =
        std::count_if(everyone.begin(), everyone.end(), [this](PlayerId id) { return !find(id)->watching; });
    const qsizetype wanted = people == 0 ? 0 : std::clamp<qsizetype>(settings.opponents + 1 - people, 0, settings.opponents);
    bool changed = false;
    while (seatedOpponents.size() < wanted) {
        const PlayerId opponent = kFirstComputerId + PlayerId(seatedOpponents.size());
        seatedOpponents.append(opponent);
        send(roster.everyone(), message::talking, notices.entered(find(opponent)->shout));
        if (phase == Phase::Playing)
            drawSolveOf(opponent, nowMs);
        changed = true;
    }
    while (seatedOpponents.size() > wanted) {
        unseat(seatedOpponents.takeLast());
        changed = true;
    }
    if (changed)
        playersChanged();
}

void Game::State::unseat(PlayerId opponent)
{
    for (auto it = opponentSolves.begin(); it != opponentSolves.end();)
        it = it.value() == opponent ? opponentSolves.erase(it) : std::next(it);
    send(roster.everyone(), message::talking, notices.left(find(opponent)->shout));
}

void Game::State::drawOpponentSolves(qint64 nowMs)
{
    for (PlayerId opponent : std::as_const(seatedOpponents))
        drawSolveOf(opponent, nowMs);
}

// One seated during a round solves it only if its moment is still to come.
void Game::State::drawSolveOf(PlayerId opponent, qint64 nowMs)
{
    const auto record = records.constFind(round->word());
    const std::optional<qint64> afterMs =
        opponentSolveMs(record == records.cend() ? nullptr : &*record, characterCount(round->word()),
                        round->endMs() - round->startMs(), settings.opponentLevel, random);
    if (afterMs && round->startMs() + *afterMs >= nowMs)
        opponentSolves.insert(round->startMs() + *afterMs, opponent);
}

std::optional<qint64> Game::State::nextOpponentDueMs() const
{
    if ((phase != Phase::Playing && phase != Phase::InWindow) || opponentSolves.isEmpty())
        return std::nullopt;
    return opponentSolves.firstKey();
}

void Game::State::runOpponentDue()
{
    const qint64 atMs = opponentSolves.firstKey();
    const PlayerId opponent = opponentSolves.take(atMs);
    takeCorrectLine(opponent, round->word(), atMs);
}

} // namespace zorbix::game
