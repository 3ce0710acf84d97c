// SPDX-License-Identifier: GPL-3.0-or-later
// The host in this process over real loopback sockets, with players made of the
// protocol's own code: a round played by two, and input from one connection that must
// harm no other.
#include "connections/certificate.h"
#include "game/systemclock.h"
#include "game/systemrandom.h"
#include "hosting/server.h"
#include "protocol/packets.h"
#include "support/testclient.h"
#include "support/testframes.h"
#include "support/testhost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace zorbix;
using namespace zorbix::protocol;
using namespace zorbix::server;
using namespace testaccounts;
using namespace testframes;
using namespace std::chrono_literals;

namespace {

// The one word of the test dictionary, so that the test knows every answer.
const QByteArray Word = "planet";

QByteArray field(const QByteArray& value, int n)
{
    return value.split('\t').value(n);
}

QByteArray sortedLetters(QByteArray text)
{
    std::sort(text.begin(), text.end());
    return text;
}

QList<QByteArray> containing(const QList<QByteArray>& lines, QByteArrayView part)
{
    QList<QByteArray> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [part](const QByteArray& line) { return line.contains(part); });
    return found;
}

bool sawTalk(TestClient& client, const QByteArray& line)
{
    return client.waitFor<Unsolicited>([&line](const Unsolicited& m) { return m.name == packets::Talking && m.value == line; })
        .has_value();
}

// A talk line whose data field holds these bytes, whatever they are.
QByteArray talkFrameOf(const QByteArray& data)
{
    QByteArray length(2, Qt::Uninitialized);
    qToBigEndian(quint16(data.size()), length.data());
    return frameOf(QByteArray::fromHex("12" "00000001" "000a") + packets::TalkOut + length + data);
}

// Three players in the game, connected first and then entered one after the other.
bool enterAnnBobAndCarl(const Host& host, TestClient& ann, TestClient& bob, TestClient& carl)
{
    return ann.connectTo(host.port()) && bob.connectTo(host.port()) && carl.connectTo(host.port())
        && ann.enter(Ann) && bob.enter(Bob) && carl.enter(Carl);
}

// The test's waits let the host run a turn every few milliseconds: a flood needs large turns.
HostSettings floodSettings()
{
    HostSettings settings = quickHostSettings();
    settings.framesPerTurn = 1000;
    settings.frameBurst = 1'000'000;
    settings.framesPerSecond = 1'000'000;
    settings.game.floodLines = 1'000'000;
    return settings;
}

// Lines far beyond what the kernel's buffers and the host's backlog for one reader hold.
bool flood(TestClient& talker, const QByteArray& line, int lines)
{
    for (int sent = 0; sent < lines;) {
        quint32 last = 0;
        for (int i = 0; i < 100 && sent < lines; ++i, ++sent)
            last = talker.writeLater(packets::TalkOut, line);
        if (!talker.replyTo(last))
            return false;
    }
    return true;
}

// Requests whose replies pile up for a reader that does not take them; bounded.
quint32 requestUnread(TestClient& reader, int requests, const std::function<bool()>& stop)
{
    quint32 id = 0;
    const auto over = [&] { return stop() || reader.socket().state() != QAbstractSocket::ConnectedState; };
    for (int sent = 0; sent < requests && !over();) {
        QByteArray batch;
        for (int i = 0; i < 500 && sent < requests; ++i, ++sent)
            batch += toFrame(Read{++id, packets::Users});
        reader.sendRaw(batch);
        reader.waitUntil([&] { return reader.socket().bytesToWrite() == 0 || over(); });
    }
    return id;
}

// Notes the host's warning that it could not accept a connection, and passes every message on.
class AcceptErrorWatch
{
public:
    AcceptErrorWatch()
    {
        seen = false;
        previous = qInstallMessageHandler(&AcceptErrorWatch::handle);
    }
    ~AcceptErrorWatch() { qInstallMessageHandler(previous); }

    static inline std::atomic<bool> seen = false;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(QLatin1String("cannot accept connections")))
            seen = true;
        previous(type, context, message);
    }

    static inline QtMessageHandler previous = nullptr;
};

} // namespace

class ServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void playersShareARound();
    void houseOpponentsMakeRoomForPeople();
    void onlyASysopAddsWords();
    void plainTcpListensOnLoopbackOnly();
    void badInputHarmsNoOtherPlayer_data();
    void badInputHarmsNoOtherPlayer();
    void frameCutThenPeerGone();
    void refusedLogins_data();
    void refusedLogins();
    void requestsBehindTheLoginWaitForIt();
    void tokenStandsInForThePassword();
    void sessionTokenLogsInAgainOnce();
    void loginElsewhereWithdrawsTheSessionToken();
    void secondLoginTakesOver();
    void talkFloodIsRefusedWithANotice();
    void talkLinesOverTheLimitAreRefused();
    void talkInAnyScriptReachesOthersByteExact_data();
    void talkInAnyScriptReachesOthersByteExact();
    void latin1PeerPlaysARoundWithAUtf8Peer();
    void slowReaderMissesTalkButNotTheGame_data();
    void slowReaderMissesTalkButNotTheGame();
    void winnerWaitingForItsPointsHearsTheGameOnTime();
    void readersWhoNeverReadCannotGetHonestTalkRefused();
    void readerLeavingTooMuchUnreadIsCutOff();
    void slowestReaderIsCutFirstPastTheOutputBudget();
    void lastToConnectIsServedUnderOverload();
    void laggingHostDoesNotCutAnActivePlayerAsIdle();
    void reloadedIdleTimeoutReachesConnectedPlayers();
    void crowdConnectingAtOnceWaitsInTheBacklog();
    void connectionsAreLimited_data();
    void connectionsAreLimited();
    void loginMustFinishInTime_data();
    void loginMustFinishInTime();
    void framesBeyondTheBudgetWaitTheirTurn();
    void silentPlayerIsPingedThenClosed();
    void acceptingResumesAfterRunningOutOfDescriptors();
    void shutdownTellsEveryone();
    void tlsCarriesTheGame();

private:
    PreparedDatabase m_prepared;
};

void ServerTest::initTestCase()
{
    QString error;
    QVERIFY2(m_prepared.make({Ann, Bob, Carl, Dave, Erin}, {Word}, &error), qPrintable(error));
}

void ServerTest::playersShareARound()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(bob.join(host.port(), Bob));

    const std::optional<QByteArray> annSees = ann.waitForUnsolicited(packets::Word);
    const std::optional<QByteArray> bobSees = bob.waitForUnsolicited(packets::Word);
    QVERIFY(annSees && bobSees);
    QCOMPARE(field(*bobSees, 0), field(*annSees, 0));
    QCOMPARE(sortedLetters(field(*annSees, 0)), sortedLetters(Word.toUpper()));
    QVERIFY(field(*annSees, 0) != Word.toUpper());
    QVERIFY(sawTalk(ann, "BOB has entered the game."));

    QCOMPARE(ann.write(packets::TalkOut, "hello bob")->result, 0);
    QVERIFY(sawTalk(bob, "ANN: hello bob"));

    QCOMPARE(bob.write(packets::TalkOut, " Planet ")->result, 1);
    QCOMPARE(ann.waitForUnsolicited(packets::GotAnswer), QByteArray("bob\tPLANET"));
    QVERIFY(bob.unsolicited(packets::GotAnswer).isEmpty());
    QVERIFY(containing(bob.unsolicited(packets::Talking), "Planet").isEmpty());

    QCOMPARE(ann.read(packets::HighScores)->text, QByteArray("bob\t6"));
    QCOMPARE(ann.read(packets::Users)->text, QByteArray("ann\tbob"));
    QCOMPARE(bob.read(packets::Sysop)->text, QByteArray("1"));
    QCOMPARE(ann.read(packets::Sysop)->text, QByteArray("0"));
}

void ServerTest::onlyASysopAddsWords()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(bob.join(host.port(), Bob));

    QVERIFY(ann.write(packets::AddWord, "zebra          ")->text != "*");
    QVERIFY(!host.data.store().words().contains("zebra"));
    QCOMPARE(bob.write(packets::AddWord, "zebra          ")->text, QByteArray("*"));
    QVERIFY(host.data.store().words().contains("zebra"));
}

void ServerTest::plainTcpListensOnLoopbackOnly()
{
    HostSettings settings = quickHostSettings();
    settings.listen = {{QHostAddress(QHostAddress::AnyIPv4), 0}};
    Host host(m_prepared.file(), settings);
    QVERIFY(!host.server);
    QVERIFY2(host.error.contains("loopback"), qPrintable(host.error));
}

void ServerTest::badInputHarmsNoOtherPlayer_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QByteArray>("refusal"); // as the metrics count it
    const QByteArray protocolError = "protocol error";
    QTest::newRow("garbage before the handshake") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << protocolError
                                                  << QByteArray("oversized");
    QTest::newRow("2 GiB frame announced") << header(0x80000000u) << protocolError << QByteArray("oversized");
    QTest::newRow("empty frame") << header(0) << protocolError << QByteArray("empty");
    QTest::newRow("unknown message") << header(1) + "\x7f" << protocolError << QByteArray("malformed");
    QTest::newRow("a host's message") << toFrame(Welcome{}) << protocolError << QByteArray("malformed");
    QTest::newRow("login before hello") << toFrame(Login{Ann.name, LoginMethod::Password, Ann.password, false})
                                        << protocolError << QByteArray("out_of_order");
    QTest::newRow("request before login") << hello() + toFrame(Read{1, packets::Users}) << protocolError
                                          << QByteArray("out_of_order");
    QTest::newRow("second hello") << hello() + hello() << protocolError << QByteArray("out_of_order");
    QTest::newRow("wrong magic") << toFrame(Hello{0x12345678, Version, "QLRZBM"}) << protocolError
                                 << QByteArray("malformed");
    QTest::newRow("version before the first") << toFrame(Hello{Magic, 0, "QLRZBM"})
                                              << QByteArray("unsupported protocol version")
                                              << QByteArray("unsupported_version");
    QTest::newRow("talk that is no UTF-8")
        << hello() + toFrame(Login{Dave.name, LoginMethod::Password, Dave.password, false}) + talkFrameOf("caf\xe9")
        << protocolError << QByteArray("malformed");
    QTest::newRow("other application") << toFrame(Hello{Magic, Version, "OTHER"}) << QByteArray("unknown application")
                                       << QByteArray("unknown_application");
}

void ServerTest::badInputHarmsNoOtherPlayer()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, reason);
    QFETCH(QByteArray, refusal);
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    TestClient intruder;
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(bob.join(host.port(), Bob));
    QVERIFY(intruder.connectTo(host.port()));

    intruder.sendRaw(input);
    const std::optional<Closing> closing = intruder.waitFor<Closing>();
    QVERIFY(closing);
    QCOMPARE(closing->reason, reason);
    QVERIFY(intruder.waitUntilClosed());

    QCOMPARE(bob.write(packets::TalkOut, "still here?")->result, 0);
    QVERIFY(sawTalk(ann, "BOB: still here?"));
    QCOMPARE(ann.read(packets::Users)->text, QByteArray("ann\tbob"));
    QTRY_COMPARE(host.server->sessionCount(), 2);
    const QByteArray metrics = host.server->metricsText("test");
    QVERIFY2(metrics.contains("zorbix_host_frames_refused_total{reason=\"" + refusal + "\"} 1\n"), metrics.constData());
    QVERIFY2(metrics.contains("zorbix_host_connections_closed_total{reason=\"protocol_error\"} 1\n"), metrics.constData());
}

void ServerTest::frameCutThenPeerGone()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient carl;
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(carl.join(host.port(), Carl));

    carl.sendRaw(header(100) + QByteArray(50, 'x'));
    QVERIFY(carl.socket().waitForBytesWritten(TestClient::WaitMs));
    carl.socket().abort();

    QVERIFY(sawTalk(ann, "CARL has left the game."));
    QCOMPARE(ann.read(packets::Users)->text, QByteArray("ann"));
    QTRY_COMPARE(host.server->sessionCount(), 1);
}

void ServerTest::refusedLogins_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::newRow("wrong password") << QByteArray("bob") << QByteArray("bob's passworD");
    QTest::newRow("no such account") << QByteArray("zed") << Bob.password;
    QTest::newRow("empty password") << QByteArray("bob") << QByteArray();
    QTest::newRow("another's password") << QByteArray("bob") << Ann.password;
}

void ServerTest::refusedLogins()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient guesser;
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(guesser.connectTo(host.port()));

    const std::optional<LoginResult> result = guesser.logIn(user, password);
    QVERIFY(result);
    QCOMPARE(result->status, LoginStatus::Refused);
    QVERIFY(result->token.isEmpty());
    QVERIFY(guesser.waitUntilClosed());
    QCOMPARE(ann.read(packets::Users)->text, QByteArray("ann"));

    // After the failure the right password still gets in, only later.
    TestClient bob;
    QVERIFY(bob.join(host.port(), Bob));
    QVERIFY(sawTalk(ann, "BOB has entered the game."));
}

void ServerTest::requestsBehindTheLoginWaitForIt()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    const QByteArray readSysop = toFrame(Read{7, packets::Sysop});

    TestClient bob;
    QVERIFY(bob.connectTo(host.port()));
    bob.sendRaw(hello() + toFrame(Login{Bob.name, LoginMethod::Password, Bob.password, false}) + readSysop);
    QCOMPARE(bob.waitFor<LoginResult>()->status, LoginStatus::Accepted);
    QCOMPARE(bob.replyTo(7)->text, QByteArray("1"));

    TestClient guesser;
    QVERIFY(guesser.connectTo(host.port()));
    guesser.sendRaw(hello() + toFrame(Login{"bob", LoginMethod::Password, "wrong", false}) + readSysop);
    QCOMPARE(guesser.waitFor<LoginResult>()->status, LoginStatus::Refused);
    QVERIFY(guesser.waitUntilClosed());
    QCOMPARE(guesser.count<Reply>(), 0);
}

void ServerTest::tokenStandsInForThePassword()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient first;
    QVERIFY(first.connectTo(host.port()));
    const std::optional<LoginResult> remembered = first.logIn("Ann", Ann.password, LoginMethod::Password, true);
    QVERIFY(remembered);
    QCOMPARE(remembered->status, LoginStatus::Accepted);
    QCOMPARE(remembered->token.size(), 64);
    first.socket().disconnectFromHost();
    QVERIFY(first.waitUntilClosed());

    TestClient again;
    QVERIFY(again.connectTo(host.port()));
    const std::optional<LoginResult> byToken = again.logIn("ann", remembered->token, LoginMethod::Token, true);
    QCOMPARE(byToken->status, LoginStatus::Accepted);
    // Not a second remembered token: a session token, good for this connection's comeback.
    QCOMPARE(byToken->token.size(), 64);
    QVERIFY(byToken->token != remembered->token);
    QCOMPARE(again.read(packets::Sysop)->text, QByteArray("0"));

    TestClient asBob;
    QVERIFY(asBob.connectTo(host.port()));
    QCOMPARE(asBob.logIn("bob", remembered->token, LoginMethod::Token)->status, LoginStatus::Refused);
    TestClient made;
    QVERIFY(made.connectTo(host.port()));
    QCOMPARE(made.logIn("ann", QByteArray(64, 'a'), LoginMethod::Token)->status, LoginStatus::Refused);
    TestClient asPassword;
    QVERIFY(asPassword.connectTo(host.port()));
    QCOMPARE(asPassword.logIn("ann", remembered->token, LoginMethod::Password)->status, LoginStatus::Refused);
}

void ServerTest::sessionTokenLogsInAgainOnce()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient first;
    QVERIFY(first.connectTo(host.port()));
    const std::optional<LoginResult> login = first.logIn(Ann.name, Ann.password);
    QCOMPARE(login->status, LoginStatus::Accepted);
    QCOMPARE(login->token.size(), 64);
    first.socket().abort();

    TestClient back;
    QVERIFY(back.connectTo(host.port()));
    const std::optional<LoginResult> resumed = back.logIn("ann", login->token, LoginMethod::Token);
    QCOMPARE(resumed->status, LoginStatus::Accepted);
    QCOMPARE(resumed->token.size(), 64);
    QVERIFY(resumed->token != login->token);
    QCOMPARE(back.announce(packets::EnterGame)->result, -1);
    QCOMPARE(back.read(packets::Users)->text, QByteArray("ann"));

    // Used up, and never another account's.
    TestClient again;
    QVERIFY(again.connectTo(host.port()));
    QCOMPARE(again.logIn("ann", login->token, LoginMethod::Token)->status, LoginStatus::Refused);
    TestClient asBob;
    QVERIFY(asBob.connectTo(host.port()));
    QCOMPARE(asBob.logIn("bob", resumed->token, LoginMethod::Token)->status, LoginStatus::Refused);
}

// The player who logged in elsewhere keeps the account: the place left behind cannot take it back.
void ServerTest::loginElsewhereWithdrawsTheSessionToken()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient earlier;
    QVERIFY(earlier.connectTo(host.port()));
    const std::optional<LoginResult> login = earlier.logIn(Ann.name, Ann.password);
    QCOMPARE(login->status, LoginStatus::Accepted);

    TestClient elsewhere;
    QVERIFY(elsewhere.join(host.port(), Ann));
    QVERIFY(earlier.waitUntilClosed());

    TestClient back;
    QVERIFY(back.connectTo(host.port()));
    QCOMPARE(back.logIn("ann", login->token, LoginMethod::Token)->status, LoginStatus::Refused);
    QVERIFY(!elsewhere.isClosed());
}

void ServerTest::secondLoginTakesOver()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient bob;
    TestClient earlier;
    TestClient later;
    QVERIFY(bob.connectTo(host.port()));
    QVERIFY(earlier.connectTo(host.port()));
    QVERIFY(later.connectTo(host.port()));
    QVERIFY(bob.enter(Bob));
    QVERIFY(earlier.enter(Ann));

    QVERIFY(later.enter(Ann));
    QCOMPARE(earlier.waitFor<Closing>()->reason, QByteArray("logged in elsewhere"));
    QVERIFY(earlier.waitUntilClosed());
    QCOMPARE(bob.read(packets::Users)->text, QByteArray("bob\tann"));
    QCOMPARE(bob.write(packets::TalkOut, "welcome back")->result, 0);
    QVERIFY(sawTalk(later, "BOB: welcome back"));
}

void ServerTest::talkFloodIsRefusedWithANotice()
{
    HostSettings settings = quickHostSettings();
    settings.game.floodLines = 5;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(bob.join(host.port(), Bob));

    QList<quint32> ids;
    for (int i = 0; i < 12; ++i)
        ids.append(ann.writeLater(packets::TalkOut, "line " + QByteArray::number(i)));
    for (quint32 id : std::as_const(ids))
        QVERIFY(ann.replyTo(id));
    // Bob's own request is answered after everything the flood sent him.
    QVERIFY(bob.read(packets::Users));

    const QList<QByteArray> heard = containing(bob.unsolicited(packets::Talking), "ANN: line");
    QCOMPARE(heard, QList<QByteArray>({"ANN: line 0", "ANN: line 1", "ANN: line 2", "ANN: line 3", "ANN: line 4"}));
    QCOMPARE(containing(ann.unsolicited(packets::Talking), "Slow down").size(), 1);
    QVERIFY(containing(bob.unsolicited(packets::Talking), "Slow down").isEmpty());
}

void ServerTest::talkLinesOverTheLimitAreRefused()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(bob.join(host.port(), Bob));

    const QByteArray longest(packets::TalkLineRoom, 'a');
    QCOMPARE(ann.write(packets::TalkOut, longest + "b")->result, 0);
    QVERIFY(sawTalk(ann, "That line is too long: 100 characters at most."));
    QCOMPARE(ann.write(packets::TalkOut, longest)->result, 0);
    QVERIFY(sawTalk(bob, "ANN: " + longest));
    QVERIFY(containing(bob.unsolicited(packets::Talking), "ab").isEmpty());
    QVERIFY(containing(bob.unsolicited(packets::Talking), "too long").isEmpty());
}

// A reader is behind by its own backlog, or, with many readers, by its share of the budget
// for all output: either way it misses talk, and talk is never refused for it.
// Ann and Bob speak version 2 and see each other's lines byte for byte; Carl speaks
// version 1 and sees each character Latin-1 lacks as '?'.
void ServerTest::talkInAnyScriptReachesOthersByteExact_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("seenInLatin1");
    QTest::newRow("Polish") << QStringLiteral(u"Zażółć gęślą jaźń") << QStringLiteral(u"Za?ó?? g??l? ja??");
    QTest::newRow("Greek") << QStringLiteral(u"Καλημέρα κόσμε") << QStringLiteral("???????? ?????");
    QTest::newRow("Russian") << QStringLiteral(u"Съешь же ещё этих мягких булок")
                             << QStringLiteral("????? ?? ??? ???? ?????? ?????");
    QTest::newRow("Ukrainian") << QStringLiteral(u"Ґанок, їжак і єнот") << QStringLiteral("?????, ???? ? ????");
    QTest::newRow("French") << QStringLiteral(u"Où est la forêt ?") << QStringLiteral(u"Où est la forêt ?");
}

void ServerTest::talkInAnyScriptReachesOthersByteExact()
{
    QFETCH(QString, line);
    QFETCH(QString, seenInLatin1);
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    TestClient carl;
    carl.speak(1);
    QVERIFY(enterAnnBobAndCarl(host, ann, bob, carl));

    QCOMPARE(ann.write(packets::TalkOut, line.toUtf8())->result, 0);
    QVERIFY(sawTalk(bob, "ANN: " + line.toUtf8()));
    QVERIFY(sawTalk(ann, "ANN: " + line.toUtf8()));
    QVERIFY(sawTalk(carl, "ANN: " + seenInLatin1.toUtf8()));
}

// A client of version 1 greets, logs in, plays and wins as before; its Latin-1 reaches a
// client of version 2 as UTF-8.
void ServerTest::latin1PeerPlaysARoundWithAUtf8Peer()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient carl;
    carl.speak(1);
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(carl.join(host.port(), Carl));
    QCOMPARE(carl.first<Welcome>(), Welcome{1});
    QCOMPARE(ann.first<Welcome>(), Welcome{protocol::Version});

    const std::optional<QByteArray> puzzle = carl.waitForUnsolicited(packets::Word);
    QVERIFY(puzzle);
    QCOMPARE(sortedLetters(field(*puzzle, 0)), sortedLetters(Word.toUpper()));
    QCOMPARE(carl.write(packets::TalkOut, QStringLiteral(u"café?").toUtf8())->result, 0);
    QVERIFY(sawTalk(ann, "CARL: caf\xc3\xa9?"));
    QCOMPARE(carl.write(packets::TalkOut, "planet")->result, 1);
    QCOMPARE(ann.waitForUnsolicited(packets::GotAnswer), QByteArray("carl\tPLANET"));
    QCOMPARE(carl.read(packets::HighScores)->text, QByteArray("carl\t6"));
}

void ServerTest::slowReaderMissesTalkButNotTheGame_data()
{
    QTest::addColumn<qint64>("talkBacklog");
    QTest::addColumn<qint64>("outputForAll");
    QTest::newRow("its own backlog") << qint64(16 * 1024) << HostSettings().maxQueuedOutputInAll;
    QTest::newRow("its share of the budget") << qint64(8 << 20) << qint64(512 * 1024);
}

void ServerTest::slowReaderMissesTalkButNotTheGame()
{
    QFETCH(qint64, talkBacklog);
    QFETCH(qint64, outputForAll);
    HostSettings settings = floodSettings();
    settings.talkBacklog = talkBacklog;
    settings.maxQueuedOutput = 8 << 20;
    settings.maxQueuedOutputInAll = outputForAll;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    TestClient carl;
    QVERIFY(enterAnnBobAndCarl(host, ann, bob, carl));
    QVERIFY(carl.waitForUnsolicited(packets::Word));
    carl.stopReading();

    const QByteArray line(90, 'z');
    const int sent = 4000;
    QVERIFY(flood(ann, line, sent));
    QCOMPARE(bob.write(packets::TalkOut, " Planet ")->result, 1);
    carl.resumeReading();

    QCOMPARE(carl.waitForUnsolicited(packets::GotAnswer), QByteArray("bob\tPLANET"));
    const std::optional<Unsolicited> notice =
        carl.waitFor<Unsolicited>([](const Unsolicited& m) { return m.value.contains("too slow"); });
    QVERIFY(notice);
    const qsizetype received = carl.unsolicited(packets::Talking).count("ANN: " + line);
    QVERIFY(received < sent);
    // The notice of Bob's solve is talk too, left out with the rest while Carl was behind.
    const bool heardTheSolve = !containing(carl.unsolicited(packets::Talking), "BOB solved it").isEmpty();
    const qsizetype missed = sent - received + (heardTheSolve ? 0 : 1);
    QCOMPARE(notice->value,
             QByteArray::number(missed) + " lines of talk were not sent to you: your connection is too slow.");
    QVERIFY(sawTalk(bob, "ANN: " + line));
    QCOMPARE(bob.unsolicited(packets::Talking).count("ANN: " + line), sent);
    QCOMPARE(carl.read(packets::Users)->text, QByteArray("ann\tbob\tcarl"));
}

// While another program holds the write lock, only the winner's answer waits for its
// points: the talk, the next puzzle and its hints reach the winner as they reach everyone,
// and the answer follows once the points are written.
// One house opponent: with Ann alone, and gone once Bob is in; nothing goes to its seat.
void ServerTest::houseOpponentsMakeRoomForPeople()
{
    HostSettings settings = quickHostSettings();
    settings.game.opponents = 1;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(sawTalk(ann, "[CPU] ADA has entered the game."));
    QCOMPARE(ann.read(packets::Users)->text, QByteArray("ann\t[cpu] ada"));

    TestClient bob;
    QVERIFY(bob.join(host.port(), Bob));
    QVERIFY(sawTalk(ann, "[CPU] ADA has left the game."));
    QCOMPARE(bob.read(packets::Users)->text, QByteArray("ann\tbob"));
}

void ServerTest::winnerWaitingForItsPointsHearsTheGameOnTime()
{
    HostSettings settings = floodSettings();
    settings.talkBacklog = 16 * 1024;
    settings.maxQueuedOutput = 128 * 1024;
    settings.game.pauseMs = 200;
    Host host(m_prepared.file(), settings, Host::Writes::OnStorageThread);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    TestClient carl;
    QVERIFY(enterAnnBobAndCarl(host, ann, bob, carl));
    QVERIFY(bob.waitForUnsolicited(packets::Word));

    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(host.data.databaseFile());
    QVERIFY(holder.open());
    quint32 won = 0;
    const QByteArray line(90, 'z');
    const int sent = 2000;
    {
        QSqlQuery query(holder);
        QVERIFY(query.exec("BEGIN IMMEDIATE"));
        QVERIFY(query.exec("INSERT INTO words (word) VALUES ('zebra')"));
        const qsizetype puzzlesBefore = bob.unsolicited(packets::Word).size();
        won = bob.writeLater(packets::TalkOut, " Planet ");
        QCOMPARE(carl.waitForUnsolicited(packets::GotAnswer), QByteArray("bob\tPLANET"));
        QVERIFY(flood(ann, line, sent));
        QVERIFY(bob.waitUntil([&] { return bob.unsolicited(packets::Talking).count("ANN: " + line) == sent; }));
        QVERIFY(bob.waitUntil([&] { return bob.unsolicited(packets::Word).size() > puzzlesBefore; }));
        QVERIFY(!bob.take<Reply>([won](const Reply& reply) { return reply.id == won; }));
        QVERIFY(query.exec("ROLLBACK"));
    }
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));

    QCOMPARE(bob.replyTo(won)->result, 1);
    QVERIFY(containing(bob.unsolicited(packets::Talking), "not sent to you").isEmpty());
    QVERIFY(containing(bob.unsolicited(packets::Talking), "could not be saved").isEmpty());
    QVERIFY(!bob.isClosed());
    QCOMPARE(bob.read(packets::Users)->text, QByteArray("ann\tbob\tcarl"));
}

// Readers who never read hold their replies in the host, past half of the budget for all
// output: that is their own cost. An honest player's talk is still relayed, none refused.
void ServerTest::readersWhoNeverReadCannotGetHonestTalkRefused()
{
    HostSettings settings = floodSettings();
    settings.maxQueuedOutput = 8 << 20;
    settings.maxQueuedOutputInAll = 400 * 1024;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    TestClient carl;
    TestClient dave;
    QVERIFY(enterAnnBobAndCarl(host, ann, bob, carl));
    QVERIFY(dave.join(host.port(), Dave));
    carl.stopReading();
    dave.stopReading();
    const auto queued = [&host] {
        const QRegularExpression gauge(QStringLiteral("\\nzorbix_host_output_queue_bytes (\\d+)\\n"));
        return gauge.match(QString::fromUtf8(host.server->metricsText("test"))).captured(1).toLongLong();
    };
    // Each holds less than the budget, and so stays; both together, more than half of it.
    const auto pastHalf = [&] { return queued() > settings.maxQueuedOutputInAll * 5 / 8; };
    const auto carlPastAQuarter = [&] { return queued() > settings.maxQueuedOutputInAll * 5 / 16; };
    requestUnread(carl, 40'000, carlPastAQuarter);
    requestUnread(dave, 40'000, pastHalf);
    QVERIFY(ann.waitUntil(pastHalf));
    QVERIFY(!carl.isClosed() && !dave.isClosed());

    for (int i = 0; i < 30; ++i)
        QCOMPARE(ann.write(packets::TalkOut, "honest line " + QByteArray::number(i))->result, 0);
    QVERIFY(bob.waitUntil([&] { return bob.unsolicited(packets::Talking).contains("ANN: honest line 29"); }));
    for (int i = 0; i < 30; ++i)
        QVERIFY(bob.unsolicited(packets::Talking).contains("ANN: honest line " + QByteArray::number(i)));
    QVERIFY(containing(ann.unsolicited(packets::Talking), "Slow down").isEmpty());
}

void ServerTest::readerLeavingTooMuchUnreadIsCutOff()
{
    HostSettings settings = floodSettings();
    settings.maxQueuedOutput = 64 * 1024;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    TestClient carl;
    QVERIFY(enterAnnBobAndCarl(host, ann, bob, carl));
    carl.stopReading();

    const auto carlGone = [&ann] { return ann.unsolicited(packets::Talking).contains("CARL has left the game."); };
    requestUnread(carl, 40'000, carlGone);
    QVERIFY(ann.waitUntil(carlGone));
    QCOMPARE(ann.write(packets::TalkOut, "still here")->result, 0);
    QVERIFY(sawTalk(bob, "ANN: still here"));
    QCOMPARE(ann.read(packets::Users)->text, QByteArray("ann\tbob"));
}

void ServerTest::slowestReaderIsCutFirstPastTheOutputBudget()
{
    HostSettings settings = floodSettings();
    settings.maxQueuedOutput = 8 << 20;
    settings.maxQueuedOutputInAll = 400 * 1024;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    TestClient carl;
    TestClient dave;
    QVERIFY(enterAnnBobAndCarl(host, ann, bob, carl));
    QVERIFY(dave.join(host.port(), Dave));
    carl.stopReading();
    dave.stopReading();

    // Dave leaves less unread than the budget; Carl, far more.
    const auto carlGone = [&bob] { return bob.unsolicited(packets::Talking).contains("CARL has left the game."); };
    const quint32 daveLast = requestUnread(dave, 5000, [] { return false; });
    requestUnread(carl, 40'000, carlGone);
    QVERIFY(bob.waitUntil(carlGone));
    dave.resumeReading();
    QVERIFY(dave.replyTo(daveLast));
    QVERIFY(!dave.isClosed());
    QVERIFY(!bob.unsolicited(packets::Talking).contains("DAVE has left the game."));
    QCOMPARE(ann.write(packets::TalkOut, "still here")->result, 0);
    QVERIFY(sawTalk(dave, "ANN: still here"));
}

// A turn that has used any CPU time at all is too busy for talk: the host refuses every
// line while it works through four long backlogs, one frame per connection per turn.
void ServerTest::lastToConnectIsServedUnderOverload()
{
    HostSettings settings = floodSettings();
    settings.framesPerTurn = 1;
    settings.busyTurn = 0us;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient early[4];
    const TestAccount accounts[] = {Ann, Bob, Carl, Dave};
    for (int i = 0; i < 4; ++i)
        QVERIFY(early[i].join(host.port(), accounts[i]));
    const int lines = 300;
    quint32 lastIds[4] = {};
    for (TestClient& player : early) {
        for (int i = 0; i < lines; ++i)
            lastIds[&player - early] = player.writeLater(packets::TalkOut, "talk " + QByteArray::number(i));
    }
    for (TestClient& player : early)
        QVERIFY(player.waitUntil([&player] { return player.socket().bytesToWrite() == 0; }));
    const auto backlogsDone = [&] {
        return std::all_of(std::begin(early), std::end(early), [&](TestClient& player) {
            return player.count<Reply>() > lines;
        });
    };

    TestClient last;
    QVERIFY(last.join(host.port(), Erin));
    QVERIFY(last.waitForUnsolicited(packets::Word));
    QCOMPARE(last.write(packets::TalkOut, "hello?")->result, 0);
    QVERIFY(sawTalk(last, "Slow down: the host is too busy to pass your line on."));
    // Refused talk is still a guess: the answer wins while the host is this busy.
    QCOMPARE(last.write(packets::TalkOut, " Planet ")->result, 1);
    QVERIFY(!backlogsDone());

    for (int i = 0; i < 4; ++i) {
        QVERIFY(early[i].replyTo(lastIds[i]));
        QCOMPARE(early[i].waitForUnsolicited(packets::GotAnswer), QByteArray("erin\tPLANET"));
        QCOMPARE(containing(early[i].unsolicited(packets::Talking), "too busy").size(), lines);
        QVERIFY(containing(early[i].unsolicited(packets::Talking), ": talk").isEmpty());
    }
}

// The host reads this player's frames once a second, far slower than the player sends
// them: its bytes, not the frames the host has got round to, count against the idle
// timeout. A player who sends nothing is still closed.
void ServerTest::laggingHostDoesNotCutAnActivePlayerAsIdle()
{
    HostSettings settings = quickHostSettings();
    settings.frameBurst = 2;
    settings.framesPerSecond = 1;
    settings.pingAfter = 200ms;
    settings.idleTimeout = 600ms;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient silent;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(silent.connectTo(host.port()));
    QVERIFY(ann.logIn(Ann.name, Ann.password));
    QVERIFY(silent.logIn(Carl.name, Carl.password));

    QTimer chatter;
    quint32 nonce = 0;
    connect(&chatter, &QTimer::timeout, &ann, [&] { ann.send(Ping{++nonce}); });
    chatter.start(50ms);
    QCOMPARE(silent.waitFor<Closing>()->reason, QByteArray("idle timeout"));
    QVERIFY(ann.waitUntil([&ann] { return ann.count<Pong>() >= 4; }));
    QVERIFY(!ann.isClosed());
    QVERIFY(ann.count<Closing>() == 0);
}

// The deadlines of players already connected follow a reload, as a new player's would.
void ServerTest::reloadedIdleTimeoutReachesConnectedPlayers()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient silent;
    QVERIFY(silent.connectTo(host.port()));
    QVERIFY(silent.logIn(Carl.name, Carl.password));
    HostSettings shorter = quickHostSettings();
    shorter.pingAfter = 200ms;
    shorter.idleTimeout = 600ms;
    host.server->changeSettings(shorter);
    QVERIFY(silent.waitFor<Ping>());
    QCOMPARE(silent.waitFor<Closing>()->reason, QByteArray("idle timeout"));
}

// The host's thread does not run while the crowd arrives: only the kernel's queue of
// connections not yet taken holds them, and a connection that does not fit waits a
// second or more for its SYN to be sent again.
void ServerTest::crowdConnectingAtOnceWaitsInTheBacklog()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    QFile limit(QStringLiteral("/proc/sys/net/core/somaxconn"));
    QVERIFY(limit.open(QIODevice::ReadOnly));
    const int crowd = std::min(256, limit.readAll().trimmed().toInt() - 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(host.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> sockets;
    for (int i = 0; i < crowd; ++i) {
        const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        QVERIFY(descriptor >= 0);
        sockets.push_back({descriptor, POLLOUT, 0});
        const int started = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        QVERIFY(started == 0 || errno == EINPROGRESS);
    }
    const QDeadlineTimer deadline(500ms);
    int connected = 0;
    while (connected < crowd && !deadline.hasExpired()) {
        ::poll(sockets.data(), sockets.size(), int(deadline.remainingTime()));
        connected = int(std::count_if(sockets.begin(), sockets.end(), [](const pollfd& p) { return p.revents & POLLOUT; }));
    }
    for (const pollfd& socket : sockets)
        ::close(socket.fd);
    QCOMPARE(connected, crowd);
}

void ServerTest::connectionsAreLimited_data()
{
    QTest::addColumn<int>("inAll");
    QTest::addColumn<int>("perAddress");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("in all") << 3 << 8 << QByteArray("too many connections");
    QTest::newRow("per address") << 8 << 3 << QByteArray("too many connections from your address");
}

void ServerTest::connectionsAreLimited()
{
    QFETCH(int, inAll);
    QFETCH(int, perAddress);
    QFETCH(QByteArray, reason);
    HostSettings settings = quickHostSettings();
    settings.maxConnections = inAll;
    settings.maxConnectionsPerAddress = perAddress;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));

    std::vector<std::unique_ptr<TestClient>> admitted;
    for (int i = 0; i < 3; ++i) {
        admitted.push_back(std::make_unique<TestClient>());
        QVERIFY(admitted.back()->connectTo(host.port()));
    }
    TestClient oneTooMany;
    QVERIFY(oneTooMany.connectTo(host.port()));
    QCOMPARE(oneTooMany.waitFor<Closing>()->reason, reason);
    QVERIFY(oneTooMany.waitUntilClosed());
    for (const auto& client : admitted) {
        client->send(Hello{Magic, Version, ZorbixApplication.toByteArray()});
        QVERIFY(client->waitFor<Welcome>());
    }

    admitted.front()->socket().disconnectFromHost();
    QTRY_COMPARE(host.server->sessionCount(), 2);
    TestClient next;
    QVERIFY(next.join(host.port(), Ann));
}

void ServerTest::loginMustFinishInTime_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("silent") << QByteArray();
    QTest::newRow("hello only") << hello();
    QTest::newRow("half a login") << hello() + toFrame(Login{Ann.name, LoginMethod::Password, Ann.password, false}).first(9);
}

void ServerTest::loginMustFinishInTime()
{
    QFETCH(QByteArray, input);
    HostSettings settings = quickHostSettings();
    settings.loginDeadline = 200ms;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient slow;
    QVERIFY(slow.connectTo(host.port()));
    slow.sendRaw(input);
    QCOMPARE(slow.waitFor<Closing>()->reason, QByteArray("login timed out"));
    QVERIFY(slow.waitUntilClosed());
    QTRY_COMPARE(host.server->sessionCount(), 0);
}

void ServerTest::framesBeyondTheBudgetWaitTheirTurn()
{
    HostSettings settings = quickHostSettings();
    settings.frameBurst = 4;
    settings.framesPerSecond = 200;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient eager;
    QVERIFY(eager.connectTo(host.port()));
    QByteArray burst = hello();
    for (quint32 nonce = 1; nonce <= 30; ++nonce)
        burst += toFrame(Ping{nonce});
    eager.sendRaw(burst);
    for (quint32 nonce = 1; nonce <= 30; ++nonce) {
        const std::optional<Pong> pong = eager.waitFor<Pong>();
        QVERIFY(pong);
        QCOMPARE(pong->nonce, nonce);
    }
    QVERIFY(!eager.isClosed());
}

void ServerTest::silentPlayerIsPingedThenClosed()
{
    HostSettings settings = quickHostSettings();
    settings.pingAfter = 100ms;
    // Room for a loaded machine to answer a ping.
    settings.idleTimeout = 1000ms;
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient silent;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(silent.connectTo(host.port()));
    ann.answerPings();
    QVERIFY(ann.enter(Ann));
    QVERIFY(silent.enter(Carl));

    QVERIFY(silent.waitFor<Ping>());
    QCOMPARE(silent.waitFor<Closing>()->reason, QByteArray("idle timeout"));
    QVERIFY(silent.waitUntilClosed());
    // Ann said no more than her pongs, and is still there.
    QVERIFY(sawTalk(ann, "CARL has left the game."));
    QVERIFY(ann.count<Ping>() > 0);
    QVERIFY(!ann.isClosed());
}

void ServerTest::acceptingResumesAfterRunningOutOfDescriptors()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    AcceptErrorWatch watch;
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // The listing itself holds one more descriptor: that one is left for the client's socket,
    // none for the host's accept().
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(QDir(QStringLiteral("/proc/self/fd"), {}, QDir::NoSort, QDir::AllEntries | QDir::NoDotAndDotDot).count());
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &tight), 0);
    TestClient early;
    const bool connected = early.connectTo(host.port());
    const bool refused = connected && early.waitUntil([] { return AcceptErrorWatch::seen.load(); });
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &saved), 0);
    QVERIFY(connected);
    QVERIFY(refused);

    early.send(Hello{Magic, Version, ZorbixApplication.toByteArray()});
    QVERIFY(early.waitFor<Welcome>());
    TestClient later;
    QVERIFY(later.join(host.port(), Ann));
}

void ServerTest::shutdownTellsEveryone()
{
    Host host(m_prepared.file(), quickHostSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    TestClient stranger;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(bob.connectTo(host.port()));
    QVERIFY(stranger.connectTo(host.port()));
    QVERIFY(ann.enter(Ann));
    QVERIFY(bob.enter(Bob));
    QSignalSpy stopped(host.server.get(), &Server::stopped);

    host.server->shutdown();
    for (TestClient* client : {&ann, &bob, &stranger}) {
        const std::optional<Shutdown> shutdown = client->waitFor<Shutdown>();
        QVERIFY(shutdown);
        QCOMPARE(shutdown->text, QByteArray("System shutdown"));
        QVERIFY(client->waitUntilClosed());
    }
    QTRY_COMPARE(stopped.size(), 1);
}

void ServerTest::tlsCarriesTheGame()
{
    QTemporaryDir certificates;
    QString error;
    QVERIFY2(makeSelfSignedCertificate(certificates.path(), QStringLiteral("localhost"), &error), qPrintable(error));
    HostSettings settings = quickHostSettings();
    settings.tls = loadTls(certificates.filePath("cert.pem"), certificates.filePath("key.pem"), &error);
    QVERIFY2(settings.tls, qPrintable(error));
    const QString fingerprint = fingerprintOf(settings.tls->localCertificate());
    Host host(m_prepared.file(), settings);
    QVERIFY2(host.server, qPrintable(host.error));

    TestClient ann;
    QVERIFY(ann.connectTo(host.port(), true));
    QCOMPARE(fingerprintOf(static_cast<QSslSocket&>(ann.socket()).peerCertificate()), fingerprint);
    QVERIFY(ann.enter(Ann));
    QCOMPARE(ann.read(packets::Sysop)->text, QByteArray("0"));

    TestClient plain;
    QVERIFY(plain.connectTo(host.port()));
    plain.sendRaw(hello());
    QVERIFY(plain.waitUntilClosed());
    QCOMPARE(plain.count<Welcome>(), 0);
    QCOMPARE(ann.read(packets::Users)->text, QByteArray("ann"));
}

QTEST_GUILESS_MAIN(ServerTest)
#include "test_server.moc"
