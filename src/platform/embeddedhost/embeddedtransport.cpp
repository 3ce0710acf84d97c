// SPDX-License-Identifier: GPL-3.0-or-later
#include "embeddedhost/embeddedtransport.h"

#include "embeddedhost/embeddedlanguage.h"
#include "game/gamehost.h"
#include "game/packetrequests.h"
#include "storage/database.h"
#include "storage/gamestore.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

namespace hostcli {

using zorbix::game::answerAnnounce;
using zorbix::game::answerRead;
using zorbix::game::answerWrite;
using zorbix::game::GameHost;
using zorbix::game::Language;
using zorbix::game::PlayerId;
using zorbix::storage::Database;
using zorbix::storage::GameStore;

namespace {
// Runs a game host in this process and passes the client's announce, read and write calls straight
// to it as one attached player. Opening builds a chain in which the game uses the store and the
// store uses the database; closing takes it down from the game's end. Messages from the game come
// back through deliver, which passes on those meant for this player while an event receiver is
// set. Calls made while no game is open return zero or an empty value.
Q_LOGGING_CATEGORY(lcEmbedded, "zorbix.embedded")
}

EmbeddedTransport::EmbeddedTransport(QString home, QString configFolder, QByteArray player, EmbeddedSetup setup)
    : m_home(std::move(home)), m_configFolder(std::move(configFolder)), m_playerName(std::move(player)), m_clock(setup.clock ? *setup.clock : m_systemClock),
      m_random(setup.random ? *setup.random : m_systemRandom),
      m_language(std::move(setup.language)), m_noticesLanguage(std::move(setup.noticesLanguage)), m_wordLists(std::move(setup.wordLists)),
      m_largerWordLists(std::move(setup.largerWordLists)), m_playerIsSysop(setup.playerIsSysop)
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

bool EmbeddedTransport::openStore(const Language& language, QString& error)
{
    const QString path = storePath(m_home);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        error = QStringLiteral("cannot make %1").arg(QFileInfo(path).path());
        return false;
    }
    auto database = std::make_unique<Database>();
    if (!database->open(path, &error))
        return false;
    auto store = std::make_unique<GameStore>(*database, language);
    // The embedded host starts with the common word lists as its dictionary, filled the first
    // time it plays in a language. Without the larger list it plays all the same, and tries
    // the import again at its next start.
    const QStringList common = m_wordLists.isEmpty() ? GameStore::commonWordLists(language) : m_wordLists;
    const QStringList larger = m_largerWordLists.isEmpty() ? GameStore::largerWordLists(language) : m_largerWordLists;
    if (!store->importWordListsIfEmpty(GameStore::WordList::Common, common, &error))
        return false;
    QString largerError;
    if (!store->importWordListsIfEmpty(GameStore::WordList::Larger, larger, &largerError))
        qCWarning(lcEmbedded).noquote() << "the larger word list is not there:" << largerError;
    m_database = std::move(database);
    m_store = std::move(store);
    return true;
}

bool EmbeddedTransport::open(TransportEvents& events, LinkProblem& problem)
{
    close();
    zorbix::game::Settings settings;
    settings.language = m_language.isEmpty() ? playersLanguage(embeddedSettingsFile(m_home, m_configFolder)) : m_language;
    settings.noticesLanguage = m_noticesLanguage;
    if (!openStore(settings.gameLanguage(), problem.reason))
        return false;
    MessageSink& sink = *this;
    m_game = std::make_unique<GameHost>(m_clock, m_random, *m_store, sink, settings);
    m_player = m_game->attach(m_playerName, m_playerIsSysop);
    m_events = &events;
    return true;
}

qint16 EmbeddedTransport::announce(const QByteArray& name)
{
    return m_game ? answerAnnounce(*m_game, m_player, name) : 0;
}

QByteArray EmbeddedTransport::read(const QByteArray& name)
{
    return m_game ? answerRead(*m_game, m_player, name) : QByteArray();
}

qint16 EmbeddedTransport::write(const QByteArray& name, const QByteArray& data, QByteArray& reply)
{
    reply.clear();
    return m_game ? answerWrite(*m_game, m_player, name, data, reply) : 0;
}

void EmbeddedTransport::close()
{
    // Closing is the client's own doing: nothing more is reported for this connection.
    m_events = nullptr;
    if (m_game)
        m_game->detach(m_player);
    // Users go before what they use: the game refers to the store, and the store was built on the
    // database. Calling close again is harmless, as each pointer is then already null.
    m_game.reset();
    m_store.reset();
    m_database.reset();
}

void EmbeddedTransport::deliver(std::span<const PlayerId> to, const QByteArray& name,
                                const QByteArray& value)
{
    if (m_events && std::find(to.begin(), to.end(), m_player) != to.end())
        m_events->unsolicited(name, value);
}

} // namespace hostcli
