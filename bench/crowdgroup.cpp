// SPDX-License-Identifier: GPL-3.0-or-later
#include "crowdgroup.h"

#include "benchprocess.h"
#include "linestamp.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"
#include "protocol/packets.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <deque>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace packets = zorbix::packets;
namespace protocol = zorbix::protocol;

namespace crowd {

namespace {

constexpr quint32 EnterRequest = 1;
constexpr qsizetype ScratchSize = 256 * 1024;
constexpr int EventsAtOnce = 256;
constexpr int ReadsPerEvent = 4; // then the group's other players get their turn
constexpr int IdleWaitMs = 50;
constexpr int TalkWaitMs = 5;
constexpr quint8 UnsolicitedType = 0x91;
constexpr quint8 ReplyType = 0x90;
constexpr quint8 PingType = 0x20;
const QByteArrayView Talking = packets::Talking;
const QByteArrayView RefusedNotice = "Slow down";
// Talk left out for a reader behind, whichever reason it gives (the host, or the connection).
const QByteArrayView ShedNotice = "not sent to you: ";

// The texts of an Unsolicited body, read in place. Most of what the players receive is
// talk, so this path allocates nothing; every other message goes through the protocol's
// own decoder.
struct UnsolicitedView
{
    QByteArrayView name;
    QByteArrayView value;
};

// Reads a big-endian 16-bit length and that many bytes. With at = 1 and a length of 3 it returns
// the three bytes from offset 3 and moves at to 6; on a short body it leaves at alone. The view
// points into body and lives no longer than it.
std::optional<QByteArrayView> textAt(QByteArrayView body, qsizetype& at)
{
    if (body.size() < at + 2)
        return std::nullopt;
    const qsizetype length = qFromBigEndian<quint16>(body.data() + at);
    if (body.size() < at + 2 + length)
        return std::nullopt;
    const QByteArrayView text = body.sliced(at + 2, length);
    at += 2 + length;
    return text;
}

std::optional<UnsolicitedView> unsolicitedIn(QByteArrayView body)
{
    // Offset 0 holds the message type, which handleFrame() has already looked at.
    qsizetype at = 1;
    const std::optional<QByteArrayView> name = textAt(body, at);
    const std::optional<QByteArrayView> value = name ? textAt(body, at) : std::nullopt;
    if (!value)
        return std::nullopt;
    return UnsolicitedView{*name, *value};
}

// The end is exclusive: a time equal to windowToNs is already outside.
bool within(qint64 ns, const TalkSchedule& schedule)
{
    return ns >= schedule.windowFromNs && ns < schedule.windowToNs;
}

} // namespace

// epoll keeps a raw pointer to each Bot, so a Bot must stay at one address; m_bots therefore holds
// them by unique_ptr.
struct CrowdGroup::Bot
{
    // Borrowed from the caller, and written to when a login brings a token, so it must outlive the
    // thread.
    BenchAccount* account = nullptr;
    QByteArray ownLine; // how the host starts this bot's own lines: "NAME:"
    int fd = -1;
    bool connecting = true;
    bool gone = false;
    bool watchingOutput = false;
    bool refusalPending = false; // a "Slow down" came: the next reply is the refused line's
    QByteArray input;            // a frame begun but not complete
    QByteArray output;           // what the kernel has not taken yet
    // Starts at the enter request's id, so the first line gets id 2 and its reply cannot be taken
    // for the reply to entering.
    quint32 lastId = EnterRequest;
    std::deque<qint64> unanswered; // send times of the lines still without a reply
    qint64 nextSendNs = 0;
    BotReport report;
    std::vector<GameMessageArrival> gameMessages;
};

CrowdGroup::CrowdGroup(quint16 port, std::vector<BenchAccount*> accounts, std::vector<int> indices, QList<int> cpus)
    : m_port(port), m_cpus(std::move(cpus)), m_scratch(ScratchSize, Qt::Uninitialized)
{
    // accounts and indices run in parallel: indices needs an entry for each account.
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        auto bot = std::make_unique<Bot>();
        bot->account = accounts[i];
        bot->ownLine = accounts[i]->name.toUpper() + ':';
        bot->report.index = indices[i];
        m_bots.push_back(std::move(bot));
    }
}

CrowdGroup::~CrowdGroup()
{
    stop();
}

void CrowdGroup::start()
{
    m_thread = std::thread([this] {
        pinThisThread(m_cpus);
        run();
    });
}

void CrowdGroup::startTalking(const TalkSchedule& schedule)
{
    // The schedule is written in full before the release store; the acquire load in run() then
    // sees all of it. Call this once, since the thread reads the schedule without a lock from then
    // on.
    m_schedule = schedule;
    m_talking.store(true, std::memory_order_release);
}

void CrowdGroup::stop()
{
    // The flag goes up before the join, or run() would never leave its loop. A second call, as
    // from the destructor, finds no joinable thread and does nothing.
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
}

void CrowdGroup::run()
{
    m_epoll = epoll_create1(EPOLL_CLOEXEC);
    connectAll();
    bool scheduled = false;
    epoll_event events[EventsAtOnce];
    while (!m_stopping) {
        if (!scheduled && m_talking.load(std::memory_order_acquire)) {
            scheduled = true;
            // Offsets spread one period over all players: with a period of 1 s and 4 players,
            // index 2 starts 500 ms after sendFromNs.
            for (const auto& bot : m_bots)
                bot->nextSendNs = m_schedule.sendFromNs + m_schedule.periodNs * bot->report.index / m_schedule.players;
            // sendDueLines() and waitMs() look only at the bot whose turn it is, which works only
            // if the bots stand in order of their due times. The reports later come out in this
            // order too, so readers must go by their index.
            std::sort(m_bots.begin(), m_bots.end(),
                      [](const auto& a, const auto& b) { return a->nextSendNs < b->nextSendNs; });
        }
        const int count = epoll_wait(m_epoll, events, EventsAtOnce, waitMs(steadyNowNs()));
        for (int i = 0; i < count; ++i) {
            Bot& bot = *static_cast<Bot*>(events[i].data.ptr);
            if (bot.gone)
                continue;
            // The first event on a connecting socket says that the attempt has ended, well or
            // badly. Input that came with it is not lost: level-triggered epoll reports it again.
            if (bot.connecting) {
                finishConnecting(bot);
                continue;
            }
            if (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR))
                readFrom(bot);
            // Reading may have lost the bot and closed its socket, hence the second look at gone.
            if (!bot.gone && (events[i].events & EPOLLOUT))
                flush(bot);
        }
        if (scheduled)
            sendDueLines(steadyNowNs());
    }
    for (const auto& bot : m_bots) {
        if (bot->fd >= 0)
            ::close(bot->fd);
        m_reports.push_back(bot->report);
        m_gameMessages.push_back(std::move(bot->gameMessages));
    }
    ::close(m_epoll);
}

void CrowdGroup::connectAll()
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (const auto& owned : m_bots) {
        Bot& bot = *owned;
        bot.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // Without Nagle's algorithm small lines leave at once, so its delay does not enter the
        // latencies.
        const int on = 1;
        ::setsockopt(bot.fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // The port stays 0, so the kernel picks one; the address depends on the player's index.
        sockaddr_in own{};
        own.sin_family = AF_INET;
        own.sin_addr.s_addr = htonl(playerAddress(bot.report.index));
        if (::bind(bot.fd, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0
            || (::connect(bot.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
                && errno != EINPROGRESS)) {
            ++m_failed;
            lose(bot, false);
            continue;
        }
        epoll_event event{};
        // A socket becomes writable when its connection is made, so EPOLLOUT is what leads to
        // finishConnecting().
        event.events = EPOLLIN | EPOLLOUT;
        event.data.ptr = &bot;
        epoll_ctl(m_epoll, EPOLL_CTL_ADD, bot.fd, &event);
    }
}

void CrowdGroup::finishConnecting(Bot& bot)
{
    int error = 0;
    socklen_t length = sizeof error;
    // SO_ERROR holds the outcome of a non-blocking connect.
    if (::getsockopt(bot.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
        ++m_failed;
        return lose(bot, false);
    }
    bot.connecting = false;
    epoll_event event{};
    // EPOLLOUT is dropped before the first send: an idle socket is nearly always writable and
    // would wake the loop without end. flush() asks for it again when output is left over.
    event.events = EPOLLIN;
    event.data.ptr = &bot;
    epoll_ctl(m_epoll, EPOLL_CTL_MOD, bot.fd, &event);
    const bool hasToken = !bot.account->token.isEmpty();
    // The host holds the later frames until the login is decided.
    sendBytes(bot, protocol::toFrame(protocol::Hello{protocol::Magic, protocol::Version,
                                                     protocol::ZorbixApplication.toByteArray()})
                       + protocol::toFrame(protocol::Login{bot.account->name,
                                                           hasToken ? protocol::LoginMethod::Token
                                                                    : protocol::LoginMethod::Password,
                                                           hasToken ? bot.account->token : bot.account->password,
                                                           !hasToken})
                       + protocol::toFrame(protocol::Announce{EnterRequest, packets::EnterGame}));
}

void CrowdGroup::readFrom(Bot& bot)
{
    // At most four reads of 256 KiB, so 1 MiB, per event; epoll reports whatever remains on the
    // next round. A read of 0 bytes is the host closing the connection and counts as a cut.
    for (int read = 0; read < ReadsPerEvent && !bot.gone; ++read) {
        const ssize_t got = ::recv(bot.fd, m_scratch.data(), std::size_t(m_scratch.size()), 0);
        if (got > 0) {
            handleFrames(bot, QByteArrayView(m_scratch.constData(), got));
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        return lose(bot, true);
    }
}

// Complete frames are handled where they lie; only a frame cut by the read is kept.
void CrowdGroup::handleFrames(Bot& bot, QByteArrayView bytes)
{
    // The new bytes join the kept beginning, and the loop below then works on bot.input itself,
    // which must not change until the loop is done.
    if (!bot.input.isEmpty()) {
        bot.input.append(bytes);
        bytes = bot.input;
    }
    qsizetype at = 0;
    while (!bot.gone && bytes.size() - at >= protocol::FrameHeaderSize) {
        const quint32 length = qFromBigEndian<quint32>(bytes.data() + at);
        // Refusing a zero length here is what lets handleFrame() take the body's first byte
        // unchecked.
        if (length == 0 || length > quint32(protocol::MaxFrameToClient))
            return lose(bot, true);
        if (bytes.size() - at < protocol::FrameHeaderSize + qsizetype(length))
            break;
        handleFrame(bot, bytes.sliced(at + protocol::FrameHeaderSize, length));
        at += protocol::FrameHeaderSize + length;
    }
    // The copy is made before the assignment, so this holds even when bytes is a view of
    // bot.input. It also frees the shared scratch buffer for the next bot.
    bot.input = bytes.sliced(at).toByteArray();
}

void CrowdGroup::handleFrame(Bot& bot, QByteArrayView body)
{
    const qint64 nowNs = steadyNowNs();
    const quint8 type = quint8(body.front());
    if (type == UnsolicitedType) {
        const std::optional<UnsolicitedView> message = unsolicitedIn(body);
        if (!message)
            return lose(bot, true);
        if (message->name == Talking)
            return handleTalk(bot, message->value, nowNs);
        // The hash seed is fixed at 0, so the same message gets the same key at every player and
        // in every group, and the arrivals can be matched later. Arrivals after the window's end
        // are kept as well.
        if (m_talking.load(std::memory_order_relaxed) && nowNs >= m_schedule.windowFromNs)
            bot.gameMessages.push_back({qHashMulti(0, message->name, message->value), nowNs});
        return;
    }
    if (type == ReplyType && body.size() >= 5)
        return handleReply(bot, qFromBigEndian<quint32>(body.data() + 1));
    if (type == PingType && body.size() == 5)
        return sendBytes(bot, protocol::toFrame(protocol::Pong{qFromBigEndian<quint32>(body.data() + 1)}));
    const std::optional<protocol::HostMessage> message = protocol::decodeHostMessage(body);
    if (const auto* result = message ? std::get_if<protocol::LoginResult>(&*message) : nullptr) {
        if (result->status != protocol::LoginStatus::Accepted) {
            ++m_failed;
            return lose(bot, false);
        }
        // Only the remember-me token a password login is given: a token login is answered
        // with a session token, which dies with this host and would lock the account out of
        // the run's later hosts.
        if (bot.account->token.isEmpty())
            bot.account->token = result->token;
    } else if (const auto* closing = message ? std::get_if<protocol::Closing>(&*message) : nullptr) {
        bot.report.closingReason = closing->reason;
    }
}

void CrowdGroup::handleTalk(Bot& bot, QByteArrayView value, qint64 nowNs)
{
    if (value.startsWith(RefusedNotice)) {
        bot.refusalPending = true;
        return;
    }
    if (value.contains(ShedNotice)) {
        ++bot.report.shedNotices;
        return;
    }
    // A bot's own line comes back to it as well; only the others' count as delivered, so
    // that the figures compare with the relay's.
    const std::optional<qint64> stamp = value.startsWith(bot.ownLine) ? std::nullopt : stampOf(value);
    if (!stamp || !m_talking.load(std::memory_order_relaxed))
        return;
    // Two separate counts: with a window from 10 s to 15 s, a line sent at 9.9 and arriving at
    // 10.1 counts as delivered in the window, with 200 ms of latency; one sent at 14.9 and
    // arriving at 15.2 counts only as delivered of the window.
    if (within(nowNs, m_schedule)) {
        ++bot.report.deliveredInWindow;
        m_histogram.add(std::chrono::nanoseconds(nowNs - *stamp));
    }
    if (within(*stamp, m_schedule))
        ++bot.report.deliveredOfWindow;
}

void CrowdGroup::handleReply(Bot& bot, quint32 id)
{
    if (id == EnterRequest) {
        if (!bot.report.joined) {
            bot.report.joined = true;
            ++m_joined;
        }
        return;
    }
    if (bot.unanswered.empty())
        return;
    // Replies are matched by order, not by id: each one settles the oldest line still waiting.
    const qint64 sentNs = bot.unanswered.front();
    bot.unanswered.pop_front();
    if (within(sentNs, m_schedule)) {
        ++bot.report.answered;
        bot.report.refused += bot.refusalPending ? 1 : 0;
    }
    // Cleared for lines outside the window too, or the refusal would be charged to the next reply.
    bot.refusalPending = false;
}

void CrowdGroup::sendDueLines(qint64 nowNs)
{
    if (m_bots.empty() || nowNs >= m_schedule.windowToNs)
        return;
    // Each call gives a bot at most one turn. A bot due at 1.0 s with a period of 1 s that gets
    // its turn at 3.5 s is next due at 3.5 s, not 2.0 s.
    for (std::size_t turns = 0; turns < m_bots.size(); ++turns) {
        Bot& bot = *m_bots[m_nextToTalk];
        if (bot.nextSendNs > nowNs)
            return;
        // A group running late sends each line once, not a burst of the ones it missed.
        bot.nextSendNs = std::max(bot.nextSendNs + m_schedule.periodNs, nowNs);
        m_nextToTalk = (m_nextToTalk + 1) % m_bots.size();
        // A bot that is out or not yet in still uses up its turn, which keeps the order of due
        // times intact.
        if (!bot.report.joined || bot.gone)
            continue;
        // Read afresh for each line, since the sends before it in this loop take time that would
        // otherwise count as latency.
        const qint64 sentNs = steadyNowNs();
        const QByteArray line = QByteArray::number(bot.report.index) + ' ' + QByteArray::number(sentNs);
        sendBytes(bot, protocol::toFrame(protocol::Write{++bot.lastId, packets::TalkOut, line}));
        bot.unanswered.push_back(sentNs);
        bot.report.sent += within(sentNs, m_schedule) ? 1 : 0;
    }
}

void CrowdGroup::sendBytes(Bot& bot, const QByteArray& bytes)
{
    if (bot.gone)
        return;
    // Bytes already waiting mean that EPOLLOUT is being watched; the new ones queue behind them
    // and keep their order.
    const bool waiting = !bot.output.isEmpty();
    bot.output.append(bytes);
    if (!waiting)
        flush(bot);
}

void CrowdGroup::flush(Bot& bot)
{
    if (bot.output.isEmpty())
        return;
    const ssize_t sent = ::send(bot.fd, bot.output.constData(), std::size_t(bot.output.size()), MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN && errno != EINTR)
        return lose(bot, true);
    // A send that would block returns -1 and removes nothing. If 60 of 100 bytes are taken, 40
    // stay and the socket is watched for output.
    bot.output.remove(0, std::max<ssize_t>(sent, 0));
    const bool waiting = !bot.output.isEmpty();
    if (waiting == bot.watchingOutput)
        return;
    bot.watchingOutput = waiting;
    epoll_event event{};
    event.events = waiting ? EPOLLIN | EPOLLOUT : EPOLLIN;
    event.data.ptr = &bot;
    epoll_ctl(m_epoll, EPOLL_CTL_MOD, bot.fd, &event);
}

void CrowdGroup::lose(Bot& bot, bool byHost)
{
    // Only the first loss counts. Callers pass byHost as false for players who never got in, which
    // they count in m_failed themselves.
    if (bot.gone)
        return;
    bot.gone = true;
    if (bot.fd >= 0) {
        ::close(bot.fd);
        bot.fd = -1;
    }
    if (byHost && !m_stopping) {
        bot.report.cutOff = true;
        ++m_cutOff;
    }
}

int CrowdGroup::waitMs(qint64 nowNs) const
{
    if (!m_talking.load(std::memory_order_relaxed) || m_bots.empty())
        return IdleWaitMs;
    const qint64 dueNs = m_bots[m_nextToTalk]->nextSendNs;
    return int(std::clamp<qint64>((dueNs - nowNs) / 1'000'000, 0, TalkWaitMs));
}

} // namespace crowd
