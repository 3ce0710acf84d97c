// SPDX-License-Identifier: GPL-3.0-or-later
#include "botgroup.h"

#include "linestamp.h"
#include "protocol/message.h"
#include "protocol/packets.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <algorithm>
#include <chrono>

namespace packets = zorbix::packets;
namespace protocol = zorbix::protocol;

namespace {

// Each Bot joins a socket, a frame decoder and its place in the talk schedule; the socket's
// signals lead through readFrames to the handle() overload for the message's type. connectAll
// comes first, then startTalking, whose timer calls sendDueLines until the window ends. Lines
// carry their send time, so the receiving bot gets the delay by subtraction. What was counted
// stays in the group after stop().
constexpr quint32 EnterRequest = 1;
// How often the group looks for lines that are due.
constexpr std::chrono::milliseconds TalkTick{1};
const QByteArray TalkOut(packets::TalkOut);
const QByteArray Talking(packets::Talking);
const QByteArray Word(packets::Word);
const QByteArray Answer(packets::Answer);
const QByteArray GotAnswer(packets::GotAnswer);
const QByteArray FloodNotice = QByteArrayLiteral("Slow down");

} // namespace

quint32 playerAddress(int index)
{
    return 0x7F020001u + quint32(index);
}

QByteArray joinFrames(const QByteArray& user, protocol::LoginMethod method,
                      const QByteArray& secret, bool remember, quint32 enterId)
{
    return protocol::toFrame(protocol::Hello{protocol::Magic, protocol::Version,
                                             protocol::ZorbixApplication.toByteArray()}) +
           protocol::toFrame(protocol::Login{user, method, secret, remember}) +
           protocol::toFrame(protocol::Announce{enterId, packets::EnterGame});
}

qint64 steadyNowNs()
{
    // Stamps from different threads and programs are subtracted from each other, so this clock
    // must not jump when the wall clock is set.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct BotGroup::Bot
{
    // Not owned: it must outlive the group. A token the host issues is written back here, so a
    // later group logs in with it.
    BenchAccount* account = nullptr;
    QByteArray ownLine; // how the host starts this bot's own lines: "NAME:"
    int index = 0;
    std::unique_ptr<QTcpSocket> socket;
    protocol::FrameDecoder decoder{protocol::MaxFrameToClient};
    // Counts up from the enter request, so the first talk line has id 2 and no line shares the id
    // whose reply means joined.
    quint32 lastId = EnterRequest;
    qint64 nextSendNs = 0;
    bool joined = false;
    // Set once by lost(), since one broken connection can report both an error and a disconnect.
    bool gone = false;
};

BotGroup::BotGroup(quint16 port, std::vector<BenchAccount*> accounts, int firstIndex, int playersInAll)
    : m_port(port), m_playersInAll(std::max(playersInAll, 1)), m_talkTimer(this)
{
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        auto bot = std::make_unique<Bot>();
        bot->account = accounts[i];
        // The colon keeps "BOT1:" from matching a line of BOT10.
        bot->ownLine = accounts[i]->name.toUpper() + ':';
        bot->index = firstIndex + int(i);
        m_bots.push_back(std::move(bot));
    }
    m_talkTimer.setTimerType(Qt::PreciseTimer);
    m_talkTimer.setInterval(TalkTick);
    QObject::connect(&m_talkTimer, &QTimer::timeout, this, &BotGroup::sendDueLines);
}

BotGroup::~BotGroup() = default;

void BotGroup::connectAll()
{
    for (const auto& owned : m_bots) {
        Bot& bot = *owned;
        bot.socket = std::make_unique<QTcpSocket>();
        QTcpSocket* socket = bot.socket.get();
        QObject::connect(socket, &QTcpSocket::connected, this, [socket, &bot] {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            const bool hasToken = !bot.account->token.isEmpty();
            socket->write(joinFrames(
                bot.account->name,
                hasToken ? protocol::LoginMethod::Token : protocol::LoginMethod::Password,
                hasToken ? bot.account->token : bot.account->password, !hasToken, EnterRequest));
        });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, &bot] { readFrames(bot); });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, &bot] { lost(bot); });
        QObject::connect(socket, &QTcpSocket::errorOccurred, this, [this, &bot] {
            if (bot.socket->state() == QAbstractSocket::UnconnectedState)
                lost(bot);
        });
        socket->bind(QHostAddress(playerAddress(bot.index)));
        socket->connectToHost(QHostAddress::LocalHost, m_port);
    }
}

void BotGroup::startTalking(const TalkSchedule& schedule)
{
    m_schedule = schedule;
    const qint64 periodNs = qint64(1e9 / schedule.linesPerSecond);
    // Spreads the bots over one period. Ten players at 5 lines a second each have a period of 200
    // ms, so index 3 starts 60 ms in and the group sends a line every 20 ms.
    for (const auto& bot : m_bots)
        bot->nextSendNs = schedule.sendFromNs + periodNs * bot->index / m_playersInAll;
    m_talkTimer.start();
}

void BotGroup::stop()
{
    // Set before the aborts, whose disconnected signals would otherwise be counted as drops.
    m_stopping = true;
    m_talkTimer.stop();
    for (const auto& bot : m_bots) {
        if (bot->socket)
            bot->socket->abort();
    }
}

void BotGroup::readFrames(Bot& bot)
{
    bot.decoder.feed(bot.socket->readAll());
    while (const std::optional<QByteArray> body = bot.decoder.take()) {
        if (const std::optional<protocol::HostMessage> message = protocol::decodeHostMessage(*body))
            std::visit([this, &bot](const auto& m) { handle(bot, m); }, *message);
    }
}

void BotGroup::handle(Bot& bot, const protocol::LoginResult& result)
{
    if (result.status != protocol::LoginStatus::Accepted) {
        ++m_failed;
        // The abort emits disconnected(), so lost() counts this bot as dropped besides failed.
        bot.socket->abort();
        return;
    }
    if (!result.token.isEmpty())
        bot.account->token = result.token;
}

void BotGroup::handle(Bot& bot, const protocol::Reply& reply)
{
    if (reply.id == EnterRequest && !bot.joined) {
        bot.joined = true;
        ++m_joined;
    }
}

void BotGroup::handle(Bot& bot, const protocol::Unsolicited& packet)
{
    if (packet.name != Talking) {
        // Player 0 alone listens, and only while the timer runs, so a group numbered from a higher
        // index notes no panels.
        if (bot.index == 0 && m_talkTimer.isActive())
            notePanels(packet);
        return;
    }
    // A bot's own line comes back to it as well; only the others' count as delivered, so
    // that the figures compare with the relay's.
    if (packet.value.startsWith(bot.ownLine))
        return;
    if (packet.value.startsWith(FloodNotice)) {
        ++m_floodNotices;
        return;
    }
    const std::optional<qint64> stamp = stampOf(packet.value);
    if (!stamp)
        return;
    const qint64 now = steadyNowNs();
    // The arrival time decides, not the send time. Before startTalking() the window is 0 to 0 and
    // nothing counts.
    if (now < m_schedule.windowFromNs || now >= m_schedule.windowToNs)
        return;
    m_histogram.add(std::chrono::nanoseconds(now - *stamp));
    ++m_delivered;
}

// The panel texts as the client shows them: each field without its trailing blanks.
void BotGroup::notePanels(const protocol::Unsolicited& packet)
{
    const qint64 now = steadyNowNs();
    // A hint sends the puzzle again: only a new text is something the panel shows.
    const auto note = [&](char panel, const QByteArray& text) {
        // Both panels share one list, so the search runs from the back to the latest text of this
        // panel.
        const auto last = std::find_if(m_panelNews.rbegin(), m_panelNews.rend(),
                                       [panel](const PanelNews& news) { return news.panel == panel; });
        if (last == m_panelNews.rend() || last->text != text)
            m_panelNews.push_back({panel, text, now});
    };
    const QList<QByteArray> fields = packet.value.split('\t');
    const auto field = [&](qsizetype i) {
        // value() gives an empty text for a field the packet lacks.
        QByteArray text = fields.value(i);
        while (text.endsWith(' '))
            text.chop(1);
        return text;
    };
    if (packet.name == Word) {
        note('Q', field(0));
        note('A', field(1));
    } else if (packet.name == Answer) {
        note('A', field(0));
    } else if (packet.name == GotAnswer) {
        note('A', field(1));
    }
}

void BotGroup::handle(Bot& bot, const protocol::Ping& ping)
{
    bot.socket->write(protocol::toFrame(protocol::Pong{ping.nonce}));
}

void BotGroup::lost(Bot& bot)
{
    if (bot.gone || m_stopping)
        return;
    bot.gone = true;
    ++m_dropped;
}

void BotGroup::sendDueLines()
{
    const qint64 now = steadyNowNs();
    if (now >= m_schedule.windowToNs) {
        m_talkTimer.stop();
        return;
    }
    const qint64 periodNs = qint64(1e9 / m_schedule.linesPerSecond);
    for (const auto& owned : m_bots) {
        Bot& bot = *owned;
        if (!bot.joined || bot.gone || now < bot.nextSendNs)
            continue;
        // The clock is read again for each line, because the writes before it in this loop took
        // time that would count as delay.
        const QByteArray line = QByteArray::number(bot.index) + ' ' + QByteArray::number(steadyNowNs());
        bot.socket->write(protocol::toFrame(protocol::Write{++bot.lastId, TalkOut, line}));
        // Advanced by the period and not from now, so a late tick does not lower the rate: a bot
        // that is behind sends one line per tick until it has caught up.
        bot.nextSendNs += periodNs;
        if (now >= m_schedule.windowFromNs)
            ++m_sent;
    }
}
