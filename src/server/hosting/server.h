// SPDX-License-Identifier: GPL-3.0-or-later
// The game host on one thread: it listens, keeps every session within the connection
// limits, has logins judged, runs the game and carries the game's requests and messages
// between the sessions and the game module. What a login reads of the database (the
// account, a token, the bans) is read on the storage side and comes back as an event, so
// that a login waiting for the database keeps no one else waiting. Each message the game
// sends is encoded once per protocol version among its recipients, and the same bytes are
// queued, shared, for every recipient of that version; talk
// to a reader far behind may be left out, and while the host is too busy the game refuses
// to relay talk. The game is in rooms (room.h): the default room, those of the
// configuration and the operator's, and private ones; a player is in one at a time and
// moves with the talk line's /join.
#pragma once

#include "admin/hostcontrol.h"
#include "admin/metrics.h"
#include "connections/listener.h"
#include "connections/session.h"
#include "connections/sessionloop.h"
#include "connections/tlsconnection.h"
#include "game/gameobserver.h"
#include "hosting/room.h"
#include "logins/authenticator.h"
#include "logins/loginrate.h"
#include "logins/sessiontokens.h"
#include "settings/hostsettings.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zorbix::storage {
class QueuedAccountStore;
class WriteQueue;
}

namespace zorbix::server {

class Server : public QObject,
               public HostControl,
               private SessionOwner,
               private game::GameObserver,
               private RoomHost
{
    Q_OBJECT

public:
    // The store of a room other than the default one, whose high scores are the room's.
    using RoomStores = std::function<std::unique_ptr<game::Store>(const QByteArray& room, const game::Settings& rules)>;

    Server(HostSettings settings, game::Clock& clock, game::Random& random, game::Store& store,
           storage::QueuedAccountStore& accounts, QObject* parent = nullptr);
    ~Server() override;

    // What listen() refuses before it tries: plain TCP off loopback.
    static bool checkSettings(const HostSettings& settings, QString* error);
    // The store writes through writes (which outlives the server): the answer to a request
    // that queued a write its player is told of if it fails (a win's points), and whatever
    // that player is sent after it, waits until the write is on disk or the player has been
    // told it is not. Other players wait for nothing.
    void holdAnswersFor(storage::WriteQueue& writes);
    // Where the rooms beyond the default one keep their words and scores; without it they
    // share the default room's store.
    void setRoomStores(RoomStores stores) { m_roomStores = std::move(stores); }
    // On every address of the settings, or on none; the configured rooms open first.
    bool listen(QString* error);
    bool isListening() const { return !m_listeners.empty() && !m_stopping; }
    // Where it listens, with the ports taken for port 0; the first of them alone below.
    QList<Endpoint> listening() const;
    QHostAddress address() const { return listening().value(0).address; }
    quint16 port() const { return listening().value(0).port; }
    qsizetype sessionCount() const { return m_sessions.size(); }

    // For the operator, while the host runs.
    QList<Connected> connections() const override;
    bool kick(const QByteArray& account, CloseReason why, QByteArrayView text) override;
    qsizetype tellEveryone(const QByteArray& line) override;
    qsizetype reloadWords() override;
    QList<FlaggedSolve> flaggedSolves(qint64 sinceSecs) const override;

    QList<RoomListing> rooms() const override;
    bool openRoom(const QString& name, const QStringList& pairs, QString* error) override;
    // False, with why, when the name is taken or the host has its rooms.
    bool openRoom(const RoomSettings& settings, QString* error);
    bool closeRoom(const QByteArray& name) override;
    std::optional<qsizetype> tellRoom(const QByteArray& name, const QByteArray& line) override;
    // The room the account's player is in; empty when not logged in.
    QByteArray roomOf(const QByteArray& account) const;
    // Takes new settings for what a reload may change (the limits checked as the host
    // goes); where it listens, TLS, the game's settings and the rooms stay as they are.
    void changeSettings(const HostSettings& settings);
    QByteArray metricsText(const QByteArray& version) const;

    // Tells every player "System shutdown" (or, for a restart, "System restart") and closes
    // every connection; stopped() follows once all are gone.
    void shutdown(Ending ending = Ending::Shutdown);

signals:
    void stopped();

private:
    bool canRelayTalk() const override;
    const QByteArray& publicName() const override { return m_publicName; }
    void listRooms(Session& session) override;
    void join(Session& session, const QByteArray& room) override;
    void openPrivateRoom(Session& session) override;
    void expel(Session& session) override;
    void loginReceived(Session& session, const protocol::Login& login) override;
    protocol::Reply request(Session& session, const Request& request) override;
    void sessionEnded(Session& session) override;
    Metrics& metrics() override { return m_metrics; }
    void roundDealt() override { ++m_metrics.roundsDealt; }
    void roundSolved(qint64 afterMs) override;
    void roundUnsolved() override { ++m_metrics.roundsUnsolved; }
    void playersInGame(qsizetype count) override;
    void solveFlagged(const game::SolveFlag& flag) override;

    Room& makeRoom(const RoomSettings& settings, const QByteArray& code);
    Room* findRoom(const QByteArray& nameOrCode) const;
    // The room a login asks for, or the default one, the player told why not.
    std::pair<Room*, QByteArray> roomForLogin(Session& session, const QByteArray& asked);
    void place(Session& session, Room& room, bool sysop);
    void move(Session& session, Room& from, Room& to);
    void lingerIfEmpty(Room& room);
    void closeIfEmpty(const QByteArray& code);
    bool wrongCode(Session& session, const QByteArray& code);
    RoomSettings privateRules(const QByteArray& code) const;

    void admit(qintptr descriptor);
    void turnAway(std::unique_ptr<Connection> connection, TurnedAway limit, QByteArrayView reason);
    void watchAccepting(Listener& listener);
    void loginJudged(quint64 ticket, const Verdict& verdict);
    void banRead(quint64 ticket, const Verdict& verdict, const std::optional<std::optional<qint64>>& lapses);
    // The session of a login still waited for; none once it has gone, or the host stops.
    Session* judging(quint64 ticket) const;
    void refuse(Session& session, const Verdict& verdict);
    void admitPlayer(Session& session, const Verdict& verdict);
    QByteArray tokenFor(Session& session, const Verdict& verdict);
    void leaveGame(Session& session);
    void holdIfWritten(Session& session, quint64 mark, quint64 writesBefore);
    void writesSettled(quint64 upTo);
    protocol::Reply answer(Room& room, game::PlayerId player, const protocol::Announce& request);
    protocol::Reply answer(Room& room, game::PlayerId player, const protocol::Read& request);
    protocol::Reply answer(Room& room, game::PlayerId player, const protocol::Write& request);

    HostSettings m_settings;
    game::Clock& m_clock;
    game::Random& m_random;
    game::Store& m_store;
    storage::QueuedAccountStore& m_accounts;
    Metrics m_metrics;
    QByteArray m_publicName;
    RoomStores m_roomStores;
    LoginRate m_codeGuesses; // wrong codes, by address
    Authenticator m_authenticator;
    std::vector<std::unique_ptr<Room>> m_rooms; // the default room first
    std::unique_ptr<TlsContext> m_tls;
    QString m_tlsError;
    TimerAlarmClock m_loopClock;
    // Owns every session: it goes, and they with it, before the TLS context, the clock and
    // the settings they use.
    SessionLoop m_loop;
    SessionTokens m_sessionTokens;
    std::vector<std::unique_ptr<Listener>> m_listeners;
    QHash<quint64, Room*> m_roomOf; // the logged-in sessions' rooms, by serial
    QHash<quint64, QByteArray> m_asked; // the room each login waited for asks for

    QHash<quint64, Session*> m_sessions;       // by serial, every connection (the loop owns them)
    QHash<QByteArray, Session*> m_byAccount;   // the logged-in ones, by account name
    QHash<QHostAddress, int> m_perAddress;
    storage::WriteQueue* m_writes = nullptr;
    std::deque<FlaggedSolve> m_flags; // the latest, oldest first
    std::deque<std::pair<quint64, quint64>> m_held; // the write waited for, the session's serial; in order
    quint64 m_lastSerial = 0;
    bool m_stopping = false;
    bool m_acceptFailing = false; // since the last connection accepted
};

} // namespace zorbix::server
