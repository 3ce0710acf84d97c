// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamehost.h"

#include "protocol/packets.h"

#include <algorithm>
#include <limits>

namespace zorbix::game {

namespace {
const QByteArray talking = QByteArray(packets::Talking);
} // namespace

// Re-arms the host's timer once the call it guards has returned, whatever it returns.
class GameHost::Rearm
{
public:
    explicit Rearm(GameHost& host) : m_host(host) {}
    ~Rearm() { m_host.reschedule(); }
    Rearm(const Rearm&) = delete;
    Rearm& operator=(const Rearm&) = delete;

private:
    GameHost& m_host;
};

GameHost::GameHost(Clock& clock, Random& random, Store& store, MessageSink& sink, Settings settings,
                   QObject* parent)
    : QObject(parent), m_clock(clock), m_store(store), m_sink(sink), m_language(settings.gameLanguage()),
      m_game(clock, random, store, sink, settings),
      m_kicks(settings.kickVoteLifeMs, settings.kickVoterPauseMs, settings.kickBanMs)
{
    m_store.setEvents(this);
    m_timer.setSingleShot(true);
    // Hints fall at a third of a round: a coarse timer's slack would be visible.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &GameHost::fire);
}

GameHost::~GameHost()
{
    // Runs before the members are destroyed, so the store cannot report an event to a game that is
    // gone.
    m_store.setEvents(nullptr);
}

void GameHost::pointsNotSaved(const QByteArray& player)
{
    // Passes on a notice only; the timer stays armed as it was.
    m_game.pointsNotSaved(player);
}

void GameHost::wordsAdded(const QList<QByteArray>& words)
{
    const Rearm rearm(*this);
    m_game.addWords(words);
}

PlayerId GameHost::attach(const QByteArray& name, bool sysop)
{
    const Rearm rearm(*this);
    return m_game.attach(name, sysop);
}

void GameHost::detach(PlayerId player)
{
    const Rearm rearm(*this);
    m_game.detach(player);
}

Change GameHost::enter(PlayerId player)
{
    const Rearm rearm(*this);
    return m_game.enter(player);
}

Change GameHost::leave(PlayerId player)
{
    const Rearm rearm(*this);
    return m_game.leave(player);
}

Said GameHost::say(PlayerId player, const QByteArray& line)
{
    const Rearm rearm(*this);
    const TalkCommand command = parseTalkLine(line);
    if (command.kind == TalkCommand::Kind::Talk)
        return m_game.say(player, command.text);
    obey(player, command);
    return Said::NotTheAnswer;
}

void GameHost::obey(PlayerId player, const TalkCommand& command)
{
    using Kind = TalkCommand::Kind;
    switch (command.kind) {
    case Kind::Talk:
        return;
    case Kind::Help:
        for (const QByteArray& line : m_game.notices().help())
            tell(player, line);
        return;
    case Kind::Stats:
        return showStats(player, command.text);
    case Kind::Watch:
    case Kind::Play:
    {
        const bool watching = command.kind == Kind::Watch;
        m_game.watch(player, watching);
        return tell(player, watching ? m_game.notices().watching() : m_game.notices().playing());
    }
    case Kind::Kick:
        return voteToKick(player, command.text);
    case Kind::Unknown:
        return tell(player, m_game.notices().unknownCommand(command.text));
    case Kind::Who:
    case Kind::Rooms:
    case Kind::Join:
    case Kind::New:
        break;
    }
    if (!m_rooms)
        return tell(player, m_game.notices().needsNetwork());
    if (command.kind == Kind::Who)
        m_rooms->who(player);
    else if (command.kind == Kind::Rooms)
        m_rooms->listRooms(player);
    else if (command.kind == Kind::Join)
        m_rooms->join(player, command.text);
    else
        m_rooms->openPrivateRoom(player);
}

// A name is asked about as logins write it, in small letters. The answer may come after the
// player has left.
void GameHost::showStats(PlayerId player, const QByteArray& named)
{
    const QByteArray name = named.isEmpty() ? m_game.nameOf(player) : named.toLower();
    m_store.readStats(name, this, [this, player, name](std::optional<PlayerStats> stats) {
        if (m_game.nameOf(player).isEmpty())
            return;
        for (const QByteArray& line : m_game.notices().stats(m_language.upper(name), stats))
            tell(player, line);
    });
}

// A vote is by account and against one, so that logging in again counts for nothing.
void GameHost::voteToKick(PlayerId player, const QByteArray& named)
{
    if (const std::optional<QByteArray> why = whyNoVote(player, named))
        return tell(player, *why);
    const Game::Member target = *m_game.memberNamed(named);
    const QByteArray targetName = m_game.nameOf(target.id);
    const QByteArray shout = m_language.upper(targetName);
    const KickVotes::Tally tally =
        m_kicks.vote(m_game.nameOf(player).toLower(), targetName.toLower(), m_game.people(), m_clock.nowMs());
    tell(player, m_game.notices().kickCounted(shout, tally.votes, tally.needed));
    if (!tally.passed())
        return;
    tell(target.id, m_game.notices().votedOut());
    kickOut(target.id);
    m_sink.deliver(m_game.everyone(), talking, m_game.notices().kickPassed(shout));
}

std::optional<QByteArray> GameHost::whyNoVote(PlayerId player, const QByteArray& named) const
{
    const Notices& notices = m_game.notices();
    if (!KickVotes::canPass(m_game.people()))
        return notices.kickNeedsMorePeople();
    const std::optional<Game::Member> target = m_game.memberNamed(named);
    if (!target)
        return notices.kickNobodyNamed(named);
    if (target->sysop || target->computer || target->id == player)
        return notices.kickNotATarget(m_language.upper(m_game.nameOf(target->id)));
    if (!m_kicks.mayVote(m_game.nameOf(player).toLower(), m_clock.nowMs()))
        return notices.kickTooSoon();
    return std::nullopt;
}

// Without a network host to take the player elsewhere, the player leaves the game.
void GameHost::kickOut(PlayerId player)
{
    if (m_rooms)
        return m_rooms->expel(player);
    m_game.leave(player);
}

bool GameHost::isBarred(const QByteArray& name) const
{
    return m_kicks.isBarred(name.toLower(), m_clock.nowMs());
}

void GameHost::tell(PlayerId player, const QByteArray& line)
{
    m_sink.deliver(std::span<const PlayerId>(&player, 1), talking, line);
}

Change GameHost::addWord(PlayerId player, const QByteArray& word)
{
    const Rearm rearm(*this);
    return m_game.addWord(player, word);
}

QList<QByteArray> GameHost::players()
{
    const Rearm rearm(*this);
    return m_game.players();
}

QList<ScoreEntry> GameHost::highScores()
{
    const Rearm rearm(*this);
    return m_game.highScores();
}

bool GameHost::isSysop(PlayerId player)
{
    const Rearm rearm(*this);
    return m_game.isSysop(player);
}

qsizetype GameHost::reloadWords()
{
    const Rearm rearm(*this);
    return m_game.reloadWords();
}

void GameHost::reschedule()
{
    const std::optional<qint64> due = m_game.nextDueMs();
    if (!due) {
        m_timer.stop();
        return;
    }
    // An overdue time gives 0: due 12000 at now 12500 is -500, clamped to fire on the next event
    // loop pass. The upper bound keeps the int cast from overflowing.
    const qint64 delay = std::clamp<qint64>(*due - m_clock.nowMs(), 0, std::numeric_limits<int>::max());
    m_timer.start(int(delay));
}

void GameHost::fire()
{
    const Rearm rearm(*this);
    m_game.tick();
}

} // namespace zorbix::game
