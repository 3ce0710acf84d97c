// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/commands.h"

#include "game/dictionary.h"
#include "server/certificate.h"
#include "server/commandline.h"
#include "server/configcommand.h"
#include "server/ctlcommand.h"
#include "server/passwordprompt.h"
#include "server/serve.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    "  ctl words reload               read the dictionary again\n"
    "  cert [--out DIR] [--name HOST] make a self-signed certificate and key\n"
    "  user add NAME [--sysop]        make an account (the password is asked for)\n"
    "  user passwd NAME               change an account's password\n"
    "  user sysop NAME on|off         give or take the sysop right\n"
    "  user list                      list the accounts\n"
    "  words import FILE              add the words of a file, one a line\n"
    "  words add WORD                 add one word\n"
    "  words list                     list the dictionary\n"
    "\n"
    "\n"
    "Every command takes --config FILE and --data DIR.\n"
    "zorbix-host COMMAND --help tells a command's options; zorbix-host(6) tells more.\n");

// userCommand() makes the account name into bytes with toUtf8(), so fromUtf8() is the matching way
// back for messages.
QString nameOf(const QByteArray& account)
{
    return QString::fromUtf8(account);
}

// Gives one message and one exit code for each outcome. The text in done is used for Done alone,
// which is why callers reporting a missing account pass {} for it.
int reportOutcome(AccountStore::Outcome outcome, const QByteArray& name, const QString& done)
{
    switch (outcome) {
    case AccountStore::Outcome::Done:
        say(done);
        return Success;
    case AccountStore::Outcome::NoSuchAccount:
        return fail(QStringLiteral("there is no account %1").arg(nameOf(name)));
    case AccountStore::Outcome::NameTaken:
        return fail(QStringLiteral("the account %1 exists already").arg(nameOf(name)));
    case AccountStore::Outcome::Failed:
        // Leaves the switch for the message below it, which also serves a value that no case
        // names, so each path returns an exit code.
        break;
    }
    return fail(QStringLiteral("cannot store the account %1").arg(nameOf(name)));
}

// An empty result means that the reason has been logged here. Callers just return Failure; another
// fail() would tell the operator twice.
std::optional<QByteArray> askPassword(const QByteArray& name)
{
    QString error;
    std::optional<QByteArray> password = readNewPassword(nameOf(name), &error);
    if (!password) {
        fail(error);
        return std::nullopt;
    }
    if (password->size() < AccountStore::ShortestPassword) {
        fail(QStringLiteral("a password has at least %1 characters").arg(AccountStore::ShortestPassword));
        return std::nullopt;
    }
    return password;
}

// The name is not looked up first: whether it is free is for add() to decide, and its outcome
// picks the message.
int addUser(HostData& data, const QByteArray& name, bool sysop)
{
    const std::optional<QByteArray> password = askPassword(name);
    if (!password)
        return Failure;
    return reportOutcome(data.accounts().add(name, *password, sysop), name,
                         QStringLiteral("added %1%2").arg(nameOf(name), sysop ? QStringLiteral(" (sysop)") : QString()));
}

int changePassword(HostData& data, const QByteArray& name)
{
    // Looked up first so that nobody has to type a new password for an account that does not
    // exist. The outcome of setPassword() is still reported, as the account could have changed
    // while the prompt was waiting.
    if (!data.accounts().find(name))
        return reportOutcome(AccountStore::Outcome::NoSuchAccount, name, {});
    const std::optional<QByteArray> password = askPassword(name);
    if (!password)
        return Failure;
    return reportOutcome(data.accounts().setPassword(name, *password), name,
                         QStringLiteral("changed the password of %1; its remembered logins are withdrawn")
                             .arg(nameOf(name)));
}

int setSysop(HostData& data, const QByteArray& name, const QString& onOrOff)
{
    // The comparison is exact, so ON or yes is refused before the store is touched. Past this
    // check whatever is not on must be off, which is why one test settles the value below.
    if (onOrOff != QLatin1String("on") && onOrOff != QLatin1String("off"))
        return fail(QStringLiteral("say on or off, not %1").arg(onOrOff));
    const bool on = onOrOff == QLatin1String("on");
    return reportOutcome(data.accounts().setSysop(name, on), name,
                         QStringLiteral("%1 is %2 sysop from the next login")
                             .arg(nameOf(name), on ? QStringLiteral("a") : QStringLiteral("no longer a")));
}

int listUsers(HostData& data)
{
    // A sysop's line is the name, a tab and the word sysop; other lines are the name alone. With
    // no accounts nothing is printed, and the exit code is still Success.
    for (const Account& account : data.accounts().list())
        say(nameOf(account.name) + (account.sysop ? QStringLiteral("\tsysop") : QString()));
    return Success;
}

int userCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Manages the host's accounts."));
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("add, passwd, sysop or list"));
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("the account"), QStringLiteral("[NAME]"));
    parser.addOption(configOption());
    addSettingOptions(parser, {QStringLiteral("data")});
    const QCommandLineOption sysop(QStringLiteral("sysop"), QStringLiteral("With add: the account is a sysop."));
    parser.addOption(sysop);
    if (const std::optional<int> exit = parseOrExit(parser, arguments))
        return *exit;
    const QStringList words = parser.positionalArguments();
    const QString action = words.value(0);
    const qsizetype wanted = action == QLatin1String("list") ? 1 : action == QLatin1String("sysop") ? 3 : 2;
    if (words.size() != wanted)
        return fail(QStringLiteral("usage: zorbix-host user add NAME [--sysop] | passwd NAME | sysop NAME on|off | list"));
    const QByteArray name = AccountStore::normalizedName(words.value(1).toUtf8());
    if (wanted > 1 && !AccountStore::isValidName(name))
        return fail(QStringLiteral("an account name is 1 to 16 of a-z, 0-9, '-' and '_'"));
    const std::unique_ptr<HostData> data = openData(parser);
    if (!data)
        return Failure;
    if (action == QLatin1String("add"))
        return addUser(*data, name, parser.isSet(sysop));
    if (action == QLatin1String("passwd"))
        return changePassword(*data, name);
    if (action == QLatin1String("sysop"))
        return setSysop(*data, name, words.value(2));
    if (action == QLatin1String("list"))
        return listUsers(*data);
    return fail(QStringLiteral("unknown user action %1").arg(action));
}

int importWords(HostData& data, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    qsizetype added = 0;
    qsizetype skipped = 0;
    while (!file.atEnd()) {
        const QByteArray word = game::Dictionary::normalized(file.readLine());
        if (word.isEmpty())
            continue;
        if (game::Dictionary::isWord(word) && data.store().addWord(word))
            ++added;
        else
            ++skipped;
    }
    say(QStringLiteral("added %1 words; %2 lines were not new words of 4 to 15 letters a-z").arg(added).arg(skipped));
    return Success;
}

int addWord(HostData& data, const QString& text)
{
    const QByteArray word = game::Dictionary::normalized(text.toUtf8());
    if (!game::Dictionary::isWord(word))
        return fail(QStringLiteral("%1 is not a word of 4 to 15 letters a-z").arg(text));
    if (!data.store().addWord(word))
        return fail(QStringLiteral("%1 is in the dictionary already").arg(QString::fromLatin1(word)));
    say(QStringLiteral("added %1").arg(QString::fromLatin1(word)));
    return Success;
}

int listWords(HostData& data)
{
    for (const QByteArray& word : data.store().words())
        say(QString::fromLatin1(word));
    return Success;
}

int wordsCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Manages the host's dictionary. A running host sees words "
                                                    "added here once it is reloaded (zorbix-host ctl words reload, "
                                                    "or SIGHUP) or restarted."));
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("import, add or list"));
    parser.addPositionalArgument(QStringLiteral("what"), QStringLiteral("the file or the word"), QStringLiteral("[FILE|WORD]"));
    parser.addOption(configOption());
    addSettingOptions(parser, {QStringLiteral("data")});
    if (const std::optional<int> exit = parseOrExit(parser, arguments))
        return *exit;
    const QStringList words = parser.positionalArguments();
    const QString action = words.value(0);
    if (words.size() != (action == QLatin1String("list") ? 1 : 2))
        return fail(QStringLiteral("usage: zorbix-host words import FILE | add WORD | list"));
    const std::unique_ptr<HostData> data = openData(parser);
    if (!data)
        return Failure;
    if (action == QLatin1String("import"))
        return importWords(*data, words.value(1));
    if (action == QLatin1String("add"))
        return addWord(*data, words.value(1));
    if (action == QLatin1String("list"))
        return listWords(*data);
    return fail(QStringLiteral("unknown words action %1").arg(action));
}

// --out, else tls in the data folder (which is made, readable by its owner only, when
// missing); nullopt after fail().
std::optional<QString> certificateFolder(const QCommandLineParser& parser, const QCommandLineOption& out)
{
    // With --out the settings are not loaded at all, so a certificate can be made while the
    // configuration still has faults. An empty value, as an unset shell variable would give, is
    // refused, because QDir takes an empty path as the current folder.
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
    // Makes the data folder only. The path of tls inside it is returned without being made here.
    if (!HostData::makeFolder(data, &error)) {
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
    // The last argument is the option's default value: parser.value(name) gives this machine's
    // name when --name is left out, so the code below needs no case for it.
    const QCommandLineOption name(QStringLiteral("name"),
                                  QStringLiteral("The host name or address players connect to (default: this "
                                                 "machine's name)."),
                                  QStringLiteral("HOST"), QSysInfo::machineHostName());
    parser.addOptions({out, name, configOption()});
    // The data setting matters only without --out, when certificateFolder() derives the place from
    // it.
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
    // Read back from the file, so that the fingerprint shown belongs to what is on the disk. An
    // unreadable file gives an empty list; then the fingerprint line is left out and the command
    // still succeeds, the pair having been written.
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
    // With no command typed value(1) is an empty string, which matches no name below and ends in
    // the usage text.
    const QString command = arguments.value(1);
    // Drops the program's path but keeps the command: "zorbix-host user list" becomes user, list.
    // QCommandLineParser skips the first entry as the program's name, so list is then positional
    // argument 0.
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
    // Reached only when help is the first argument. A --help after a command goes to that
    // command's own parser.
    if (command == QLatin1String("help") || command == QLatin1String("--help") || command == QLatin1String("-h")) {
        say(Usage);
        return Success;
    }
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        say(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion());
        return Success;
    }
    // Help that was asked for goes to standard output with Success. Here the command was missing
    // or unknown, so the same text goes to standard error, with an exit code that a script can
    // tell apart.
    QTextStream(stderr) << Usage;
    return UsageError;
}

} // namespace zorbix::server
