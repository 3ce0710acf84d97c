// SPDX-License-Identifier: GPL-3.0-or-later
// The connection loop on a clock of the test's, with socket pairs for its connections: the
// deadlines (login, ping after silence, idle timeout, the goodbye's grace) and a reload of
// them, frames held back to their budget until the clock moves, turns taken in order, the
// budget for all output cutting the slowest reader, and every session deleted once, after
// the turn in which it ended or with the loop.
#include "looptesting.h"

#include "protocol/packets.h"
#include "support/testframes.h"

#include <QLoggingCategory>

using namespace looptesting;
using namespace zorbix::protocol;
using namespace std::chrono_literals;

namespace {

QList<quint32> noncesOf(const QList<Pong>& pongs)
{
    QList<quint32> nonces;
    for (const Pong& pong : pongs)
        nonces.append(pong.nonce);
    return nonces;
}

} // namespace

class SessionLoopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void loginMustFinishBeforeItsDeadline_data();
    void loginMustFinishBeforeItsDeadline();
    void silentPlayerIsPingedThenClosed();
    void hearingFromThePlayerPutsThePingOff();
    void reloadedDeadlinesReachOpenSessions();
    void closingConnectionHasAGraceForItsLastFrames();
    void framesBeyondTheBudgetWaitForTheClock();
    void busyConnectionsTakeTurns();
    void slowestReaderIsCutPastTheOutputBudget();
    void sessionEndedInATurnIsDeletedAfterItOnce();
    void sessionsStillOpenGoWithTheLoop();
    void connectionChurnIsToldInAFewLinesAndASummary();
};

void SessionLoopTest::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("zorbix.host*.info=false"));
}

void SessionLoopTest::loginMustFinishBeforeItsDeadline_data()
{
    const QByteArray hello = testframes::hello();
    const QByteArray login = toFrame(Login{"ann", LoginMethod::Password, "ann's password", false});
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("timesOut");
    QTest::newRow("silent") << QByteArray() << true;
    QTest::newRow("hello only") << hello << true;
    QTest::newRow("half a login") << hello + login.first(9) << true;
    // Judging it may take longer: the verdict closes the session, or lets it in.
    QTest::newRow("whole login") << hello + login << false;
}

void SessionLoopTest::loginMustFinishBeforeItsDeadline()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, timesOut);
    LoopFixture host;
    host.settings.loginDeadline = 10s;
    host.start();
    Player player;
    Session& session = host.open(player);
    player.sendRaw(input);
    settle();
    host.clock.advance(9999);
    settle();
    QVERIFY(player.all<Closing>().isEmpty());

    host.clock.advance(1);
    settle();
    if (!timesOut) {
        host.clock.advance(std::chrono::milliseconds(1h).count());
        settle();
        QVERIFY(player.all<Closing>().isEmpty());
        QVERIFY(!session.isFinished());
        return;
    }
    QCOMPARE(player.all<Closing>(), QList<Closing>{Closing{"login timed out"}});
    QCOMPARE(session.closeReason(), CloseReason::LoginTimeout);
}

void SessionLoopTest::silentPlayerIsPingedThenClosed()
{
    LoopFixture host;
    host.settings.pingAfter = 30s;
    host.settings.idleTimeout = 90s;
    host.start();
    Player player;
    Session& session = host.open(player);
    QVERIFY(host.logIn(session, player, 1));
    host.clock.advance(29'999);
    settle();
    QVERIFY(player.all<Ping>().isEmpty());
    host.clock.advance(1);
    QVERIFY(player.waitFor<Ping>());

    host.clock.advance(59'999);
    settle();
    QVERIFY(player.all<Closing>().isEmpty());
    host.clock.advance(1);
    QVERIFY(player.waitFor<Closing>());
    QCOMPARE(player.all<Closing>().first(), Closing{"idle timeout"});
    QCOMPARE(player.all<Ping>().size(), 1);
    QCOMPARE(session.closeReason(), CloseReason::IdleTimeout);
}

// Any bytes from the player count as hearing from it.
void SessionLoopTest::hearingFromThePlayerPutsThePingOff()
{
    LoopFixture host;
    host.settings.pingAfter = 30s;
    host.start();
    Player player;
    Session& session = host.open(player);
    QVERIFY(host.logIn(session, player, 1));
    host.clock.advance(20'000);
    player.send(Pong{0});
    settle();
    host.clock.advance(29'999);
    settle();
    QVERIFY(player.all<Ping>().isEmpty());
    host.clock.advance(1);
    QVERIFY(player.waitFor<Ping>());
}

void SessionLoopTest::reloadedDeadlinesReachOpenSessions()
{
    LoopFixture host;
    host.start();
    Player player;
    Session& session = host.open(player);
    QVERIFY(host.logIn(session, player, 1));
    host.settings.pingAfter = 1s;
    host.settings.idleTimeout = 3s;
    host.loop->settingsChanged();
    host.clock.advance(1000);
    QVERIFY(player.waitFor<Ping>());
    host.clock.advance(2000);
    QVERIFY(player.waitFor<Closing>());
    QCOMPARE(player.all<Closing>().first(), Closing{"idle timeout"});
}

// A player who never closes its end after the goodbye is cut off when the grace is over.
void SessionLoopTest::closingConnectionHasAGraceForItsLastFrames()
{
    LoopFixture host;
    host.settings.goodbyeGrace = 3s;
    host.start();
    Player player;
    Session& session = host.open(player);
    const quint64 serial = session.serial();
    QVERIFY(host.logIn(session, player, 1));
    session.close(CloseReason::Kicked, "kicked by the host's operator");
    QVERIFY(player.waitUntilStreamEnded());
    QCOMPARE(player.all<Closing>(), QList<Closing>{Closing{"kicked by the host's operator"}});
    host.clock.advance(2999);
    settle();
    QVERIFY(host.owner.ended.isEmpty());

    host.clock.advance(1);
    settle();
    QCOMPARE(host.owner.ended.size(), 1);
    QCOMPARE(host.owner.ended.first().serial, serial);
    QCOMPARE(host.owner.ended.first().reason, CloseReason::Kicked);
    QCOMPARE(player.deletions(), 1);
}

// A burst of three frames, then one each tenth of a second of the clock; none is lost.
void SessionLoopTest::framesBeyondTheBudgetWaitForTheClock()
{
    LoopFixture host;
    host.settings.frameBurst = 3;
    host.settings.framesPerSecond = 10;
    host.start();
    Player player;
    Session& session = host.open(player);
    player.sendHello();
    for (quint32 nonce = 1; nonce <= 8; ++nonce)
        player.send(Ping{nonce});
    settle();
    QCOMPARE(player.all<Welcome>().size(), 1);
    QCOMPARE(noncesOf(player.all<Pong>()), (QList<quint32>{1, 2}));
    host.clock.advance(99);
    settle();
    QCOMPARE(player.all<Pong>().size(), 2);

    for (qsizetype answered = 3; answered <= 8; ++answered) {
        host.clock.advance(answered == 3 ? 1 : 100);
        settle();
        QCOMPARE(player.all<Pong>().size(), answered);
    }
    QCOMPARE(noncesOf(player.all<Pong>()), (QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(!session.isFinished());
}

// Each connection with input is served a few frames a turn, then waits behind the others.
void SessionLoopTest::busyConnectionsTakeTurns()
{
    LoopFixture host;
    host.settings.framesPerTurn = 2;
    host.start();
    Player first;
    Player second;
    Session& one = host.open(first);
    Session& two = host.open(second);
    QVERIFY(host.logIn(one, first, 1));
    QVERIFY(host.logIn(two, second, 2));
    QByteArray requests;
    for (quint32 id = 1; id <= 5; ++id)
        requests += toFrame(Read{id, packets::Users});
    first.sendRaw(requests);
    second.sendRaw(requests);
    QTRY_COMPARE_WITH_TIMEOUT(host.owner.requests.size(), 10, WaitMs);

    int run = 0;
    QHash<game::PlayerId, quint32> lastId;
    for (qsizetype i = 0; i < host.owner.requests.size(); ++i) {
        const auto [player, id] = host.owner.requests.at(i);
        run = i > 0 && host.owner.requests.at(i - 1).first == player ? run + 1 : 1;
        QVERIFY2(run <= 2, qPrintable(QStringLiteral("player %1 served %2 frames in a row").arg(player).arg(run)));
        QCOMPARE(id, lastId.value(player) + 1);
        lastId[player] = id;
    }
}

// Past the budget for all output, the readers furthest behind are cut until the rest fits.
void SessionLoopTest::slowestReaderIsCutPastTheOutputBudget()
{
    LoopFixture host;
    host.settings.maxQueuedOutputInAll = 64 * 1024;
    host.start();
    Player lighter;
    Player heavier;
    Session& light = host.open(lighter);
    Session& heavy = host.open(heavier);
    const quint64 heavySerial = heavy.serial();
    QVERIFY(host.logIn(light, lighter, 1));
    QVERIFY(host.logIn(heavy, heavier, 2));
    for (quint32 id = 1; id <= 60; ++id) {
        if (id <= 40)
            light.send(replyFrame(id));
        heavy.send(replyFrame(id));
    }
    settle();
    QCOMPARE(host.owner.ended.size(), 1);
    QCOMPARE(host.owner.ended.first().serial, heavySerial);
    QCOMPARE(host.owner.ended.first().reason, CloseReason::SlowReader);

    QVERIFY(lighter.waitFor<Reply>(40));
    QVERIFY(!light.isFinished());
}

// The owner hears of the end while the session is still there; the loop deletes it after
// that turn, and never again.
void SessionLoopTest::sessionEndedInATurnIsDeletedAfterItOnce()
{
    LoopFixture host;
    host.start();
    Player player;
    Session& session = host.open(player);
    const quint64 serial = session.serial();
    player.sendHello();
    QVERIFY(player.waitFor<Welcome>());
    int deletionsWhenEnded = -1;
    quint64 serialWhenEnded = 0;
    host.owner.whenEnded = [&](Session& ended) {
        deletionsWhenEnded = player.deletions();
        serialWhenEnded = ended.serial();
    };

    player.close();
    QTRY_COMPARE_WITH_TIMEOUT(host.owner.ended.size(), 1, WaitMs);
    QCOMPARE(deletionsWhenEnded, 0);
    QCOMPARE(serialWhenEnded, serial);
    QCOMPARE(host.owner.ended.first().reason, CloseReason::ClientLeft);
    QCOMPARE(player.deletions(), 1);
    host.clock.advance(std::chrono::milliseconds(1h).count());
    settle();
    host.loop.reset();
    QCOMPARE(player.deletions(), 1);
    QCOMPARE(host.owner.ended.size(), 1);
}

// Closed without a word to their owner, who is going too.
void SessionLoopTest::sessionsStillOpenGoWithTheLoop()
{
    LoopFixture host;
    host.start();
    Player waiting;
    Player playing;
    host.open(waiting);
    Session& session = host.open(playing);
    QVERIFY(host.logIn(session, playing, 1));
    host.loop.reset();
    QCOMPARE(waiting.deletions(), 1);
    QCOMPARE(playing.deletions(), 1);
    QVERIFY(host.owner.ended.isEmpty());
    QVERIFY(playing.streamEnded());
}


namespace {
QStringList heard;
} // namespace

// A client that connects again and again fills no log: its first few connections in a
// minute are told line by line, the rest counted and told in one line once it is over.
void SessionLoopTest::connectionChurnIsToldInAFewLinesAndASummary()
{
    QLoggingCategory::setFilterRules(QStringLiteral("zorbix.host*.info=false\nzorbix.host.session.info=true"));
    heard.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { heard.append(line); });
    LoopFixture host;
    host.start();
    constexpr int Connections = 50;
    for (int i = 0; i < Connections; ++i) {
        Player player;
        host.open(player);
        settle();
    }
    QTRY_COMPARE(host.owner.ended.size(), Connections);
    host.clock.advance(60'000);
    settle();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QStringLiteral("zorbix.host*.info=false"));

    QCOMPARE(heard.filter(QStringLiteral(" connected")).size(), 3);
    QCOMPARE(heard.filter(QStringLiteral(" disconnected")).size(), 3);
    QCOMPARE(heard.filter(QStringLiteral("... and 47 more connections from ")).size(), 1);
    QCOMPARE(heard.size(), 7);
    QCOMPARE(host.loop->connectionLog().leftOut(), quint64(Connections - 3));
}

QTEST_GUILESS_MAIN(SessionLoopTest)
#include "test_sessionloop.moc"
