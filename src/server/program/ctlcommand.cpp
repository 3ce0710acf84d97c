// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ctlcommand.h"

#include "admin/controlsocket.h"
#include "admin/moderation.h"
#include "program/commandline.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <QTextStream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbix::server {

using namespace commandline;

namespace {

const QString Usage = QStringLiteral(
    "usage: zorbix-host ctl players | kick NAME [--ban DURATION] | unban NAME | bans | flags [--since TIME] | "
    "say [--room NAME] TEXT | shutdown [--in SECONDS] | restart | words reload | rooms | "
    "room open NAME [KEY=VALUE...] | room close NAME");

// A moment as --since takes it: so long ago (30m, 12h, 7d), or a UTC date and time
// (2027-01-05T09:30, 2027-01-05 09:30:00); seconds since the epoch.
std::optional<qint64> sinceOf(const QString& text)
{
    if (const std::optional<qint64> ago = parseDuration(text))
        return QDateTime::currentSecsSinceEpoch() - *ago;
    QDateTime moment = QDateTime::fromString(text.trimmed().replace(u' ', u'T'), Qt::ISODate);
    if (!moment.isValid())
        return std::nullopt;
    if (moment.timeSpec() == Qt::LocalTime)
        moment.setTimeSpec(Qt::UTC);
    return moment.toSecsSinceEpoch();
}

std::optional<QJsonObject> flagsRequest(const QCommandLineParser& parser)
{
    QJsonObject request{{QStringLiteral("command"), QStringLiteral("flags")}};
    if (!parser.isSet(QStringLiteral("since")))
        return request;
    const std::optional<qint64> since = sinceOf(parser.value(QStringLiteral("since")));
    if (!since) {
        fail(QStringLiteral("--since wants a time ago such as 30m, 12h or 7d, or a UTC date and time such as "
                            "2027-01-05T09:30, not %1")
                 .arg(parser.value(QStringLiteral("since"))));
        return std::nullopt;
    }
    request.insert(QStringLiteral("since"), *since);
    return request;
}

// "room open NAME [KEY=VALUE...]" and "room close NAME".
std::optional<QJsonObject> roomRequestOf(const QStringList& words)
{
    const QString action = words.value(1);
    const QString name = words.value(2);
    if (action == QLatin1String("open") && words.size() >= 3)
        return QJsonObject{{QStringLiteral("command"), QStringLiteral("room-open")},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("settings"), QJsonArray::fromStringList(words.mid(3))}};
    if (action == QLatin1String("close") && words.size() == 3)
        return QJsonObject{{QStringLiteral("command"), QStringLiteral("room-close")}, {QStringLiteral("name"), name}};
    return std::nullopt;
}

// The request for the words given, or nullopt after the reason is told.
std::optional<QJsonObject> requestOf(const QStringList& words, const QCommandLineParser& parser)
{
    const QString command = words.value(0);
    const auto arguments = words.size() - 1;
    const auto withName = [&](const char* name) -> std::optional<QJsonObject> {
        if (arguments != 1)
            return std::nullopt;
        return QJsonObject{{QStringLiteral("command"), QLatin1String(name)}, {QStringLiteral("name"), words.value(1)}};
    };
    if ((command == QLatin1String("players") || command == QLatin1String("bans") || command == QLatin1String("restart")
         || command == QLatin1String("rooms"))
        && arguments == 0)
        return QJsonObject{{QStringLiteral("command"), command}};
    if (command == QLatin1String("room")) {
        if (std::optional<QJsonObject> request = roomRequestOf(words))
            return request;
    }
    if (command == QLatin1String("kick")) {
        std::optional<QJsonObject> request = withName("kick");
        if (request && parser.isSet(QStringLiteral("ban"))) {
            const std::optional<qint64> seconds = parseDuration(parser.value(QStringLiteral("ban")));
            if (!seconds || *seconds == 0 || *seconds > Moderation::LongestBanSecs) {
                fail(QStringLiteral("--ban wants a duration such as 30m, 12h, 7d or 2w, not %1")
                         .arg(parser.value(QStringLiteral("ban"))));
                return std::nullopt;
            }
            request->insert(QStringLiteral("ban"), *seconds);
        }
        return request;
    }
    if (command == QLatin1String("unban"))
        return withName("unban");
    if (command == QLatin1String("flags") && arguments == 0)
        return flagsRequest(parser);
    if (command == QLatin1String("say") && arguments > 0)
        return QJsonObject{{QStringLiteral("command"), command},
                           {QStringLiteral("text"), words.mid(1).join(u' ')},
                           {QStringLiteral("room"), parser.value(QStringLiteral("room"))}};
    if (command == QLatin1String("shutdown") && arguments == 0) {
        bool ok = true;
        const qint64 seconds =
            parser.isSet(QStringLiteral("in")) ? parser.value(QStringLiteral("in")).toLongLong(&ok) : 0;
        if (!ok || seconds < 0) {
            fail(QStringLiteral("--in wants a number of seconds, not %1").arg(parser.value(QStringLiteral("in"))));
            return std::nullopt;
        }
        return QJsonObject{{QStringLiteral("command"), command}, {QStringLiteral("in"), seconds}};
    }
    if (command == QLatin1String("words") && arguments == 1 && words.value(1) == QLatin1String("reload"))
        return QJsonObject{{QStringLiteral("command"), QStringLiteral("words-reload")}};
    fail(Usage);
    return std::nullopt;
}

// The host answers its own user only and closes on anyone else without a word; said here
// before asking, with how to ask as that user. Empty when the socket is this user's (or
// missing: the host is not running, as the connection will tell).
QString whoMayAsk(const QString& socket)
{
    struct stat status{};
    if (::stat(QFile::encodeName(socket).constData(), &status) != 0 || status.st_uid == ::geteuid())
        return {};
    const passwd* owner = ::getpwuid(status.st_uid);
    const QString user = owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(status.st_uid);
    return QStringLiteral("the admin socket %1 is %2's: only %2 may use it. As root, run the command as that user:"
                          " runuser -u %2 -- zorbix-host ctl ...")
        .arg(socket, user);
}

} // namespace

std::optional<qint64> parseDuration(const QString& text)
{
    static const QList<std::pair<QChar, qint64>> units{
        {u's', 1}, {u'm', 60}, {u'h', 3600}, {u'd', 86'400}, {u'w', 7 * 86'400}};
    QString number = text.trimmed();
    qint64 unit = 1;
    for (const auto& [letter, seconds] : units) {
        if (number.endsWith(letter)) {
            number.chop(1);
            unit = seconds;
            break;
        }
    }
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    if (!ok || value < 0 || value > std::numeric_limits<qint64>::max() / unit)
        return std::nullopt;
    return value * unit;
}

int ctlCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Moderates the running host of a data folder through its "
                                                    "admin socket, as the host's own user."));
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("players, kick NAME, unban NAME, bans, flags, say TEXT, shutdown, "
                                                "restart, words reload, rooms, room open NAME [KEY=VALUE...] or "
                                                "room close NAME"));
    parser.addOption(configOption());
    addSettingOptions(parser, {QStringLiteral("data")});
    parser.addOption(QCommandLineOption(QStringLiteral("ban"),
                                        QStringLiteral("With kick: bans the account for so long (30m, 12h, 7d, 2w)."),
                                        QStringLiteral("DURATION")));
    parser.addOption(QCommandLineOption(QStringLiteral("since"),
                                        QStringLiteral("With flags: only those since then, so long ago (30m, 12h, "
                                                       "7d) or a UTC date and time (2027-01-05T09:30)."),
                                        QStringLiteral("TIME")));
    parser.addOption(QCommandLineOption(QStringLiteral("in"),
                                        QStringLiteral("With shutdown: warns the players and stops after so many "
                                                       "seconds (default 0)."),
                                        QStringLiteral("SECONDS")));
    parser.addOption(QCommandLineOption(QStringLiteral("room"),
                                        QStringLiteral("With say: tells the players of that room only."),
                                        QStringLiteral("NAME")));
    if (const std::optional<int> exit = parseOrExit(parser, arguments))
        return *exit;
    const std::optional<QJsonObject> request = requestOf(parser.positionalArguments(), parser);
    if (!request)
        return UsageError;
    const std::optional<Configuration> configuration = configurationFrom(parser);
    if (!configuration)
        return UsageError;
    const QString socket = ControlServer::socketIn(configuration->settings.data);
    if (const QString refusal = whoMayAsk(socket); !refusal.isEmpty())
        return fail(refusal);
    QString error;
    const std::optional<ControlAnswer> answer = askHost(socket, *request, &error);
    if (!answer)
        return fail(error);
    for (const QString& line : answer->lines) {
        if (answer->ok)
            say(line);
        else
            fail(line);
    }
    return answer->ok ? Success : Failure;
}

} // namespace zorbix::server
