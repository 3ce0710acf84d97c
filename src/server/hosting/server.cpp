// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosting/server.h"

#include "admin/moment.h"
#include "game/packetrequests.h"
#include "protocol/packets.h"
#include "storage/queuedaccountstore.h"
#include "storage/writequeue.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcServer, "zorbix.host")

constexpr double NanosecondsPerSecond = 1e9;

} // namespace

Server::Server(HostSettings settings, game::Clock& clock, game::Random& random, game::Store& store,
               storage::QueuedAccountStore& accounts, QObject* parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_clock(clock),
      m_accounts(accounts),
      m_store(store, m_metrics.databaseWriteFailures),
      m_game(clock, random, m_store, *this, m_settings.game),
      m_authenticator(accounts, clock, m_settings),
      m_tls(m_settings.tls ? TlsContext::from(*m_settings.tls, &m_tlsError) : nullptr),
      m_loopClock(clock),
      m_loop(m_settings, m_loopClock),
      m_sessionTokens(accounts, [] { return QDateTime::currentSecsSinceEpoch(); })
{
    m_game.setObserver(this);
    connect(&m_authenticator, &Authenticator::judged, this, &Server::loginJudged);
}

// The listener tries again by itself; the log tells when accepting fails and when it works
// again, however many tries it takes, and the metrics count every one.
void Server::watchAccepting(Listener& listener)
{
    connect(&listener, &Listener::arrived, this, &Server::admit);
    connect(&listener, &Listener::acceptFailed, this, [this](const QString& reason) {
        ++m_metrics.acceptErrors;
        if (!m_acceptFailing)
            qCWarning(lcServer).noquote() << "cannot accept connections:" << reason << "- trying again every second";
        m_acceptFailing = true;
    });
}

Server::~Server() = default;

bool Server::checkSettings(const HostSettings& settings, QString* error)
{
    if (settings.tls)
        return true;
    for (const Endpoint& endpoint : settings.listen) {
        if (!endpoint.address.isLoopback()) {
            *error = QStringLiteral("without a certificate the host listens on a loopback address only;"
                                    " give --cert and --key to listen on %1")
                         .arg(endpoint.toString());
            return false;
        }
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
    for (const Endpoint& endpoint : m_settings.listen) {
        auto listener = std::make_unique<Listener>();
        if (!listener->start(endpoint.address, endpoint.port)) {
            *error = QStringLiteral("cannot listen on %1: %2").arg(endpoint.toString(), listener->errorString());
            m_listeners.clear();
            return false;
        }
        watchAccepting(*listener);
        m_listeners.push_back(std::move(listener));
    }
    return true;
}

QList<Endpoint> Server::listening() const
{
    QList<Endpoint> endpoints;
    for (const std::unique_ptr<Listener>& listener : m_listeners)
        endpoints.append({listener->serverAddress(), listener->serverPort()});
    return endpoints;
}

QList<Connected> Server::connections() const
{
    QList<Connected> connections;
    for (const Session* session : std::as_const(m_sessions))
        connections.append({session->account(), session->peerAddress(), session->peerPort(),
                            session->connectedAtSecs()});
    std::sort(connections.begin(), connections.end(),
              [](const Connected& a, const Connected& b) { return a.sinceSecs < b.sinceSecs; });
    return connections;
}

bool Server::kick(const QByteArray& account, CloseReason why, QByteArrayView text)
{
    Session* session = m_byAccount.value(account);
    if (!session)
        return false;
    leaveGame(*session);
    // A kicked player comes back, if at all, with a password.
    m_sessionTokens.withdraw(session->serial());
    session->close(why, text);
    return true;
}

qsizetype Server::tellEveryone(const QByteArray& line)
{
    const QList<game::PlayerId> everyone = m_players.keys();
    deliver(std::span(everyone.constData(), std::size_t(everyone.size())), QByteArray(packets::Talking), line);
    return everyone.size();
}

qsizetype Server::reloadWords()
{
    return m_game.reloadWords();
}

void Server::changeSettings(const HostSettings& settings)
{
    const HostSettings kept = m_settings;
    m_settings = settings;
    m_settings.listen = kept.listen;
    m_settings.tls = kept.tls;
    m_settings.game = kept.game;
    m_loop.settingsChanged();
    m_authenticator.setResumeWindow(m_settings.resumeWindow);
}

QByteArray Server::metricsText(const QByteArray& version) const
{
    Gauges gauges;
    gauges.connections = m_sessions.size();
    gauges.playersConnected = m_players.size();
    gauges.queuedOutputBytes = m_loop.queuedOutput();
    gauges.connectionsUnlogged = m_loop.connectionLog().leftOut();
    return prometheusText(m_metrics, gauges, version);
}

void Server::roundSolved(qint64 afterMs)
{
    ++m_metrics.roundsSolved;
    m_metrics.solveSeconds.observe(double(afterMs) / 1000);
}

// Kept for the operator's ctl flags, the latest so many: a solver bot flags every round.
void Server::solveFlagged(const game::SolveFlag& flag)
{
    constexpr std::size_t keptFlags = 1000;
    ++m_metrics.solvesFlagged;
    const QByteArray word = m_settings.game.gameLanguage().upper(flag.word);
    const QByteArray why = game::whyFlagged(flag.why);
    qCWarning(lcServer).noquote() << "flagged solve:" << flag.account << "solved" << word << "in" << flag.solveMs
                                  << "ms," << why << "(under" << flag.boundMs << "ms); nothing was done";
    m_flags.push_back({flag.account, word, flag.solveMs, why, flag.boundMs, QDateTime::currentSecsSinceEpoch()});
    if (m_flags.size() > keptFlags)
        m_flags.pop_front();
}

QList<FlaggedSolve> Server::flaggedSolves(qint64 sinceSecs) const
{
    QList<FlaggedSolve> since;
    for (const FlaggedSolve& flag : m_flags) {
        if (flag.atSecs >= sinceSecs)
            since.append(flag);
    }
    return since;
}

void Server::shutdown(Ending ending)
{
    if (m_stopping)
        return;
    m_stopping = true;
    for (const std::unique_ptr<Listener>& listener : m_listeners)
        listener->close();
    const bool restarting = ending == Ending::Restart;
    qCInfo(lcServer) << (restarting ? "restarting; telling" : "shutting down; telling") << m_sessions.size()
                     << "connections";
    const QByteArrayView text = restarting ? protocol::RestartText : protocol::ShutdownText;
    for (Session* session : std::as_const(m_sessions))
        session->shutdown(text);
    if (m_sessions.isEmpty())
        QMetaObject::invokeMethod(this, &Server::stopped, Qt::QueuedConnection);
}

void Server::deliver(std::span<const game::PlayerId> to, const QByteArray& name, const QByteArray& value)
{
    protocol::FramePerVersion frame(protocol::Unsolicited{name, value});
    const Delivery delivery = name == packets::Talking ? Delivery::Droppable : Delivery::Kept;
    for (const game::PlayerId player : to) {
        if (Session* session = m_players.value(player))
            session->send(frame(session->version()), delivery);
    }
}

bool Server::canRelayTalk() const
{
    return !m_loop.isBusy();
}

void Server::admit(qintptr descriptor)
{
    if (m_acceptFailing) {
        m_acceptFailing = false;
        qCInfo(lcServer) << "accepting connections again";
    }
    std::unique_ptr<Connection> connection = m_tls ? std::make_unique<TlsConnection>(int(descriptor), *m_tls)
                                                   : std::make_unique<Connection>(int(descriptor));
    const QHostAddress address = connection->peerAddress();
    if (m_sessions.size() >= m_settings.maxConnections)
        return turnAway(std::move(connection), TurnedAway::TooManyConnections, "too many connections");
    if (m_perAddress.value(address) >= m_settings.maxConnectionsPerAddress)
        return turnAway(std::move(connection), TurnedAway::TooManyFromAddress, "too many connections from your address");
    connection->sendPromptly(m_settings.kernelSendBuffer);
    ++m_perAddress[address];
    Session& session = m_loop.open(++m_lastSerial, std::move(connection), *this);
    m_sessions.insert(session.serial(), &session);
}

// A plain connection is told why; a TLS one is cut before its handshake costs anything.
void Server::turnAway(std::unique_ptr<Connection> connection, TurnedAway limit, QByteArrayView reason)
{
    if (m_loop.connectionLog().admits(connection->peerAddress(), ConnectionLog::Kind::TurnedAway))
        qCInfo(lcServer).noquote() << "turned away" << connection->peerAddress().toString() << "-" << reason;
    m_metrics.connectionsTurnedAway.add(limit);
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

// The bans are read once the password or the token has been checked, after any ban that
// was queued before.
void Server::loginJudged(quint64 ticket, const Verdict& verdict)
{
    Session* session = judging(ticket);
    if (!session)
        return;
    if (!verdict.account)
        return refuse(*session, verdict);
    m_accounts.bannedUntil(verdict.account->name, QDateTime::currentSecsSinceEpoch(), this,
                           [this, ticket, verdict](const std::optional<std::optional<qint64>>& lapses) {
                               banRead(ticket, verdict, lapses);
                           });
}

void Server::banRead(quint64 ticket, const Verdict& verdict, const std::optional<std::optional<qint64>>& lapses)
{
    Session* session = judging(ticket);
    if (!session)
        return;
    if (!lapses)
        return refuse(*session, Authenticator::unanswered(verdict.method));
    if (*lapses) {
        m_metrics.loginsRefused.add(LoginRefusal::Banned);
        session->close(CloseReason::Banned, "banned until " + utcText(**lapses).toLatin1());
        return;
    }
    admitPlayer(*session, verdict);
}

Session* Server::judging(quint64 ticket) const
{
    return m_stopping ? nullptr : m_sessions.value(ticket);
}

void Server::refuse(Session& session, const Verdict& verdict)
{
    if (!verdict.turnedAway.isEmpty()) {
        m_metrics.loginsRefused.add(verdict.databaseAway ? LoginRefusal::DatabaseAway : LoginRefusal::TurnedAway);
        session.close(CloseReason::LoginRefused, verdict.turnedAway);
        return;
    }
    m_metrics.loginsRefused.add(verdict.method == protocol::LoginMethod::Token ? LoginRefusal::Token
                                                                               : LoginRefusal::Password);
    session.refuse();
}

void Server::admitPlayer(Session& session, const Verdict& verdict)
{
    ++m_metrics.loginsAccepted;
    const QByteArray& name = verdict.account->name;
    if (Session* earlier = m_byAccount.value(name)) {
        leaveGame(*earlier);
        m_sessionTokens.withdraw(earlier->serial());
        earlier->close(CloseReason::LoggedInElsewhere, "logged in elsewhere");
    }
    const quint64 mark = session.outputMark();
    const quint64 writesBefore = m_writes ? m_writes->lastTold() : 0;
    const QByteArray token = tokenFor(session, verdict);
    m_metrics.databaseWriteFailures += token.isEmpty() ? 1 : 0;
    const game::PlayerId player = m_game.attach(name, verdict.account->sysop);
    m_players.insert(player, &session);
    m_byAccount.insert(name, &session);
    session.accept(player, name, token);
    holdIfWritten(session, mark, writesBefore);
}

// Either token is issued under the password hash that was checked, and kept on disk before
// the login is answered.
QByteArray Server::tokenFor(Session& session, const Verdict& verdict)
{
    const storage::Account& account = *verdict.account;
    if (verdict.tokenWanted)
        return m_accounts.issueToken(account.name, account.hash, QDateTime::currentSecsSinceEpoch());
    const auto windowSecs = std::chrono::duration_cast<std::chrono::seconds>(m_settings.resumeWindow).count();
    return m_sessionTokens.issue(account.name, account.hash, session.serial(), windowSecs);
}

void Server::holdAnswersFor(storage::WriteQueue& writes)
{
    m_writes = &writes;
    connect(&writes, &storage::WriteQueue::settled, this, &Server::writesSettled);
}

// The frames the request makes for its own player (the notices of a win, then its answer)
// are held from before the game has them. Only a write its player would be told of holds
// them: a round that ran out of time while the line came in is not that player's.
protocol::Reply Server::request(game::PlayerId player, const Request& request)
{
    QElapsedTimer timer;
    timer.start();
    Session* session = m_players.value(player);
    const quint64 mark = session ? session->outputMark() : 0;
    const quint64 writesBefore = m_writes ? m_writes->lastTold() : 0;
    protocol::Reply reply = std::visit([&](const auto& r) { return answer(player, r); }, request);
    if (session)
        holdIfWritten(*session, mark, writesBefore);
    m_metrics.requestSeconds.observe(double(timer.nsecsElapsed()) / NanosecondsPerSecond);
    return reply;
}

void Server::holdIfWritten(Session& session, quint64 mark, quint64 writesBefore)
{
    if (!m_writes || m_writes->lastTold() == writesBefore)
        return;
    session.holdOutput(mark, m_writes->lastTold());
    m_held.emplace_back(m_writes->lastTold(), session.serial());
}

// A session gone meanwhile has nothing left to send.
void Server::writesSettled(quint64 upTo)
{
    while (!m_held.empty() && m_held.front().first <= upTo) {
        if (Session* session = m_sessions.value(m_held.front().second))
            session->writesSettled(upTo);
        m_held.pop_front();
    }
}

protocol::Reply Server::answer(game::PlayerId player, const protocol::Announce& request)
{
    return {request.id, game::answerAnnounce(m_game, player, request.name), {}};
}

protocol::Reply Server::answer(game::PlayerId player, const protocol::Read& request)
{
    return {request.id, 0, game::answerRead(m_game, player, request.name)};
}

protocol::Reply Server::answer(game::PlayerId player, const protocol::Write& request)
{
    protocol::Reply reply{request.id, 0, {}};
    reply.result = game::answerWrite(m_game, player, request.name, request.data, reply.text);
    return reply;
}

void Server::sessionEnded(Session& session)
{
    m_authenticator.forget(session.serial());
    m_metrics.connectionsClosed.add(session.closeReason());
    m_sessionTokens.ended(session.serial());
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
