// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosting/server.h"

#include "admin/moment.h"
#include "game/packetrequests.h"
#include "protocol/packets.h"
#include "settings/roomsettings.h"
#include "storage/queuedaccountstore.h"
#include "storage/writequeue.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTimer>
#include <cstring>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcServer, "zorbix.host")

constexpr double NanosecondsPerSecond = 1e9;
// Why a player voted out of the lobby is let go, and refused a login until the ban lapses.
constexpr char votedOut[] = "voted out of the room";
// Eight letters of 32 make 40 bits: with a few wrong codes a minute from one address, the
// code space cannot be walked.
constexpr char CodeLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int CodeLength = 8;
constexpr int WrongCodesPerMinute = 5;

QByteArray newCode()
{
    QByteArray code(CodeLength, Qt::Uninitialized);
    for (char& letter : code)
        letter = CodeLetters[QRandomGenerator::system()->bounded(int(sizeof(CodeLetters) - 1))];
    return code;
}

bool looksLikeCode(const QByteArray& text)
{
    return text.size() == CodeLength
        && std::all_of(text.begin(), text.end(), [](char c) { return std::strchr(CodeLetters, c) && c; });
}

} // namespace

Server::Server(HostSettings settings, game::Clock& clock, game::Random& random, game::Store& store,
               storage::QueuedAccountStore& accounts, QObject* parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_clock(clock),
      m_random(random),
      m_store(store),
      m_accounts(accounts),
      m_publicName(m_settings.publicName.isEmpty() ? QHostInfo::localHostName().toUtf8() : m_settings.publicName),
      m_codeGuesses(WrongCodesPerMinute),
      m_authenticator(accounts, clock, m_settings),
      m_tls(m_settings.tls ? TlsContext::from(*m_settings.tls, &m_tlsError) : nullptr),
      m_loopClock(clock),
      m_loop(m_settings, m_loopClock),
      m_sessionTokens(accounts, [] { return QDateTime::currentSecsSinceEpoch(); })
{
    makeRoom({game::DefaultRoom, m_settings.game, m_settings.roomPlayers, true}, {});
    connect(&m_authenticator, &Authenticator::judged, this, &Server::loginJudged);
}

Room& Server::makeRoom(const RoomSettings& settings, const QByteArray& code)
{
    const bool isDefault = m_rooms.empty();
    std::unique_ptr<game::Store> own =
        isDefault || !m_roomStores ? nullptr : m_roomStores(settings.name, settings.game);
    RoomHost& host = *this;
    m_rooms.push_back(std::make_unique<Room>(settings, code, m_clock, m_random, m_store, std::move(own),
                                             m_metrics.databaseWriteFailures, host));
    m_rooms.back()->game().setObserver(this);
    return *m_rooms.back();
}

// A room opened with /new is found by its code alone, in capitals or not.
Room* Server::findRoom(const QByteArray& nameOrCode) const
{
    const QByteArray code = nameOrCode.toUpper();
    for (const std::unique_ptr<Room>& room : m_rooms) {
        if (room->code().isEmpty() ? room->name() == nameOrCode : room->code() == code)
            return room.get();
    }
    return nullptr;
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
    // Once the rooms' stores are known.
    if (m_rooms.size() == 1) {
        for (const RoomSettings& room : std::as_const(m_settings.rooms))
            makeRoom(room, {});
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
    for (const Session* session : std::as_const(m_sessions)) {
        const Room* room = m_roomOf.value(session->serial());
        connections.append({session->account(), session->peerAddress(), session->peerPort(),
                            session->connectedAtSecs(), room ? room->name() : QByteArray()});
    }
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
    qsizetype told = 0;
    for (const std::unique_ptr<Room>& room : m_rooms)
        told += room->tellEveryone(line);
    return told;
}

// The default room's first: the rooms of its language are served the lists it reads. Its
// size is the answer.
qsizetype Server::reloadWords()
{
    const qsizetype words = m_rooms.front()->game().reloadWords();
    for (std::size_t at = 1; at < m_rooms.size(); ++at)
        m_rooms[at]->game().reloadWords();
    return words;
}

QList<RoomListing> Server::rooms() const
{
    QList<RoomListing> listing;
    for (const std::unique_ptr<Room>& room : m_rooms)
        listing.append({room->name(), room->settings().game.language, room->playerCount(),
                        room->settings().playerLimit, room->isPublic()});
    return listing;
}

bool Server::openRoom(const QString& name, const QStringList& pairs, QString* error)
{
    const std::optional<RoomSettings> settings = roomFrom(name, pairs, m_settings, error);
    return settings && openRoom(*settings, error);
}

bool Server::openRoom(const RoomSettings& settings, QString* error)
{
    if (findRoom(settings.name) || looksLikeCode(settings.name.toUpper())) {
        *error = QStringLiteral("there is a room %1 already, or the name could be a private room's code")
                     .arg(QString::fromUtf8(settings.name));
        return false;
    }
    if (qsizetype(m_rooms.size()) >= m_settings.maxRooms) {
        *error = QStringLiteral("the host has its %1 rooms (max-rooms)").arg(m_settings.maxRooms);
        return false;
    }
    makeRoom(settings, {});
    return true;
}

bool Server::closeRoom(const QByteArray& name)
{
    const auto found = std::find_if(m_rooms.begin() + 1, m_rooms.end(),
                                    [&](const std::unique_ptr<Room>& room) { return room->name() == name; });
    if (found == m_rooms.end())
        return false;
    Room& closing = **found;
    Room& lobby = *m_rooms.front();
    for (Session* session : closing.sessions()) {
        closing.tell(*session, closing.notices().roomClosed(closing.name(), lobby.name()));
        move(*session, closing, lobby);
    }
    m_rooms.erase(found);
    return true;
}

std::optional<qsizetype> Server::tellRoom(const QByteArray& name, const QByteArray& line)
{
    Room* room = findRoom(name);
    if (!room)
        return std::nullopt;
    return room->tellEveryone(line);
}

QByteArray Server::roomOf(const QByteArray& account) const
{
    const Session* session = m_byAccount.value(account);
    const Room* room = session ? m_roomOf.value(session->serial()) : nullptr;
    return room ? room->name() : QByteArray();
}

void Server::playersInGame(qsizetype)
{
    qsizetype playing = 0;
    for (const std::unique_ptr<Room>& room : m_rooms)
        playing += room->game().players().size();
    m_metrics.playersPlaying = playing;
}

void Server::listRooms(Session& session)
{
    Room& here = *m_roomOf.value(session.serial());
    for (const std::unique_ptr<Room>& room : m_rooms) {
        if (!room->isPublic() && room.get() != &here)
            continue;
        here.tell(session, here.notices().roomListed(room->name(), room->settings().game.language, room->playerCount(),
                                                     room->settings().playerLimit, room->isPublic()));
    }
}

void Server::join(Session& session, const QByteArray& asked)
{
    Room& here = *m_roomOf.value(session.serial());
    if (looksLikeCode(asked.toUpper()) && !m_codeGuesses.allows(session.peerAddress().toString().toUtf8(), m_clock.nowMs()))
        return here.tell(session, here.notices().tooManyWrongCodes());
    Room* room = findRoom(asked);
    if (!room) {
        if (wrongCode(session, asked))
            return here.tell(session, here.notices().noRoomWithCode());
        return here.tell(session, here.notices().noRoomNamed(asked.left(protocol::MaxRoomLength)));
    }
    if (room == &here)
        return here.tell(session, here.notices().alreadyIn(here.name()));
    if (room->isFull())
        return here.tell(session, here.notices().roomFull(room->name()));
    if (room->game().isBarred(session.account()))
        return here.tell(session, here.notices().barredFromRoom(room->name()));
    move(session, here, *room);
}

// A player voted out of a room goes to the lobby; one voted out of the lobby itself leaves
// the host, and a login is refused until the ban lapses (banRead).
void Server::expel(Session& session)
{
    Room& here = *m_roomOf.value(session.serial());
    Room& lobby = *m_rooms.front();
    if (&here != &lobby)
        return move(session, here, lobby);
    kick(session.account(), CloseReason::Kicked, votedOut);
}

// A wrong code counts against the address, as a failed login does.
bool Server::wrongCode(Session& session, const QByteArray& code)
{
    if (!looksLikeCode(code.toUpper()))
        return false;
    m_codeGuesses.loggedIn(session.peerAddress().toString().toUtf8(), m_clock.nowMs());
    return true;
}

RoomSettings Server::privateRules(const QByteArray& code) const
{
    return {code, m_settings.game, m_settings.roomPlayers, false};
}

void Server::openPrivateRoom(Session& session)
{
    Room& here = *m_roomOf.value(session.serial());
    const qsizetype opened = std::count_if(m_rooms.begin(), m_rooms.end(), [&](const std::unique_ptr<Room>& room) {
        return room->opener() == session.account();
    });
    if (opened >= m_settings.privateRoomsPerAccount)
        return here.tell(session, here.notices().privateRoomsOpen(opened));
    if (qsizetype(m_rooms.size()) >= m_settings.maxRooms)
        return here.tell(session, here.notices().noRoomForAnotherRoom());
    QByteArray code = newCode();
    while (findRoom(code))
        code = newCode();
    Room& room = makeRoom(privateRules(code), code);
    room.setOpener(session.account());
    const QByteArray link = "zorbix://" + m_publicName + ":" + QByteArray::number(port()) + "/" + code;
    for (const QByteArray& line : here.notices().privateRoomCode(code, link))
        here.tell(session, line);
    move(session, here, room);
}

// Entering is what the player did in the room it leaves: it is in the new room's game at
// once, with its puzzle, and both rooms hear of it as of any leaving and entering.
void Server::move(Session& session, Room& from, Room& to)
{
    const game::PlayerId leaving = *session.player();
    const bool sysop = from.game().isSysop(leaving);
    const bool inGame = from.game().leave(leaving) == game::Change::Made;
    from.release(session);
    place(session, to, sysop);
    if (inGame)
        to.game().enter(*session.player());
    lingerIfEmpty(from);
}

void Server::place(Session& session, Room& room, bool sysop)
{
    room.admit(session, sysop);
    m_roomOf.insert(session.serial(), &room);
    if (session.version() >= protocol::RoomsVersion)
        session.send(protocol::toFrame(protocol::Placed{room.name()}, session.version()));
    room.welcome(session);
}

void Server::lingerIfEmpty(Room& room)
{
    if (room.code().isEmpty() || room.playerCount() > 0)
        return;
    QTimer::singleShot(m_settings.privateRoomLinger, this, [this, code = room.code()] { closeIfEmpty(code); });
}

void Server::closeIfEmpty(const QByteArray& code)
{
    const auto found = std::find_if(m_rooms.begin(), m_rooms.end(),
                                    [&](const std::unique_ptr<Room>& room) { return room->code() == code; });
    if (found != m_rooms.end() && !code.isEmpty() && (*found)->playerCount() == 0)
        m_rooms.erase(found);
}

void Server::changeSettings(const HostSettings& settings)
{
    const HostSettings kept = m_settings;
    m_settings = settings;
    m_settings.listen = kept.listen;
    m_settings.tls = kept.tls;
    m_settings.game = kept.game;
    m_settings.rooms = kept.rooms;
    m_settings.publicName = kept.publicName;
    m_settings.roomPlayers = kept.roomPlayers;
    m_loop.settingsChanged();
    m_authenticator.setResumeWindow(m_settings.resumeWindow);
}

QByteArray Server::metricsText(const QByteArray& version) const
{
    Gauges gauges;
    gauges.connections = m_sessions.size();
    gauges.playersConnected = m_roomOf.size();
    gauges.queuedOutputBytes = m_loop.queuedOutput();
    gauges.connectionsUnlogged = m_loop.connectionLog().leftOut();
    gauges.rooms = qsizetype(m_rooms.size());
    qsizetype inPrivateRooms = 0;
    for (const std::unique_ptr<Room>& room : m_rooms) {
        if (room->code().isEmpty())
            gauges.roomPlayers.append({room->name(), room->playerCount()});
        else
            inPrivateRooms += room->playerCount();
    }
    gauges.roomPlayers.append({QByteArrayLiteral("private"), inPrivateRooms});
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
    m_asked.insert(session.serial(), login.room);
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
    if (m_rooms.front()->game().isBarred(verdict.account->name)) {
        m_metrics.loginsRefused.add(LoginRefusal::Banned);
        session->close(CloseReason::Banned, votedOut);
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
    session.accept(0, name, token);
    const auto [room, why] = roomForLogin(session, m_asked.take(session.serial()));
    place(session, *room, verdict.account->sysop);
    if (!why.isEmpty())
        room->tell(session, why);
    m_byAccount.insert(name, &session);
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
protocol::Reply Server::request(Session& session, const Request& request)
{
    QElapsedTimer timer;
    timer.start();
    Room& room = *m_roomOf.value(session.serial());
    const quint64 mark = session.outputMark();
    const quint64 writesBefore = m_writes ? m_writes->lastTold() : 0;
    const game::PlayerId player = *session.player();
    protocol::Reply reply = std::visit([&](const auto& r) { return answer(room, player, r); }, request);
    holdIfWritten(session, mark, writesBefore);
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

protocol::Reply Server::answer(Room& room, game::PlayerId player, const protocol::Announce& request)
{
    return {request.id, game::answerAnnounce(room.game(), player, request.name), {}};
}

protocol::Reply Server::answer(Room& room, game::PlayerId player, const protocol::Read& request)
{
    return {request.id, 0, game::answerRead(room.game(), player, request.name)};
}

protocol::Reply Server::answer(Room& room, game::PlayerId player, const protocol::Write& request)
{
    protocol::Reply reply{request.id, 0, {}};
    reply.result = game::answerWrite(room.game(), player, request.name, request.data, reply.text);
    return reply;
}

void Server::sessionEnded(Session& session)
{
    m_authenticator.forget(session.serial());
    m_asked.remove(session.serial());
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
    Room* room = m_roomOf.take(session.serial());
    if (!room)
        return;
    room->release(session);
    session.forgetPlayer();
    if (m_byAccount.value(session.account()) == &session)
        m_byAccount.remove(session.account());
    lingerIfEmpty(*room);
}

// A room asked for that is not there, or full, is no reason to refuse the login.
std::pair<Room*, QByteArray> Server::roomForLogin(Session& session, const QByteArray& asked)
{
    Room& lobby = *m_rooms.front();
    if (asked.isEmpty())
        return {&lobby, {}};
    Room* room = nullptr;
    if (!looksLikeCode(asked.toUpper()) || m_codeGuesses.allows(session.peerAddress().toString().toUtf8(), m_clock.nowMs()))
        room = findRoom(asked);
    using game::notices::MissedRoom;
    if (!room) {
        const MissedRoom why = wrongCode(session, asked) ? MissedRoom::NoSuchCode : MissedRoom::NoSuchRoom;
        return {&lobby, lobby.notices().missedRoom(why, asked, lobby.name())};
    }
    if (room->isFull())
        return {&lobby, lobby.notices().missedRoom(MissedRoom::Full, room->name(), lobby.name())};
    if (room->game().isBarred(session.account()))
        return {&lobby, lobby.notices().barredFromRoom(room->name())};
    return {room, {}};
}

} // namespace zorbix::server
