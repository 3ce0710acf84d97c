// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/server.h"

#include "server/accountstore.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QSslSocket>
#include <QTimer>

namespace zorbix::server {

namespace {

// Joins network sessions to the game and owns the tables that say who is connected. A socket
// passes the limits in admit(), becomes a Session, and enters the game once loginJudged() has a
// good verdict; from then on request() carries its questions in and deliver() carries the game's
// messages out. Work that finishes later, such as a verdict or a settled write, names its session
// by serial and looks it up again, because the session may have ended meanwhile. leaveGame()
// undoes the game half of a login and sessionEnded() the rest, and during a shutdown the last
// session to end emits stopped().
Q_LOGGING_CATEGORY(lcServer, "zorbix.host")

constexpr std::chrono::seconds AcceptRetry(1);

} // namespace

Server::Server(HostSettings settings, game::Clock& clock, game::Random& random, game::Store& store,
               AccountStore& accounts, QObject* parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_clock(clock),
      m_accounts(accounts),
      m_game(clock, random, store, *this, m_settings.game),
      m_authenticator(accounts, clock, m_settings),
      m_listener(m_settings.tls)
{
    connect(&m_listener, &Listener::arrived, this, &Server::admit);
    // Qt stops accepting after an error such as running out of file descriptors; the
    // host tries again shortly rather than stay deaf for good.
    connect(&m_listener, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError error) {
        qCWarning(lcServer) << "cannot accept a connection:" << error << "- trying again in a second";
        QTimer::singleShot(AcceptRetry, this, [this] {
            if (!m_stopping)
                m_listener.resumeAccepting();
        });
    });
    connect(&m_authenticator, &Authenticator::judged, this, &Server::loginJudged);
}

// The sessions go before the settings, the game and this owner that they refer to.
Server::~Server()
{
    // The pointers are copied out and the tables emptied before anything is deleted, so a lookup
    // made during the deletions cannot find a dead session.
    const QList<Session*> sessions = m_sessions.values();
    m_sessions.clear();
    m_players.clear();
    m_byAccount.clear();
    qDeleteAll(sessions);
}

bool Server::checkSettings(const HostSettings& settings, QString* error)
{
    if (!settings.tls && !settings.address.isLoopback()) {
        *error = QStringLiteral("without a certificate the host listens on a loopback address only;"
                                " give --cert and --key to listen on %1")
                     .arg(settings.address.toString());
        return false;
    }
    return true;
}

bool Server::listen(QString* error)
{
    if (!checkSettings(m_settings, error))
        return false;
    if (!m_listener.listen(m_settings.address, m_settings.port)) {
        *error = QStringLiteral("cannot listen on %1 port %2: %3")
                     .arg(m_settings.address.toString())
                     .arg(m_settings.port)
                     .arg(m_listener.errorString());
        return false;
    }
    return true;
}

void Server::shutdown()
{
    if (m_stopping)
        return;
    m_stopping = true;
    m_listener.close();
    qCInfo(lcServer) << "shutting down; telling" << m_sessions.size() << "connections";
    for (Session* session : std::as_const(m_sessions))
        session->shutdown();
    if (m_sessions.isEmpty())
        QMetaObject::invokeMethod(this, &Server::stopped, Qt::QueuedConnection);
}

void Server::deliver(std::span<const game::PlayerId> to, const QByteArray& name, const QByteArray& value)
{
    const QByteArray frame = protocol::toFrame(protocol::Unsolicited{name, value});
    for (const game::PlayerId player : to) {
        if (Session* session = m_players.value(player))
            session->send(frame);
    }
}

void Server::admit(QTcpSocket* socket)
{
    const QHostAddress address = socket->peerAddress();
    if (m_sessions.size() >= m_settings.maxConnections)
        return turnAway(socket, "too many connections");
    if (m_perAddress.value(address) >= m_settings.maxConnectionsPerAddress)
        return turnAway(socket, "too many connections from your address");
    ++m_perAddress[address];
    auto* session = new Session(++m_lastSerial, socket, m_settings, m_clock, *this, this);
    m_sessions.insert(session->serial(), session);
}

// A plain connection is told why; a TLS one is cut before its handshake costs anything.
void Server::turnAway(QTcpSocket* socket, QByteArrayView reason)
{
    qCInfo(lcServer).noquote() << "turned away" << socket->peerAddress().toString() << "-" << reason;
    socket->setParent(this);
    if (qobject_cast<QSslSocket*>(socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->write(protocol::toFrame(protocol::Closing{reason.toByteArray()}));
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void Server::loginReceived(Session& session, const protocol::Login& login)
{
    m_authenticator.judge(session.serial(), session.peerAddress(), login);
}

void Server::loginJudged(quint64 ticket, const Verdict& verdict)
{
    Session* session = m_sessions.value(ticket);
    if (!session || m_stopping)
        return;
    if (!verdict.account) {
        if (verdict.turnedAway.isEmpty())
            session->refuse();
        else
            session->close(verdict.turnedAway);
        return;
    }
    const QByteArray& name = verdict.account->name;
    if (Session* earlier = m_byAccount.value(name)) {
        leaveGame(*earlier);
        earlier->close("logged in elsewhere");
    }
    const QByteArray token =
        verdict.tokenWanted ? m_accounts.issueToken(name, QDateTime::currentSecsSinceEpoch()) : QByteArray();
    const game::PlayerId player = m_game.attach(name, verdict.account->sysop);
    m_players.insert(player, session);
    m_byAccount.insert(name, session);
    session->accept(player, name, token);
}

protocol::Reply Server::request(game::PlayerId player, const Request& request)
{
    return std::visit([&](const auto& r) { return answer(player, r); }, request);
}

protocol::Reply Server::answer(game::PlayerId player, const protocol::Announce& request)
{
    return {request.id, m_game.announce(player, request.name), {}};
}

protocol::Reply Server::answer(game::PlayerId player, const protocol::Read& request)
{
    return {request.id, 0, m_game.read(player, request.name)};
}

protocol::Reply Server::answer(game::PlayerId player, const protocol::Write& request)
{
    protocol::Reply reply{request.id, 0, {}};
    // The game fills in the text through the reference while its return value becomes the result,
    // so the reply has to exist before the call.
    reply.result = m_game.write(player, request.name, request.data, reply.text);
    return reply;
}

void Server::sessionEnded(Session& session)
{
    m_authenticator.forget(session.serial());
    leaveGame(session);
    if (const auto found = m_perAddress.find(session.peerAddress()); found != m_perAddress.end() && --*found <= 0)
        m_perAddress.erase(found);
    m_sessions.remove(session.serial());
    session.deleteLater();
    if (m_stopping && m_sessions.isEmpty())
        emit stopped();
}

void Server::leaveGame(Session& session)
{
    const std::optional<game::PlayerId> player = session.player();
    if (!player)
        return;
    // The session is taken out of the tables before the game hears of it, so messages the game
    // sends because of the departure no longer go to the one leaving.
    session.forgetPlayer();
    m_players.remove(*player);
    // Removes the account's entry only if it still points to this session, so a newer login under
    // the same name keeps its own.
    if (m_byAccount.value(session.account()) == &session)
        m_byAccount.remove(session.account());
    m_game.detach(*player);
}

} // namespace zorbix::server
