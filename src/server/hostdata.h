// SPDX-License-Identifier: GPL-3.0-or-later
// The host's data folder and the one database file in it, on one connection that the game
// store and the account store share, for serve and for the admin commands alike.
#pragma once

#include "server/accountstore.h"
#include "server/banstore.h"
#include "storage/database.h"
#include "storage/gamestore.h"

#include <QString>

namespace zorbix::server {

class HostData
{
public:
    // The user's application data folder: ~/.local/share/zorbix-host.
    static QString defaultFolder();
    // Makes the folder, readable by its owner only, when it is missing.
    static bool makeFolder(const QString& folder, QString* error);

    HostData();
    // Makes the folder (readable by its owner only) when it is missing.
    bool open(const QString& folder, QString* error);
    QString databaseFile() const { return m_file; }

    storage::GameStore& store() { return m_store; }
    AccountStore& accounts() { return m_accounts; }
    BanStore& bans() { return m_bans; }

private:
    QString m_file;
    storage::Database m_database;
    storage::GameStore m_store;
    AccountStore m_accounts;
    BanStore m_bans;
};

} // namespace zorbix::server
