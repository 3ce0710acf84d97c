// SPDX-License-Identifier: GPL-3.0-or-later
// Talk and its limits: a line is refused when longer than the client's talk line, dropped
// beyond the flood limit, judged as a guess, and otherwise relayed to everyone, unless the
// host is too busy to carry it. Talk ends a pause for want of talk.
#include "game/gamestate.h"

#include "game/playertext.h"

namespace zorbix::game {

namespace {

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

} // namespace

Said Game::State::talk(PlayerId id, const QByteArray& typed)
{
    if (refuseLongLine(id, typed) || !roster.contains(id))
        return Said::NotTheAnswer;
    const qint64 nowMs = clock.nowMs();
    // A line that comes in after the round's time is up, before the host's timer has
    // fired, must not win it.
    runDue(nowMs);
    Player& player = *find(id);
    if (!withinFloodLimit(id, player, nowMs))
        return Said::NotTheAnswer;
    const QByteArray line = withControlsBlanked(typed);
    const QByteArray guess = language.normalized(line);
    if (guess.isEmpty())
        return Said::NotTheAnswer;
    talkHeard = true;
    if (player.watching) {
        if (holdsBackWatchersAnswer(id, guess))
            return Said::NotTheAnswer;
    } else if (const std::optional<Said> judged = judge(id, guess, nowMs)) {
        return *judged;
    }
    relay(id, player, line, nowMs);
    return Said::NotTheAnswer;
}

bool Game::State::holdsBackWatchersAnswer(PlayerId id, const QByteArray& guess)
{
    if ((phase != Phase::Playing && phase != Phase::InWindow) || !round->isAnswer(guess, dictionary))
        return false;
    tell(id, message::talking, notices.watchersAnswerHeld());
    return true;
}

// The client's talk line holds no more characters: a longer line is not one of its
// players'. It is refused before anything else, so it neither wins nor counts towards the
// flood limit.
bool Game::State::refuseLongLine(PlayerId id, const QByteArray& line)
{
    if (characterCount(line) <= settings.longestTalkLine)
        return false;
    tell(id, message::talking, notices.lineTooLong(settings.longestTalkLine));
    return true;
}

// A player over the limit is told once a burst, not once a line.
bool Game::State::withinFloodLimit(PlayerId id, Player& player, qint64 nowMs)
{
    if (player.flood.admit(nowMs))
        return true;
    if (player.flood.shouldWarn())
        tell(id, message::talking, notices.linesDropped());
    return false;
}

// The talker too gets the line as the others see it, in the same delivery.
void Game::State::relay(PlayerId id, const Player& player, const QByteArray& line, qint64 nowMs)
{
    if (!sink.canRelayTalk()) {
        tell(id, message::talking, notices.hostTooBusy());
        return;
    }
    send(roster.everyone(), message::talking, player.shout + ": " + withoutTrailingBlanks(line));
    if (phase == Phase::Idle) {
        quietRounds = 0;
        startRound(nowMs);
    }
}

} // namespace zorbix::game
