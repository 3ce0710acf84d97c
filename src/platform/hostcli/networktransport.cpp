// SPDX-License-Identifier: GPL-3.0-or-later
// The transport over a logged-in connection. Calls: one request with a fresh id, then the
// socket is read until the reply with that id comes; whatever else arrives meanwhile goes
// straight to the backend's events, whose notifier holds it back until the routine has
// returned. One call at a time: while it waits the windows paint, and a call made from a
// handler that runs meanwhile fails. Between calls the socket's readyRead hands messages on
// as they come.
//
// A connection that drops (closed without a word from the host, or silent past the reply
// timeout) is made again while the login has a token to log in with, and so is one whose
// host said it restarts (for the longer restart window); a host that said why it closes,
// or a stream that makes no sense, ends it for good. A token the host no longer takes on
// the new connection has the player asked for the password, the game kept meanwhile. The
// player reads in the chat that the link was lost (or that the host restarts) and that it
// is back, as host lines (a chat line that no player's line can be: it does not begin with
// a name and a colon), and a talk line said meanwhile is answered with one that says it
// was not sent. A connection made again asks for the room the host last placed the player
// in.
#include "hostcli/networktransport.h"

#include "hostcli/callback.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/credentials.h"
#include "hostcli/hostchoice.h"
#include "hostcli/hostcli.h"
#include "hostcli/hostsocket.h"
#include "hostcli/loginconversation.h"
#include "hostcli/resumption.h"
#include "hostcli/transport.h"
#include "protocol/packets.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QtDebug>

namespace hostcli {

namespace protocol = zorbix::protocol;

namespace {

// The packets the link itself knows: the player is put back into the game on a connection
// made again, and the puzzle the host then sends again is not news.
using zorbix::packets::EnterGame;
using zorbix::packets::ExitGame;
using zorbix::packets::Talking;
using zorbix::packets::TalkOut;
using zorbix::packets::Word;

// Asked for each time, so that it is said in the language shown then.
QString startAgain()
{
    return QCoreApplication::translate("hostcli", "start the game again");
}

LinkProblem closedBy(const QByteArray& reason)
{
    if (const std::optional<LinkProblem> ban = banOf(reason))
        return *ban;
    if (reason == "logged in elsewhere")
        return {QCoreApplication::translate("hostcli", "the host closed the connection: logged in elsewhere"),
                QCoreApplication::translate("hostcli", "your account logged in to this host from another place; if that was not you, ask "
                               "the host's operator for a new password"),
                {}};
    return {QCoreApplication::translate("hostcli", "the host closed the connection: %1").arg(QString::fromUtf8(reason)),
            QCoreApplication::translate("hostcli", "start the game again, and ask the host's operator if it happens again"), {}};
}

class NetworkTransport : public QObject, public Transport
{
public:
    explicit NetworkTransport(ConnectionProfile profile) : m_profile(std::move(profile)) {}
    ~NetworkTransport() override { close(); }

    bool open(TransportEvents& events, LinkProblem& problem) override;
    qint16 announce(const QByteArray& name) override;
    QByteArray read(const QByteArray& name) override;
    qint16 write(const QByteArray& name, const QByteArray& data, QByteArray& reply) override;
    void close() override;

private:
    enum class State { Closed, Connected, Resuming, Ended };

    void established(LoggedIn loggedIn);
    template <protocol::WireMessage Request>
    std::optional<protocol::Reply> call(Request request);
    void handle(const protocol::HostMessage& message);
    void takeBuffered();
    void readyRead();
    void connectionLost();
    void streamFailed();
    void lose(const LinkProblem& problem, bool mayResume);
    void resume(const LinkProblem& problem);
    void hostRestarting();
    void startResuming(std::chrono::seconds window);
    void resumed(LoggedIn loggedIn);
    void gaveUp(const LinkProblem& problem, Resumption::Stop stop);
    void logInAgain(const LinkProblem& refusal);
    void stopResuming();
    // A host line in the player's chat, as the client is given every text: in UTF-8.
    void tell(const QString& line);
    QString whereBack() const;
    void detachSocket();
    void end(const QString& notification, const LinkProblem& problem);

    ConnectionProfile m_profile;
    TransportEvents* m_events = nullptr;
    std::unique_ptr<HostSocket> m_socket;
    State m_state = State::Closed; // calls go out only while Connected
    bool m_inCall = false;         // the call reads the socket itself
    quint32 m_lastId = 0;
    Relogin m_relogin;
    QHostAddress m_address; // where the connection goes, to make it again there
    bool m_inGame = false;
    bool m_placedSinceLogin = false; // the login's own Placed has come
    QByteArray m_puzzle;             // the last one delivered
    bool m_puzzleMayRepeat = false;  // until the first puzzle on a connection made again
    QPointer<Resumption> m_resumption;
};

bool NetworkTransport::open(TransportEvents& events, LinkProblem& problem)
{
    m_events = &events;
    // Taken out of the environment now, whether this login needs it or not.
    takeEnvironmentPassword();
    std::optional<LoggedIn> loggedIn = LoginConversation(m_profile).run(problem);
    if (!loggedIn)
        return false;
    established(std::move(*loggedIn));
    return true;
}

void NetworkTransport::established(LoggedIn loggedIn)
{
    m_socket = std::move(loggedIn.socket);
    m_relogin = std::move(loggedIn.relogin);
    m_address = m_socket->peerAddress();
    m_state = State::Connected;
    m_placedSinceLogin = false;
    QAbstractSocket& socket = m_socket->socket();
    QObject::connect(&socket, &QIODevice::readyRead, this, &NetworkTransport::readyRead);
    QObject::connect(&socket, &QAbstractSocket::disconnected, this, &NetworkTransport::connectionLost);
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, this, [this] {
        if (!m_socket->connected())
            connectionLost();
    });
    // Messages that came right behind the login answer get no readyRead of their own.
    takeBuffered();
}

qint16 NetworkTransport::announce(const QByteArray& name)
{
    if (name == ExitGame)
        m_inGame = false;
    const std::optional<protocol::Reply> reply = call(protocol::Announce{++m_lastId, name});
    if (name == EnterGame && reply)
        m_inGame = true;
    return reply ? reply->result : False;
}

QByteArray NetworkTransport::read(const QByteArray& name)
{
    const std::optional<protocol::Reply> reply = call(protocol::Read{++m_lastId, name});
    return reply ? reply->text : QByteArray();
}

qint16 NetworkTransport::write(const QByteArray& name, const QByteArray& data, QByteArray& reply)
{
    if (m_state == State::Resuming && name == TalkOut) {
        reply.clear();
        tell(QCoreApplication::translate("hostcli", "That line was not sent: the connection to %1 is being made again.")
                 .arg(m_profile.describeHost()));
        return False;
    }
    const std::optional<protocol::Reply> answer = call(protocol::Write{++m_lastId, name, data});
    reply = answer ? answer->text : QByteArray();
    return answer ? answer->result : False;
}

void NetworkTransport::close()
{
    delete m_resumption.data();
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    if (!m_socket)
        return;
    detachSocket();
    m_socket->close();
    m_socket.reset();
}

template <protocol::WireMessage Request>
std::optional<protocol::Reply> NetworkTransport::call(Request request)
{
    if (m_state != State::Connected)
        return std::nullopt;
    // The windows paint while a call waits, and a queued handler of the program's may run
    // then and call again: that call would take the waiting one's answer off the socket.
    if (m_inCall) {
        qWarning().noquote() << QStringLiteral("hostcli: a call made while another waits for %1 fails")
                                    .arg(m_profile.describeHost());
        return std::nullopt;
    }
    std::optional<protocol::Reply> reply;
    {
        const QScopedValueRollback inCall(m_inCall, true);
        m_socket->send(request);
        const Wait wait(ReplyTimeout);
        while (!reply && m_state == State::Connected) {
            std::optional<protocol::HostMessage> message = m_socket->receive(wait);
            if (!message) {
                streamFailed();
                break;
            }
            if (auto* answer = std::get_if<protocol::Reply>(&*message); answer && answer->id == request.id)
                reply = std::move(*answer);
            else
                handle(*message);
        }
    }
    // What came in behind the reply, in the same read.
    takeBuffered();
    return reply;
}

// Anything but the reply a call waits for.
void NetworkTransport::handle(const protocol::HostMessage& message)
{
    if (const auto* packet = std::get_if<protocol::Unsolicited>(&message)) {
        if (packet->name == Word) {
            const bool repeated = std::exchange(m_puzzleMayRepeat, false) && packet->value == m_puzzle;
            m_puzzle = packet->value;
            if (repeated)
                return;
        }
        m_events->unsolicited(packet->name, packet->value);
    } else if (const auto* ping = std::get_if<protocol::Ping>(&message)) {
        m_socket->send(protocol::Pong{ping->nonce});
    } else if (const auto* shutdown = std::get_if<protocol::Shutdown>(&message); shutdown
               && shutdown->text == protocol::RestartText && !m_relogin.token.isEmpty()) {
        hostRestarting();
    } else if (std::holds_alternative<protocol::Shutdown>(message)) {
        const LinkProblem stopping{QCoreApplication::translate("hostcli", "the host is shutting down"), QCoreApplication::translate("hostcli", "start the game again later"),
                                   {}};
        qWarning().noquote() << QStringLiteral("hostcli: connection to %1 ended: %2")
                                    .arg(m_profile.describeHost(), stopping.reason);
        end(QString::fromLatin1(SystemShutdown), stopping);
    } else if (const auto* closing = std::get_if<protocol::Closing>(&message)) {
        lose(closedBy(closing->reason), false);
    } else if (const auto* placed = std::get_if<protocol::Placed>(&message)) {
        // A connection made again asks for the room the host last placed the player in.
        // A room moved to is a recent one too; the login's own is recorded with its host.
        m_profile.room = QString::fromUtf8(placed->room);
        if (std::exchange(m_placedSinceLogin, true))
            recordRecentHost(m_profile);
    }
}

void NetworkTransport::takeBuffered()
{
    while (m_state == State::Connected) {
        std::optional<protocol::HostMessage> message = m_socket->nextBuffered();
        if (!message) {
            if (!m_socket->failure().isEmpty())
                streamFailed();
            return;
        }
        handle(*message);
    }
}

void NetworkTransport::readyRead()
{
    if (!m_inCall)
        takeBuffered();
}

void NetworkTransport::connectionLost()
{
    if (m_inCall || m_state != State::Connected)
        return;
    // What the host said before it went comes first.
    takeBuffered();
    lose({QCoreApplication::translate("hostcli", "the host closed the connection"), startAgain(), {}}, true);
}

// A connection that closed or went silent may come back; one that sent nonsense will not.
void NetworkTransport::streamFailed()
{
    lose({m_socket->failure(), startAgain(), {}}, !m_socket->garbled());
}

void NetworkTransport::lose(const LinkProblem& problem, bool mayResume)
{
    if (m_state != State::Connected)
        return;
    detachSocket();
    m_socket->abort();
    if (mayResume && !m_relogin.token.isEmpty()) {
        resume(problem);
        return;
    }
    qWarning().noquote() << QStringLiteral("hostcli: connection to %1 lost: %2").arg(m_profile.describeHost(), problem.reason);
    end(QString::fromLatin1(ConnectionDown), problem);
}

void NetworkTransport::resume(const LinkProblem& problem)
{
    qWarning().noquote() << QStringLiteral("hostcli: connection to %1 lost: %2; reconnecting for up to %3 s")
                                .arg(m_profile.describeHost(), problem.reason)
                                .arg(m_profile.reconnectWindow.count());
    tell(QCoreApplication::translate("hostcli", "The connection to %1 was lost; trying again…").arg(m_profile.describeHost()));
    startResuming(m_profile.reconnectWindow);
}

// The host closes the connection behind its word: nothing more is read from this one.
void NetworkTransport::hostRestarting()
{
    detachSocket();
    m_socket->abort();
    qWarning().noquote() << QStringLiteral("hostcli: %1 is restarting; reconnecting for up to %2 s")
                                .arg(m_profile.describeHost())
                                .arg(m_profile.restartWindow.count());
    tell(QCoreApplication::translate("hostcli", "The host is restarting…"));
    startResuming(m_profile.restartWindow);
}

void NetworkTransport::startResuming(std::chrono::seconds window)
{
    m_state = State::Resuming;
    m_resumption = new Resumption(
        m_profile, m_relogin, m_address, window, [this](LoggedIn loggedIn) { resumed(std::move(loggedIn)); },
        [this](const LinkProblem& why, Resumption::Stop stop) { gaveUp(why, stop); }, this);
    m_resumption->start();
}

void NetworkTransport::resumed(LoggedIn loggedIn)
{
    stopResuming();
    qInfo().noquote() << QStringLiteral("hostcli: reconnected to %1").arg(m_profile.describeHost());
    m_puzzleMayRepeat = true;
    // The lost socket goes here, from a timer of the resumption, not inside its own signals.
    established(std::move(loggedIn));
    tell(whereBack());
    if (m_inGame)
        call(protocol::Announce{++m_lastId, EnterGame});
}

void NetworkTransport::tell(const QString& line)
{
    m_events->unsolicited(Talking, line.toUtf8());
}

// Until the host says in which room it places the player, the room is the one asked for.
QString NetworkTransport::whereBack() const
{
    if (!m_inGame)
        return QCoreApplication::translate("hostcli", "The connection to %1 is back.").arg(m_profile.describeHost());
    //: What the player is back in when the host has no room name: "Back in the game on %2."
    const QString room = m_profile.room.isEmpty() ? QCoreApplication::translate("hostcli", "the game") : m_profile.room;
    return QCoreApplication::translate("hostcli", "Back in %1 on %2.").arg(room, m_profile.describeHost());
}

void NetworkTransport::gaveUp(const LinkProblem& problem, Resumption::Stop stop)
{
    stopResuming();
    if (stop == Resumption::Stop::LoginRefused)
        return logInAgain(problem);
    qWarning().noquote() << QStringLiteral("hostcli: cannot reconnect to %1: %2").arg(m_profile.describeHost(), problem.reason);
    const bool hostStopping = stop == Resumption::Stop::HostStopping;
    end(QString::fromLatin1(hostStopping ? SystemShutdown : ConnectionDown), problem);
}

// The login dialog is shown while the game waits, as at the first login; without an answer
// the game ends as it would have.
void NetworkTransport::logInAgain(const LinkProblem& refusal)
{
    qWarning().noquote() << QStringLiteral("hostcli: %1: %2; asking for the password")
                                .arg(m_profile.describeHost(), refusal.reason);
    LinkProblem problem;
    std::optional<LoggedIn> loggedIn = LoginConversation(m_profile).logInAgain(m_relogin, refusal, problem);
    if (loggedIn)
        resumed(std::move(*loggedIn));
    else
        gaveUp(problem, Resumption::Stop::Failed);
}

// From the resumption's own callbacks it may only go later.
void NetworkTransport::stopResuming()
{
    if (m_resumption)
        m_resumption->deleteLater();
    m_resumption = nullptr;
}

void NetworkTransport::detachSocket()
{
    QObject::disconnect(&m_socket->socket(), nullptr, this, nullptr);
}

void NetworkTransport::end(const QString& notification, const LinkProblem& problem)
{
    m_state = State::Ended;
    m_events->ended(notification, problem);
}

} // namespace

std::unique_ptr<Transport> makeNetworkTransport(const ConnectionProfile& profile)
{
    return std::make_unique<NetworkTransport>(profile);
}

} // namespace hostcli
