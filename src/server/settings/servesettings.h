// SPDX-License-Identifier: GPL-3.0-or-later
// Everything `serve` is set up with: the host's own settings, and what serve keeps around
// the host (its data folder, the files TLS is loaded from, the admin address). The table
// of settings (settingtable.h) reads and writes these fields.
#pragma once

#include "settings/endpoint.h"
#include "settings/hostsettings.h"

#include <QList>
#include <QString>

namespace zorbix::server {

struct ServeSettings
{
    QString data;     // the data folder
    QString database; // a PostgreSQL URI; empty: the SQLite file in the data folder
    QString certificate;
    QString key;
    QList<Endpoint> adminListen; // none: no admin address
    bool adminRemote = false;    // an admin address off loopback is allowed
    HostSettings host;
};

} // namespace zorbix::server
