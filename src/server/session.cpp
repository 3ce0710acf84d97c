// SPDX-License-Identifier: GPL-3.0-or-later
// A session ends through the event loop only (the socket's disconnected() is queued): the
// game may be in the middle of delivering to a list of players when a send fails, and
// that list must not change under it.
#include "server/session.h"

#include "server/hostsettings.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QSslSocket>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcSession, "zorbix.host.session")

// Read in small pieces so that a frame's length is judged before much of its body is in.
constexpr qint64 ReadChunk = 4096;
// What Qt may read ahead from the kernel for a connection that is being held back.
constexpr qint64 ReadBuffer = 16 * 1024;

const QByteArrayView ProtocolError = "protocol error";

} // namespace

Session::Session(quint64 serial, QTcpSocket* socket, const HostSettings& settings, const game::Clock& clock,
                 SessionOwner& owner, QObject* parent)
    : QObject(parent),
      m_serial(serial),
      m_socket(socket),
      m_tls(qobject_cast<QSslSocket*>(socket)),
      m_peerAddress(socket->peerAddress()),
      m_peerPort(socket->peerPort()),
      m_connectedAtSecs(QDateTime::currentSecsSinceEpoch()),
      m_settings(settings),
      m_clock(clock),
      m_owner(owner),
      m_decoder(protocol::MaxFrameToHost),
      m_budget(settings.frameBurst, settings.framesPerSecond),
      m_lastHeardMs(clock.nowMs())
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(ReadBuffer);
    m_socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, settings.kernelSendBuffer);
    // Talk is many small frames that must go out at once, not wait to be coalesced.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &Session::readInput);
    connect(m_socket, &QTcpSocket::disconnected, this, &Session::finish, Qt::QueuedConnection);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            QMetaObject::invokeMethod(this, &Session::finish, Qt::QueuedConnection);
    });

    m_loginDeadline.setSingleShot(true);
    connect(&m_loginDeadline, &QTimer::timeout, this, [this] { close(CloseReason::LoginTimeout, "login timed out"); });
    m_loginDeadline.start(settings.loginDeadline);
    m_budgetWait.setSingleShot(true);
    connect(&m_budgetWait, &QTimer::timeout, this, &Session::readInput);
    connect(&m_keepAlive, &QTimer::timeout, this, &Session::keepAlive);
    m_goodbyeGrace.setSingleShot(true);
    connect(&m_goodbyeGrace, &QTimer::timeout, this, &Session::abort);
    qCInfo(lcSession).noquote() << who() << "connected";
}

void Session::accept(game::PlayerId player, const QByteArray& account, const QByteArray& token)
{
    m_player = player;
    m_account = account;
    m_state = State::Playing;
    send(protocol::toFrame(protocol::LoginResult{protocol::LoginStatus::Accepted, token}));
    m_keepAlive.start(m_settings.pingAfter);
    qCInfo(lcSession).noquote() << who() << "logged in";
    // Requests sent behind the login have waited; they are read from the event loop.
    QMetaObject::invokeMethod(this, &Session::readInput, Qt::QueuedConnection);
}

void Session::refuse()
{
    qCInfo(lcSession).noquote() << who() << "login refused";
    m_closeReason = CloseReason::LoginRefused;
    send(protocol::toFrame(protocol::LoginResult{protocol::LoginStatus::Refused, {}}));
    end();
}

void Session::send(const QByteArray& frame)
{
    if (m_state == State::Ending || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(frame);
    if (queuedOutput() > m_settings.maxQueuedOutput) {
        qCWarning(lcSession).noquote() << who() << "reads too slowly; closing";
        m_state = State::Ending;
        m_closeReason = CloseReason::SlowReader;
        QMetaObject::invokeMethod(this, &Session::abort, Qt::QueuedConnection);
    }
}

void Session::close(CloseReason why, QByteArrayView text)
{
    if (m_state == State::Ending)
        return;
    qCInfo(lcSession).noquote() << who() << "closing:" << text;
    send(protocol::toFrame(protocol::Closing{text.toByteArray()}));
    m_closeReason = why;
    end();
}

void Session::shutdown()
{
    if (m_state == State::Ending)
        return;
    send(protocol::toFrame(protocol::Shutdown{protocol::ShutdownText.toByteArray()}));
    m_closeReason = CloseReason::Shutdown;
    end();
}

void Session::abort()
{
    m_state = State::Ending;
    m_socket->abort();
    // An aborted socket that was never connected says nothing more.
    QMetaObject::invokeMethod(this, &Session::finish, Qt::QueuedConnection);
}

void Session::readInput()
{
    while (m_state != State::Ending && m_state != State::Judging) {
        const qint64 nowMs = m_clock.nowMs();
        if (const qint64 waitMs = m_budget.waitMs(nowMs); waitMs > 0) {
            m_budgetWait.start(std::chrono::milliseconds(waitMs));
            return;
        }
        std::optional<QByteArray> body = m_decoder.take();
        if (!body) {
            if (m_decoder.error() != protocol::FrameDecoder::Error::None)
                return refuseFrame(m_decoder.error() == protocol::FrameDecoder::Error::EmptyFrame
                                       ? FrameRefusal::Empty
                                       : FrameRefusal::Oversized);
            const QByteArray bytes = m_socket->read(ReadChunk);
            if (bytes.isEmpty())
                return;
            m_decoder.feed(bytes);
            continue;
        }
        m_budget.spend(nowMs);
        m_lastHeardMs = nowMs;
        handle(*body);
    }
}

void Session::handle(const QByteArray& body)
{
    const std::optional<protocol::ClientMessage> message = protocol::decodeClientMessage(body);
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
    if (hello.version != protocol::Version) {
        m_owner.metrics().framesRefused.add(FrameRefusal::UnsupportedVersion);
        return close(CloseReason::ProtocolError, "unsupported protocol version");
    }
    if (hello.application != protocol::ZorbixApplication) {
        m_owner.metrics().framesRefused.add(FrameRefusal::UnknownApplication);
        return close(CloseReason::ProtocolError, "unknown application");
    }
    m_state = State::AwaitingLogin;
    send(protocol::toFrame(protocol::Welcome{protocol::Version}));
}

void Session::handleMessage(const protocol::Login& login)
{
    if (m_state != State::AwaitingLogin)
        return refuseFrame(FrameRefusal::OutOfOrder);
    m_loginDeadline.stop();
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
    send(protocol::toFrame(protocol::Pong{ping.nonce}));
}

void Session::handleMessage(const protocol::Pong&)
{
    if (m_state == State::AwaitingHello)
        refuseFrame(FrameRefusal::OutOfOrder);
}

void Session::answer(const Request& request)
{
    if (m_state != State::Playing || !m_player)
        return refuseFrame(FrameRefusal::OutOfOrder);
    send(protocol::toFrame(m_owner.request(*m_player, request)));
}

void Session::refuseFrame(FrameRefusal fault)
{
    m_owner.metrics().framesRefused.add(fault);
    close(CloseReason::ProtocolError, ProtocolError);
}

void Session::keepAlive()
{
    const qint64 silentMs = m_clock.nowMs() - m_lastHeardMs;
    if (silentMs >= m_settings.idleTimeout.count())
        close(CloseReason::IdleTimeout, "idle timeout");
    else if (silentMs >= m_settings.pingAfter.count())
        send(protocol::toFrame(protocol::Ping{++m_lastPing}));
}

// The goodbye frames already queued go out first; a peer that does not take them within
// the grace is cut off.
void Session::end()
{
    m_state = State::Ending;
    m_loginDeadline.stop();
    m_keepAlive.stop();
    m_budgetWait.stop();
    m_goodbyeGrace.start(m_settings.goodbyeGrace);
    m_socket->disconnectFromHost();
}

void Session::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_state = State::Ending;
    m_loginDeadline.stop();
    m_keepAlive.stop();
    m_budgetWait.stop();
    m_goodbyeGrace.stop();
    qCInfo(lcSession).noquote() << who() << "disconnected";
    m_owner.sessionEnded(*this);
}

qint64 Session::queuedOutput() const
{
    return m_socket->bytesToWrite() + (m_tls ? m_tls->encryptedBytesToWrite() : 0);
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
