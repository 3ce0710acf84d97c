// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded host: the game module run inside this process on its event loop, with its
// store under <home>/embedded and the local user as its player, a sysop. What the game
// sends to that player comes back as unsolicited messages. Its settings are the player's, in
// the player's configuration folder. The client loads it as a library
// of its own (embeddedhost.h); tests link it.
#pragma once

#include "hostcli/transport.h"

#include "game/clock.h"
#include "game/language.h"
#include "game/messagesink.h"
#include "game/player.h"
#include "game/systemclock.h"
#include "game/systemrandom.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace zorbix::game {
class GameHost;
}
namespace zorbix::storage {
class Database;
class GameStore;
}

namespace hostcli {

// What the embedded game runs on. The program keeps the defaults (the system clock and
// chance, the player's language and Debian's common and larger word lists of it, the local
// player a sysop); tests put in a clock, a random source, a language, word lists and a
// player of their own.
struct EmbeddedSetup
{
    zorbix::game::Clock* clock = nullptr;
    zorbix::game::Random* random = nullptr;
    QByteArray language;         // empty: the player's (embeddedlanguage.h)
    QByteArray noticesLanguage;  // the host's notices' language; empty: the game's
    QStringList wordLists;       // the common list, dealt from
    QStringList largerWordLists; // answers that are never dealt
    bool playerIsSysop = true;
};

class EmbeddedTransport : public Transport, private zorbix::game::MessageSink
{
public:
    // configFolder: where the player's settings of it are (hostcli/configfolder.h); player:
    // the name the local user plays under (hostcli::localPlayerName()).
    EmbeddedTransport(QString home, QString configFolder, QByteArray player, EmbeddedSetup setup = {});
    ~EmbeddedTransport() override;

    bool open(TransportEvents& events, LinkProblem& problem) override;
    qint16 announce(const QByteArray& name) override;
    QByteArray read(const QByteArray& name) override;
    qint16 write(const QByteArray& name, const QByteArray& data, QByteArray& reply) override;
    void close() override;

    // Where the store is kept: <home>/embedded/zorbix.sqlite.
    static QString storePath(const QString& home);

private:
    void deliver(std::span<const zorbix::game::PlayerId> to, const QByteArray& name,
                 const QByteArray& value) override;
    bool openStore(const zorbix::game::Language& language, QString& error);

    QString m_home;
    QString m_configFolder;
    QByteArray m_playerName;
    TransportEvents* m_events = nullptr;
    zorbix::game::SystemClock m_systemClock;
    zorbix::game::SystemRandom m_systemRandom;
    zorbix::game::Clock& m_clock;
    zorbix::game::Random& m_random;
    QByteArray m_language;
    QByteArray m_noticesLanguage;
    QStringList m_wordLists;
    QStringList m_largerWordLists;
    bool m_playerIsSysop;
    std::unique_ptr<zorbix::storage::Database> m_database;
    std::unique_ptr<zorbix::storage::GameStore> m_store;
    std::unique_ptr<zorbix::game::GameHost> m_game;
    zorbix::game::PlayerId m_player = 0;
};

} // namespace hostcli
