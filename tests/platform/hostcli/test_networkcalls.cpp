// SPDX-License-Identifier: GPL-3.0-or-later
// The network transport's synchronous calls against a scripted host on its own thread, so
// that the host answers while the call blocks on the socket: what arrives during a call
// comes after it, in order; pings are answered; a call without an answer, a closing
// host and a broken stream each end in one "Connection down", told to the player first.
#include "hostcli/callback.h"
#include "hostcli/hostcli.h"
#include "hostcli/linkreport.h"
#include "hostcli/networktransport.h"
#include "protocol/message.h"
#include "support/notificationlog.h"
#include "support/scriptedconnection.h"

#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

using namespace hostcli;
namespace protocol = zorbix::protocol;

namespace {

const QByteArray Burst = ScriptedHost::Burst;
const QByteArray Silent = ScriptedHost::Silent;

// Builds a frame header, four bytes in big-endian order, with no body behind it. The buffer may
// start uninitialized because the quint32 fills all four bytes.
QByteArray lengthOnly(quint32 length)
{
    QByteArray header(4, Qt::Uninitialized);
    qToBigEndian(length, header.data());
    return header;
}

} // namespace

class TestNetworkCalls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void whatArrivesDuringACallComesAfterItInOrder();
    void whatArrivesBetweenCallsComesThroughTheEventLoop();
    void pingBetweenCallsIsAnswered();
    void callWithoutAnAnswerFailsAndTheConnectionIsDown();
    void endOfTheStreamGivesConnectionDownOnce_data();
    void endOfTheStreamGivesConnectionDownOnce();

private:
    ScriptedHost& host() { return m_connection->host(); }
    LinkRecorder& link() { return m_connection->link(); }

    std::unique_ptr<ScriptedConnection> m_connection;
};

void TestNetworkCalls::init()
{
    m_connection = std::make_unique<ScriptedConnection>();
    QVERIFY(m_connection->connected());
}

void TestNetworkCalls::cleanup()
{
    m_connection.reset();
}

void TestNetworkCalls::whatArrivesDuringACallComesAfterItInOrder()
{
    QCOMPARE(Sreadpkv(Burst.constData()), QByteArray("value"));

    QVERIFY(link().sequence.isEmpty());
    QTRY_COMPARE(link().sequence, (QStringList{"x:one 1", "x:two 2", "x:three 3"}));
    QTRY_COMPARE(host().pongs(), QList<quint32>{7});
    // The connection goes on.
    QCOMPARE(Sreadpkv("x:next"), QByteArray("x:next"));
}

void TestNetworkCalls::whatArrivesBetweenCallsComesThroughTheEventLoop()
{
    host().push(protocol::toFrame(protocol::Unsolicited{"sa:tlking", "BOB: hi"})
                     + protocol::toFrame(protocol::Unsolicited{"sa:word", "DRICE\t5 letters"}),
                 false);

    QTRY_COMPARE(link().sequence, (QStringList{"sa:tlking BOB: hi", "sa:word DRICE\t5 letters"}));
}

void TestNetworkCalls::pingBetweenCallsIsAnswered()
{
    host().push(protocol::toFrame(protocol::Ping{41}), false);

    QTRY_COMPARE(host().pongs(), QList<quint32>{41});
    QVERIFY(link().sequence.isEmpty());
}

void TestNetworkCalls::callWithoutAnAnswerFailsAndTheConnectionIsDown()
{
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^hostcli: connection to 127\\.0\\.0\\.1:%1 lost: the host did "
                                                           "not answer within %2 s$")
                                                .arg(m_connection->port())
                                                .arg(ReplyTimeout.count())));
    QCOMPARE(Sreadpkv(Silent.constData()), QByteArray());
    const QStringList told{QStringLiteral("told: the host did not answer within %1 s").arg(ReplyTimeout.count()),
                           QString::fromLatin1(ConnectionDown)};
    QTRY_COMPARE(link().sequence, told);

    // Later calls fail at once and raise nothing more.
    QCOMPARE(readpk("sau:extgam", 0), False);
    deliverPendingNotifications();
    QCOMPARE(link().sequence, told);
}

void TestNetworkCalls::endOfTheStreamGivesConnectionDownOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("closing") << protocol::toFrame(protocol::Closing{"logged in elsewhere"})
                             << QStringLiteral("the host closed the connection: logged in elsewhere");
    QTest::newRow("kicked") << protocol::toFrame(protocol::Closing{"removed by the operator"})
                            << QStringLiteral("the host closed the connection: removed by the operator");
    // Sends no bytes of its own: the close made by push() is the whole event, so the reason has no
    // text after it.
    QTest::newRow("closed without a word") << QByteArray() << QStringLiteral("the host closed the connection");
    // One above the limit. The header alone must be enough for the refusal, as no body follows.
    QTest::newRow("oversized frame") << lengthOnly(quint32(protocol::MaxFrameToClient) + 1)
                                     << QStringLiteral("the host sent an empty or oversized frame");
    QTest::newRow("empty frame") << lengthOnly(0) << QStringLiteral("the host sent an empty or oversized frame");
    // The frame itself is well formed with a one-byte body, so the failure comes from decoding the
    // message and not from the framing.
    QTest::newRow("malformed message") << protocol::frameOf(QByteArray("\x91", 1)) << QStringLiteral("the host sent a malformed message");
}

void TestNetworkCalls::endOfTheStreamGivesConnectionDownOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // A packet before the fault still comes first.
    const QByteArray packet = protocol::toFrame(protocol::Unsolicited{"sa:tlking", "BOB: bye"});

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("hostcli: connection to 127.0.0.1:%1 lost: %2")
                                                      .arg(m_connection->port())
                                                      .arg(reason)));
    host().push(packet + bytes, true);

    const QStringList seen{"sa:tlking BOB: bye", "told: " + reason, QString::fromLatin1(ConnectionDown)};
    QTRY_COMPARE(link().sequence, seen);
    QCOMPARE(Sreadpkv("x:next"), QByteArray());
    deliverPendingNotifications();
    QCOMPARE(link().sequence, seen);
    QCOMPARE(link().reports.constFirst().stage, LinkReport::Stage::Ended);
    QCOMPARE(link().reports.constFirst().host, QStringLiteral("127.0.0.1:%1").arg(m_connection->port()));
    QVERIFY(!link().reports.constFirst().problem.advice.isEmpty());
}

QTEST_GUILESS_MAIN(TestNetworkCalls)
#include "test_networkcalls.moc"
