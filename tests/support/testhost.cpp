// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testhost.h"

#include <QFile>
#include <QFileInfo>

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
