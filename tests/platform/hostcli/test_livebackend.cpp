// SPDX-License-Identifier: GPL-3.0-or-later
// The live backend: its home directory, the connection profile, the choice and opening of
// the transport, and what it forwards to the transport and from it to the control.
#include "hostcli/callback.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/fontdialogrunner.h"
#include "hostcli/hostcli.h"
#include "hostcli/linkreport.h"
#include "hostcli/livebackend.h"
#include "support/notificationlog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>

using namespace hostcli;
using namespace Qt::StringLiterals;

namespace {

// What the tests change in the environment, given back after each.
const std::array<const char*, 5> SavedVariables{"HOSTCLI_HOME", "XDG_DATA_HOME", "HOME", "USER", "LOGNAME"};

// What the test transport was asked, and the events it was given to raise.
struct TransportLog
{
    bool opens = true;
    LinkProblem failure;
    // Set by open; a test raises the transport's events through it, as a real one would from its
    // connection.
    TransportEvents* events = nullptr;
    bool closed = false;
    QStringList requests;
    QByteArray readAnswer;
    qint16 writeResult = 0;
    QByteArray writeReply;
};

// A transport with no connection behind it: each announce, read and write is noted in the log and
// answered. The log belongs to the test object and so outlives the transport that the backend
// owns.
class TestTransport : public Transport
{
public:
    explicit TestTransport(TransportLog& log) : m_log(log) {}
    bool open(TransportEvents& events, LinkProblem& problem) override
    {
        m_log.events = &events;
        problem = m_log.failure;
        return m_log.opens;
    }
    qint16 announce(const QByteArray& name) override
    {
        m_log.requests << "announce " + name;
        return True;
    }
    QByteArray read(const QByteArray& name) override
    {
        m_log.requests << "read " + name;
        return m_log.readAnswer;
    }
    qint16 write(const QByteArray& name, const QByteArray& data, QByteArray& reply) override
    {
        m_log.requests << "write " + name + " " + data;
        reply = m_log.writeReply;
        return m_log.writeResult;
    }
    void close() override { m_log.closed = true; }

private:
    TransportLog& m_log;
};

// The parent folder must exist, as QFile makes none: a test that writes home/connections.ini makes
// home first.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestLiveBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void homeFollowsTheEnvironment_data();
    void homeFollowsTheEnvironment();
    void relativeDataHomeIsIgnored();
    void homeIsEmptyWhenItCannotBeMade();

    void regappNeedsALivingControlAndATag_data();
    void regappNeedsALivingControlAndATag();

    void profileIsRead_data();
    void profileIsRead();
    void badProfileValuesAreErrors_data();
    void badProfileValuesAreErrors();
    void loginUserIsTheProfilesElseTheLocalPlayer_data();
    void loginUserIsTheProfilesElseTheLocalPlayer();

    void connectOpensTheProfilesTransport();
    void failedOpenIsReportedInOneLine();
    void failedConnectIsToldToThePlayer_data();
    void failedConnectIsToldToThePlayer();
    void badProfileFailsTheConnection();
    void callsGoToTheTransport();
    void callsWithoutAConnectionFail();
    void unsolicitedMessagesReachTheControl();
    void endOfConnectionIsRaisedOnce();
    void playerIsToldWhyTheConnectionEndedBeforeTheClient();
    void freeupClosesTheTransport();

    void embeddedProfileNeedsAnInstalledEmbeddedHost();
    void networkProfileNeverReachesTheEmbeddedHost();
    void dlgfontRunsTheInstalledFontDialog();
    void dlgfontWithoutADialogIsCancelled();

private:
    std::unique_ptr<LiveBackend> backendWithTestTransport();

    // Value i belongs to SavedVariables[i]; an empty optional means the variable was not set,
    // which is kept apart from one set to nothing.
    QList<std::optional<QByteArray>> m_savedEnvironment;
    std::unique_ptr<QTemporaryDir> m_dir;
    TransportLog m_log;
    // Empty until a maker is called, so it can also show that none was.
    std::optional<ConnectionProfile> m_madeFor;
    QString m_madeWithHome;
};

void TestLiveBackend::initTestCase()
{
    // qgetenv gives an empty array both for an unset variable and for an empty one, hence the
    // separate question whether it is set.
    for (const char* name : SavedVariables)
        m_savedEnvironment << (qEnvironmentVariableIsSet(name)
                                   ? std::optional<QByteArray>(qgetenv(name))
                                   : std::nullopt);
}

// Names a home that does not exist yet. Without connections.ini in it the default profile is the
// embedded host, which is what a test gets unless it writes that file.
void TestLiveBackend::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("HOSTCLI_HOME", QFile::encodeName(m_dir->filePath("home")));
    m_log = {};
    m_madeFor.reset();
    m_madeWithHome.clear();
}

// Runs after a failed test too. The backend goes first, while the folder and the log it works with
// are still there; the maker and the runner go because they can refer to locals of the finished
// test.
void TestLiveBackend::cleanup()
{
    setBackend(nullptr);
    setEmbeddedHostMaker({});
    setFontDialogRunner({});
    // A variable that was not set is removed rather than set to nothing, so the process gets back
    // the environment it began with.
    for (std::size_t i = 0; i < SavedVariables.size(); ++i) {
        if (m_savedEnvironment[qsizetype(i)])
            qputenv(SavedVariables[i], *m_savedEnvironment[qsizetype(i)]);
        else
            qunsetenv(SavedVariables[i]);
    }
    m_dir.reset();
}

// The maker given here takes the place of the backend's own choice of transport. It notes the
// profile and home it was called with, and each transport it makes writes to the one m_log.
std::unique_ptr<LiveBackend> TestLiveBackend::backendWithTestTransport()
{
    return std::make_unique<LiveBackend>(
        [this](const ConnectionProfile& profile, const QString& home) {
            m_madeFor = profile;
            m_madeWithHome = home;
            return std::make_unique<TestTransport>(m_log);
        });
}

// Folders are given relative to the test's folder, and an empty column leaves its variable empty.
// The rows go down the order of precedence: HOSTCLI_HOME as it is, then XDG_DATA_HOME with hostcli
// added, then HOME with .local/share/hostcli.
void TestLiveBackend::homeFollowsTheEnvironment_data()
{
    QTest::addColumn<QString>("hostcliHome");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("expected");

    QTest::newRow("HOSTCLI_HOME") << u"hc"_s << u"data"_s << u"hc"_s;
    QTest::newRow("HOSTCLI_HOME with trailing slash") << u"hc/"_s << QString() << u"hc"_s;
    QTest::newRow("XDG_DATA_HOME") << QString() << u"data"_s << u"data/hostcli"_s;
    QTest::newRow("neither") << QString() << QString() << u"user/.local/share/hostcli"_s;
}

void TestLiveBackend::homeFollowsTheEnvironment()
{
    QFETCH(QString, hostcliHome);
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);
    const QString root = m_dir->path() + '/';
    // Set to nothing rather than removed: an empty variable must count as none. In the row
    // XDG_DATA_HOME this leads to data/hostcli under the folder.
    qputenv("HOSTCLI_HOME",
            hostcliHome.isEmpty() ? QByteArray() : QFile::encodeName(root + hostcliHome));
    qputenv("XDG_DATA_HOME",
            dataHome.isEmpty() ? QByteArray() : QFile::encodeName(root + dataHome));
    qputenv("HOME", QFile::encodeName(root + "user"));

    const QByteArray home = LiveBackend().homedir();

    QCOMPARE(QFile::decodeName(home), root + expected);
    QVERIFY(QFileInfo(QFile::decodeName(home)).isDir());
}

// The XDG base directory rules call a relative path invalid. Taken as it is, it would put the home
// under whatever folder the program was started in.
void TestLiveBackend::relativeDataHomeIsIgnored()
{
    qputenv("HOSTCLI_HOME", QByteArray());
    qputenv("XDG_DATA_HOME", "relative/data");
    qputenv("HOME", QFile::encodeName(m_dir->filePath("user")));

    QCOMPARE(QFile::decodeName(LiveBackend().homedir()),
             m_dir->filePath("user/.local/share/hostcli"));
}

// A regular file stands where the home's parent should be, so making the folder fails even for a
// user with every right. The empty array is how a caller learns of it.
void TestLiveBackend::homeIsEmptyWhenItCannotBeMade()
{
    writeFile(m_dir->filePath("file"), "not a folder");
    qputenv("HOSTCLI_HOME", QFile::encodeName(m_dir->filePath("file/home")));

    QCOMPARE(LiveBackend().homedir(), QByteArray());
}

void TestLiveBackend::regappNeedsALivingControlAndATag_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<bool>("livingControl");
    QTest::addColumn<qint16>("result");

    QTest::newRow("registered") << QByteArray("QLRZBM") << true << True;
    QTest::newRow("empty tag") << QByteArray() << true << False;
    QTest::newRow("unknown handle") << QByteArray("QLRZBM") << false << False;
}

// The dead handle is a real one whose control is destroyed before the call. Were its number given
// out again to control, regapp would take it and the last row would fail.
void TestLiveBackend::regappNeedsALivingControlAndATag()
{
    QFETCH(QByteArray, tag);
    QFETCH(bool, livingControl);
    QFETCH(qint16, result);
    auto gone = std::make_unique<CallBack>();
    const qint32 goneHandle = gone->handle();
    gone.reset();
    CallBack control;
    LiveBackend backend;

    QCOMPARE(backend.regapp(tag, livingControl ? control.handle() : goneHandle), result);
    // The tag is kept on success alone; a refused call leaves none behind.
    QCOMPARE(backend.registeredTag(), result == True ? tag : QByteArray());
}

void TestLiveBackend::profileIsRead_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<int>("reconnectSeconds");
    QTest::addColumn<int>("restartSeconds");

    QTest::newRow("no file") << QByteArray() << "" << 7780 << "" << true << "" << 20 << 60;
    QTest::newRow("no section") << QByteArray("[other]\nhost=example.org\n") << "" << 7780 << ""
                                << true << "" << 20 << 60;
    QTest::newRow("no host") << QByteArray("[default]\nuser=ann\nport=9\n") << "" << 7780 << ""
                             << true << "" << 20 << 60;
    QTest::newRow("blank host") << QByteArray("[default]\nhost=  \n") << "" << 7780 << "" << true
                                << "" << 20 << 60;
    QTest::newRow("host only") << QByteArray("[default]\nhost=example.org\n") << "example.org"
                               << 7780 << "" << true << "" << 20 << 60;
    QTest::newRow("every field")
        << QByteArray("[default]\nhost=zorbix.example\nport=7000\nuser=ann\ntls=false\n"
                      "fingerprint=SHA256:ab12\nreconnect-seconds=5\nrestart-seconds=90\n")
        << "zorbix.example" << 7000 << "ann" << false << "SHA256:ab12" << 5 << 90;
    QTest::newRow("tls yes") << QByteArray("[default]\nhost=h\ntls=yes\n") << "h" << 7780 << ""
                             << true << "" << 20 << 60;
}

void TestLiveBackend::profileIsRead()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(bool, tls);
    QFETCH(QString, fingerprint);
    QFETCH(int, reconnectSeconds);
    QFETCH(int, restartSeconds);
    if (!ini.isEmpty())
        writeFile(m_dir->filePath("connections.ini"), ini);
    ConnectionProfile profile;
    QString error;

    QVERIFY(readConnectionProfile(m_dir->path(), "default", profile, error));

    QCOMPARE(profile.embedded(), host.isEmpty());
    QCOMPARE(profile.host, host);
    QCOMPARE(int(profile.port), port);
    QCOMPARE(profile.user, user);
    QCOMPARE(profile.tls, tls);
    QCOMPARE(profile.fingerprint, fingerprint);
    QCOMPARE(profile.reconnectWindow.count(), reconnectSeconds);
    QCOMPARE(profile.restartWindow.count(), restartSeconds);
    QCOMPARE(profile.file, m_dir->filePath("connections.ini"));
}

void TestLiveBackend::badProfileValuesAreErrors_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("reason");

    QTest::newRow("port not a number") << QByteArray("[default]\nhost=h\nport=seven\n") << "port";
    QTest::newRow("port zero") << QByteArray("[default]\nhost=h\nport=0\n") << "port";
    QTest::newRow("port too large") << QByteArray("[default]\nhost=h\nport=65536\n") << "port";
    QTest::newRow("tls not a truth value") << QByteArray("[default]\nhost=h\ntls=maybe\n") << "tls";
    QTest::newRow("no time to reconnect") << QByteArray("[default]\nhost=h\nreconnect-seconds=0\n")
                                          << "reconnect-seconds";
    QTest::newRow("over an hour to reconnect") << QByteArray("[default]\nhost=h\nreconnect-seconds=3601\n")
                                               << "reconnect-seconds";
    QTest::newRow("no time for a restart") << QByteArray("[default]\nhost=h\nrestart-seconds=0\n")
                                           << "restart-seconds";
    QTest::newRow("restart not a number") << QByteArray("[default]\nhost=h\nrestart-seconds=soon\n")
                                          << "restart-seconds";
}

void TestLiveBackend::badProfileValuesAreErrors()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, reason);
    writeFile(m_dir->filePath("connections.ini"), ini);
    ConnectionProfile profile;
    QString error;

    QVERIFY(!readConnectionProfile(m_dir->path(), "default", profile, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

// Each row drops the source that won in the row before: the profile's user, USER, LOGNAME, and at
// last the fixed name player.
void TestLiveBackend::loginUserIsTheProfilesElseTheLocalPlayer_data()
{
    QTest::addColumn<QString>("profileUser");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("logName");
    QTest::addColumn<QString>("loginUser");

    QTest::newRow("the profile's") << u"carol"_s << QByteArray("ann") << QByteArray("bob") << u"carol"_s;
    QTest::newRow("USER") << QString() << QByteArray("ann") << QByteArray("bob") << u"ann"_s;
    QTest::newRow("LOGNAME") << QString() << QByteArray() << QByteArray("bob") << u"bob"_s;
    QTest::newRow("neither") << QString() << QByteArray() << QByteArray() << u"player"_s;
}

void TestLiveBackend::loginUserIsTheProfilesElseTheLocalPlayer()
{
    QFETCH(QString, profileUser);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, logName);
    QFETCH(QString, loginUser);
    qputenv("USER", user);
    qputenv("LOGNAME", logName);
    ConnectionProfile profile;
    profile.user = profileUser;

    QCOMPARE(profile.loginUser(), loginUser);
    // localPlayerName is given no profile, so the two are compared just where the profile names no
    // one.
    if (profileUser.isEmpty())
        QCOMPARE(localPlayerName(), loginUser.toLocal8Bit());
}

// No connections.ini exists, so the profile is the embedded one. That events is set shows the
// transport was opened and not merely made.
void TestLiveBackend::connectOpensTheProfilesTransport()
{
    auto backend = backendWithTestTransport();

    QCOMPARE(backend->connect("default"), True);

    QVERIFY(m_madeFor);
    QVERIFY(m_madeFor->embedded());
    QCOMPARE(m_madeWithHome, m_dir->filePath("home"));
    QVERIFY(m_log.events);
}

void TestLiveBackend::failedOpenIsReportedInOneLine()
{
    QVERIFY(QDir().mkpath(m_dir->filePath("home")));
    writeFile(m_dir->filePath("home/connections.ini"), "[default]\nhost=example.org\nport=7001\n");
    m_log.opens = false;
    m_log.failure = {"connection refused", "check the port", {}};
    auto backend = backendWithTestTransport();

    // Has to come before the call. QTest fails the test if the message never comes, so this checks
    // the text as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg,
                         "hostcli: cannot connect to example.org:7001: connection refused; check the port");
    QCOMPARE(backend->connect("default"), False);
    QCOMPARE(m_madeFor->host, QStringLiteral("example.org"));
}

// An empty reason means that no report is made: a player who cancelled knows it already. With a
// bad profile the report names the profile, in quotes, in place of host and port.
void TestLiveBackend::failedConnectIsToldToThePlayer_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("playersChoice");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("reason");

    QTest::newRow("the transport failed") << QByteArray("[default]\nhost=example.org\n") << false
                                          << "example.org:7780" << "connection refused";
    QTest::newRow("the player cancelled") << QByteArray("[default]\nhost=example.org\n") << true << QString()
                                          << QString();
    QTest::newRow("bad profile") << QByteArray("[default]\nhost=example.org\ntls=maybe\n") << false
                                 << "\"default\"" << "tls in [default] of ";
}

// What the player reads comes before connect returns to the client.
void TestLiveBackend::failedConnectIsToldToThePlayer()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, playersChoice);
    QFETCH(QString, host);
    QFETCH(QString, reason);
    QVERIFY(QDir().mkpath(m_dir->filePath("home")));
    writeFile(m_dir->filePath("home/connections.ini"), ini);
    m_log.opens = false;
    // The fourth field marks the failure as the player's own doing.
    m_log.failure = {"connection refused", {}, {}, playersChoice};
    QList<LinkReport> told;
    setLinkReporter([&](const LinkReport& report) { told << report; });
    auto backend = backendWithTestTransport();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^hostcli: cannot connect "));
    QCOMPARE(backend->connect("default"), False);
    // Taken out before the checks below, any of which can leave the function while the reporter
    // refers to told.
    setLinkReporter({});

    QCOMPARE(told.size(), reason.isEmpty() ? 0 : 1);
    if (told.isEmpty())
        return;
    QCOMPARE(told.constFirst().stage, LinkReport::Stage::Connecting);
    QCOMPARE(told.constFirst().host, host);
    QVERIFY2(told.constFirst().problem.reason.startsWith(reason), qPrintable(told.constFirst().problem.reason));
}

// The profile is read before a transport is chosen: the maker is not called, and the line names
// the profile in place of an address.
void TestLiveBackend::badProfileFailsTheConnection()
{
    QVERIFY(QDir().mkpath(m_dir->filePath("home")));
    writeFile(m_dir->filePath("home/connections.ini"), "[default]\nhost=example.org\nport=x\n");
    auto backend = backendWithTestTransport();

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^hostcli: cannot connect \"default\": .*port"));
    QCOMPARE(backend->connect("default"), False);
    QVERIFY(!m_madeFor);
}

// Goes through the library's plain functions, which hand each call to the installed backend. A
// read answers with the transport's value, a write with its result and its reply in the caller's
// buffer.
void TestLiveBackend::callsGoToTheTransport()
{
    m_log.readAnswer = "1";
    m_log.writeResult = 1;
    m_log.writeReply = "ok";
    setBackend(backendWithTestTransport());
    // Qualified because inside a QObject the bare name would find QObject::connect.
    QCOMPARE(hostcli::connect("default"), True);
    std::array<char, 100> reply{};

    QCOMPARE(readpk("sau:entgam", 0), True);
    QCOMPARE(Sreadpkv("sau:sysop"), QByteArray("1"));
    QCOMPARE(Swrtdpk("sau:tlkout", True, "zorbix", True, reply), qint16(1));

    QCOMPARE(textOf(reply), QByteArray("ok"));
    QCOMPARE(m_log.requests,
             QStringList({"announce sau:entgam", "read sau:sysop", "write sau:tlkout zorbix"}));
}

void TestLiveBackend::callsWithoutAConnectionFail()
{
    setBackend(backendWithTestTransport());
    std::array<char, 100> reply;
    // Filled so that the empty text below proves the failed write cleared the buffer, not that it
    // was empty from the start.
    reply.fill('#');

    QCOMPARE(readpk("sau:entgam", 0), False);
    QCOMPARE(Sreadpkv("sau:sysop"), QByteArray());
    QCOMPARE(Swrtdpk("sau:tlkout", True, "zorbix", True, reply), False);
    QCOMPARE(textOf(reply), QByteArray());
    QVERIFY(m_log.requests.isEmpty());
}

// An event raised by the transport is queued and reaches the control from the event loop. While
// the notification runs, cbkrsp and namdpk give the packet that caused it.
void TestLiveBackend::unsolicitedMessagesReachTheControl()
{
    setBackend(backendWithTestTransport());
    CallBack control;
    QCOMPARE(regapp("QLRZBM", control.handle()), True);
    QCOMPARE(hostcli::connect("default"), True);
    QList<QByteArray> seen;
    QObject::connect(&control, &CallBack::notification, &control, [&](const QString& text) {
        std::array<char, 500> value{};
        cbkrsp(True, value);
        seen << text.toLatin1() + "|" + namdpk() + "|" + textOf(value);
    });

    m_log.events->unsolicited("sa:word", "ORBZIX\t6 letters");
    // Nothing may arrive inside the call itself: the client would be re-entered from wherever the
    // transport happened to be.
    QVERIFY(seen.isEmpty());

    QTRY_COMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0), QByteArray("Unsolicited packet received|sa:word|ORBZIX\t6 letters"));
}

// The unsolicited packet is a marker. Notifications keep their order, so a second end would stand
// before it and make the list Connection down, System shutdown, Unsolicited packet received.
void TestLiveBackend::endOfConnectionIsRaisedOnce()
{
    setBackend(backendWithTestTransport());
    CallBack control;
    QCOMPARE(regapp("QLRZBM", control.handle()), True);
    QCOMPARE(hostcli::connect("default"), True);
    QStringList seen;
    QObject::connect(&control, &CallBack::notification, &control,
                     [&](const QString& text) { seen << text; });

    m_log.events->ended("Connection down", {});
    m_log.events->ended("System shutdown", {});
    m_log.events->unsolicited("sa:tlking", "marker");

    QTRY_COMPARE(seen.size(), 2);
    QCOMPARE(seen, QStringList({"Connection down", "Unsolicited packet received"}));
}

// Three things in one list show their order: a packet that came before the end, the report to the
// player, then the client's notification. The report therefore waits its turn in the queue rather
// than going out when ended is called.
void TestLiveBackend::playerIsToldWhyTheConnectionEndedBeforeTheClient()
{
    QVERIFY(QDir().mkpath(m_dir->filePath("home")));
    writeFile(m_dir->filePath("home/connections.ini"), "[default]\nhost=example.org\nport=7001\n");
    setBackend(backendWithTestTransport());
    CallBack control;
    QCOMPARE(regapp("QLRZBM", control.handle()), True);
    QCOMPARE(hostcli::connect("default"), True);
    QStringList seen;
    QObject::connect(&control, &CallBack::notification, &control, [&](const QString& text) { seen << text; });
    setLinkReporter([&](const LinkReport& report) {
        seen << QStringLiteral("told %1: %2").arg(report.host, report.problem.line());
        QCOMPARE(report.stage, LinkReport::Stage::Ended);
    });

    m_log.events->unsolicited("sa:tlking", "last words");
    m_log.events->ended("System shutdown", {"the host is shutting down", "start the game again later", {}});
    m_log.events->ended("Connection down", {"the host closed the connection", {}, {}});

    QTRY_COMPARE(seen.size(), 3);
    // Gives a wrongly queued second end its chance to appear before the list is compared.
    deliverPendingNotifications();
    setLinkReporter({});
    QCOMPARE(seen, QStringList({"Unsolicited packet received",
                                "told example.org:7001: the host is shutting down; start the game again later",
                                "System shutdown"}));
}

// After freeup the backend has no connection, so readpk fails without reaching the closed
// transport.
void TestLiveBackend::freeupClosesTheTransport()
{
    setBackend(backendWithTestTransport());
    QCOMPARE(hostcli::connect("default"), True);

    freeup();

    QVERIFY(m_log.closed);
    QCOMPARE(readpk("sau:extgam", 0), False);
    QVERIFY(m_log.requests.isEmpty());
}

// A LiveBackend made without a maker chooses for itself, and for an embedded profile it asks the
// maker installed for the whole program. The first call finds none, the second finds the one set
// in between.
void TestLiveBackend::embeddedProfileNeedsAnInstalledEmbeddedHost()
{
    QTest::ignoreMessage(QtWarningMsg, "hostcli: cannot connect to the embedded host: this program has none");
    QCOMPARE(LiveBackend().connect("default"), False);

    setEmbeddedHostMaker([this](const ConnectionProfile& profile, const QString& home) {
        m_madeFor = profile;
        m_madeWithHome = home;
        return std::make_unique<TestTransport>(m_log);
    });
    QCOMPARE(LiveBackend().connect("default"), True);

    QVERIFY(m_madeFor && m_madeFor->embedded());
    QCOMPARE(m_madeWithHome, m_dir->filePath("home"));
}

// The probe gets a free port from the system and gives it up, so a connect to it finds nobody. A
// failing network profile must stay a failure and not fall back to the embedded host.
void TestLiveBackend::networkProfileNeverReachesTheEmbeddedHost()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    QVERIFY(QDir().mkpath(m_dir->filePath("home")));
    writeFile(m_dir->filePath("home/connections.ini"),
              QStringLiteral("[default]\nhost=127.0.0.1\nport=%1\ntls=false\n").arg(closedPort).toLatin1());
    bool embeddedMade = false;
    setEmbeddedHostMaker([&](const ConnectionProfile&, const QString&) {
        embeddedMade = true;
        return std::make_unique<TestTransport>(m_log);
    });

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^hostcli: cannot connect to 127\\.0\\.0\\.1:\\d+: cannot reach"));
    QCOMPARE(LiveBackend().connect("default"), False);

    QVERIFY(!embeddedMade);
}

// The runner gets the owner, the value and the record as the client passed them, and what it
// writes to the record goes back to the client, compared here byte for byte.
void TestLiveBackend::dlgfontRunsTheInstalledFontDialog()
{
    setBackend(std::make_unique<LiveBackend>());
    FontRecord chosen;
    chosen.setFaceName("DejaVu Serif");
    chosen.setSizeTenths(180);
    QStringList asked;
    setFontDialogRunner([&](qint32 owner, qint16 ownerValue, FontRecord& record) {
        asked << QStringLiteral("%1 %2 %3").arg(owner).arg(ownerValue).arg(QString::fromLatin1(record.faceName()));
        record = chosen;
        return True;
    });
    FontRecord record;
    record.setFaceName("Arial");

    QCOMPARE(dlgfont(12, 3, record), True);

    QCOMPARE(asked, QStringList{"12 3 Arial"});
    QCOMPARE(record.bytes, chosen.bytes);
}

// cleanup has removed any runner set by an earlier test. False with an untouched record reads to
// the client like a cancelled dialog.
void TestLiveBackend::dlgfontWithoutADialogIsCancelled()
{
    setBackend(std::make_unique<LiveBackend>());
    FontRecord record;
    record.setFaceName("Arial");
    const auto before = record.bytes;

    QTest::ignoreMessage(QtWarningMsg, "hostcli: dlgfont: this program has no font dialog");
    QCOMPARE(dlgfont(12, 0, record), False);
    QCOMPARE(record.bytes, before);
}

QTEST_GUILESS_MAIN(TestLiveBackend)
#include "test_livebackend.moc"
