// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/hostdata.h"

#include <QDir>
#include <QStandardPaths>

namespace zorbix::server {

namespace {
const QString DatabaseName = QStringLiteral("zorbix-host.sqlite");
}

QString HostData::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The stores take a reference to m_database, which is declared ahead of them and so is constructed
// before them and destroyed after them.
HostData::HostData()
    : m_store(m_database), m_accounts(m_database), m_bans(m_database)
{
}

bool HostData::makeFolder(const QString& folder, QString* error)
{
    // A folder that already exists keeps its permissions; only one made here is restricted to its
    // owner.
    if (QDir(folder).exists())
        return true;
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make the data folder %1").arg(folder);
        return false;
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool HostData::open(const QString& folder, QString* error)
{
    if (!makeFolder(folder, error))
        return false;
    m_file = QDir(folder).filePath(DatabaseName);
    return m_database.open(m_file, error);
}

} // namespace zorbix::server
