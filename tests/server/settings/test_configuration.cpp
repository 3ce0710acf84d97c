// SPDX-License-Identifier: GPL-3.0-or-later
// The host's settings from their four sources: which one wins, where each came from, every
// bad key and value refused with its name and place, the example file read back as it was
// written, and the documents that list every setting of the table.
#include "settings/configuration.h"
#include "settings/settingtable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbix::server;

namespace {

const QString Host = QStringLiteral(ZORBIX_HOST_BINARY);
const QString SourceDir = QStringLiteral(ZORBIX_SOURCE_DIR);
using Pairs = QList<std::pair<QString, QString>>;

struct Written
{
    QTemporaryDir dir;
    QString path;

    explicit Written(const QByteArray& text) : path(dir.filePath(QStringLiteral("zorbix-host.ini")))
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
};

ConfigurationSources sources(const QString& file, const Pairs& environment, const Pairs& options)
{
    ConfigurationSources sources;
    sources.file = file;
    sources.fileNamed = true;
    for (const auto& [name, value] : environment)
        sources.environment.insert(name, value);
    sources.commandLine = options;
    return sources;
}

struct Ran
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Ran runHost(const QStringList& arguments)
{
    QProcess process;
    process.start(Host, arguments);
    if (!process.waitForFinished(30'000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QString textOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

Q_DECLARE_METATYPE(Pairs)

class ConfigurationTest : public QObject
{
    Q_OBJECT

private slots:
    void firstSourceThatGivesASettingWins_data();
    void firstSourceThatGivesASettingWins();
    void keptRoundSecondsGivesFixedRounds_data();
    void keptRoundSecondsGivesFixedRounds();
    void badKeysAndValuesAreRefusedByName_data();
    void badKeysAndValuesAreRefusedByName();
    void roomSectionsTakeTheHostsValuesForWhatTheyLeaveOut();
    void everySettingHasAWorkingDefault();
    void installedFileMayBeMissingButANamedOneNot();
    void checkPrintsEveryValueAndItsOrigin();
    void checkShowsAKeptKeyAndWarns();
    void checkAndServeRefuseABadValue_data();
    void checkAndServeRefuseABadValue();
    void checkAndServeRefuseADatabaseWithoutRepeatingIt_data();
    void checkAndServeRefuseADatabaseWithoutRepeatingIt();
    void exampleFileReadsBackAsWritten();
    void documentsListEverySetting_data();
    void documentsListEverySetting();
};

void ConfigurationTest::firstSourceThatGivesASettingWins_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("file"); // the line's value; the file's line 2
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("origin");
    const QString none;
    QTest::newRow("the default") << "max-connections" << none << none << none << "2000" << "default";
    QTest::newRow("the file over the default") << "max-connections" << none << none << "300" << "300" << "FILE:2";
    QTest::newRow("the environment over the file")
        << "max-connections" << none << "400" << "300" << "400" << "environment ZORBIX_HOST_MAX_CONNECTIONS";
    QTest::newRow("the option over all") << "max-connections" << "500" << "400" << "300" << "500"
                                         << "command line --max-connections";
    QTest::newRow("the option over the default alone") << "round-base-seconds" << "90" << none << none << "90"
                                                       << "command line --round-base-seconds";
    QTest::newRow("an empty variable is unset") << "round-base-seconds" << none << "" << "45" << "45" << "FILE:2";
    QTest::newRow("addresses") << "listen" << none << "[::1]:7780, 127.0.0.1:7781" << "127.0.0.1:9"
                               << "[::1]:7780, 127.0.0.1:7781" << "environment ZORBIX_HOST_LISTEN";
    QTest::newRow("a switch") << "admin-remote" << "yes" << none << "no" << "yes" << "command line --admin-remote";
    QTest::newRow("the data folder as before") << "data" << none << "/srv/zorbix" << "/var/lib/zorbix-host"
                                               << "/srv/zorbix" << "environment ZORBIX_HOST_DATA";
}

void ConfigurationTest::firstSourceThatGivesASettingWins()
{
    QFETCH(QString, key);
    QFETCH(QString, option);
    QFETCH(QString, environment);
    QFETCH(QString, file);
    QFETCH(QString, value);
    QFETCH(QString, origin);
    const Setting* setting = findSetting(key);
    QVERIFY(setting);
    const QByteArray line = file.isNull() ? QByteArray() : (key + QStringLiteral(" = ") + file).toUtf8();
    const Written written('[' + setting->section.toUtf8() + "]\n" + line + '\n');
    Pairs variables;
    if (!environment.isNull())
        variables.append({setting->environmentName(), environment});
    Pairs options;
    if (!option.isNull())
        options.append({key, option});

    QStringList errors;
    const std::optional<Configuration> configuration =
        loadConfiguration(sources(written.path, variables, options), &errors);
    QVERIFY2(configuration, qPrintable(errors.join(u'\n')));
    QCOMPARE(Setting::format(setting->read(configuration->settings)), value);
    QCOMPARE(configuration->origins.value(key).describe(), QString(origin).replace(QStringLiteral("FILE"), written.path));
}

// An operator's configuration from before rounds grew with their word still starts, with
// the rounds it had, from each of the sources.
void ConfigurationTest::keptRoundSecondsGivesFixedRounds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Pairs>("environment");
    QTest::addColumn<Pairs>("options");
    QTest::addColumn<qint64>("roundMs");
    QTest::addColumn<QString>("origin");
    const Pairs none;
    QTest::newRow("the old option") << QByteArray() << none << Pairs{{"round-seconds", "60"}} << qint64(60'000)
                                    << "command line --round-seconds";
    QTest::newRow("the old variable") << QByteArray() << Pairs{{"ZORBIX_HOST_ROUND_SECONDS", "45"}} << none
                                      << qint64(45'000) << "environment ZORBIX_HOST_ROUND_SECONDS";
    QTest::newRow("the old file line") << QByteArray("[game]\nround-seconds = 30\n") << none << none
                                       << qint64(30'000) << "FILE:2";
    QTest::newRow("the old variable over the old file line")
        << QByteArray("[game]\nround-seconds = 30\n") << Pairs{{"ZORBIX_HOST_ROUND_SECONDS", "45"}} << none
        << qint64(45'000) << "environment ZORBIX_HOST_ROUND_SECONDS";
}

void ConfigurationTest::keptRoundSecondsGivesFixedRounds()
{
    QFETCH(QByteArray, file);
    QFETCH(Pairs, environment);
    QFETCH(Pairs, options);
    QFETCH(qint64, roundMs);
    QFETCH(QString, origin);
    const Written written(file);
    QStringList errors;
    const std::optional<Configuration> configuration =
        loadConfiguration(sources(written.path, environment, options), &errors);
    QVERIFY2(configuration, qPrintable(errors.join(u'\n')));
    const auto& game = configuration->settings.host.game;
    QCOMPARE(game.roundBaseMs, roundMs);
    QCOMPARE(game.roundMsPerLetter, 0);
    QCOMPARE(game.longestRoundMs, roundMs);
    const QString where = QString(origin).replace(QStringLiteral("FILE"), written.path);
    for (const char* key : {"round-seconds", "round-base-seconds", "round-seconds-per-letter", "round-longest-seconds"})
        QCOMPARE(configuration->origins.value(QLatin1String(key)).describe(), where);
    QCOMPARE(configuration->warnings,
             QStringList{QStringLiteral("round-seconds (%1) is kept for old configurations; round-base-seconds, "
                                        "round-seconds-per-letter, round-longest-seconds replace it")
                             .arg(where)});
}

void ConfigurationTest::badKeysAndValuesAreRefusedByName_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Pairs>("environment");
    QTest::addColumn<Pairs>("options");
    QTest::addColumn<QString>("error"); // FILE stands for the file's path
    const Pairs none;
    QTest::newRow("unknown key") << QByteArray("[limits]\nmax-conections = 10\n") << none << none
                                 << "FILE:2: unknown key max-conections";
    QTest::newRow("key in another section") << QByteArray("[game]\nmax-connections = 10\n") << none << none
                                            << "FILE:2: max-connections belongs in [limits]";
    QTest::newRow("key before any section") << QByteArray("round-base-seconds = 10\n") << none << none
                                            << "FILE:1: round-base-seconds belongs in [game]";
    QTest::newRow("unknown section") << QByteArray("\n[limit]\n") << none << none
                                     << "FILE:2: unknown section [limit]; the sections are [host], [limits]";
    QTest::newRow("not a key and value") << QByteArray("[limits]\nmax-connections 10\n") << none << none
                                         << "FILE:2: not a \"key = value\" line";
    QTest::newRow("a key twice") << QByteArray("[game]\nround-base-seconds = 30\n# again\nround-base-seconds = 40\n") << none
                                 << none << "FILE:4: round-base-seconds is set already on line 2";
    QTest::newRow("number out of range") << QByteArray("[limits]\nmax-connections = 0\n") << none << none
                                         << "FILE:2: max-connections wants a number from 1 to 1000000, not 0";
    QTest::newRow("not a number") << QByteArray() << Pairs{{"ZORBIX_HOST_FRAME_RATE", "fast"}} << none
                                  << "ZORBIX_HOST_FRAME_RATE wants a number from 1 to 1000000, not fast";
    QTest::newRow("a fraction") << QByteArray() << none << Pairs{{"round-base-seconds", "7.5"}}
                                << "--round-base-seconds wants a number from 5 to 3600, not 7.5";
    QTest::newRow("address without port") << QByteArray() << none << Pairs{{"listen", "127.0.0.1"}}
                                          << "--listen wants ADDRESS:PORT (1 to 16, separated by commas), not 127.0.0.1";
    QTest::newRow("no address at all") << QByteArray("[host]\nlisten =\n") << none << none
                                       << "FILE:2: listen wants ADDRESS:PORT (1 to 16, separated by commas), not nothing";
    QTest::newRow("neither yes nor no") << QByteArray("[admin]\nadmin-remote = maybe\n") << none << none
                                        << "FILE:2: admin-remote wants yes or no, not maybe";
    QTest::newRow("a language the game has not") << QByteArray("[game]\nlanguage = xx\n") << none << none
                                                 << "FILE:2: language wants one of en, de, fr, es, it, pt, ca, nl, "
                                                    "sv, da, nb, nn, pl, uk, bg, tr, not xx";
    QTest::newRow("unknown variable") << QByteArray() << Pairs{{"ZORBIX_HOST_MAX_CONECTIONS", "10"}} << none
                                      << "the environment variable ZORBIX_HOST_MAX_CONECTIONS is not a setting";
    QTest::newRow("bad in the file, good on the command line")
        << QByteArray("[game]\nround-base-seconds = 1\n") << none << Pairs{{"round-base-seconds", "30"}}
        << "FILE:2: round-base-seconds wants a number from 5 to 3600, not 1";
    QTest::newRow("the old round length with a new one")
        << QByteArray("[game]\nround-seconds = 60\n") << none << Pairs{{"round-base-seconds", "30"}}
        << "round-seconds (FILE:2) and round-base-seconds (command line --round-base-seconds) may not both be set";
    QTest::newRow("the old round length with the longest")
        << QByteArray() << Pairs{{"ZORBIX_HOST_ROUND_LONGEST_SECONDS", "120"}} << Pairs{{"round-seconds", "60"}}
        << "round-seconds (command line --round-seconds) and round-longest-seconds (environment "
           "ZORBIX_HOST_ROUND_LONGEST_SECONDS) may not both be set";
    QTest::newRow("certificate without key") << QByteArray() << none << Pairs{{"cert", "/etc/ssl/cert.pem"}}
                                             << "cert and key go together: give both or neither";
    QTest::newRow("NUL in a value") << QByteArray("[host]\ndata = /srv/zorbix\0/etc\n", 31) << none << none
                                    << "FILE:2: data wants a value without NUL characters";
    QTest::newRow("a huge bad value is cut") << "[limits]\nmax-connections = " + QByteArray(100'000, '9') + '\n' << none
                                             << none
                                             << "FILE:2: max-connections wants a number from 1 to 1000000, not "
                                                    + QString(64, u'9') + u'…';
    QTest::newRow("sslmode libpq does not know") << QByteArray("[host]\ndatabase = postgresql://z@h/d?sslmode=bogus\n")
                                                 << none << none
                                                 << "FILE:2: database wants an sslmode of disable, allow, prefer";
    QTest::newRow("a room without a name") << QByteArray("[room ]\n") << none << none
                                           << "FILE:1: a room's name is 1 to 32 letters, digits, - and _";
    QTest::newRow("a room with a blank in its name") << QByteArray("[room two words]\n") << none << none
                                                     << "FILE:1: a room's name is 1 to 32 letters";
    QTest::newRow("the default room's section") << QByteArray("[room main]\n") << none << none
                                                << "FILE:1: main is the default room";
    QTest::newRow("a room named like a code") << QByteArray("[room quartz22]\n") << none << none
                                              << "FILE:1: quartz22 could be a private room's code";
    QTest::newRow("a room twice") << QByteArray("[room quick]\n[game]\n[room quick]\n") << none << none
                                  << "FILE:3: the room quick has a section already";
    QTest::newRow("a host's key in a room")
        << QByteArray("[room quick]\nmax-connections = 10\n") << none << none
        << "FILE:2: a room does not take max-connections; it takes language, fold-umlauts, round-base-seconds";
    QTest::newRow("a room's key twice") << QByteArray("[room quick]\nplayers = 4\nplayers = 5\n") << none << none
                                        << "FILE:3: players is set already at FILE:2";
    QTest::newRow("a bad limit of a room") << QByteArray("[room quick]\nplayers = many\n") << none << none
                                           << "FILE:2: players wants a number from 0 to 1000000, not many";
    QTest::newRow("a room's key outside a room") << QByteArray("[game]\nplayers = 4\n") << none << none
                                                 << "FILE:2: unknown key players";
    QTest::newRow("admin address off loopback") << QByteArray("[admin]\nadmin-listen = 0.0.0.0:9100\n") << none
                                                << none
                                                << "admin-listen 0.0.0.0:9100 is off loopback: set admin-remote = yes";
}

void ConfigurationTest::badKeysAndValuesAreRefusedByName()
{
    QFETCH(QByteArray, file);
    QFETCH(Pairs, environment);
    QFETCH(Pairs, options);
    QFETCH(QString, error);
    const Written written(file);
    QStringList errors;
    QVERIFY(!loadConfiguration(sources(written.path, environment, options), &errors));
    const QString expected = QString(error).replace(QStringLiteral("FILE"), written.path);
    QVERIFY2(std::ranges::any_of(errors, [&](const QString& e) { return e.startsWith(expected); }),
             qPrintable(errors.join(u'\n')));
}

// Whatever the order of the sections, and wherever the host's values come from.
void ConfigurationTest::roomSectionsTakeTheHostsValuesForWhatTheyLeaveOut()
{
    const Written written("[room quick]\nround-base-seconds = 10\npublic = no\n\n"
                          "[room french]\nlanguage = fr\nplayers = 12\n\n"
                          "[game]\nround-base-seconds = 40\npause-seconds = 8\n");
    QStringList errors;
    const std::optional<Configuration> configuration =
        loadConfiguration(sources(written.path, {{"ZORBIX_HOST_ROOM_PLAYERS", "30"}}, {{"flood-lines", "9"}}), &errors);
    QVERIFY2(configuration, qPrintable(errors.join(u'\n')));
    const QList<RoomSettings>& rooms = configuration->settings.host.rooms;
    QCOMPARE(rooms.size(), 2);
    QCOMPARE(rooms[0].name, QByteArray("quick"));
    QCOMPARE(rooms[0].game.roundBaseMs, 10'000);
    QCOMPARE(rooms[0].game.pauseMs, 8'000);
    QCOMPARE(rooms[0].game.floodLines, 9);
    QCOMPARE(rooms[0].playerLimit, 30);
    QVERIFY(!rooms[0].isPublic);
    QCOMPARE(rooms[1].name, QByteArray("french"));
    QCOMPARE(rooms[1].game.language, QByteArray("fr"));
    QCOMPARE(rooms[1].game.roundBaseMs, 40'000);
    QCOMPARE(rooms[1].playerLimit, 12);
    QVERIFY(rooms[1].isPublic);
    QCOMPARE(configuration->settings.host.game.roundBaseMs, 40'000);
}

void ConfigurationTest::everySettingHasAWorkingDefault()
{
    const ServeSettings defaults;
    for (const Setting& setting : settingTable()) {
        QVERIFY2(findSetting(setting.key) == &setting, qPrintable(setting.key + QStringLiteral(" twice")));
        QVERIFY2(settingSections().contains(setting.section), qPrintable(setting.key));
        if (!setting.defaultNote.isEmpty())
            continue;
        // The default, written out, is a value the setting takes, and reads back the same.
        const std::variant<SettingValue, QString> parsed = setting.parse(setting.defaultText());
        QVERIFY2(std::holds_alternative<SettingValue>(parsed), qPrintable(setting.key));
        QVERIFY2(std::get<SettingValue>(parsed) == setting.read(defaults), qPrintable(setting.key));
    }
}

void ConfigurationTest::installedFileMayBeMissingButANamedOneNot()
{
    QTemporaryDir dir;
    QStringList errors;
    ConfigurationSources installed = sources(dir.filePath(QStringLiteral("missing.ini")), {}, {});
    installed.fileNamed = false;
    const std::optional<Configuration> configuration = loadConfiguration(installed, &errors);
    QVERIFY2(configuration, qPrintable(errors.join(u'\n')));
    QCOMPARE(configuration->file, QString());

    QVERIFY(!loadConfiguration(sources(dir.filePath(QStringLiteral("missing.ini")), {}, {}), &errors));
    QVERIFY2(errors.value(0).startsWith(QStringLiteral("cannot read the configuration file")), qPrintable(errors.value(0)));
}

void ConfigurationTest::checkPrintsEveryValueAndItsOrigin()
{
    const Written written("# the operator's\n[game]\nround-base-seconds = 45\n");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZORBIX_HOST_MAX_PER_ADDRESS"), QStringLiteral("20"));
    process.setProcessEnvironment(environment);
    process.start(Host, {"config", "check", "--config", written.path, "--listen", "127.0.0.1:7781"});
    QVERIFY(process.waitForFinished(30'000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QCOMPARE(process.exitCode(), 0);
    const auto lineOf = [&](const QString& key) {
        return QRegularExpression(QStringLiteral("^%1 = (.*?)\\s+# (.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption)
            .match(out);
    };
    QCOMPARE(lineOf("round-base-seconds").captured(1), QStringLiteral("45"));
    QCOMPARE(lineOf("round-base-seconds").captured(2), written.path + QStringLiteral(":3"));
    QCOMPARE(lineOf("max-per-address").captured(2), QStringLiteral("environment ZORBIX_HOST_MAX_PER_ADDRESS"));
    QCOMPARE(lineOf("listen").captured(1), QStringLiteral("127.0.0.1:7781"));
    QCOMPARE(lineOf("listen").captured(2), QStringLiteral("command line --listen"));
    QCOMPARE(lineOf("pause-seconds").captured(2), QStringLiteral("default"));
    for (const Setting& setting : settingTable())
        QVERIFY2(lineOf(setting.key).hasMatch() != setting.isKept(), qPrintable(setting.key));
}

void ConfigurationTest::checkShowsAKeptKeyAndWarns()
{
    const Written empty("");
    const Ran ran = runHost({"config", "check", "--config", empty.path, "--round-seconds", "60"});
    QCOMPARE(ran.exitCode, 0);
    const QString out = QString::fromUtf8(ran.out);
    for (const QString& line : {QStringLiteral("round-seconds = 60"), QStringLiteral("round-base-seconds = 60"),
                               QStringLiteral("round-seconds-per-letter = 0"),
                               QStringLiteral("round-longest-seconds = 60")})
        QVERIFY2(QRegularExpression(QStringLiteral("^%1\\s+# command line --round-seconds$").arg(line),
                                    QRegularExpression::MultilineOption)
                     .match(out)
                     .hasMatch(),
                 qPrintable(line + QStringLiteral(" in\n") + out));
    QVERIFY2(ran.err.contains("round-seconds (command line --round-seconds) is kept for old configurations; "
                              "round-base-seconds, round-seconds-per-letter, round-longest-seconds replace it"),
             ran.err.constData());
}

void ConfigurationTest::checkAndServeRefuseABadValue_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("config check") << "check";
    QTest::newRow("serve") << "serve";
}

void ConfigurationTest::checkAndServeRefuseABadValue()
{
    QFETCH(QString, command);
    const Written written("[limits]\nidle-timeout = 1\nsilence = 3\n");
    QTemporaryDir data;
    const QStringList arguments = command == QLatin1String("serve")
        ? QStringList{"serve", "--config", written.path, "--data", data.path(), "--listen", "127.0.0.1:0"}
        : QStringList{"config", "check", "--config", written.path};
    const Ran ran = runHost(arguments);
    QCOMPARE(ran.exitCode, 2);
    QVERIFY2(ran.err.contains((written.path + ":2: idle-timeout wants a number from 3 to 86400, not 1").toUtf8()),
             ran.err.constData());
    QVERIFY2(ran.err.contains((written.path + ":3: unknown key silence").toUtf8()), ran.err.constData());
    QVERIFY2(!ran.err.contains("listening"), ran.err.constData());
}

void ConfigurationTest::checkAndServeRefuseADatabaseWithoutRepeatingIt_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("wanted");
    const QList<std::pair<const char*, QString>> databases{
        {"a password", QStringLiteral("postgresql://zorbix:secret@127.0.0.1/zorbix")},
        {"a password option", QStringLiteral("postgresql://zorbix@127.0.0.1/zorbix?password=secret")},
        {"other options", QStringLiteral("postgresql://zorbix@127.0.0.1/zorbix?options=-csecret")},
        {"another engine", QStringLiteral("mysql://zorbix:secret@127.0.0.1/zorbix")},
        {"a bad sslmode", QStringLiteral("postgresql://zorbix@127.0.0.1/zorbix?sslmode=secret")}};
    const QStringList wanted{QStringLiteral("no password in the URI"), QStringLiteral("no password in the URI"),
                             QStringLiteral("only passfile and sslmode after '?'"),
                             QStringLiteral("postgresql://USER@HOST:PORT/DATABASE"), QStringLiteral("an sslmode of")};
    for (const char* command : {"check", "serve"}) {
        for (qsizetype i = 0; i < databases.size(); ++i)
            QTest::addRow("%s, %s", command, databases[i].first) << command << databases[i].second << wanted[i];
    }
}

// One check for both: the file's line is named, the exit code stops a service for good,
// and the value, which may hold a password, is never repeated.
void ConfigurationTest::checkAndServeRefuseADatabaseWithoutRepeatingIt()
{
    QFETCH(QString, command);
    QFETCH(QString, database);
    QFETCH(QString, wanted);
    const Written written(("[host]\ndatabase = " + database + '\n').toUtf8());
    QTemporaryDir data;
    const QStringList arguments = command == QLatin1String("serve")
        ? QStringList{"serve", "--config", written.path, "--data", data.path(), "--listen", "127.0.0.1:0"}
        : QStringList{"config", "check", "--config", written.path};
    const Ran ran = runHost(arguments);
    QCOMPARE(ran.exitCode, 2);
    QVERIFY2(ran.err.contains((written.path + ":2: database wants " + wanted).toUtf8()), ran.err.constData());
    QVERIFY2(!(ran.out + ran.err).contains("secret"), (ran.out + ran.err).constData());
}

void ConfigurationTest::exampleFileReadsBackAsWritten()
{
    const Ran example = runHost({"config", "example", "--listen", "[::1]:7790", "--round-base-seconds", "30",
                                 "--admin-listen", "127.0.0.1:9100"});
    QCOMPARE(example.exitCode, 0);
    const Written written(example.out);
    QStringList errors;
    const std::optional<Configuration> configuration = loadConfiguration(sources(written.path, {}, {}), &errors);
    QVERIFY2(configuration, qPrintable(errors.join(u'\n')));
    const ServeSettings defaults;
    for (const Setting& setting : settingTable()) {
        // A new configuration's example has no kept key.
        if (setting.isKept()) {
            QVERIFY2(!example.out.contains((setting.key + " = ").toUtf8()), qPrintable(setting.key));
            continue;
        }
        const bool given = QStringList{"listen", "round-base-seconds", "admin-listen"}.contains(setting.key);
        QCOMPARE(configuration->origins.value(setting.key).source == Origin::Source::File, given);
        // Every key is there, explained, commented out at its default.
        QVERIFY2(example.out.contains(((given ? "" : "# ") + setting.key + " = ").toUtf8()), qPrintable(setting.key));
    }
    QCOMPARE(toString(configuration->settings.host.listen), QStringLiteral("[::1]:7790"));
    QCOMPARE(configuration->settings.host.game.roundBaseMs, 30'000);
}

void ConfigurationTest::documentsListEverySetting_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("pattern"); // %1 the key, %2 its default
    QTest::newRow("docs/host.md") << "docs/host.md" << R"(\| `%1` \| %2 \|)";
    QTest::newRow("zorbix-host(6)") << "packaging/zorbix-host.6.scd" << R"(\*--%1\* _[^_\n]+_\n\t[^\n]*(\n\t[^\n]*)*\(default %2\))";
}

// The operator's documents are written by hand; this keeps them to the table.
void ConfigurationTest::documentsListEverySetting()
{
    QFETCH(QString, document);
    QFETCH(QString, pattern);
    const QString text = textOf(QDir(SourceDir).filePath(document));
    QVERIFY(!text.isEmpty());
    for (const Setting& setting : settingTable()) {
        const QString byDefault = setting.defaultText().isEmpty() ? QStringLiteral("none") : setting.defaultText();
        const QRegularExpression row(pattern.arg(QRegularExpression::escape(setting.key),
                                                 QRegularExpression::escape(byDefault)));
        QVERIFY2(row.match(text).hasMatch(), qPrintable(setting.key + QStringLiteral(" (default ") + byDefault +
                                                        QStringLiteral(") is not told as such in ") + document));
    }
}

QTEST_GUILESS_MAIN(ConfigurationTest)
#include "test_configuration.moc"
