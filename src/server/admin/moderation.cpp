// SPDX-License-Identifier: GPL-3.0-or-later
// A notice reads "Notice from the host: ...": a player's line always starts with the
// player's name and a colon, and no name holds a blank, so no player can pass one off.
#include "admin/moderation.h"

#include "admin/moment.h"
#include "settings/endpoint.h"
#include "storage/hostdata.h"

#include <QDateTime>
#include <QJsonValue>
#include <cmath>
#include <QLoggingCategory>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcModeration, "zorbix.host.admin")

constexpr qint64 LastWarningSecs = 10;

QString inWords(qint64 seconds)
{
    if (seconds % 60 == 0 && seconds >= 60)
        return seconds == 60 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(seconds / 60);
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

ControlAnswer refused(const QString& why)
{
    return {false, {why}};
}

ControlAnswer databaseAway()
{
    return refused(QStringLiteral("the host's database is not answering; nothing was done"));
}

bool isPrintable(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// A number of seconds in a request: 0 when it is not given, -1 when it is no whole number
// of them a qint64 can hold (JSON's 1e300 or 2.5, which Qt would read as 0), for the
// command's own range check to refuse.
qint64 secondsIn(const QJsonObject& request, const QString& key)
{
    const QJsonValue value = request.value(key);
    if (value.isUndefined())
        return 0;
    constexpr double Largest = 9'007'199'254'740'992.0; // 2^53: every whole number below is exact
    const double seconds = value.toDouble(-1);
    return value.isDouble() && seconds == std::floor(seconds) && std::abs(seconds) <= Largest ? qint64(seconds) : -1;
}

const QByteArray NoticeStart = QByteArrayLiteral("Notice from the host: ");

} // namespace

Moderation::Moderation(HostControl& host, storage::HostData& data, std::function<void(Ending)> stop, QObject* parent)
    : QObject(parent), m_host(host), m_data(data), m_stop(std::move(stop))
{
    m_shutdownTimer.setSingleShot(true);
    connect(&m_shutdownTimer, &QTimer::timeout, this, [this] { m_stop(Ending::Shutdown); });
    m_lastWarning.setSingleShot(true);
    connect(&m_lastWarning, &QTimer::timeout, this,
            [this] { notice(QStringLiteral("the host shuts down in %1.").arg(inWords(LastWarningSecs))); });
}

void Moderation::obey(const QJsonObject& request, const ControlServer::Answer& answer)
{
    const QString command = request.value(QStringLiteral("command")).toString();
    const QByteArray name = storage::AccountStore::normalizedName(request.value(QStringLiteral("name")).toString().toUtf8());
    if ((command == QLatin1String("kick") || command == QLatin1String("unban")) && !storage::AccountStore::isValidName(name))
        return answer(refused(QStringLiteral("an account name is 1 to 16 of a-z, 0-9, '-' and '_'")));
    if (command == QLatin1String("players"))
        return answer(players());
    if (command == QLatin1String("kick"))
        return kick(name, secondsIn(request, QStringLiteral("ban")), answer);
    if (command == QLatin1String("unban"))
        return unban(name, answer);
    if (command == QLatin1String("bans"))
        return bans(answer);
    if (command == QLatin1String("flags"))
        return answer(flags(secondsIn(request, QStringLiteral("since"))));
    if (command == QLatin1String("say"))
        return answer(say(request.value(QStringLiteral("text")).toString(), request.value(QStringLiteral("room")).toString()));
    if (command == QLatin1String("rooms"))
        return answer(rooms());
    if (command == QLatin1String("room-open"))
        return answer(openRoom(request.value(QStringLiteral("name")).toString(),
                               request.value(QStringLiteral("settings")).toVariant().toStringList()));
    if (command == QLatin1String("room-close"))
        return answer(closeRoom(request.value(QStringLiteral("name")).toString()));
    if (command == QLatin1String("shutdown"))
        return answer(shutdownIn(secondsIn(request, QStringLiteral("in"))));
    if (command == QLatin1String("restart"))
        return answer(restart());
    if (command == QLatin1String("words-reload"))
        return reloadWords(answer);
    answer(refused(QStringLiteral("unknown command %1").arg(command)));
}

ControlAnswer Moderation::players() const
{
    ControlAnswer answer;
    for (const Connected& connection : m_host.connections()) {
        const QString who = connection.account.isEmpty() ? QStringLiteral("(logging in)")
                                                         : QString::fromUtf8(connection.account);
        const QString room = connection.room.isEmpty() ? QString() : QStringLiteral("\tin ") + QString::fromUtf8(connection.room);
        answer.lines.append(QStringLiteral("%1\t%2\tsince %3%4")
                                .arg(who, Endpoint{connection.address, connection.port}.toString(),
                                     utcText(connection.sinceSecs), room));
    }
    if (answer.lines.isEmpty())
        answer.lines.append(QStringLiteral("nobody is connected"));
    return answer;
}

// "2027-01-05 00:12:03 UTC	ann	PLANET in 0.4 s: faster than typing allows (under 1.1 s)"
ControlAnswer Moderation::flags(qint64 sinceSecs) const
{
    const auto inSeconds = [](qint64 ms) { return QString::number(double(ms) / 1000, 'f', 1); };
    ControlAnswer answer;
    for (const FlaggedSolve& flag : m_host.flaggedSolves(sinceSecs)) {
        answer.lines.append(QStringLiteral("%1\t%2\t%3 in %4 s: %5 (under %6 s)")
                                .arg(utcText(flag.atSecs), QString::fromUtf8(flag.account), QString::fromUtf8(flag.word),
                                     inSeconds(flag.solveMs), QString::fromUtf8(flag.why), inSeconds(flag.boundMs)));
    }
    if (answer.lines.isEmpty())
        answer.lines.append(QStringLiteral("no solve was flagged"));
    return answer;
}

void Moderation::kick(const QByteArray& name, qint64 banSecs, const ControlServer::Answer& answer)
{
    if (banSecs < 0 || banSecs > LongestBanSecs)
        return answer(refused(QStringLiteral("a ban lasts from 1 second to 100 years")));
    if (banSecs == 0)
        return answer(kickOnly(name));
    m_data.queuedAccounts().find(
        name, this, [this, name, banSecs, answer](const std::optional<std::optional<storage::Account>>& account) {
            if (!account)
                return answer(databaseAway());
            if (!*account)
                return answer(refused(QStringLiteral("there is no account %1").arg(QString::fromUtf8(name))));
            answer(banAndKick(name, now() + banSecs));
        });
}

ControlAnswer Moderation::kickOnly(const QByteArray& name)
{
    const QString who = QString::fromUtf8(name);
    if (!m_host.kick(name, CloseReason::Kicked, "kicked by the host's operator"))
        return refused(QStringLiteral("%1 is not connected").arg(who));
    qCInfo(lcModeration).noquote() << "kicked" << who;
    return {true, {QStringLiteral("kicked %1").arg(who)}};
}

// The ban is queued before the kick: a login judged after it finds it.
ControlAnswer Moderation::banAndKick(const QByteArray& name, qint64 lapsesAtSecs)
{
    const QString who = QString::fromUtf8(name);
    if (!m_data.queuedAccounts().ban(name, lapsesAtSecs))
        return refused(QStringLiteral("cannot store the ban of %1").arg(who));
    qCInfo(lcModeration).noquote() << "banned" << who << "until" << utcText(lapsesAtSecs);
    ControlAnswer answer{true, {QStringLiteral("%1 is banned until %2").arg(who, utcText(lapsesAtSecs))}};
    if (m_host.kick(name, CloseReason::Banned,
                    "kicked by the host's operator and banned until " + utcText(lapsesAtSecs).toLatin1())) {
        answer.lines.prepend(QStringLiteral("kicked %1").arg(who));
        qCInfo(lcModeration).noquote() << "kicked" << who;
    } else {
        answer.lines.prepend(QStringLiteral("%1 is not connected").arg(who));
    }
    return answer;
}

void Moderation::unban(const QByteArray& name, const ControlServer::Answer& answer)
{
    m_data.queuedAccounts().bannedUntil(
        name, now(), this, [this, name, answer](const std::optional<std::optional<qint64>>& lapses) {
            const QString who = QString::fromUtf8(name);
            if (!lapses)
                return answer(databaseAway());
            if (!*lapses)
                return answer(refused(QStringLiteral("%1 is not banned").arg(who)));
            if (!m_data.queuedAccounts().lift(name))
                return answer(refused(QStringLiteral("cannot lift the ban of %1").arg(who)));
            qCInfo(lcModeration).noquote() << "lifted the ban of" << who;
            answer({true, {QStringLiteral("lifted the ban of %1").arg(who)}});
        });
}

void Moderation::bans(const ControlServer::Answer& answer)
{
    m_data.queuedAccounts().bans(now(), this, [answer](const std::optional<QList<storage::Ban>>& bans) {
        if (!bans)
            return answer(databaseAway());
        ControlAnswer listed;
        for (const storage::Ban& ban : *bans)
            listed.lines.append(
                QStringLiteral("%1\tuntil %2").arg(QString::fromUtf8(ban.account), utcText(ban.lapsesAtSecs)));
        if (listed.lines.isEmpty())
            listed.lines.append(QStringLiteral("nobody is banned"));
        answer(listed);
    });
}

ControlAnswer Moderation::say(const QString& text, const QString& room)
{
    const QString line = text.trimmed();
    if (line.isEmpty() || line.toUtf8().size() > LongestNotice || !isPrintable(line))
        return refused(QStringLiteral("a notice is 1 to %1 bytes of printable text on one line").arg(LongestNotice));
    if (room.isEmpty())
        return {true, {QStringLiteral("told %1 players").arg(notice(line))}};
    qCInfo(lcModeration).noquote() << "notice to the room" << room << "-" << line;
    const std::optional<qsizetype> told = m_host.tellRoom(room.toUtf8(), NoticeStart + line.toUtf8());
    if (!told)
        return refused(QStringLiteral("there is no room %1").arg(room));
    return {true, {QStringLiteral("told %1 players in %2").arg(*told).arg(room)}};
}

// One line a room: its name, language, players (of its limit) and whether /rooms lists it.
ControlAnswer Moderation::rooms() const
{
    ControlAnswer answer;
    for (const RoomListing& room : m_host.rooms()) {
        const QString limit = room.playerLimit > 0 ? QStringLiteral(" of %1").arg(room.playerLimit) : QString();
        answer.lines.append(QStringLiteral("%1\t%2\t%3%4 players\t%5")
                                .arg(QString::fromUtf8(room.name), QString::fromLatin1(room.language))
                                .arg(room.players)
                                .arg(limit, room.isPublic ? QStringLiteral("public") : QStringLiteral("private")));
    }
    return answer;
}

ControlAnswer Moderation::openRoom(const QString& name, const QStringList& settings)
{
    QString why;
    if (!m_host.openRoom(name, settings, &why))
        return refused(why);
    qCInfo(lcModeration).noquote() << "opened the room" << name;
    return {true, {QStringLiteral("opened the room %1").arg(name)}};
}

ControlAnswer Moderation::closeRoom(const QString& name)
{
    if (!m_host.closeRoom(name.toUtf8()))
        return refused(QStringLiteral("there is no room %1 to close (the default room stays)").arg(name));
    qCInfo(lcModeration).noquote() << "closed the room" << name;
    return {true, {QStringLiteral("closed the room %1; its players are in the default room").arg(name)}};
}

ControlAnswer Moderation::shutdownIn(qint64 seconds)
{
    if (seconds < 0 || seconds > LongestShutdownDelaySecs)
        return refused(QStringLiteral("shutdown waits from 0 seconds to a day"));
    qCInfo(lcModeration) << "shutdown asked for, in" << seconds << "s";
    if (seconds == 0) {
        m_stop(Ending::Shutdown);
        return {true, {QStringLiteral("shutting down now")}};
    }
    notice(QStringLiteral("the host shuts down in %1.").arg(inWords(seconds)));
    m_shutdownTimer.start(std::chrono::seconds(seconds));
    if (seconds > 2 * LastWarningSecs)
        m_lastWarning.start(std::chrono::seconds(seconds - LastWarningSecs));
    else
        m_lastWarning.stop();
    return {true, {QStringLiteral("shutting down in %1").arg(inWords(seconds))}};
}

// At once: the players are told by their clients, which come back by themselves.
ControlAnswer Moderation::restart()
{
    qCInfo(lcModeration) << "restart asked for";
    m_shutdownTimer.stop();
    m_lastWarning.stop();
    m_stop(Ending::Restart);
    return {true, {QStringLiteral("restarting now; the players come back by themselves")}};
}

void Moderation::reloadWords(const ControlServer::Answer& answer)
{
    m_data.readWordsForReload(this, [this, answer](bool read) {
        if (!read)
            qCWarning(lcModeration) << "the database did not answer; the dictionary stays as it was";
        const ControlAnswer told = read ? ControlAnswer{true, {wordsReloaded()}} : databaseAway();
        if (answer)
            answer(told);
    });
}

// The host has no way to empty its dictionary: none read back is a database that failed
// to answer, and the game keeps the words it has rather than stop dealing.
QString Moderation::wordsReloaded()
{
    const qsizetype words = m_host.reloadWords();
    if (words == 0) {
        qCWarning(lcModeration) << "the database gave no words; the dictionary stays as it was";
        return QStringLiteral("the database gave no words; the dictionary stays as it was");
    }
    qCInfo(lcModeration) << words << "words in the dictionary, read again";
    return QStringLiteral("%1 words in the dictionary").arg(words);
}

qsizetype Moderation::notice(const QString& text)
{
    qCInfo(lcModeration).noquote() << "notice to every player:" << text;
    return m_host.tellEveryone(NoticeStart + text.toUtf8());
}

} // namespace zorbix::server
