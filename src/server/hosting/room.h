// SPDX-License-Identifier: GPL-3.0-or-later
// A room of the host: a game of its own (its rules, language, store and high scores), the
// sessions whose players are in it, a player limit, and public or not (listed by /rooms or
// not); a room a player opens with /new is private, named by its code. It carries its game's messages to its own players only, and hands its players'
// room commands to its host with their sessions.
#pragma once

#include "connections/session.h"
#include "game/gamehost.h"
#include "game/talkcommands.h"
#include "hosting/countingstore.h"
#include "settings/hostsettings.h"

#include <QHash>
#include <memory>

namespace zorbix::server {

class Room;

// What a room needs of the host it runs in.
class RoomHost
{
public:
    virtual ~RoomHost() = default;
    virtual bool canRelayTalk() const = 0;
    virtual const QByteArray& publicName() const = 0;
    virtual void listRooms(Session& session) = 0;
    virtual void join(Session& session, const QByteArray& room) = 0;
    virtual void openPrivateRoom(Session& session) = 0;
    virtual void expel(Session& session) = 0;
};

class Room final : private game::MessageSink, private game::RoomCommands
{
public:
    // A room opened with /new has a code, its name; owned is the store when the room has one of its own, else
    // store outlives the room. Every reference outlives it.
    Room(RoomSettings settings, QByteArray code, game::Clock& clock, game::Random& random, game::Store& store,
         std::unique_ptr<game::Store> owned, quint64& failedWrites, RoomHost& host);
    ~Room() override;

    const QByteArray& name() const { return m_settings.name; }
    const QByteArray& code() const { return m_code; }
    bool isPublic() const { return m_settings.isPublic; }
    const RoomSettings& settings() const { return m_settings; }
    qsizetype playerCount() const { return m_members.size(); }
    bool isFull() const { return m_settings.playerLimit > 0 && m_members.size() >= m_settings.playerLimit; }
    // The one who opened a private room; empty for the others.
    const QByteArray& opener() const { return m_opener; }
    void setOpener(const QByteArray& account) { m_opener = account; }

    game::GameHost& game() { return m_game; }
    // The room's notices, in its game's language: what the host tells its players in.
    const game::Notices& notices() const { return m_game.notices(); }
    // Each session's player is this room's once admitted, until released.
    void admit(Session& session, bool sysop);
    void release(Session& session);
    QList<Session*> sessions() const { return m_members.values(); }
    // A talk line from the host to one player of the room, or to every one.
    void tell(Session& session, const QByteArray& line);
    qsizetype tellEveryone(const QByteArray& line);
    void welcome(Session& session);

private:
    void deliver(std::span<const game::PlayerId> to, const QByteArray& name, const QByteArray& value) override;
    bool canRelayTalk() const override { return m_host.canRelayTalk(); }
    void who(game::PlayerId player) override;
    void listRooms(game::PlayerId player) override;
    void join(game::PlayerId player, const QByteArray& room) override;
    void openPrivateRoom(game::PlayerId player) override;
    void expel(game::PlayerId player) override;

    RoomSettings m_settings;
    const QByteArray m_code;
    QByteArray m_opener;
    RoomHost& m_host;
    std::unique_ptr<game::Store> m_owned;
    CountingStore m_store;
    QHash<game::PlayerId, Session*> m_members;
    game::GameHost m_game;
};

} // namespace zorbix::server
