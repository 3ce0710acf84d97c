// SPDX-License-Identifier: GPL-3.0-or-later
// The game host on one thread: it listens, keeps every session within the connection
// limits, has logins judged, runs the game and carries the game's requests and messages
// between the sessions and the game module. Each message the game sends is encoded once
// and the same bytes go to every recipient.
#pragma once

#include "game/game.h"
#include "game/gamehost.h"
#include "server/authenticator.h"
#include "server/hostsettings.h"
#include "server/listener.h"
#include "server/session.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>

namespace zorbix::server {

class AccountStore;

class Server : public QObject, private game::MessageSink, private SessionOwner
{
    Q_OBJECT

public:
    Server(HostSettings settings, game::Clock& clock, game::Random& random, game::Store& store,
           AccountStore& accounts, QObject* parent = nullptr);
    ~Server() override;

    // What listen() refuses before it tries: plain TCP off loopback.
    static bool checkSettings(const HostSettings& settings, QString* error);
    bool listen(QString* error);
    QHostAddress address() const { return m_listener.serverAddress(); }
    quint16 port() const { return m_listener.serverPort(); }
    qsizetype sessionCount() const { return m_sessions.size(); }

    // Tells every player "System shutdown" and closes every connection; stopped() follows
    // once all are gone.
    void shutdown();

signals:
    void stopped();

private:
    void deliver(std::span<const game::PlayerId> to, const QByteArray& name, const QByteArray& value) override;
    void loginReceived(Session& session, const protocol::Login& login) override;
    protocol::Reply request(game::PlayerId player, const Request& request) override;
    void sessionEnded(Session& session) override;

    void admit(QTcpSocket* socket);
    void turnAway(QTcpSocket* socket, QByteArrayView reason);
    void loginJudged(quint64 ticket, const Verdict& verdict);
    void leaveGame(Session& session);
    protocol::Reply answer(game::PlayerId player, const protocol::Announce& request);
    protocol::Reply answer(game::PlayerId player, const protocol::Read& request);
    protocol::Reply answer(game::PlayerId player, const protocol::Write& request);

    const HostSettings m_settings;
    game::Clock& m_clock;
    AccountStore& m_accounts;
    game::GameHost m_game;
    Authenticator m_authenticator;
    Listener m_listener;

    QHash<quint64, Session*> m_sessions;       // by serial, every connection
    QHash<game::PlayerId, Session*> m_players; // the logged-in ones, by player
    QHash<QByteArray, Session*> m_byAccount;   // the logged-in ones, by account name
    QHash<QHostAddress, int> m_perAddress;
    quint64 m_lastSerial = 0;
    bool m_stopping = false;
};

} // namespace zorbix::server
