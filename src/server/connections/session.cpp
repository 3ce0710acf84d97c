// SPDX-License-Identifier: GPL-3.0-or-later
// A session never ends in the middle of a delivery: the game may be sending to a list of
// players when a send finds a reader over its limit, and that list must not change under
// it; the loop cuts such a reader after the current step.
#include "connections/session.h"

#include "protocol/packets.h"
#include "settings/hostsettings.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <array>
#include <sys/epoll.h>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcSession, "zorbix.host.session")

// Read in small pieces so that a frame's length is judged before much of its body is in.
constexpr qsizetype ReadChunk = 4096;
// Reads per turn: a peer sending a byte at a time cannot keep the turn to itself.
constexpr int ReadsPerTurn = 2;
// Pieces per gathered write; the system takes at most IOV_MAX (1024) at once.
constexpr std::size_t PiecesPerWrite = 1024;

const QByteArrayView ProtocolError = "protocol error";

// A reader hears of the talk it missed at most this often, however often it falls behind.
constexpr qint64 LeftOutNoticeEveryMs = 5000;

// Why is what was true when the lines were left out: the reader's connection did not take
// them, or the host did not get to writing them.
QByteArray talkLeftOutNotice(quint64 lines, QByteArrayView why)
{
    const QByteArray count = lines == 1 ? QByteArrayLiteral("1 line of talk was") : QByteArray::number(lines) + " lines of talk were";
    return count + " not sent to you: " + why.toByteArray() + '.';
}

} // namespace

Session::Session(quint64 serial, std::unique_ptr<Connection> connection, const HostSettings& settings,
                 const game::Clock& clock, SessionOwner& owner, SessionLoop& loop)
    : m_serial(serial),
      m_connection(std::move(connection)),
      m_peerAddress(m_connection->peerAddress()),
      m_peerPort(m_connection->peerPort()),
      m_connectedAtSecs(QDateTime::currentSecsSinceEpoch()),
      m_settings(settings),
      m_clock(clock),
      m_owner(owner),
      m_loop(loop),
      m_told(loop.connectionLog().admits(m_peerAddress, ConnectionLog::Kind::Connection)),
      m_decoder(protocol::MaxFrameToHost),
      m_budget(settings.frameBurst, settings.framesPerSecond)
{
    if (m_told)
        qCInfo(lcSession).noquote() << who() << "connected";
    if (!m_loop.add(*this)) {
        qCWarning(lcSession).noquote() << who() << "cannot be watched; closing";
        m_loop.abortLater(*this);
    }
}

Session::~Session()
{
    if (m_state != State::Finished)
        m_loop.detach(*this);
}

int Session::descriptor() const
{
    return m_connection->descriptor();
}

void Session::accept(game::PlayerId player, const QByteArray& account, const QByteArray& token)
{
    m_player = player;
    m_account = account;
    m_state = State::Playing;
    sendMessage(protocol::LoginResult{protocol::LoginStatus::Accepted, token});
    m_loop.startKeepAlive(*this);
    if (m_told)
        qCInfo(lcSession).noquote() << who() << "logged in";
    // Requests sent behind the login have waited; they are read in the loop's next turn.
    m_loop.inputReady(*this);
}

void Session::refuse()
{
    if (m_told)
        qCInfo(lcSession).noquote() << who() << "login refused";
    m_closeReason = CloseReason::LoginRefused;
    sendMessage(protocol::LoginResult{protocol::LoginStatus::Refused, {}});
    end();
}

void Session::send(const QByteArray& frame, Delivery delivery)
{
    if (m_state == State::Ending || m_state == State::Finished)
        return;
    if (delivery == Delivery::Droppable && isBehind()) {
        ++(m_writable ? m_leftOutWhileHostBusy : m_leftOutWhileSlow);
        return;
    }
    m_output.push(frame);
    m_loop.outputQueued(*this, frame.size());
    if (queuedOutput() > m_settings.maxQueuedOutput) {
        if (m_told)
            qCWarning(lcSession).noquote() << who() << "reads too slowly; closing";
        cutOff();
    }
}

// The held frames stay counted as this session's output: they are memory all the same.
void Session::holdOutput(quint64 mark, quint64 untilWrite)
{
    for (QByteArray& frame : m_output.takeFrom(mark)) {
        m_heldBytes += frame.size();
        m_held.push_back(std::move(frame));
    }
    m_heldUntilWrite = std::max(m_heldUntilWrite, untilWrite);
}

void Session::writesSettled(quint64 upTo)
{
    if (m_heldUntilWrite == 0 || m_heldUntilWrite > upTo)
        return;
    m_heldUntilWrite = 0;
    m_heldBytes = 0;
    for (const QByteArray& frame : std::exchange(m_held, {}))
        m_output.push(frame);
    m_loop.outputWaiting(*this);
}

void Session::cutOff()
{
    m_state = State::Ending;
    m_closeReason = CloseReason::SlowReader;
    m_loop.abortLater(*this);
}

// Behind: the system's buffer for this reader is full and the host holds a backlog for it;
// or the reader holds more than its share of the output the host may keep for everyone.
// Output held for a write is not waiting on the reader.
bool Session::isBehind() const
{
    const qint64 queued = m_output.bytes();
    return (!m_writable && queued >= m_settings.talkBacklog) || queued >= m_loop.talkShare();
}

void Session::close(CloseReason why, QByteArrayView text)
{
    if (m_state == State::Ending || m_state == State::Finished)
        return;
    if (m_told)
        qCInfo(lcSession).noquote() << who() << "closing:" << text;
    sendMessage(protocol::Closing{text.toByteArray()});
    m_closeReason = why;
    end();
}

void Session::shutdown(QByteArrayView text)
{
    if (m_state == State::Ending || m_state == State::Finished)
        return;
    sendMessage(protocol::Shutdown{text.toByteArray()});
    m_closeReason = CloseReason::Shutdown;
    end();
}

void Session::abort()
{
    m_state = State::Ending;
    finish();
}

Session::Input Session::serveInput(qint64* wakeAtMs)
{
    if (m_state == State::Finished)
        return Input::Held;
    if (!m_handshaken) {
        const IoStatus status = m_connection->handshake();
        if (status == IoStatus::WouldBlock)
            return Input::Waiting;
        if (status != IoStatus::Done) {
            finish();
            return Input::Held;
        }
        m_handshaken = true;
    }
    if (m_state == State::Ending)
        return drainInput();
    int reads = 0;
    for (int handled = 0; handled < m_settings.framesPerTurn && m_state != State::Judging;) {
        const qint64 nowMs = m_clock.nowMs();
        if (const qint64 waitMs = m_budget.waitMs(nowMs); waitMs > 0) {
            *wakeAtMs = nowMs + waitMs;
            return Input::Throttled;
        }
        std::optional<QByteArray> body = m_decoder.take();
        if (body) {
            m_budget.spend(nowMs);
            handle(*body);
            ++handled;
            continue;
        }
        if (m_decoder.error() != protocol::FrameDecoder::Error::None) {
            refuseFrame(m_decoder.error() == protocol::FrameDecoder::Error::EmptyFrame ? FrameRefusal::Empty
                                                                                       : FrameRefusal::Oversized);
            return Input::Held;
        }
        if (!m_readable || reads++ == ReadsPerTurn || !readSome())
            break;
    }
    if (m_state == State::Ending || m_state == State::Finished || m_state == State::Judging)
        return m_state == State::Ending ? drainInput() : Input::Held;
    return hasMoreInput() ? Input::More : Input::Waiting;
}

// False when there is nothing more to read for now, or the connection is gone.
bool Session::readSome()
{
    std::array<char, ReadChunk> bytes;
    const IoResult result = m_connection->read(bytes.data(), ReadChunk);
    switch (result.status) {
    case IoStatus::Done:
        m_decoder.feed(QByteArrayView(bytes.data(), result.bytes));
        m_loop.heard(*this);
        return true;
    case IoStatus::WouldBlock:
        m_readable = false;
        return false;
    case IoStatus::Closed:
    case IoStatus::Failed:
        finish();
        return false;
    }
    return false;
}

// A closing connection reads on, and drops, what the peer still sends, so that the
// system does not answer it with a reset that could lose the goodbye frames; the peer's
// own end of the stream finishes the session.
Session::Input Session::drainInput()
{
    std::array<char, ReadChunk> bytes;
    for (int reads = 0; reads < ReadsPerTurn; ++reads) {
        const IoResult result = m_connection->read(bytes.data(), ReadChunk);
        if (result.status == IoStatus::WouldBlock) {
            m_readable = false;
            return Input::Waiting;
        }
        if (result.status != IoStatus::Done) {
            finish();
            return Input::Held;
        }
    }
    return Input::More;
}

bool Session::hasMoreInput() const
{
    return m_readable || m_decoder.pending() >= protocol::FrameHeaderSize;
}

Session::Output Session::flushOutput()
{
    if (m_state == State::Finished)
        return Output::Gone;
    if (!m_writable)
        return Output::Blocked;
    if (!m_output.isEmpty()) {
        std::array<iovec, PiecesPerWrite> pieces;
        const std::size_t count = m_output.gather(pieces);
        const IoResult result = m_connection->write(std::span(pieces.data(), count));
        m_output.consume(result.bytes);
        m_loop.outputTaken(*this, result.bytes);
        if (result.status == IoStatus::Closed || result.status == IoStatus::Failed) {
            finish();
            return Output::Gone;
        }
        if (result.status == IoStatus::WouldBlock) {
            m_writable = false;
            return Output::Blocked;
        }
        if (!m_output.isEmpty())
            return Output::More;
    }
    if (m_output.isEmpty())
        afterDrained();
    return m_output.isEmpty() ? Output::Drained : Output::More;
}

// A reader that has caught up hears how much talk it missed; a closing connection ends
// its stream once its last frame is out.
void Session::afterDrained()
{
    if (tellTalkLeftOut())
        return;
    if (m_state == State::Ending && !m_outputShut) {
        m_outputShut = true;
        m_connection->shutdownOutput();
    }
}

void Session::ping()
{
    sendMessage(protocol::Ping{++m_lastPing});
}

void Session::pollEvents(quint32 events)
{
    if (events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) {
        m_readable = true;
        // Bytes from the peer count as hearing from it, whether or not the host has
        // got round to reading them.
        if (events & EPOLLIN)
            m_loop.heard(*this);
        m_loop.inputReady(*this);
    }
    if (events & (EPOLLOUT | EPOLLHUP | EPOLLERR)) {
        m_writable = true;
        m_loop.outputWaiting(*this);
        // A TLS handshake may have waited to write.
        if (!m_handshaken)
            m_loop.inputReady(*this);
    }
}

void Session::handle(const QByteArray& body)
{
    const std::optional<protocol::ClientMessage> message = protocol::decodeClientMessage(body, m_version);
    if (!message)
        return refuseFrame(FrameRefusal::Malformed);
    std::visit([this](const auto& m) { handleMessage(m); }, *message);
}

void Session::handleMessage(const protocol::Hello& hello)
{
    if (m_state != State::AwaitingHello)
        return refuseFrame(FrameRefusal::OutOfOrder);
    if (hello.magic != protocol::Magic)
        return refuseFrame(FrameRefusal::Malformed);
    const std::optional<quint16> agreed = protocol::agreedVersion(hello.version);
    if (!agreed) {
        m_owner.metrics().framesRefused.add(FrameRefusal::UnsupportedVersion);
        return close(CloseReason::ProtocolError, "unsupported protocol version");
    }
    if (hello.application != protocol::ZorbixApplication) {
        m_owner.metrics().framesRefused.add(FrameRefusal::UnknownApplication);
        return close(CloseReason::ProtocolError, "unknown application");
    }
    m_version = *agreed;
    m_state = State::AwaitingLogin;
    sendMessage(protocol::Welcome{m_version});
}

void Session::handleMessage(const protocol::Login& login)
{
    if (m_state != State::AwaitingLogin)
        return refuseFrame(FrameRefusal::OutOfOrder);
    m_loop.stopDeadlines(*this);
    m_state = State::Judging;
    m_owner.loginReceived(*this, login);
}

void Session::handleMessage(const protocol::Announce& request)
{
    answer(request);
}

void Session::handleMessage(const protocol::Read& request)
{
    answer(request);
}

void Session::handleMessage(const protocol::Write& request)
{
    answer(request);
}

void Session::handleMessage(const protocol::Ping& ping)
{
    if (m_state == State::AwaitingHello)
        return refuseFrame(FrameRefusal::OutOfOrder);
    sendMessage(protocol::Pong{ping.nonce});
}

void Session::handleMessage(const protocol::Pong&)
{
    if (m_state == State::AwaitingHello)
        refuseFrame(FrameRefusal::OutOfOrder);
}

// While this player's answers wait for a write, a later answer waits behind them, so that
// its answers keep their order; what the game sends meanwhile does not wait.
void Session::answer(const Request& request)
{
    if (m_state != State::Playing || !m_player)
        return refuseFrame(FrameRefusal::OutOfOrder);
    const quint64 mark = m_output.mark();
    sendMessage(m_owner.request(*this, request));
    if (m_heldUntilWrite != 0)
        holdOutput(mark, m_heldUntilWrite);
}

bool Session::tellTalkLeftOut()
{
    if (m_state == State::Ending || m_leftOutWhileSlow + m_leftOutWhileHostBusy == 0)
        return false;
    const qint64 nowMs = m_clock.nowMs();
    if (m_lastLeftOutNoticeMs && nowMs - *m_lastLeftOutNoticeMs < LeftOutNoticeEveryMs)
        return false;
    m_lastLeftOutNoticeMs = nowMs;
    if (const quint64 slow = std::exchange(m_leftOutWhileSlow, 0))
        sendMessage(protocol::Unsolicited{packets::Talking, talkLeftOutNotice(slow, "your connection is too slow")});
    if (const quint64 busy = std::exchange(m_leftOutWhileHostBusy, 0))
        sendMessage(protocol::Unsolicited{packets::Talking, talkLeftOutNotice(busy, "the host is too busy")});
    return true;
}

void Session::refuseFrame(FrameRefusal fault)
{
    m_owner.metrics().framesRefused.add(fault);
    close(CloseReason::ProtocolError, ProtocolError);
}

// The goodbye frames already queued go out first; a peer that does not take them within
// the grace is cut off.
void Session::end()
{
    m_state = State::Ending;
    m_loop.startGoodbye(*this);
    m_loop.outputWaiting(*this);
    m_loop.inputReady(*this);
}

void Session::finish()
{
    if (m_state == State::Finished)
        return;
    m_state = State::Finished;
    m_loop.detach(*this);
    m_output.clear();
    if (m_told)
        qCInfo(lcSession).noquote() << who() << "disconnected";
    m_owner.sessionEnded(*this);
    m_loop.retire(*this);
}

QString Session::who() const
{
    const QString address = m_peerAddress.protocol() == QAbstractSocket::IPv6Protocol
        ? QStringLiteral("[%1]").arg(m_peerAddress.toString())
        : m_peerAddress.toString();
    const QString where = QStringLiteral("%1:%2").arg(address).arg(m_peerPort);
    return m_account.isEmpty() ? where : QStringLiteral("%1@%2").arg(QString::fromUtf8(m_account), where);
}

} // namespace zorbix::server
