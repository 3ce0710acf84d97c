// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/server.h"

#include "protocol/packets.h"
#include "server/accountstore.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QTimer>

namespace zorbix::server {

namespace {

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
      m_tls(m_settings.tls ? TlsContext::from(*m_settings.tls, &m_tlsError) : nullptr),
      m_loop(m_settings, clock)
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

// The sessions go before the loop, the settings, the game and this owner that they refer to.
Server::~Server()
{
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
    if (m_settings.tls && !m_tls) {
        *error = m_tlsError;
        return false;
    }
    if (!m_loop.isValid()) {
        *error = QStringLiteral("cannot watch connections: %1").arg(qt_error_string());
        return false;
    }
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
    const Delivery delivery = name == packets::Talking ? Delivery::Droppable : Delivery::Kept;
    for (const game::PlayerId player : to) {
        if (Session* session = m_players.value(player))
            session->send(frame, delivery);
    }
}

bool Server::canRelayTalk() const
{
    return !m_loop.isBusy();
}

void Server::admit(qintptr descriptor)
{
    std::unique_ptr<Connection> connection = m_tls ? std::make_unique<TlsConnection>(int(descriptor), *m_tls)
                                                   : std::make_unique<Connection>(int(descriptor));
    const QHostAddress address = connection->peerAddress();
    if (m_sessions.size() >= m_settings.maxConnections)
        return turnAway(std::move(connection), "too many connections");
    if (m_perAddress.value(address) >= m_settings.maxConnectionsPerAddress)
        return turnAway(std::move(connection), "too many connections from your address");
    connection->sendPromptly(m_settings.kernelSendBuffer);
    ++m_perAddress[address];
    auto* session = new Session(++m_lastSerial, std::move(connection), m_settings, m_clock, *this, m_loop);
    m_sessions.insert(session->serial(), session);
}

// A plain connection is told why; a TLS one is cut before its handshake costs anything.
void Server::turnAway(std::unique_ptr<Connection> connection, QByteArrayView reason)
{
    qCInfo(lcServer).noquote() << "turned away" << connection->peerAddress().toString() << "-" << reason;
    if (m_tls)
        return;
    const QByteArray frame = protocol::toFrame(protocol::Closing{reason.toByteArray()});
    const iovec piece{const_cast<char*>(frame.constData()), std::size_t(frame.size())};
    connection->write(std::span(&piece, 1));
    connection->shutdownOutput();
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
        session->refuse();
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
    reply.result = m_game.write(player, request.name, request.data, reply.text);
    return reply;
}

void Server::sessionEnded(Session& session)
{
    leaveGame(session);
    if (const auto found = m_perAddress.find(session.peerAddress()); found != m_perAddress.end() && --*found <= 0)
        m_perAddress.erase(found);
    m_sessions.remove(session.serial());
    if (m_stopping && m_sessions.isEmpty())
        emit stopped();
}

void Server::leaveGame(Session& session)
{
    const std::optional<game::PlayerId> player = session.player();
    if (!player)
        return;
    session.forgetPlayer();
    m_players.remove(*player);
    if (m_byAccount.value(session.account()) == &session)
        m_byAccount.remove(session.account());
    m_game.detach(*player);
}

} // namespace zorbix::server
