// SPDX-License-Identifier: GPL-3.0-or-later
#include "embeddedhost/embeddedtransport.h"

#include "game/gamedriver.h"
#include "game/storage/sqlitestore.h"
#include "hostcli/connectionprofile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace hostcli {

using zorbix::game::Game;
using zorbix::game::GameDriver;
using zorbix::game::PlayerId;
using zorbix::storage::SqliteStore;

std::unique_ptr<Transport> makeEmbeddedTransport(const QString& home)
{
    return std::make_unique<EmbeddedTransport>(home);
}

EmbeddedTransport::EmbeddedTransport(QString home, EmbeddedSetup setup)
    : m_home(std::move(home)), m_clock(setup.clock ? *setup.clock : m_systemClock),
      m_random(setup.random ? *setup.random : m_systemRandom),
      m_wordLists(setup.wordLists.isEmpty() ? SqliteStore::commonWordLists() : setup.wordLists)
{
}

EmbeddedTransport::~EmbeddedTransport()
{
    close();
}

QString EmbeddedTransport::storePath(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("embedded/zorbix.sqlite"));
}

bool EmbeddedTransport::openStore(QString& error)
{
    const QString path = storePath(m_home);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        error = QStringLiteral("cannot make %1").arg(QFileInfo(path).path());
        return false;
    }
    auto store = std::make_unique<SqliteStore>();
    // The embedded host starts with the common word lists as its dictionary.
    if (!store->open(path, &error) || !store->importWordListsIfEmpty(m_wordLists, &error))
        return false;
    m_store = std::move(store);
    return true;
}

bool EmbeddedTransport::open(TransportEvents& events, QString& error)
{
    close();
    if (!openStore(error))
        return false;
    MessageSink& sink = *this;
    m_game = std::make_unique<Game>(m_clock, m_random, *m_store, sink);
    m_driver = std::make_unique<GameDriver>(*m_game, m_clock);
    m_player = m_game->attach(localPlayerName(), true);
    m_events = &events;
    return true;
}

qint16 EmbeddedTransport::announce(const QByteArray& name)
{
    if (!m_game)
        return 0;
    const qint16 status = m_game->announce(m_player, name);
    m_driver->reschedule();
    return status;
}

QByteArray EmbeddedTransport::read(const QByteArray& name)
{
    if (!m_game)
        return {};
    const QByteArray value = m_game->read(m_player, name);
    m_driver->reschedule();
    return value;
}

qint16 EmbeddedTransport::write(const QByteArray& name, const QByteArray& data, QByteArray& reply)
{
    reply.clear();
    if (!m_game)
        return 0;
    const qint16 result = m_game->write(m_player, name, data, reply);
    m_driver->reschedule();
    return result;
}

void EmbeddedTransport::close()
{
    // Closing is the client's own doing: nothing more is reported for this connection.
    m_events = nullptr;
    if (m_game)
        m_game->detach(m_player);
    m_driver.reset();
    m_game.reset();
    m_store.reset();
}

void EmbeddedTransport::deliver(std::span<const PlayerId> to, const QByteArray& name,
                                const QByteArray& value)
{
    if (m_events && std::find(to.begin(), to.end(), m_player) != to.end())
        m_events->unsolicited(name, value);
}

} // namespace hostcli
