// SPDX-License-Identifier: GPL-3.0-or-later
// The installed programs, run from a temporary DESTDIR as a player and an operator would:
// their --help and --version against the man pages, the client offscreen on its embedded
// host until its main window shows a puzzle and its help, the host serving on loopback.
// Each runs with a home of its own, to see that it writes only to its own folders.
#include "installation.h"
#include "installedtree.h"
#include "toolrun.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The version the build was configured with. The programs, man pages, changelogs and AppStream
// file are compared with it, not with each other.
const QString Version = QStringLiteral(ZORBIX_VERSION);
// The watcher plugin's key (tests/packaging/puzzlewatch).
const QString PuzzleWatch = QStringLiteral("zorbixpuzzlewatch");
// Each wait gets this limit anew, so a test with several waits can take longer than 90 seconds
// before it fails.
constexpr int ProgramTimeoutMs = 90'000;

// The help each program gives, command by command.
QList<QStringList> helpCalls(const QString& program)
{
    if (program == installedtree::ClientPackage)
        return {{QStringLiteral("--help")}};
    // The host has a general help and one for each command, seven calls in all. A new command has
    // to be added to this list: otherwise its help goes unread, and options found only there count
    // as unknown when the man page names them.
    QList<QStringList> calls{{QStringLiteral("--help")}};
    for (const char* command : {"serve", "config", "ctl", "cert", "user", "words"})
        calls.append({QString::fromLatin1(command), QStringLiteral("--help")});
    return calls;
}

// Our man pages' troff as plain text: scdoc writes only font changes and escaped hyphens
// and quotes inside running text.
QString manText(const QByteArray& troff)
{
    // Turns "\fB\-\-listen\fR" into "--listen". Without this the search for options would find
    // none where the hyphens are escaped, and phrases broken up by font changes would not match
    // the help.
    QString text = QString::fromUtf8(troff);
    text.remove(QRegularExpression(QStringLiteral(R"(\\f[BIRP])")));
    return text.replace(QStringLiteral("\\-"), QStringLiteral("-")).replace(QStringLiteral("\\(aq"), QStringLiteral("'")).remove(QStringLiteral("\\&"));
}

QSet<QString> longOptionsIn(const QString& text)
{
    // The look-behind refuses a match after a letter, digit, underscore or hyphen, so "a--b" and a
    // ruled line of hyphens give no option. The match ends before '=', so "--cert=FILE" counts as
    // "--cert".
    static const QRegularExpression option(QStringLiteral(R"((?<![\w-])--[a-z][a-z0-9-]*)"));
    QSet<QString> options;
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        options.insert(match.captured());
    return options;
}

// Every file below folder (not the folders), with its size and time, as paths within it.
QMap<QString, QString> filesBelow(const QString& folder)
{
    // Two of these maps are equal only if no file was added, removed, resized or given a new
    // modification time, which lets a test compare a folder before and after a run.
    QMap<QString, QString> files;
    // Hidden is needed because the programs' own folders in a home begin with a dot. Folders are
    // left out, so an empty folder made by a program goes unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.insert(QDir(folder).relativeFilePath(it.filePath()),
                     QStringLiteral("%1 %2").arg(it.fileInfo().size()).arg(it.fileInfo().lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

QStringList filesOutside(const QMap<QString, QString>& files, const QStringList& ownFolders)
{
    QStringList outside;
    // With the slash added, "host-data" covers "host-data/x" but neither "host-data2/x" nor a
    // plain file called "host-data".
    for (const QString& path : files.keys())
        if (std::ranges::none_of(ownFolders, [&](const QString& own) { return path.startsWith(own + u'/'); }))
            outside.append(path);
    return outside;
}

QString runtimeFolder()
{
    // Being static, the folder is made at the first call, shared by all the programs started here
    // and removed when the test program ends.
    static QTemporaryDir folder;
    // A runtime folder has to belong to its user alone, with mode 0700, and programs may refuse
    // one that is open to others.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.path();
}

// A home folder (and the session's runtime folder, which every login has) and nothing else:
// no variable that would point the programs elsewhere.
QProcessEnvironment homeEnvironment(const QString& home)
{
    // Starts from the caller's environment so that PATH and the like stay, then takes out what
    // could lead the programs away from the given home. With XDG_DATA_HOME left set, files could
    // land outside the home, where the search for strays does not look.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOSTCLI_HOME", "HOSTCLI_PASSWORD", "ZORBIX_HOST_DATA", "XDG_DATA_HOME",
                                 "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString firstMatch(const QString& text, const QString& pattern)
{
    // Without a match captured(1) is an empty string, which a caller turns into 0 or compares as a
    // wrong value. Patterns need one capture group; only the first match in the text counts.
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).captured(1);
}

} // namespace

// The tests share one installation and must leave it unchanged: those that start the client or the
// host in earnest compare its files before and after. The help and man page tests work in both
// directions, so an option missing on either side is found. Programs run as separate processes and
// are judged by their output, exit status and the files they leave.
class TestInstalledRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void helpNamesOnlyWhatTheManPageTells_data();
    void helpNamesOnlyWhatTheManPageTells();
    void manPageNamesOnlyRealOptions_data();
    void manPageNamesOnlyRealOptions();
    void manPagesRenderWithoutWarnings_data();
    void manPagesRenderWithoutWarnings();
    void versionsAgree_data();
    void versionsAgree();

    void clientShowsAPuzzleAndItsHelp();
    void hostServesOnLoopback();

private:
    QString installed(const QString& path) const { return m_install.path(path); }
    QString program(const QString& name) const { return installed(QStringLiteral("usr/games/") + name); }
    QString manPage(const QString& name) const;
    ToolRun help(const QString& name, const QStringList& arguments) const;

    Installation m_install;
};

void TestInstalledRun::initTestCase()
{
    // If installing failed, Qt Test skips the tests that follow, and the report says why.
    QVERIFY2(m_install.ok(), qPrintable(m_install.report()));
}

QString TestInstalledRun::manPage(const QString& name) const
{
    // The page is unpacked first and then freed of its troff escapes, so callers search plain
    // text.
    return manText(gunzipped(installed(installedtree::manPagePath(name))));
}

ToolRun TestInstalledRun::help(const QString& name, const QStringList& arguments) const
{
    // Neither program needs a display or a home for its help.
    return runTool(program(name), arguments, homeEnvironment(QDir::tempPath()));
}

void TestInstalledRun::helpNamesOnlyWhatTheManPageTells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    // One row for each help call, named as it would be typed, such as "zorbix-host serve --help",
    // so a failure shows which help disagrees.
    for (const QString& name : {installedtree::ClientPackage, installedtree::HostPackage})
        for (const QStringList& arguments : helpCalls(name))
            QTest::newRow(qPrintable(name + u' ' + arguments.join(u' '))) << name << arguments;
}

void TestInstalledRun::helpNamesOnlyWhatTheManPageTells()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    const ToolRun run = help(name, arguments);
    QVERIFY2(run.succeeded() && !run.out.isEmpty(), qPrintable(run.report()));
    const QString text = QString::fromUtf8(run.out);
    const QString page = manPage(name);
    // An empty page would make each option look undocumented; this tells a page that could not be
    // read from one that lacks an option.
    QVERIFY(!page.isEmpty());
    for (const QString& option : longOptionsIn(text))
        QVERIFY2(longOptionsIn(page).contains(option), qPrintable(option + QStringLiteral(" is not in ") + name + QStringLiteral("(6)")));
    // Only the host's general help lists its commands. The client and the help of a single command
    // end here.
    if (name != installedtree::HostPackage || arguments.size() > 1)
        return;
    // The host's commands, as its usage lists them ("  user add NAME ...").
    static const QRegularExpression command(QStringLiteral(R"(^  ([a-z]+(?: [a-z]+)?)\b)"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : command.globalMatch(text))
        QVERIFY2(page.contains(match.captured(1)), qPrintable(match.captured(1)));
}

void TestInstalledRun::manPageNamesOnlyRealOptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("zorbix") << installedtree::ClientPackage;
    QTest::newRow("zorbix-host") << installedtree::HostPackage;
}

void TestInstalledRun::manPageNamesOnlyRealOptions()
{
    QFETCH(QString, name);
    // The page covers all commands at once, so its options are compared with those of all the help
    // texts together. A help call that fails adds nothing, and its options are then reported as
    // missing.
    QSet<QString> helped;
    for (const QStringList& arguments : helpCalls(name))
        helped.unite(longOptionsIn(QString::fromUtf8(help(name, arguments).out)));
    // --version is answered before any parsing, so no help lists it as an option.
    helped.insert(QStringLiteral("--version"));
    for (const QString& option : longOptionsIn(manPage(name)))
        QVERIFY2(helped.contains(option), qPrintable(option + QStringLiteral(" is in no help of ") + name));
}

void TestInstalledRun::manPagesRenderWithoutWarnings_data()
{
    // Uses the same two rows, so a page added there is also rendered here.
    manPageNamesOnlyRealOptions_data();
}

void TestInstalledRun::manPagesRenderWithoutWarnings()
{
    QFETCH(QString, name);
    // As lintian renders them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    // -l reads the given file and not a page installed on this machine, and -Z leaves out the last
    // formatting step. Warnings go to standard error without making man fail, so that stream has
    // to be empty.
    const ToolRun run = runTool(QStringLiteral("man"),
                                {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                 QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"),
                                 installed(installedtree::manPagePath(name))},
                                environment);
    QVERIFY2(run.succeeded() && !run.out.isEmpty() && run.err.isEmpty(), qPrintable(run.report()));
}

void TestInstalledRun::versionsAgree_data()
{
    QTest::addColumn<QString>("found");
    for (const QString& name : {installedtree::ClientPackage, installedtree::HostPackage}) {
        const QString answer = QString::fromUtf8(help(name, {QStringLiteral("--version")}).out);
        // The version must end the line: "zorbix 1.2" gives "1.2". The values are looked up while
        // the rows are made; one that is not found becomes an empty string, and its row fails
        // against the build's version.
        QTest::newRow(qPrintable(name + QStringLiteral(" --version"))) << firstMatch(answer, QStringLiteral("^") + name + QStringLiteral(" (\\S+)$"));
        // The raw string needs the delimiter "re" because the pattern itself contains a closing
        // bracket followed by a quote, which would end a plain one.
        QTest::newRow(qPrintable(name + QStringLiteral("(6)"))) << firstMatch(manPage(name), QStringLiteral(R"re(^\.TH .*"Zorbix Frenzy (\S+)")re"));
        const QString changelog = QString::fromUtf8(gunzipped(installed(QStringLiteral("usr/share/doc/%1/changelog.gz").arg(name))));
        // Takes all that stands between the brackets of the first entry: "zorbix (1.2) unstable"
        // gives "1.2". A packaging revision such as "1.2-1" would be kept and would not match.
        QTest::newRow(qPrintable(name + QStringLiteral(" changelog"))) << firstMatch(changelog, QStringLiteral(R"(^\S+ \(([^)]+)\))"));
    }
    QFile metainfo(installed(installedtree::metainfoPath()));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&metainfo);
    // The condition does the reading, so the body is empty. It stops at the first release element,
    // which therefore has to be the newest. Without one the reader reaches the end, the attributes
    // are empty and the row fails.
    while (!reader.atEnd() && !(reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("release"))) {
    }
    QTest::newRow("newest AppStream release") << reader.attributes().value(QLatin1String("version")).toString();
}

void TestInstalledRun::versionsAgree()
{
    QFETCH(QString, found);
    QCOMPARE(found, Version);
}

void TestInstalledRun::clientShowsAPuzzleAndItsHelp()
{
    QTemporaryDir home;
    // Taken before the client starts, to show afterwards that it wrote nothing beside its own
    // program files.
    const QMap<QString, QString> before = filesBelow(m_install.root());
    QProcessEnvironment environment = homeEnvironment(home.path());
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ZORBIX_WATCH_PLUGINS));
    // Qt loads the plugins named here when the application starts, so the watcher works inside the
    // installed client and the client needs no test code of its own. What it sees is read from the
    // output below.
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), PuzzleWatch);
    environment.insert(QStringLiteral("USER"), QStringLiteral("tester"));

    // Started as a player starts it: through the link on the PATH.
    const ToolRun run = runTool(program(installedtree::ClientPackage), {}, environment, ProgramTimeoutMs);
    QVERIFY2(run.succeeded(), qPrintable(run.report()));
    const QString watched = QString::fromUtf8(run.out);
    QCOMPARE(firstMatch(watched, QStringLiteral("^desktop-file-name (.*)$")), QStringLiteral(ZORBIX_APP_ID));
    // A puzzle is 4 to 15 capital letters: "puzzle GARDEN" passes, "puzzle CAT" does not.
    QVERIFY2(QRegularExpression(QStringLiteral("^puzzle [A-Z]{4,15}$"), QRegularExpression::MultilineOption).match(watched).hasMatch(),
             qPrintable(run.report()));
    // The help file found from the installed program's own folder: its contents listed.
    QVERIFY2(firstMatch(watched, QStringLiteral("^help-topics (\\d+)$")).toInt() >= 2, qPrintable(run.report()));

    QCOMPARE(filesBelow(m_install.root()), before);
    // Files may lie in these two folders alone; whatever else turns up in the fresh home was
    // written by the client where it should not be.
    const QStringList stray = filesOutside(filesBelow(home.path()),
                                           {QStringLiteral(".local/share/hostcli"), QStringLiteral(".cache/Zorbix Frenzy")});
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(u'\n')));
    // The search for strays also passes when nothing was written at all. This shows that the
    // embedded host did store its data, and where.
    QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral(".local/share/hostcli/embedded/zorbix.sqlite"))));
}

void TestInstalledRun::hostServesOnLoopback()
{
    QTemporaryDir home;
    // The folder does not exist yet. The host has to make it, which is what the check of its
    // permissions at the end relies on.
    const QString data = home.filePath(QStringLiteral("host-data"));
    const QMap<QString, QString> before = filesBelow(m_install.root());
    QProcess host;
    host.setProcessEnvironment(homeEnvironment(home.path()));
    // Port 0 lets the system choose a free port, so the test does not collide with a host already
    // running. The port chosen is then read from the log.
    host.start(program(installedtree::HostPackage),
               {QStringLiteral("serve"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                QStringLiteral("--data"), data});
    QByteArray log;
    // The log grows only while events are processed, which the QTRY macros below do as they wait.
    connect(&host, &QProcess::readyReadStandardError, this, [&] { log += host.readAllStandardError(); });
    // Searches the whole log anew each time, since a line may arrive in pieces.
    const auto logged = [&](const QString& pattern) { return firstMatch(QString::fromUtf8(log), pattern); };
    // The wait also ends when the host stops, so one that fails at start is reported at once with
    // its log and not after the full time.
    QTRY_VERIFY2_WITH_TIMEOUT(!logged(QStringLiteral(R"(listening on 127\.0\.0\.1:(\d+))")).isEmpty() ||
                                  host.state() == QProcess::NotRunning,
                              log.constData(), ProgramTimeoutMs);
    // Gives 0 when the line is missing or the number does not fit a port, and 0 is refused next.
    const quint16 port = logged(QStringLiteral(R"(listening on 127\.0\.0\.1:(\d+))")).toUShort();
    QVERIFY2(port != 0, log.constData());
    // Its dictionary from the word lists installed on the system.
    QVERIFY2(logged(QStringLiteral(R"((\d+) words in the dictionary)")).toInt() > 1000, log.constData());

    QTcpSocket player;
    player.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(player.waitForConnected(ProgramTimeoutMs));
    // The system can complete a connection before the host has accepted it, so a connected socket
    // proves little. The host's own log line shows that it noticed the player.
    QTRY_VERIFY2_WITH_TIMEOUT(log.contains("connected"), log.constData(), ProgramTimeoutMs);

    // On Unix this sends SIGTERM while the player is still connected. Only a host that handles the
    // signal and shuts down ends normally with code 0; one killed by the signal would count as
    // crashed.
    host.terminate();
    QVERIFY(host.waitForFinished(ProgramTimeoutMs));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);

    QCOMPARE(filesBelow(m_install.root()), before);
    const QStringList stray = filesOutside(filesBelow(home.path()), {QStringLiteral("host-data")});
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(u'\n')));
    QVERIFY(QFileInfo::exists(QDir(data).filePath(QStringLiteral("zorbix-host.sqlite"))));
    // Neither the group nor others may read the data folder. Mode 0700 leaves no flag after the
    // mask, while 0750 would leave ReadGroup and fail.
    QCOMPARE(QFileInfo(data).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

QTEST_MAIN(TestInstalledRun)
#include "test_installedrun.moc"
