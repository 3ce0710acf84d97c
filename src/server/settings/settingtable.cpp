// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingtable.h"

#include "game/language.h"
#include "game/opponents.h"
#include "settings/servesettings.h"
#include "storage/target.h"

#include <chrono>
#include <type_traits>

namespace zorbix::server {

namespace {

using Kind = Setting::Kind;
using Change = Setting::Change;

constexpr qsizetype LongestShownValue = 64;

template <typename T>
struct IsDuration : std::false_type
{
};
template <typename Rep, typename Period>
struct IsDuration<std::chrono::duration<Rep, Period>> : std::true_type
{
};

// A number the host keeps as an int, a qint64 or a std::chrono::duration, in units of its
// own; scale is how many of those make one unit of the setting (1000 ms in a second).
template <typename Access>
Setting number(QString section, QString key, QString valueName, Change change, qint64 lowest, qint64 highest,
               qint64 scale, QString description, Access access)
{
    Setting setting{std::move(section), std::move(key), Kind::Number, std::move(valueName),
                    std::move(description), change, lowest, highest, {}, {}};
    setting.read = [access, scale](const ServeSettings& s) -> SettingValue {
        const auto& field = access(s);
        if constexpr (IsDuration<std::decay_t<decltype(field)>>::value)
            return qint64(field.count()) / scale;
        else
            return qint64(field) / scale;
    };
    setting.write = [access, scale](ServeSettings& s, const SettingValue& value) {
        auto& field = access(s);
        using Field = std::decay_t<decltype(field)>;
        field = Field(std::get<qint64>(value) * scale);
    };
    return setting;
}

Setting path(QString section, QString key, QString valueName, QString description, QString ServeSettings::*field,
             QString defaultNote = {}, Kind kind = Kind::Path)
{
    return {std::move(section),
            std::move(key),
            kind,
            std::move(valueName),
            std::move(description),
            Change::AtRestart,
            0,
            0,
            [field](const ServeSettings& s) -> SettingValue { return s.*field; },
            [field](ServeSettings& s, const SettingValue& value) { s.*field = std::get<QString>(value); },
            std::move(defaultNote)};
}

template <typename Access>
Setting endpoints(QString section, QString key, qint64 fewest, QString description, Access access)
{
    return {std::move(section), std::move(key), Kind::Endpoints, QStringLiteral("ADDRESS:PORT,..."),
            std::move(description), Change::AtRestart, fewest, 16,
            [access](const ServeSettings& s) -> SettingValue { return access(s); },
            [access](ServeSettings& s, const SettingValue& value) { access(s) = std::get<QList<Endpoint>>(value); }};
}

// The fixed round length of before rounds grew with their word: N seconds for every word.
Setting keptRoundSeconds(QString section, QString valueName)
{
    constexpr qint64 Ms = 1000;
    Setting setting = number(std::move(section), QStringLiteral("round-seconds"), std::move(valueName),
                             Change::AtRestart, 5, 3600, Ms,
                             QStringLiteral("Kept for old configurations: rounds of this many seconds whatever the "
                                            "word, as round-base-seconds N, round-seconds-per-letter 0 and "
                                            "round-longest-seconds N."),
                             [](auto& s) -> auto& { return s.host.game.roundBaseMs; });
    setting.write = [](ServeSettings& s, const SettingValue& value) {
        s.host.game.roundBaseMs = std::get<qint64>(value) * Ms;
        s.host.game.roundMsPerLetter = 0;
        s.host.game.longestRoundMs = s.host.game.roundBaseMs;
    };
    setting.defaultNote = QStringLiteral("none");
    setting.replacedBy = {QStringLiteral("round-base-seconds"), QStringLiteral("round-seconds-per-letter"),
                          QStringLiteral("round-longest-seconds")};
    return setting;
}

QList<Setting> makeTable()
{
    const QString host = QStringLiteral("host");
    const QString limits = QStringLiteral("limits");
    const QString game = QStringLiteral("game");
    const QString admin = QStringLiteral("admin");
    const QString n = QStringLiteral("N");
    const QString seconds = QStringLiteral("SECONDS");
    const QString kib = QStringLiteral("KIB");
    constexpr qint64 Many = 1'000'000;
    constexpr qint64 Ms = 1000;
    constexpr qint64 KiB = 1024;
    const Change reload = Change::AtReload;
    const Change restart = Change::AtRestart;
    return {
        endpoints(host, QStringLiteral("listen"), 1,
                  QStringLiteral("Where players connect, one or more ADDRESS:PORT separated by commas: [::]:7780 "
                                 "for IPv6, 0.0.0.0:7780 for IPv4, *:7780 for both on one socket."),
                  [](auto& s) -> auto& { return s.host.listen; }),
        path(host, QStringLiteral("data"), QStringLiteral("DIR"),
             QStringLiteral("The data folder: the database and the admin socket."), &ServeSettings::data,
             QStringLiteral("~/.local/share/zorbix-host")),
        path(host, QStringLiteral("database"), QStringLiteral("URI"),
             QStringLiteral("A PostgreSQL database that several hosts share, as postgresql://USER@HOST:PORT/DATABASE; "
                            "the password is read from a password file (passfile=FILE in the URI, PGPASSFILE or "
                            "~/.pgpass), never given here."),
             &ServeSettings::database, QStringLiteral("the SQLite file in the data folder"), Kind::Database),
        path(host, QStringLiteral("cert"), QStringLiteral("FILE"),
             QStringLiteral("The certificate for TLS, followed by its chain, in PEM."), &ServeSettings::certificate),
        path(host, QStringLiteral("key"), QStringLiteral("FILE"),
             QStringLiteral("The certificate's unencrypted private key in PEM."), &ServeSettings::key),
        {host, QStringLiteral("public-name"), Kind::Path, QStringLiteral("NAME"),
         QStringLiteral("The host's name as players are told it when they enter a room, and in the zorbix:// link "
                        "of a private room."),
         restart, 0, 0, [](const ServeSettings& s) -> SettingValue { return QString::fromUtf8(s.host.publicName); },
         [](ServeSettings& s, const SettingValue& value) { s.host.publicName = std::get<QString>(value).toUtf8(); },
         QStringLiteral("the machine's host name")},

        number(limits, QStringLiteral("max-connections"), n, reload, 1, Many, 1, QStringLiteral("Connections in all."),
               [](auto& s) -> auto& { return s.host.maxConnections; }),
        number(limits, QStringLiteral("max-per-address"), n, reload, 1, Many, 1,
               QStringLiteral("Connections from one address."),
               [](auto& s) -> auto& { return s.host.maxConnectionsPerAddress; }),
        number(limits, QStringLiteral("login-timeout"), seconds, reload, 1, 3600, Ms,
               QStringLiteral("Seconds a new connection has to finish the TLS handshake and the login."),
               [](auto& s) -> auto& { return s.host.loginDeadline; }),
        number(limits, QStringLiteral("database-timeout"), seconds, reload, 1, 15, Ms,
               QStringLiteral("Seconds a login, or a command of zorbix-host ctl, waits for each answer of the "
                              "database before it is refused (\"the host's database is not answering; try again in "
                              "a moment\")."),
               [](auto& s) -> auto& { return s.host.databaseTimeout; }),
        number(limits, QStringLiteral("failed-login-delay"), seconds, restart, 1, 3600, Ms,
               QStringLiteral("Seconds the next login from an address, and the next one at an account, waits after "
                              "one failed login there; it doubles with each further failure."),
               [](auto& s) -> auto& { return s.host.firstLoginDelay; }),
        number(limits, QStringLiteral("failed-login-delay-max"), seconds, restart, 1, 3600, Ms,
               QStringLiteral("The longest such wait for an address, in seconds."),
               [](auto& s) -> auto& { return s.host.longestAddressDelay; }),
        number(limits, QStringLiteral("failed-login-delay-account-max"), seconds, restart, 1, 3600, Ms,
               QStringLiteral("The longest such wait for an account, from any number of addresses, in seconds."),
               [](auto& s) -> auto& { return s.host.longestAccountDelay; }),
        number(limits, QStringLiteral("failed-login-memory"), seconds, restart, 1, 86'400, Ms,
               QStringLiteral("Seconds after the latest failed login of an address or an account at which its "
                              "failures are forgotten."),
               [](auto& s) -> auto& { return s.host.failureMemory; }),
        number(limits, QStringLiteral("password-checks"), n, restart, 1, 64, 1,
               QStringLiteral("Password checks run at once, 64 MiB of memory each."),
               [](auto& s) -> auto& { return s.host.passwordChecksAtOnce; }),
        number(limits, QStringLiteral("login-queue"), n, restart, 1, Many, 1,
               QStringLiteral("Password logins that may wait for a check; more are turned away at once."),
               [](auto& s) -> auto& { return s.host.loginsWaiting; }),
        number(limits, QStringLiteral("frame-rate"), n, reload, 1, Many, 1,
               QStringLiteral("Frames a second a connection may send."),
               [](auto& s) -> auto& { return s.host.framesPerSecond; }),
        number(limits, QStringLiteral("frame-burst"), n, reload, 1, Many, 1,
               QStringLiteral("Frames a connection may send at once."),
               [](auto& s) -> auto& { return s.host.frameBurst; }),
        number(limits, QStringLiteral("max-output"), kib, reload, 16, 1024 * 1024, KiB,
               QStringLiteral("KiB of output a slow reader may leave unread before its connection is closed."),
               [](auto& s) -> auto& { return s.host.maxQueuedOutput; }),
        number(limits, QStringLiteral("max-output-total"), QStringLiteral("MIB"), reload, 1, 1024 * 1024, KiB * KiB,
               QStringLiteral("MiB of output all slow readers together may leave unread: past a quarter of it each "
                              "keeps only its share in talk, past all of it the readers furthest behind are closed "
                              "first."),
               [](auto& s) -> auto& { return s.host.maxQueuedOutputInAll; }),
        number(limits, QStringLiteral("talk-backlog"), kib, reload, 1, 1024 * 1024, KiB,
               QStringLiteral("KiB of output a slow reader may leave unread before talk to it is left out."),
               [](auto& s) -> auto& { return s.host.talkBacklog; }),
        number(limits, QStringLiteral("busy-turn-ms"), QStringLiteral("MS"), reload, 1, 60'000, Ms,
               QStringLiteral("Milliseconds of CPU time one turn of the host may spend before the talk it reads "
                              "is refused with \"Slow down\"; refused lines are still judged as guesses."),
               [](auto& s) -> auto& { return s.host.busyTurn; }),
        number(limits, QStringLiteral("send-buffer"), kib, reload, 4, 16 * 1024, KiB,
               QStringLiteral("KiB of the kernel's send buffer per connection."),
               [](auto& s) -> auto& { return s.host.kernelSendBuffer; }),
        [&] {
            Setting idle = number(limits, QStringLiteral("idle-timeout"), seconds, reload, 3, 86'400, Ms,
                                  QStringLiteral("Seconds of silence before a connection is closed; it is pinged "
                                                 "after a third of them."),
                                  [](auto& s) -> auto& { return s.host.idleTimeout; });
            idle.write = [](ServeSettings& s, const SettingValue& value) {
                s.host.idleTimeout = std::chrono::seconds(std::get<qint64>(value));
                s.host.pingAfter = s.host.idleTimeout / 3;
            };
            return idle;
        }(),
        number(limits, QStringLiteral("close-grace"), seconds, reload, 1, 60, Ms,
               QStringLiteral("Seconds a closing connection has to take its last frames."),
               [](auto& s) -> auto& { return s.host.goodbyeGrace; }),
        number(limits, QStringLiteral("resume-window"), seconds, reload, 1, 86'400, Ms,
               QStringLiteral("Seconds after a connection drops in which its client may log in again with the "
                              "session token of its login, without the password."),
               [](auto& s) -> auto& { return s.host.resumeWindow; }),
        number(limits, QStringLiteral("max-rooms"), n, reload, 1, 100'000, 1,
               QStringLiteral("Rooms the host holds at once: the default room, those of [room NAME] sections and "
                              "of ctl room open, and the private ones."),
               [](auto& s) -> auto& { return s.host.maxRooms; }),
        number(limits, QStringLiteral("room-players"), n, restart, 0, Many, 1,
               QStringLiteral("Players a room holds unless its section says otherwise (players = N); 0: as many as "
                              "the host's connections."),
               [](auto& s) -> auto& { return s.host.roomPlayers; }),
        number(limits, QStringLiteral("private-rooms"), n, reload, 0, 100, 1,
               QStringLiteral("Private rooms (/new) one account may have open at once."),
               [](auto& s) -> auto& { return s.host.privateRoomsPerAccount; }),
        number(limits, QStringLiteral("private-room-linger"), seconds, reload, 0, 86'400, Ms,
               QStringLiteral("Seconds a private room stays open once its last player has gone; its code is then "
                              "refused."),
               [](auto& s) -> auto& { return s.host.privateRoomLinger; }),

        {game, QStringLiteral("language"), Kind::Language, QStringLiteral("CODE"),
         QStringLiteral("The game's language, as its BCP-47 code: its word lists, its letters and their capitals. "
                        "One of %1; a language's word lists are filled from Debian's package of it "
                        "(zorbix-host words languages).")
             .arg(game::Language::codes()),
         restart, 0, 0,
         [](const ServeSettings& s) -> SettingValue { return QString::fromLatin1(s.host.game.language); },
         [](ServeSettings& s, const SettingValue& value) { s.host.game.language = std::get<QString>(value).toLatin1(); }},
        {game, QStringLiteral("fold-umlauts"), Kind::Switch, QStringLiteral("yes|no"),
         QStringLiteral("In German: a guess may write ä, ö, ü and ß as ae, oe, ue and ss. No effect in other "
                        "languages."),
         restart, 0, 0, [](const ServeSettings& s) -> SettingValue { return s.host.game.foldDigraphs; },
         [](ServeSettings& s, const SettingValue& value) { s.host.game.foldDigraphs = std::get<bool>(value); }},
        number(game, QStringLiteral("round-base-seconds"), seconds, restart, 5, 3600, Ms,
               QStringLiteral("A round's length before the time per letter of its word."),
               [](auto& s) -> auto& { return s.host.game.roundBaseMs; }),
        number(game, QStringLiteral("round-seconds-per-letter"), seconds, restart, 0, 600, Ms,
               QStringLiteral("Seconds a round grows by for each letter of its word."),
               [](auto& s) -> auto& { return s.host.game.roundMsPerLetter; }),
        number(game, QStringLiteral("round-longest-seconds"), seconds, restart, 5, 3600, Ms,
               QStringLiteral("The longest a round lasts; its hints fall at a third and two thirds of its time."),
               [](auto& s) -> auto& { return s.host.game.longestRoundMs; }),
        keptRoundSeconds(game, seconds),
        number(game, QStringLiteral("pause-seconds"), seconds, restart, 0, 600, Ms,
               QStringLiteral("The pause between rounds."), [](auto& s) -> auto& { return s.host.game.pauseMs; }),
        number(game, QStringLiteral("recent-words"), n, restart, 0, Many, 1,
               QStringLiteral("Rounds within which a word is not dealt again."),
               [](auto& s) -> auto& { return s.host.game.recentWords; }),
        number(game, QStringLiteral("unsolved-deals"), n, restart, 0, 1000, 1,
               QStringLiteral("A word nobody solved in its last N deals is not dealt while others can be; 0: "
                              "none rests."),
               [](auto& s) -> auto& { return s.host.game.unsolvedDealsToRest; }),
        {game, QStringLiteral("balanced-deals"), Kind::Switch, QStringLiteral("yes|no"),
         QStringLiteral("Deal easier and harder words in turn."), restart, 0, 0,
         [](const ServeSettings& s) -> SettingValue { return s.host.game.balancedDeals; },
         [](ServeSettings& s, const SettingValue& value) { s.host.game.balancedDeals = std::get<bool>(value); }},
        number(game, QStringLiteral("idle-rounds"), n, restart, 0, 1000, 1,
               QStringLiteral("Rounds in a row without talk after which the game pauses until someone talks; 0 "
                              "never pauses."),
               [](auto& s) -> auto& { return s.host.game.idleRoundsBeforePause; }),
        number(game, QStringLiteral("flood-lines"), n, restart, 1, 1000, 1,
               QStringLiteral("Talk lines a player may send within flood-seconds; further ones are dropped."),
               [](auto& s) -> auto& { return s.host.game.floodLines; }),
        number(game, QStringLiteral("flood-seconds"), seconds, restart, 1, 3600, Ms,
               QStringLiteral("The window of flood-lines."), [](auto& s) -> auto& { return s.host.game.floodWindowMs; }),
        number(game, QStringLiteral("solve-window"), QStringLiteral("MS"), restart, 0, 5000, 1,
               QStringLiteral("Milliseconds after a round's first correct line within which another player's "
                              "correct line wins too, a point less for each before it; 0: only the first wins."),
               [](auto& s) -> auto& { return s.host.game.solveWindowMs; }),
        number(game, QStringLiteral("opponents"), n, restart, 0, game::kMostOpponents, 1,
               QStringLiteral("Computer players of fair level who fill the game up to N + 1 players: alone, a "
                              "player has N against them, and each person who comes in takes one's place."),
               [](auto& s) -> auto& { return s.host.game.opponents; }),
        number(game, QStringLiteral("kick-ban-minutes"), QStringLiteral("MINUTES"), restart, 1, 24 * 60, 60 * Ms,
               QStringLiteral("How long a player whom a room's people voted out with /kick cannot come back to "
                              "it; voted out of the default room, the player cannot log in meanwhile."),
               [](auto& s) -> auto& { return s.host.game.kickBanMs; }),

        endpoints(admin, QStringLiteral("admin-listen"), 0,
                  QStringLiteral("Where /metrics, /healthz and /readyz answer over HTTP, as ADDRESS:PORT; none when "
                                 "empty. A loopback address unless admin-remote is yes."),
                  [](auto& s) -> auto& { return s.adminListen; }),
        {admin, QStringLiteral("admin-remote"), Kind::Switch, QStringLiteral("yes|no"),
         QStringLiteral("Whether admin-listen may be an address off loopback, reachable from other machines."),
         restart, 0, 0, [](const ServeSettings& s) -> SettingValue { return s.adminRemote; },
         [](ServeSettings& s, const SettingValue& value) { s.adminRemote = std::get<bool>(value); }},
    };
}

std::optional<bool> parseSwitch(const QString& text)
{
    const QString word = text.toLower();
    for (const char* yes : {"yes", "true", "on", "1"}) {
        if (word == QLatin1String(yes))
            return true;
    }
    for (const char* no : {"no", "false", "off", "0"}) {
        if (word == QLatin1String(no))
            return false;
    }
    return std::nullopt;
}

} // namespace

QString Setting::defaultText() const
{
    return defaultNote.isEmpty() ? format(read(ServeSettings())) : defaultNote;
}

QString Setting::environmentName() const
{
    return QStringLiteral("ZORBIX_HOST_") + QString(key).toUpper().replace(u'-', u'_');
}

std::variant<SettingValue, QString> Setting::parse(const QString& text) const
{
    const QString given = text.trimmed();
    // A value too long to be meant is not repeated whole.
    const QString shown = given.size() > LongestShownValue ? given.left(LongestShownValue) + u'…' : given;
    const QString notThat = given.isEmpty() ? QStringLiteral("not nothing") : QStringLiteral("not %1").arg(shown);
    // The system would cut a value at its first NUL, and the host would run on a part of it.
    if (given.contains(QChar(u'\0')))
        return QStringLiteral("a value without NUL characters");
    switch (kind) {
    case Kind::Number: {
        bool ok = false;
        const qint64 value = given.toLongLong(&ok);
        if (!ok || value < lowest || value > highest)
            return QStringLiteral("a number from %1 to %2, %3").arg(lowest).arg(highest).arg(notThat);
        return SettingValue(value);
    }
    case Kind::Switch:
        if (const std::optional<bool> value = parseSwitch(given))
            return SettingValue(*value);
        return QStringLiteral("yes or no, %1").arg(notThat);
    case Kind::Path:
        return SettingValue(given);
    case Kind::Language:
        if (const std::optional<game::Language> language = game::Language::find(given.toLatin1()))
            return SettingValue(QString::fromLatin1(language->code()));
        return QStringLiteral("one of %1, %2").arg(game::Language::codes(), notThat);
    case Kind::Database: {
        QString wanted;
        if (!given.isEmpty() && !storage::Target::fromUri(given, &wanted))
            return wanted;
        return SettingValue(given);
    }
    case Kind::Endpoints: {
        const std::optional<QList<Endpoint>> value = parseEndpoints(given);
        if (!value || value->size() < lowest || value->size() > highest) {
            const QString count = lowest == 0 ? QStringLiteral("up to %1").arg(highest)
                                              : QStringLiteral("%1 to %2").arg(lowest).arg(highest);
            return QStringLiteral("ADDRESS:PORT (%1, separated by commas), %2").arg(count, notThat);
        }
        return SettingValue(*value);
    }
    }
    return notThat;
}

QString Setting::format(const SettingValue& value)
{
    return std::visit(
        [](const auto& v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, qint64>)
                return QString::number(v);
            else if constexpr (std::is_same_v<V, bool>)
                return v ? QStringLiteral("yes") : QStringLiteral("no");
            else if constexpr (std::is_same_v<V, QString>)
                return v;
            else
                return toString(v);
        },
        value);
}

const QList<Setting>& settingTable()
{
    static const QList<Setting> table = makeTable();
    return table;
}

const Setting* findSetting(QStringView key)
{
    for (const Setting& setting : settingTable()) {
        if (setting.key == key)
            return &setting;
    }
    return nullptr;
}

QStringList settingSections()
{
    QStringList sections;
    for (const Setting& setting : settingTable()) {
        if (!sections.contains(setting.section))
            sections.append(setting.section);
    }
    return sections;
}

} // namespace zorbix::server
