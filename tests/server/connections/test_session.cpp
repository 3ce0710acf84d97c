// SPDX-License-Identifier: GPL-3.0-or-later
// One player's session, with a socket pair for its connection and a clock of the test's:
// the order Hello, Login, requests; what closes the connection, and the goodbye frames
// that go first; talk left out for a reader behind, output held for a write, and a reader
// who leaves too much unread cut off.
#include "looptesting.h"

#include "protocol/packets.h"
#include "support/testframes.h"

#include <QLoggingCategory>

using namespace looptesting;
using namespace testframes;
using namespace zorbix::protocol;

namespace {

QByteArray login()
{
    return toFrame(Login{"ann", LoginMethod::Password, "ann's password", false});
}

QList<quint32> idsOf(const QList<Reply>& replies)
{
    QList<quint32> ids;
    for (const Reply& reply : replies)
        ids.append(reply.id);
    return ids;
}

} // namespace

class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void loginGoesToTheOwnerAndItsVerdictToThePlayer();
    void greetingAgreesOnTheNewestVersionBothSpeak_data();
    void greetingAgreesOnTheNewestVersionBothSpeak();
    void requestsBehindTheLoginWaitForItsVerdict();
    void frameOutOfItsPlaceClosesTheConnection_data();
    void frameOutOfItsPlaceClosesTheConnection();
    void goodbyeGoesOutBeforeTheStreamEnds_data();
    void goodbyeGoesOutBeforeTheStreamEnds();
    void talkToAReaderBehindIsLeftOutAndCounted();
    void talkLeftOutByABusyHostIsToldSoAndSeldom();
    void heldAnswerWaitsForItsWriteWhileTheGameGoesOn();
    void readerLeavingTooMuchUnreadIsCutOff();
};

void SessionTest::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("zorbix.host*.info=false"));
}

void SessionTest::loginGoesToTheOwnerAndItsVerdictToThePlayer()
{
    LoopFixture host;
    host.start();
    Player player;
    Session& session = host.open(player);
    player.sendHello();
    QVERIFY(player.waitFor<Welcome>());
    QCOMPARE(player.all<Welcome>(), QList<Welcome>{Welcome{Version}});

    player.send(Login{"ann", LoginMethod::Password, "ann's password", true});
    QTRY_COMPARE_WITH_TIMEOUT(host.owner.logins.size(), 1, WaitMs);
    QCOMPARE(host.owner.logins.first(), std::pair(session.serial(), QByteArray("ann")));
    session.accept(7, "ann", "the token");
    QVERIFY(player.waitFor<LoginResult>());
    QCOMPARE(player.all<LoginResult>().first(), (LoginResult{LoginStatus::Accepted, "the token"}));
    QCOMPARE(session.player(), game::PlayerId(7));
    QCOMPARE(session.account(), QByteArray("ann"));

    player.send(Read{3, packets::Users});
    player.send(Ping{9});
    QVERIFY(player.waitFor<Pong>());
    QCOMPARE(player.all<Reply>(), QList<Reply>{(Reply{3, 0, "answered"})});
    QCOMPARE(host.owner.requests, (QList<std::pair<game::PlayerId, quint32>>{{7, 3}}));
    QCOMPARE(player.all<Pong>(), QList<Pong>{Pong{9}});
}

void SessionTest::greetingAgreesOnTheNewestVersionBothSpeak_data()
{
    QTest::addColumn<quint16>("offered");
    QTest::addColumn<quint16>("agreed");
    QTest::newRow("version 1") << quint16(1) << quint16(1);
    QTest::newRow("version 2") << quint16(2) << quint16(2);
    QTest::newRow("version 3") << quint16(3) << quint16(3);
    QTest::newRow("a newer version") << quint16(7) << quint16(3);
}

void SessionTest::greetingAgreesOnTheNewestVersionBothSpeak()
{
    QFETCH(quint16, offered);
    QFETCH(quint16, agreed);
    LoopFixture host;
    host.start();
    Player player;
    Session& session = host.open(player);
    player.send(Hello{Magic, offered, ZorbixApplication.toByteArray()});
    QVERIFY(player.waitFor<Welcome>());
    QCOMPARE(player.all<Welcome>(), QList<Welcome>{Welcome{agreed}});
    QCOMPARE(session.version(), agreed);
}

// What the client sends behind its login is read once the verdict is in, and only then.
void SessionTest::requestsBehindTheLoginWaitForItsVerdict()
{
    LoopFixture host;
    host.start();
    Player player;
    Session& session = host.open(player);
    player.sendRaw(hello() + login() + toFrame(Read{1, packets::Sysop}) + toFrame(Read{2, packets::Users}));
    QTRY_COMPARE_WITH_TIMEOUT(host.owner.logins.size(), 1, WaitMs);
    settle();
    QVERIFY(host.owner.requests.isEmpty());
    QVERIFY(player.all<Reply>().isEmpty());

    session.accept(4, "ann", {});
    QVERIFY(player.waitFor<Reply>(2));
    QCOMPARE(idsOf(player.all<Reply>()), (QList<quint32>{1, 2}));
    QVERIFY(std::holds_alternative<LoginResult>(player.received().at(1)));
}

void SessionTest::frameOutOfItsPlaceClosesTheConnection_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<int>("fault"); // a FrameRefusal
    const QByteArray protocolError = "protocol error";
    const int outOfOrder = int(FrameRefusal::OutOfOrder);
    const int malformed = int(FrameRefusal::Malformed);
    QTest::newRow("login before hello") << login() << protocolError << outOfOrder;
    QTest::newRow("request before login") << hello() + toFrame(Read{1, packets::Users}) << protocolError << outOfOrder;
    QTest::newRow("second hello") << hello() + hello() << protocolError << outOfOrder;
    QTest::newRow("pong before hello") << toFrame(Pong{1}) << protocolError << outOfOrder;
    QTest::newRow("wrong magic") << toFrame(Hello{0x12345678, Version, "QLRZBM"}) << protocolError << malformed;
    QTest::newRow("unknown message") << header(1) + "\x7f" << protocolError << malformed;
    QTest::newRow("a host's message") << toFrame(Welcome{}) << protocolError << malformed;
    QTest::newRow("empty frame") << header(0) << protocolError << int(FrameRefusal::Empty);
    QTest::newRow("frame too long") << header(MaxFrameToHost + 1) << protocolError << int(FrameRefusal::Oversized);
    QTest::newRow("version before the first") << toFrame(Hello{Magic, 0, "QLRZBM"})
                                              << QByteArray("unsupported protocol version")
                                              << int(FrameRefusal::UnsupportedVersion);
    QTest::newRow("other application") << toFrame(Hello{Magic, Version, "OTHER"}) << QByteArray("unknown application")
                                       << int(FrameRefusal::UnknownApplication);
}

void SessionTest::frameOutOfItsPlaceClosesTheConnection()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, reason);
    QFETCH(int, fault);
    LoopFixture host;
    host.start();
    Player player;
    Session& session = host.open(player);
    const quint64 serial = session.serial();
    player.sendRaw(input);
    QVERIFY(player.waitUntilStreamEnded());
    QCOMPARE(player.all<Closing>(), QList<Closing>{Closing{reason}});
    QCOMPARE(session.closeReason(), CloseReason::ProtocolError);
    QCOMPARE(host.owner.figures.framesRefused.of(FrameRefusal(fault)), 1u);
    QVERIFY(host.owner.logins.isEmpty());

    player.close();
    QTRY_COMPARE_WITH_TIMEOUT(host.owner.ended.size(), 1, WaitMs);
    QCOMPARE(host.owner.ended.first().serial, serial);
    QCOMPARE(host.owner.ended.first().reason, CloseReason::ProtocolError);
}

void SessionTest::goodbyeGoesOutBeforeTheStreamEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("reason"); // a CloseReason
    QTest::newRow("login refused") << "refuse" << int(CloseReason::LoginRefused);
    QTest::newRow("closed by the host") << "close" << int(CloseReason::Kicked);
    QTest::newRow("host shutting down") << "shutdown" << int(CloseReason::Shutdown);
}

// The player reads the goodbye, then the end of the stream; what it sends meanwhile is
// dropped, and the session ends when the player closes its end.
void SessionTest::goodbyeGoesOutBeforeTheStreamEnds()
{
    QFETCH(QString, how);
    QFETCH(int, reason);
    LoopFixture host;
    host.start();
    Player player;
    Session& session = host.open(player);
    const quint64 serial = session.serial();
    player.sendRaw(hello() + login());
    QTRY_COMPARE_WITH_TIMEOUT(host.owner.logins.size(), 1, WaitMs);

    if (how == u"refuse")
        session.refuse();
    else if (how == u"close")
        session.close(CloseReason::Kicked, "kicked by the host's operator");
    else
        session.shutdown(ShutdownText);
    QVERIFY(player.waitUntilStreamEnded());
    const HostMessage goodbye = player.received().last();
    if (how == u"refuse")
        QCOMPARE(std::get<LoginResult>(goodbye), (LoginResult{LoginStatus::Refused, {}}));
    else if (how == u"close")
        QCOMPARE(std::get<Closing>(goodbye), Closing{"kicked by the host's operator"});
    else
        QCOMPARE(std::get<Shutdown>(goodbye), Shutdown{"System shutdown"});
    player.send(Ping{1});
    settle();
    QVERIFY(player.all<Pong>().isEmpty());
    QVERIFY(host.owner.ended.isEmpty());

    player.close();
    QTRY_COMPARE_WITH_TIMEOUT(host.owner.ended.size(), 1, WaitMs);
    QCOMPARE(host.owner.ended.first().serial, serial);
    QCOMPARE(host.owner.ended.first().reason, CloseReason(reason));
}

// Once the kernel's buffer is full and a backlog waits, talk is left out; the reader is
// told how much once it has caught up, and hears talk again.
void SessionTest::talkToAReaderBehindIsLeftOutAndCounted()
{
    LoopFixture host;
    host.settings.talkBacklog = 1024;
    host.start();
    Player player;
    Session& session = host.open(player);
    QVERIFY(host.logIn(session, player, 1));
    const QByteArray talk = toFrame(Unsolicited{packets::Talking, "BOB: hello"});
    for (quint32 id = 1; id <= 100; ++id)
        session.send(replyFrame(id));
    settle();
    QVERIFY(!session.isWritable());
    QVERIFY(session.queuedOutput() >= host.settings.talkBacklog);

    for (int line = 0; line < 5; ++line)
        session.send(talk, Delivery::Droppable);
    QVERIFY(QTest::qWaitFor([&] { return !player.all<Unsolicited>().isEmpty(); }, WaitMs));
    QCOMPARE(player.all<Reply>().size(), 100);
    QCOMPARE(player.all<Unsolicited>(),
             QList<Unsolicited>{(Unsolicited{packets::Talking,
                                             "5 lines of talk were not sent to you: your connection is too slow."})});

    session.send(talk, Delivery::Droppable);
    QVERIFY(player.waitFor<Unsolicited>(2));
    QCOMPARE(player.all<Unsolicited>().last(), (Unsolicited{packets::Talking, "BOB: hello"}));
}

// A reader whose connection takes all it is sent, but who holds more than its share of the
// output the host keeps for everyone, misses talk because of the host, and is told so; and
// however often that happens, it is told at most once every few seconds.
void SessionTest::talkLeftOutByABusyHostIsToldSoAndSeldom()
{
    LoopFixture host;
    host.settings.maxQueuedOutputInAll = 4096; // a share of a quarter of it: 1 KiB
    host.start();
    Player player;
    Session& session = host.open(player);
    QVERIFY(host.logIn(session, player, 1));
    const QByteArray talk = toFrame(Unsolicited{packets::Talking, "BOB: hello"});
    const auto leaveOut = [&](int lines) {
        for (quint32 id = 1; id <= 8; ++id)
            session.send(replyFrame(id));
        for (int line = 0; line < lines; ++line)
            session.send(talk, Delivery::Droppable);
    };
    const auto notices = [&] {
        QList<QByteArray> told;
        for (const Unsolicited& message : player.all<Unsolicited>())
            told.append(message.value);
        return told;
    };
    leaveOut(3);
    QVERIFY(session.isWritable());
    QVERIFY(QTest::qWaitFor([&] { return !notices().isEmpty(); }, WaitMs));
    QCOMPARE(notices(), QList<QByteArray>{"3 lines of talk were not sent to you: the host is too busy."});

    leaveOut(2);
    QVERIFY(player.waitFor<Reply>(16));
    settle();
    QCOMPARE(notices().size(), 1);
    host.clock.advance(5000);
    leaveOut(1);
    QVERIFY(QTest::qWaitFor([&] { return notices().size() == 2; }, WaitMs));
    QCOMPARE(notices().last(), QByteArray("3 lines of talk were not sent to you: the host is too busy."));
}

// A request's answer, and what it told its player, wait for the write it made; what the game
// sends meanwhile does not, and the player's later answers keep their place behind them.
void SessionTest::heldAnswerWaitsForItsWriteWhileTheGameGoesOn()
{
    LoopFixture host;
    host.start();
    Player player;
    Session& session = host.open(player);
    QVERIFY(host.logIn(session, player, 1));
    const QByteArray scored = toFrame(Unsolicited{packets::Talking, "you scored"});
    const QByteArray puzzle = toFrame(Unsolicited{packets::Word, "TPLANE\t6 letters"});
    host.owner.whileAnswering = [&](quint32 id) {
        if (id != 2)
            return;
        const quint64 mark = session.outputMark();
        session.send(scored);
        session.holdOutput(mark, 5);
    };
    player.send(Read{2, packets::Users});
    settle();
    session.send(puzzle);
    player.send(Read{3, packets::Users});
    QVERIFY(player.waitFor<Unsolicited>());
    settle();
    QCOMPARE(player.all<Unsolicited>(), (QList<Unsolicited>{{packets::Word, "TPLANE\t6 letters"}}));
    QCOMPARE(idsOf(player.all<Reply>()), QList<quint32>{});

    session.writesSettled(4);
    settle();
    QCOMPARE(idsOf(player.all<Reply>()), QList<quint32>{});
    session.writesSettled(5);
    QVERIFY(player.waitFor<Reply>(2));
    QCOMPARE(idsOf(player.all<Reply>()), (QList<quint32>{2, 3}));
    QCOMPARE(player.all<Unsolicited>().last(), (Unsolicited{packets::Talking, "you scored"}));
}

// Cut off after the step that queued too much, without its goodbye, and deleted after the turn.
void SessionTest::readerLeavingTooMuchUnreadIsCutOff()
{
    LoopFixture host;
    host.settings.maxQueuedOutput = 16 * 1024;
    host.start();
    Player player;
    Session& session = host.open(player);
    const quint64 serial = session.serial();
    QVERIFY(host.logIn(session, player, 1));
    int deletionsWhenEnded = -1;
    host.owner.whenEnded = [&](Session&) { deletionsWhenEnded = player.deletions(); };
    for (quint32 id = 1; id <= 40; ++id)
        session.send(replyFrame(id));
    QVERIFY(!session.isFinished());

    QTRY_COMPARE_WITH_TIMEOUT(host.owner.ended.size(), 1, WaitMs);
    QCOMPARE(host.owner.ended.first().serial, serial);
    QCOMPARE(host.owner.ended.first().reason, CloseReason::SlowReader);
    QCOMPARE(deletionsWhenEnded, 0);
    QCOMPARE(player.deletions(), 1);
    QVERIFY(player.waitUntilStreamEnded());
    QVERIFY(player.all<Reply>().size() < 40);
    QVERIFY(player.all<Closing>().isEmpty());
}

QTEST_GUILESS_MAIN(SessionTest)
#include "test_session.moc"
