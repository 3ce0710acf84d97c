// SPDX-License-Identifier: GPL-3.0-or-later
// The library end to end on the embedded host: connect through the live backend, enter
// the game, receive the round's puzzle through the callback control, and talk in UTF-8.
#include "embeddedhost/embeddedtransport.h"
#include "hostcli/callback.h"
#include "hostcli/configfolder.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/hostcli.h"
#include "hostcli/livebackend.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>

using namespace hostcli;

namespace {

// Keeps an unset variable apart from one set to an empty text, so that restoreVariable can put
// back either state.
std::optional<QByteArray> savedVariable(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                           : std::nullopt;
}

void restoreVariable(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

// As the client's main does: the library brings no host of its own.
void installEmbeddedHost()
{
    setEmbeddedHostMaker([](const ConnectionProfile&, const QString& home) {
        return std::make_unique<EmbeddedTransport>(home, configFolder(home), localPlayerName());
    });
}

// Set for the copy of this program that plays a client which ends without freeup.
constexpr char ChildVariable[] = "ZORBIX_TEST_EMBEDDED_CHILD";

// The child's whole run. It registers, connects and enters the game as init and the tests do, but
// sets no backend itself and skips freeup, so the connection is still open when the application
// object is destroyed.
int runClientThatEndsWithoutFreeup(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    installEmbeddedHost();
    CallBack control;
    // Exit code 2 marks a failed setup, which the parent's check for 0 reports.
    if (regapp("QLRZBM", control.handle()) != True || hostcli::connect("default") != True)
        return 2;
    readpk("sau:entgam", 0);
    // Gives events already waiting one pass before the control is unregistered.
    QCoreApplication::processEvents();
    unrapp();
    return 0;
}

} // namespace

class TestEmbedded : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enteringTheGameDealsThePuzzle();
    void localPlayerIsASysopInTheGame();
    void talkInAnyScriptComesBackWhole();
    void clientEndsCleanlyWithoutFreeup();

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::optional<QByteArray> m_savedHome;
    std::optional<QByteArray> m_savedUser;
    CallBack m_control;
};

void TestEmbedded::init()
{
    // Saved before anything is overwritten, since cleanup puts back whatever is stored here.
    m_savedHome = savedVariable("HOSTCLI_HOME");
    m_savedUser = savedVariable("USER");
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The variables, the host maker and the backend must all be in place before connect, which
    // depends on them.
    qputenv("HOSTCLI_HOME", QFile::encodeName(m_home->path()));
    qputenv("USER", "ann");
    installEmbeddedHost();
    setBackend(std::make_unique<LiveBackend>());
    QCOMPARE(regapp("QLRZBM", m_control.handle()), True);
    QCOMPARE(hostcli::connect("default"), True);
}

void TestEmbedded::cleanup()
{
    // The connection is closed first, while its backend, host maker and home folder still exist.
    // The folder goes last because the host keeps its store there.
    freeup();
    setBackend(nullptr);
    setEmbeddedHostMaker({});
    restoreVariable("HOSTCLI_HOME", m_savedHome);
    restoreVariable("USER", m_savedUser);
    m_home.reset();
}

void TestEmbedded::enteringTheGameDealsThePuzzle()
{
    QList<QByteArray> names;
    QByteArray word;
    // Heard for this test only: the control outlives it, the lambda's captures do not.
    const QObject listening;
    QObject::connect(&m_control, &CallBack::notification, &listening, [&](const QString& text) {
        if (text != QLatin1String("Unsolicited packet received"))
            return;
        std::array<char, 500> value{};
        names << namdpk();
        cbkrsp(True, value);
        if (names.last() == "sa:word")
            word = textOf(value);
    });

    QCOMPARE(readpk("sau:entgam", 0), True);
    QVERIFY(names.isEmpty());

    QTRY_VERIFY(!word.isEmpty());
    const QList<QByteArray> fields = word.split('\t');
    QVERIFY2(fields.size() >= 2, word.constData());
    QVERIFY2(fields.at(0).size() >= 4 && fields.at(0).size() <= 15, word.constData());
    QVERIFY(QFile::exists(EmbeddedTransport::storePath(m_home->path())));
}

void TestEmbedded::localPlayerIsASysopInTheGame()
{
    QCOMPARE(readpk("sau:entgam", 0), True);

    QCOMPARE(Sreadpkv("sau:sysop"), QByteArray("1"));
    // "ann" is the value init gave USER, so the host knows the player by the local user name.
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray("ann"));
}

void TestEmbedded::talkInAnyScriptComesBackWhole()
{
    QList<QByteArray> talk;
    const QObject listening;
    QObject::connect(&m_control, &CallBack::notification, &listening, [&](const QString& text) {
        if (text != QLatin1String("Unsolicited packet received"))
            return;
        std::array<char, 500> value{};
        const QByteArray name = namdpk();
        cbkrsp(True, value);
        if (name == "sa:tlking")
            talk << textOf(value);
    });
    QCOMPARE(readpk("sau:entgam", 0), True);

    const QByteArray line = QStringLiteral(u"Zażółć, привет, γεια").toUtf8();
    std::array<char, 100> reply{};
    QCOMPARE(Swrtdpk("sau:tlkout", True, line.constData(), True, reply), False);
    QTRY_VERIFY(talk.contains("ANN: " + line));
}

// A client that leaves the connection open at exit (the host stays connected until the
// program ends) must still end cleanly, its embedded host closed with the application.
void TestEmbedded::clientEndsCleanlyWithoutFreeup()
{
    QProcess child;
    // Reads the environment as it is now, so the child inherits the temporary home and the user
    // that init set.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ChildVariable, "1");
    child.setProcessEnvironment(environment);
    // Passes the child's output straight through, so its messages appear in this test's log.
    child.setProcessChannelMode(QProcess::ForwardedChannels);

    // Starts this same program again; the variable makes main take the child's path.
    child.start(QCoreApplication::applicationFilePath(), {});

    QVERIFY(child.waitForFinished(60'000));
    // Tells a crash during shutdown from an exit with a code, which the next line checks.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char** argv)
{
    // Decided before an application object exists, since the child makes its own and a program may
    // have only one.
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runClientThatEndsWithoutFreeup(argc, argv);
    QCoreApplication application(argc, argv);
    TestEmbedded test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_embedded.moc"
