// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testhost.h"

#include <QFile>
#include <QFileInfo>

using namespace std::chrono_literals;

zorbix::server::HostSettings quickHostSettings()
{
    zorbix::server::HostSettings settings;
    settings.listen = {{QHostAddress(QHostAddress::LocalHost), 0}};
    settings.firstLoginDelay = 10ms;
    settings.longestAddressDelay = 40ms;
    settings.longestAccountDelay = 40ms;
    settings.game.floodWindowMs = 3'600'000;
    settings.game.leaveNoticeDelayMs = 0;
    return settings;
}

Host::Host(const QString& database, zorbix::server::HostSettings settings, Writes writes)
{
    const QString copy = dir.filePath(QFileInfo(database).fileName());
    if (!QFile::copy(database, copy) || !data.open(dir.path(), &error))
        return;
    if (writes == Writes::OnStorageThread && !data.startWriting(&error))
        return;
    data.setReadTimeLimit(settings.databaseTimeout);
    server = std::make_unique<zorbix::server::Server>(std::move(settings), clock, random, data.game(),
                                                      data.queuedAccounts());
    if (writes == Writes::OnStorageThread)
        server->holdAnswersFor(*data.writes());
    server->setRoomStores([this](const QByteArray& room, const zorbix::game::Settings& rules) {
        return data.roomStore(room, rules.gameLanguage());
    });
    if (!server->listen(&error))
        server.reset();
}

// The server goes before the data it works on.
Host::~Host()
{
    server.reset();
}
