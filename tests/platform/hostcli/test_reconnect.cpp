// SPDX-License-Identifier: GPL-3.0-or-later
// A connection that drops while the player plays, against the real zorbix-host: made again
// when the host is back within the window (restarted, or still there behind a cut
// connection; with a remembered login or the session token), the player put back into the
// game and told so in the chat as they were told of the loss or of the restart; lines
// written meanwhile get 0, a host line that they were not sent, and are never sent; a
// token the host no longer takes has the password asked for while the game goes on; and
// "Connection down" once, with its reason, when the host stays away (for a reconnect window
// the test shortens) or the player gives no password.
#include "hostcli/callback.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/credentials.h"
#include "hostcli/hostchoice.h"
#include "hostcli/hostcli.h"
#include "hostcli/linkreport.h"
#include "hostcli/recenthosts.h"
#include "hostcli/networktransport.h"
#include "protocol/packets.h"
#include "support/hostprocess.h"
#include "support/linkrecorder.h"
#include "support/loopbackrelay.h"
#include "support/networkprofile.h"
#include "support/notificationlog.h"
#include "support/testclient.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace hostcli;
namespace packets = zorbix::packets;

namespace {

using std::chrono::seconds;

const QByteArray Password = "correct horse battery";
const QByteArray BobPassword = "bob's own password";
constexpr seconds Window = ConnectionProfile::DefaultReconnectWindow;
// The window of the test that waits it out.
constexpr seconds ShortWindow{2};
// Long enough for any wait of these tests on a loaded machine, the window included.
constexpr int LongWaitMs = int(std::chrono::milliseconds(Window).count()) + 20'000;

// The chat lines of the host library, as the notification log writes them down.
QStringList linkLines(const QStringList& notifications)
{
    static const QRegularExpression line(
        QStringLiteral("^sa:tlking (The connection to |Back in |That line was not sent|The host is restarting)"));
    return notifications.filter(line);
}

QRegularExpression restarting(seconds window)
{
    return QRegularExpression(
        QStringLiteral("^hostcli: 127\\.0\\.0\\.1:\\d+ is restarting; reconnecting for up to %1 s$").arg(window.count()));
}

QRegularExpression lost(seconds window)
{
    return QRegularExpression(
        QStringLiteral("^hostcli: connection to 127\\.0\\.0\\.1:\\d+ lost: .*; reconnecting for up to %1 s$")
            .arg(window.count()));
}

} // namespace

class TestReconnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hostRestartedWithinTheWindowKeepsThePlayerIn();
    void cutConnectionIsMadeAgainWithTheSessionToken();
    void reconnectAsksForTheRoomThePlayerWasIn();
    void lineWrittenWhileReconnectingGetsZeroAndIsNeverSent();
    void hostGoneLongerGivesConnectionDownOnce();
    void killedHostStartedAgainStillKnowsTheSessionToken();
    void restartAskedForBringsThePlayerBack_data();
    void restartAskedForBringsThePlayerBack();
    void refusedTokenAsksForThePasswordAndPlaysOn();
    void refusedTokenWithoutAPasswordEndsTheGame();

private:
    // Alice logs in (remembered or not) through the relay when there is one, and enters.
    void enterAsAlice(bool remember, quint16 port, seconds window = Window);
    // Bob plays on the host directly, so that the round goes on while Alice is away.
    void enterAsBob(TestClient& bob);
    void waitUntilBackInTheGame();
    QStringList puzzlesSeen() const;
    QString home() const { return m_dir->filePath(QStringLiteral("home")); }

    QTemporaryDir m_certificates;
    QString m_wordsFile;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HostProcess> m_host;
    std::unique_ptr<LinkRecorder> m_link;
    QList<LoginQuestion> m_questions;
    bool m_remember = false;
    QByteArray m_password = Password;
    bool m_answerWhilePlaying = true;
};

void TestReconnect::initTestCase()
{
    QVERIFY(QFile::exists(HostProcess::program()));
    QVERIFY(m_certificates.isValid());
    QVERIFY(HostProcess::makeCertificate(m_certificates.path()));
    m_wordsFile = QDir(qEnvironmentVariable("ZORBIX_TEST_DATA")).filePath(QStringLiteral("words.txt"));
    QVERIFY(QFile::exists(m_wordsFile));
}

void TestReconnect::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("HOSTCLI_HOME", QFile::encodeName(home()));
    m_host = std::make_unique<HostProcess>(m_dir->filePath(QStringLiteral("data")));
    QVERIFY(m_host->importWords(m_wordsFile));
    QVERIFY(m_host->addUser(QStringLiteral("alice"), Password));
    QVERIFY(m_host->addUser(QStringLiteral("bob"), BobPassword));
    QVERIFY(m_host->serve(m_certificates.path()));

    m_questions.clear();
    m_password = Password;
    m_answerWhilePlaying = true;
    setCredentialsSource([this](const LoginQuestion& question) -> std::optional<Credentials> {
        m_questions << question;
        if (question.playing && !m_answerWhilePlaying)
            return std::nullopt;
        return Credentials{QStringLiteral("alice"), m_password, m_remember};
    });
    m_link = std::make_unique<LinkRecorder>();
    QVERIFY(m_link->registered());
}

void TestReconnect::cleanup()
{
    setLaunchAddress(std::nullopt);
    m_link.reset();
    setCredentialsSource({});
    m_host.reset();
    m_dir.reset();
    qunsetenv("HOSTCLI_HOME");
}

void TestReconnect::enterAsAlice(bool remember, quint16 port, seconds window)
{
    m_remember = remember;
    NetworkProfile profile(port, QStringLiteral("alice"));
    profile.reconnectSeconds = int(window.count());
    QVERIFY(writeDefaultProfile(home(), profile));
    QCOMPARE(hostcli::connect("default"), True);
    readpk(packets::EnterGame, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!puzzlesSeen().isEmpty(), HostProcess::WaitMs);
}

void TestReconnect::enterAsBob(TestClient& bob)
{
    QVERIFY(bob.connectTo(m_host->port(), true));
    bob.answerPings();
    QVERIFY(bob.enter("bob", BobPassword));
}

// Calls fail at once while the connection is being made again.
void TestReconnect::waitUntilBackInTheGame()
{
    QTRY_VERIFY_WITH_TIMEOUT(Sreadpkv(packets::Users).contains("alice"), LongWaitMs);
}

QStringList TestReconnect::puzzlesSeen() const
{
    return m_link->notifications.filter(QRegularExpression(QStringLiteral("^sa:word ")));
}

void TestReconnect::hostRestartedWithinTheWindowKeepsThePlayerIn()
{
    enterAsAlice(true, m_host->port());
    const qsizetype before = m_link->notifications.size();

    QTest::ignoreMessage(QtWarningMsg, lost(Window));
    QVERIFY(m_host->stop(SIGKILL));
    QVERIFY(m_host->serveAgain());

    // The fresh host deals a round as soon as the player is back in: the next puzzle.
    QTRY_VERIFY_WITH_TIMEOUT(!m_link->notifications.mid(before).filter(QRegularExpression("^sa:word ")).isEmpty(),
                             LongWaitMs);
    QCOMPARE(Sreadpkv(packets::Users), QByteArray("alice"));
    deliverPendingNotifications();
    QVERIFY2(!m_link->notifications.contains(QString::fromLatin1(ConnectionDown)), qPrintable(m_link->notifications.join(u'|')));
    QVERIFY(m_link->reports.isEmpty());
    QCOMPARE(m_questions.size(), 1);
}

void TestReconnect::cutConnectionIsMadeAgainWithTheSessionToken()
{
    TestClient bob;
    enterAsBob(bob);
    LoopbackRelay relay(m_host->port());
    QVERIFY(relay.port() != 0);
    enterAsAlice(false, relay.port());

    QTest::ignoreMessage(QtWarningMsg, lost(Window));
    relay.cut();
    waitUntilBackInTheGame();

    // The round went on: the puzzle the host sends again on entering is no news.
    deliverPendingNotifications();
    QCOMPARE(puzzlesSeen().size(), 1);
    const QString host = QStringLiteral("127.0.0.1:%1").arg(relay.port());
    const QStringList told = linkLines(m_link->notifications);
    QCOMPARE(told.size(), 2);
    QVERIFY2(told.at(0).startsWith(QStringLiteral("sa:tlking The connection to %1 was lost; trying again").arg(host)),
             qPrintable(told.at(0)));
    // The room is the one the host placed the player in: its default one.
    QCOMPARE(told.at(1), QStringLiteral("sa:tlking Back in main on %1.").arg(host));
    QVERIFY2(!m_link->notifications.contains(QString::fromLatin1(ConnectionDown)), qPrintable(m_link->notifications.join(u'|')));
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_link->reports.isEmpty());
    QCOMPARE(bob.read(packets::Users)->text, QByteArray("bob\talice"));
}

// The player, come by a link, moved to a private room after logging in; the connection
// made again asks the host for that room, not for the link's, and the recent hosts offer it.
void TestReconnect::reconnectAsksForTheRoomThePlayerWasIn()
{
    TestClient bob;
    enterAsBob(bob);
    LoopbackRelay relay(m_host->port());
    QVERIFY(relay.port() != 0);
    setLaunchAddress(HostAddress{QStringLiteral("127.0.0.1"), relay.port(), {}});
    enterAsAlice(false, relay.port());
    std::array<char, 100> reply{};
    QCOMPARE(Swrtdpk(packets::TalkOut, True, "/new", True, reply), 0);
    QTRY_COMPARE(Sreadpkv(packets::Users), QByteArray("alice"));
    const QList<RecentHost> recent = RecentHosts(home()).read();
    QVERIFY(!recent.isEmpty());
    QCOMPARE(recent.first().address.port, relay.port());
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z2-9]{8}$")).match(recent.first().address.room).hasMatch(),
             qPrintable(recent.first().address.room));

    QTest::ignoreMessage(QtWarningMsg, lost(Window));
    relay.cut();
    waitUntilBackInTheGame();
    QCOMPARE(Sreadpkv(packets::Users), QByteArray("alice"));
    static const QRegularExpression backInTheRoom(QStringLiteral("^sa:tlking Back in [A-Z2-9]{8} on "));
    QTRY_VERIFY(linkLines(m_link->notifications).last().contains(backInTheRoom));
    QCOMPARE(bob.read(packets::Users)->text, QByteArray("bob"));
}

void TestReconnect::lineWrittenWhileReconnectingGetsZeroAndIsNeverSent()
{
    TestClient bob;
    enterAsBob(bob);
    LoopbackRelay relay(m_host->port());
    enterAsAlice(false, relay.port());
    const int taken = relay.taken();

    QTest::ignoreMessage(QtWarningMsg, lost(Window));
    relay.hold(true);
    relay.cut();
    // A first attempt to connect again has been turned away: the client is reconnecting.
    QTRY_VERIFY_WITH_TIMEOUT(relay.taken() > taken, LongWaitMs);
    std::array<char, packets::TalkReplyRoom> reply{};
    reply.fill('#');
    QCOMPARE(Swrtdpk(packets::TalkOut, -1, "said in the gap", -1, reply), False);
    QCOMPARE(textOf(reply), QByteArray());
    // Answered once the routine has returned, after the client's own notice.
    QVERIFY(linkLines(m_link->notifications).filter("not sent").isEmpty());
    deliverPendingNotifications();
    QCOMPARE(linkLines(m_link->notifications).filter("not sent"),
             QStringList{QStringLiteral("sa:tlking That line was not sent: the connection to 127.0.0.1:%1 is being made "
                                        "again.")
                             .arg(relay.port())});
    relay.hold(false);
    waitUntilBackInTheGame();

    QCOMPARE(Swrtdpk(packets::TalkOut, -1, "said once back", -1, reply), False);
    QVERIFY(bob.waitFor<zorbix::protocol::Unsolicited>([](const zorbix::protocol::Unsolicited& m) {
        return m.name == packets::Talking && m.value == "ALICE: said once back";
    }));
    QVERIFY2(!bob.unsolicited(packets::Talking).join('|').contains("said in the gap"),
             bob.unsolicited(packets::Talking).join('|').constData());
}

void TestReconnect::hostGoneLongerGivesConnectionDownOnce()
{
    enterAsAlice(true, m_host->port(), ShortWindow);

    QTest::ignoreMessage(QtWarningMsg, lost(ShortWindow));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^hostcli: cannot reconnect to ")));
    QVERIFY(m_host->stop(SIGKILL));

    QTRY_VERIFY_WITH_TIMEOUT(m_link->notifications.contains(QString::fromLatin1(ConnectionDown)), LongWaitMs);
    QCOMPARE(Sreadpkv(packets::Users), QByteArray());
    deliverPendingNotifications();
    QCOMPARE(m_link->notifications.filter(QString::fromLatin1(ConnectionDown)).size(), 1);
    QCOMPARE(m_link->notifications.last(), QString::fromLatin1(ConnectionDown));
    QCOMPARE(m_link->reports.size(), 1);
    QCOMPARE(m_link->reports.constFirst().stage, LinkReport::Stage::Ended);
    QVERIFY2(m_link->reports.constFirst().problem.reason.startsWith(
                 QStringLiteral("the connection was lost and could not be made again within %1 s (cannot reach the "
                                "host: ")
                     .arg(ShortWindow.count())),
             qPrintable(m_link->reports.constFirst().problem.reason));
}

// The session token is on the host's disk: a host killed and started again takes it.
void TestReconnect::killedHostStartedAgainStillKnowsTheSessionToken()
{
    enterAsAlice(false, m_host->port());

    QTest::ignoreMessage(QtWarningMsg, lost(Window));
    QVERIFY(m_host->stop(SIGKILL));
    QVERIFY(m_host->serveAgain());

    waitUntilBackInTheGame();
    deliverPendingNotifications();
    QVERIFY2(!m_link->notifications.contains(QString::fromLatin1(ConnectionDown)), qPrintable(m_link->notifications.join(u'|')));
    QVERIFY(m_link->reports.isEmpty());
    QCOMPARE(m_questions.size(), 1);
}

void TestReconnect::restartAskedForBringsThePlayerBack_data()
{
    QTest::addColumn<bool>("remember");
    QTest::newRow("remembered login") << true;
    QTest::newRow("session token") << false;
}

// The operator's restart is no shutdown: the player reads that the host restarts, and is back.
void TestReconnect::restartAskedForBringsThePlayerBack()
{
    QFETCH(bool, remember);
    enterAsAlice(remember, m_host->port());

    QTest::ignoreMessage(QtWarningMsg, restarting(ConnectionProfile::DefaultRestartWindow));
    QVERIFY(m_host->command({QStringLiteral("ctl"), QStringLiteral("restart")}));
    QVERIFY(m_host->waitUntilEnded());
    QCOMPARE(m_host->process().exitCode(), 75);
    QTRY_VERIFY_WITH_TIMEOUT(!linkLines(m_link->notifications).isEmpty(), LongWaitMs);
    QVERIFY(m_host->serveAgain());
    waitUntilBackInTheGame();

    deliverPendingNotifications();
    const QStringList told = linkLines(m_link->notifications);
    // Back in the room the host had placed the player in: its default one.
    QCOMPARE(told, (QStringList{QStringLiteral("sa:tlking The host is restarting…"),
                                QStringLiteral("sa:tlking Back in main on 127.0.0.1:%1.").arg(m_host->port())}));
    QVERIFY2(!m_link->notifications.contains(QString::fromLatin1(SystemShutdown)), qPrintable(m_link->notifications.join(u'|')));
    QVERIFY2(!m_link->notifications.contains(QString::fromLatin1(ConnectionDown)), qPrintable(m_link->notifications.join(u'|')));
    QVERIFY(m_link->reports.isEmpty());
    QCOMPARE(m_questions.size(), 1);
}

// A new password while the player was away withdraws the token; the game goes on once the
// player has given the new one.
void TestReconnect::refusedTokenAsksForThePasswordAndPlaysOn()
{
    enterAsAlice(false, m_host->port());

    QTest::ignoreMessage(QtWarningMsg, lost(Window));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^hostcli: 127.0.0.1:\\d+: the host no longer "
                                                                         "accepts the login of alice; asking for the password$")));
    QVERIFY(m_host->stop(SIGKILL));
    const QByteArray renewed = "a new password for alice";
    QVERIFY(m_host->command({QStringLiteral("user"), QStringLiteral("passwd"), QStringLiteral("alice")}, renewed + '\n'));
    m_password = renewed;
    QVERIFY(m_host->serveAgain());
    waitUntilBackInTheGame();

    QCOMPARE(m_questions.size(), 2);
    const LoginQuestion& asked = m_questions.at(1);
    QVERIFY(asked.playing);
    QCOMPARE(asked.user, QStringLiteral("alice"));
    QCOMPARE(asked.notice, QStringLiteral("The host no longer accepts your login. Enter your password to play on."));
    deliverPendingNotifications();
    QVERIFY2(!m_link->notifications.contains(QString::fromLatin1(ConnectionDown)), qPrintable(m_link->notifications.join(u'|')));
    QVERIFY(m_link->reports.isEmpty());
}

void TestReconnect::refusedTokenWithoutAPasswordEndsTheGame()
{
    m_answerWhilePlaying = false;
    enterAsAlice(false, m_host->port());

    QTest::ignoreMessage(QtWarningMsg, lost(Window));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("asking for the password$")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^hostcli: cannot reconnect to ")));
    QVERIFY(m_host->stop(SIGKILL));
    QVERIFY(m_host->command({QStringLiteral("user"), QStringLiteral("passwd"), QStringLiteral("alice")},
                            "a new password for alice\n"));
    QVERIFY(m_host->serveAgain());

    QTRY_VERIFY_WITH_TIMEOUT(m_link->notifications.contains(QString::fromLatin1(ConnectionDown)), LongWaitMs);
    QCOMPARE(m_link->reports.size(), 1);
    QCOMPARE(m_link->reports.constFirst().problem.reason, QStringLiteral("the host no longer accepts the login of alice"));
    QCOMPARE(m_questions.size(), 2);
}

QTEST_GUILESS_MAIN(TestReconnect)
#include "test_reconnect.moc"
