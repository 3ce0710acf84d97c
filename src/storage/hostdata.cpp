// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/hostdata.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <QUuid>

namespace zorbix::storage {

namespace {
const QString DatabaseName = QStringLiteral("zorbix-host.sqlite");
}

HostData::HostData(game::Language language)
    : m_language(std::move(language)), m_store(m_database, m_language), m_accounts(m_database), m_reads(m_database), m_queuedAccounts(m_database, m_reads)
{
}

// The storage thread goes first: its writes may still call back into the queued store.
HostData::~HostData()
{
    m_queuedAccounts.writeThrough(nullptr);
    m_reads.readThrough(nullptr);
    m_writes.reset();
    m_queued.reset();
}

bool HostData::makeFolder(const QString& folder, QString* error)
{
    if (QDir(folder).exists())
        return true;
    // Another command may make it at the same moment: only a failure the system names counts.
    std::error_code why;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), why);
    if (why) {
        *error = QStringLiteral("cannot make the data folder %1: %2").arg(folder, QString::fromLocal8Bit(why.message()));
        return false;
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool HostData::open(const QString& folder, const QString& database, QString* error)
{
    // The folder also holds the admin socket, wherever the database is.
    if (!makeFolder(folder, error))
        return false;
    if (database.isEmpty()) {
        m_target = Target::sqliteFile(QDir(folder).filePath(DatabaseName));
    } else {
        QString why;
        const std::optional<Target> target = Target::fromUri(database, &why);
        if (!target) {
            *error = QStringLiteral("database wants %1").arg(why);
            return false;
        }
        m_target = *target;
    }
    return m_database.open(m_target, error);
}

bool HostData::startWriting(QString* error)
{
    auto writes = std::make_unique<WriteQueue>();
    if (!writes->start(m_target, {GameStore::WordsChannel, GameStore::ScoresChannel}, error))
        return false;
    GameStore::forgetOldRounds(m_database, QDateTime::currentSecsSinceEpoch());
    // A new id each run: the round numbers start again at 1.
    m_runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_queued = std::make_unique<QueuedGameStore>(m_database, *writes, m_runId, m_language);
    m_queued->readStatsThrough(m_reads);
    m_writes = std::move(writes);
    m_reads.readThrough(m_writes.get());
    m_queuedAccounts.writeThrough(m_writes.get());
    return true;
}

void HostData::readWordsForReload(QObject* context, const std::function<void(bool read)>& reload)
{
    if (!m_queued)
        return reload(true);
    m_reads.read<QueuedGameStore::WordLists>(
        [language = m_language](Database& db) { return QueuedGameStore::readWordLists(db, language); }, context, [this, reload](std::optional<QueuedGameStore::WordLists> lists) {
            if (!lists)
                return reload(false);
            m_queued->reloadFrom(*std::move(lists), [&reload] { reload(true); });
        });
}

// Each store numbers its rounds from 1: its own name in the run keeps them apart, a room
// opened again included.
std::unique_ptr<game::Store> HostData::roomStore(const QByteArray& room, const game::Language& language)
{
    if (!m_writes)
        return std::make_unique<GameStore>(m_database, language, room);
    const QString id = m_runId + u'/' + QString::number(++m_roomStores);
    // The default room's lists, when they are the room's too, rather than a read of them on
    // the game's thread while every room waits.
    const bool sameLists = language.code() == m_language.code() && language.foldsDigraphs() == m_language.foldsDigraphs();
    auto store = std::make_unique<QueuedGameStore>(m_database, *m_writes, id, language, room,
                                                   sameLists ? m_queued.get() : nullptr);
    store->readStatsThrough(m_reads);
    return store;
}

game::Store& HostData::game()
{
    if (m_queued)
        return *m_queued;
    return m_store;
}

} // namespace zorbix::storage
