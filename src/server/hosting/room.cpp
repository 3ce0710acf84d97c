// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosting/room.h"

#include "protocol/message.h"
#include "protocol/packets.h"

#include <QString>

namespace zorbix::server {

Room::Room(RoomSettings settings, QByteArray code, game::Clock& clock, game::Random& random, game::Store& store,
           std::unique_ptr<game::Store> owned, quint64& failedWrites, RoomHost& host)
    : m_settings(std::move(settings)),
      m_code(std::move(code)),
      m_host(host),
      m_owned(std::move(owned)),
      m_store(m_owned ? *m_owned : store, failedWrites),
      m_game(clock, random, m_store, *this, m_settings.game)
{
    m_game.setRoomCommands(this);
}

Room::~Room() = default;

void Room::admit(Session& session, bool sysop)
{
    const game::PlayerId player = m_game.attach(session.account(), sysop);
    session.movePlayer(player);
    m_members.insert(player, &session);
}

void Room::release(Session& session)
{
    const std::optional<game::PlayerId> player = session.player();
    if (!player || m_members.value(*player) != &session)
        return;
    m_members.remove(*player);
    m_game.detach(*player);
}

void Room::tell(Session& session, const QByteArray& line)
{
    if (const std::optional<game::PlayerId> player = session.player())
        deliver(std::span(&*player, 1), QByteArray(packets::Talking), line);
}

qsizetype Room::tellEveryone(const QByteArray& line)
{
    const QList<game::PlayerId> everyone = m_members.keys();
    deliver(std::span(everyone.constData(), std::size_t(everyone.size())), QByteArray(packets::Talking), line);
    return everyone.size();
}

void Room::welcome(Session& session)
{
    tell(session, notices().welcome(m_settings.name, m_host.publicName(), QString::fromUtf8(session.account()).toUpper().toUtf8()));
}

void Room::deliver(std::span<const game::PlayerId> to, const QByteArray& name, const QByteArray& value)
{
    protocol::FramePerVersion frame(protocol::Unsolicited{name, value});
    const Delivery delivery = name == packets::Talking ? Delivery::Droppable : Delivery::Kept;
    for (const game::PlayerId player : to) {
        if (Session* session = m_members.value(player))
            session->send(frame(session->version()), delivery);
    }
}

void Room::who(game::PlayerId player)
{
    if (Session* session = m_members.value(player))
        welcome(*session);
}

void Room::listRooms(game::PlayerId player)
{
    if (Session* session = m_members.value(player))
        m_host.listRooms(*session);
}

void Room::join(game::PlayerId player, const QByteArray& room)
{
    if (Session* session = m_members.value(player))
        m_host.join(*session, room);
}

void Room::openPrivateRoom(game::PlayerId player)
{
    if (Session* session = m_members.value(player))
        m_host.openPrivateRoom(*session);
}

void Room::expel(game::PlayerId player)
{
    if (Session* session = m_members.value(player))
        m_host.expel(*session);
}

} // namespace zorbix::server
