// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/commands.h"

#include "connections/certificate.h"
#include "game/notices.h"
#include "game/settings.h"
#include "logins/passwordhash.h"
#include "program/commandline.h"
#include "program/configcommand.h"
#include "program/ctlcommand.h"
#include "program/passwordprompt.h"
#include "program/serve.h"
#include "program/wordcommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QSslCertificate>
#include <QSysInfo>

namespace zorbix::server {

using namespace commandline;

namespace {

const QString Usage = QStringLiteral(
    "Usage: zorbix-host COMMAND [OPTIONS]\n"
    "       zorbix-host --help | --version\n"
    "\n"
    "  serve                          run the game host\n"
    "  config check                   print the settings serve would run with, and where each comes from\n"
    "  config example                 print them as a configuration file, every key explained\n"
    "  ctl players                    who is connected to the running host, from where, since when\n"
    "  ctl kick NAME [--ban DURATION] close a player's connection, and ban the account for a while\n"
    "  ctl unban NAME                 lift a ban\n"
    "  ctl bans                       list the bans in force\n"
    "  ctl say TEXT                   a notice to every player\n"
    "  ctl shutdown [--in SECONDS]    warn the players, then stop the host\n"
    "  ctl restart                    stop the host to be started again; the players come back\n"
    "  ctl words reload               read the dictionary again\n"
    "  cert [--out DIR] [--name HOST] make a self-signed certificate and key\n"
    "  user add NAME [--sysop]        make an account (the password is asked for)\n"
    "  user passwd NAME               change an account's password\n"
    "  user sysop NAME on|off         give or take the sysop right\n"
    "  user list                      list the accounts\n"
    "  user show NAME                 an account's points, best streak and fastest solve\n"
    "  user remove NAME --keep-scores|--remove-scores\n"
    "                                 remove an account, its points kept or not\n"
    "  user rename OLD NEW            rename an account, with its points and its ban\n"
    "  scores reset NAME | --all      forget a player's points, streak and fastest solve, or everyone's\n"
    "  words import FILE [--larger]   add the words of a file, one a line\n"
    "  words add WORD                 add one word\n"
    "  words remove WORD              retire a word: it is no longer dealt\n"
    "  words list                     list the dictionary\n"
    "  words stats [--count N]        the hardest and the easiest words so far\n"
    "\n"
    "\n"
    "Every command takes --config FILE and --data DIR.\n"
    "zorbix-host COMMAND --help tells a command's options; zorbix-host(6) tells more.\n");

QString nameOf(const QByteArray& account)
{
    return QString::fromUtf8(account);
}

int reportOutcome(storage::AccountStore::Outcome outcome, const QByteArray& name, const QString& done)
{
    switch (outcome) {
    case storage::AccountStore::Outcome::Done:
        say(done);
        return Success;
    case storage::AccountStore::Outcome::NoSuchAccount:
        return fail(QStringLiteral("there is no account %1").arg(nameOf(name)));
    case storage::AccountStore::Outcome::NameTaken:
        return fail(QStringLiteral("the account %1 exists already").arg(nameOf(name)));
    case storage::AccountStore::Outcome::ScoresTaken:
        return fail(QStringLiteral("%1 has points of a removed account: reset them first (zorbix-host scores reset %1)")
                        .arg(nameOf(name)));
    case storage::AccountStore::Outcome::Failed:
        break;
    }
    return fail(QStringLiteral("cannot store the account %1").arg(nameOf(name)));
}

// The new password's hash: the password itself goes no further.
std::optional<storage::PasswordHash> askPassword(const QByteArray& name)
{
    QString error;
    std::optional<QByteArray> password = readNewPassword(nameOf(name), &error);
    if (!password) {
        fail(error);
        return std::nullopt;
    }
    if (password->size() < storage::AccountStore::ShortestPassword) {
        fail(QStringLiteral("a password has at least %1 characters").arg(storage::AccountStore::ShortestPassword));
        return std::nullopt;
    }
    return storage::PasswordHash(passwordhash::make(*password));
}

int addUser(storage::HostData& data, const QByteArray& name, bool sysop)
{
    const std::optional<storage::PasswordHash> hash = askPassword(name);
    if (!hash)
        return Failure;
    return reportOutcome(data.accounts().add(name, *hash, sysop), name,
                         QStringLiteral("added %1%2").arg(nameOf(name), sysop ? QStringLiteral(" (sysop)") : QString()));
}

int changePassword(storage::HostData& data, const QByteArray& name)
{
    if (!data.accounts().find(name))
        return reportOutcome(storage::AccountStore::Outcome::NoSuchAccount, name, {});
    const std::optional<storage::PasswordHash> hash = askPassword(name);
    if (!hash)
        return Failure;
    return reportOutcome(data.accounts().setPassword(name, *hash), name,
                         QStringLiteral("changed the password of %1; its remembered logins are withdrawn")
                             .arg(nameOf(name)));
}

int setSysop(storage::HostData& data, const QByteArray& name, const QString& onOrOff)
{
    if (onOrOff != QLatin1String("on") && onOrOff != QLatin1String("off"))
        return fail(QStringLiteral("say on or off, not %1").arg(onOrOff));
    const bool on = onOrOff == QLatin1String("on");
    return reportOutcome(data.accounts().setSysop(name, on), name,
                         QStringLiteral("%1 is %2 sysop from the next login")
                             .arg(nameOf(name), on ? QStringLiteral("a") : QStringLiteral("no longer a")));
}

// A running host keeps a player logged in under the name until they leave: the operator
// kicks them (ctl kick) if that matters.
int removeUser(storage::HostData& data, const QByteArray& name, const QCommandLineParser& parser)
{
    const bool keep = parser.isSet(QStringLiteral("keep-scores"));
    if (keep == parser.isSet(QStringLiteral("remove-scores")))
        return fail(QStringLiteral("say what becomes of the account's points: --keep-scores (they stay in the high "
                                   "scores) or --remove-scores"));
    using Scores = storage::AccountStore::Scores;
    return reportOutcome(data.accounts().remove(name, keep ? Scores::Kept : Scores::Removed), name,
                         QStringLiteral("removed %1 with its remembered logins and its ban; its points %2")
                             .arg(nameOf(name), keep ? QStringLiteral("stay") : QStringLiteral("are gone")));
}

int renameUser(storage::HostData& data, const QByteArray& from, const QString& typed)
{
    const QByteArray to = storage::AccountStore::normalizedName(typed.toUtf8());
    if (!storage::AccountStore::isValidName(to))
        return fail(QStringLiteral("an account name is 1 to 16 of a-z, 0-9, '-' and '_'"));
    const storage::AccountStore::Outcome outcome = data.accounts().rename(from, to);
    return reportOutcome(outcome, outcome == storage::AccountStore::Outcome::NoSuchAccount ? from : to,
                         QStringLiteral("renamed %1 to %2, with its points and its ban; its remembered logins are "
                                        "withdrawn")
                             .arg(nameOf(from), nameOf(to)));
}

int listUsers(storage::HostData& data)
{
    for (const storage::Account& account : data.accounts().list())
        say(nameOf(account.name) + (account.sysop ? QStringLiteral("\tsysop") : QString()));
    return Success;
}

int showUser(storage::HostData& data, const QByteArray& name)
{
    const std::optional<storage::Account> account = data.accounts().find(name);
    const std::optional<storage::GameStore::PlayerRecord> record = data.store().playerRecord(name);
    if (!account && !record)
        return reportOutcome(storage::AccountStore::Outcome::NoSuchAccount, name, {});
    const storage::GameStore::PlayerRecord shown = record.value_or(storage::GameStore::PlayerRecord{});
    // A single round won is no streak.
    const QString streak = shown.bestStreak >= 2 ? QStringLiteral("%1 in a row").arg(shown.bestStreak)
                                                 : QStringLiteral("-");
    const QString fastest = shown.fastestSolveMs
        ? QString::fromLatin1(game::notices::seconds(*shown.fastestSolveMs)) + QStringLiteral(" seconds")
        : QStringLiteral("-");
    say(nameOf(name) + (account && account->sysop ? QStringLiteral("\tsysop") : QString()));
    say(QStringLiteral("  points         %1").arg(shown.points));
    say(QStringLiteral("  best streak    %1").arg(streak));
    say(QStringLiteral("  fastest solve  %1").arg(fastest));
    return Success;
}

int userCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Manages the host's accounts."));
    parser.addPositionalArgument(QStringLiteral("action"),
                                 QStringLiteral("add, passwd, sysop, remove, rename, list or show"));
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("the account"), QStringLiteral("[NAME]"));
    parser.addOption(configOption());
    addSettingOptions(parser, {QStringLiteral("data"), QStringLiteral("database")});
    const QCommandLineOption sysop(QStringLiteral("sysop"), QStringLiteral("With add: the account is a sysop."));
    parser.addOptions({sysop,
                       {QStringLiteral("keep-scores"), QStringLiteral("With remove: its points stay in the high scores.")},
                       {QStringLiteral("remove-scores"), QStringLiteral("With remove: its points go too.")}});
    if (const std::optional<int> exit = parseOrExit(parser, arguments))
        return *exit;
    const QStringList words = parser.positionalArguments();
    const QString action = words.value(0);
    const bool twoWords = action == QLatin1String("sysop") || action == QLatin1String("rename");
    const qsizetype wanted = action == QLatin1String("list") ? 1 : twoWords ? 3 : 2;
    if (words.size() != wanted)
        return fail(QStringLiteral("usage: zorbix-host user add NAME [--sysop] | passwd NAME | sysop NAME on|off"
                                   " | remove NAME --keep-scores|--remove-scores | rename OLD NEW | list | show NAME"));
    const QByteArray name = storage::AccountStore::normalizedName(words.value(1).toUtf8());
    if (wanted > 1 && !storage::AccountStore::isValidName(name))
        return fail(QStringLiteral("an account name is 1 to 16 of a-z, 0-9, '-' and '_'"));
    int exitCode = Success;
    const std::unique_ptr<storage::HostData> data = openData(parser, &exitCode);
    if (!data)
        return exitCode;
    if (action == QLatin1String("add"))
        return addUser(*data, name, parser.isSet(sysop));
    if (action == QLatin1String("passwd"))
        return changePassword(*data, name);
    if (action == QLatin1String("sysop"))
        return setSysop(*data, name, words.value(2));
    if (action == QLatin1String("remove"))
        return removeUser(*data, name, parser);
    if (action == QLatin1String("rename"))
        return renameUser(*data, name, words.value(2));
    if (action == QLatin1String("list"))
        return listUsers(*data);
    if (action == QLatin1String("show"))
        return showUser(*data, name);
    return fail(QStringLiteral("unknown user action %1").arg(action));
}

// Without a name, every player's: asked for with --all, so that a forgotten name cannot
// wipe the table. The table is the default room's unless --room names another.
int scoresCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Resets the high scores of a room (main unless --room says): one player's, or with --all "
                       "everyone's."));
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("reset"));
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("the player"), QStringLiteral("[NAME]"));
    parser.addOption(configOption());
    addSettingOptions(parser, {QStringLiteral("data"), QStringLiteral("database")});
    const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("Every player's points, streak and solve."));
    parser.addOption(all);
    const QCommandLineOption room(QStringLiteral("room"), QStringLiteral("The room whose table it is (default main)."),
                                  QStringLiteral("NAME"), QString::fromLatin1(game::DefaultRoom));
    parser.addOption(room);
    if (const std::optional<int> exit = parseOrExit(parser, arguments))
        return *exit;
    const QStringList words = parser.positionalArguments();
    if (words.value(0) != QLatin1String("reset") || words.size() != (parser.isSet(all) ? 1 : 2))
        return fail(QStringLiteral("usage: zorbix-host scores reset NAME | reset --all")), UsageError;
    const std::optional<QByteArray> name = parser.isSet(all) ? std::nullopt
                                                             : std::optional(storage::AccountStore::normalizedName(
                                                                   words.value(1).toUtf8()));
    int exitCode = Success;
    const std::unique_ptr<storage::HostData> data = openData(parser, &exitCode);
    if (!data)
        return exitCode;
    const QString table = parser.value(room);
    storage::GameStore store(data->store().database(), data->store().language(), table.toUtf8());
    const std::optional<qsizetype> forgotten = store.resetScores(name);
    if (!forgotten)
        return fail(QStringLiteral("cannot reset the scores"));
    const QString in = table == QLatin1String(game::DefaultRoom) ? QString() : QStringLiteral(" in %1").arg(table);
    if (name && *forgotten == 0)
        return fail(QStringLiteral("%1 has no points%2").arg(nameOf(*name), in));
    say(name ? QStringLiteral("reset the points, best streak and fastest solve of %1").arg(nameOf(*name))
             : QStringLiteral("reset the points, best streaks and fastest solves of %1 players").arg(*forgotten));
    return Success;
}

// --out, else tls in the data folder (which is made, readable by its owner only, when
// missing); nullopt after fail().
std::optional<QString> certificateFolder(const QCommandLineParser& parser, const QCommandLineOption& out)
{
    if (parser.isSet(out)) {
        if (!parser.value(out).isEmpty())
            return parser.value(out);
        fail(QStringLiteral("say where with --out DIR"));
        return std::nullopt;
    }
    const std::optional<Configuration> configuration = configurationFrom(parser);
    if (!configuration)
        return std::nullopt;
    const QString data = configuration->settings.data;
    QString error;
    if (!storage::HostData::makeFolder(data, &error)) {
        fail(error);
        return std::nullopt;
    }
    return QDir(data).filePath(QStringLiteral("tls"));
}

int certCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes a self-signed certificate (cert.pem) and its key "
                                                    "(key.pem) with the openssl program."));
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("The folder to write them to (default: tls in the data folder)."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption name(QStringLiteral("name"),
                                  QStringLiteral("The host name or address players connect to (default: this "
                                                 "machine's name)."),
                                  QStringLiteral("HOST"), QSysInfo::machineHostName());
    parser.addOptions({out, name, configOption()});
    addSettingOptions(parser, {QStringLiteral("data")});
    if (const std::optional<int> exit = parseOrExit(parser, arguments))
        return *exit;
    const std::optional<QString> folder = certificateFolder(parser, out);
    if (!folder)
        return Failure;
    QString error;
    if (!makeSelfSignedCertificate(*folder, parser.value(name), &error))
        return fail(error);
    const QDir dir(*folder);
    const QString certificateFile = dir.filePath(QStringLiteral("cert.pem"));
    const QList<QSslCertificate> made = QSslCertificate::fromPath(certificateFile);
    say(QStringLiteral("wrote %1 and %2 for %3").arg(certificateFile, dir.filePath(QStringLiteral("key.pem")),
                                                    parser.value(name)));
    if (!made.isEmpty())
        say(QStringLiteral("fingerprint %1").arg(fingerprintOf(made.first())));
    return Success;
}

} // namespace

int runCommand(const QStringList& arguments)
{
    const QString command = arguments.value(1);
    const QStringList own = arguments.mid(1);
    if (command == QLatin1String("serve"))
        return serveCommand(own);
    if (command == QLatin1String("config"))
        return configCommand(own);
    if (command == QLatin1String("ctl"))
        return ctlCommand(own);
    if (command == QLatin1String("cert"))
        return certCommand(own);
    if (command == QLatin1String("user"))
        return userCommand(own);
    if (command == QLatin1String("words"))
        return wordsCommand(own);
    if (command == QLatin1String("scores"))
        return scoresCommand(own);
    if (command == QLatin1String("help") || command == QLatin1String("--help") || command == QLatin1String("-h")) {
        say(Usage);
        return Success;
    }
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        say(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion());
        return Success;
    }
    QTextStream(stderr) << Usage;
    return UsageError;
}

} // namespace zorbix::server
