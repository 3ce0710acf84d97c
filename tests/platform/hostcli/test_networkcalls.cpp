// SPDX-License-Identifier: GPL-3.0-or-later
// The network transport's synchronous calls against a scripted host on its own thread, so
// that the host answers while the call blocks on the socket: what arrives during a call
// comes after it, in order; pings are answered; a call without an answer, a closing
// host and a broken stream each end in one "Connection down", told to the player first.
// The scripted host gives no session token, as hosts before it did: nothing is tried again.
#include "hostcli/callback.h"
#include "hostcli/credentials.h"
#include "hostcli/hostcli.h"
#include "hostcli/linkreport.h"
#include "hostcli/networktransport.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"
#include "support/linkrecorder.h"
#include "support/networkprofile.h"
#include "support/notificationlog.h"
#include "scriptedhost.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

using namespace hostcli;
namespace protocol = zorbix::protocol;

namespace {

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
    std::unique_ptr<QTemporaryDir> m_home;
    QThread m_thread;
    ScriptedHost* m_host = nullptr;
    quint16 m_port = 0;
    std::unique_ptr<LinkRecorder> m_link;
};

void TestNetworkCalls::init()
{
    m_host = new ScriptedHost;
    m_host->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_host, &QObject::deleteLater);
    m_thread.start();
    QMetaObject::invokeMethod(m_host, &ScriptedHost::listen, Qt::BlockingQueuedConnection, &m_port);
    QVERIFY(m_port != 0);

    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOSTCLI_HOME", QFile::encodeName(m_home->path()));
    QVERIFY(writeDefaultProfile(m_home->path(), NetworkProfile(m_port, QStringLiteral("alice"), false)));
    setCredentialsSource([](const LoginQuestion& question) -> std::optional<Credentials> {
        return Credentials{question.user, "any password", false};
    });

    m_link = std::make_unique<LinkRecorder>();
    QVERIFY(m_link->registered());
    QCOMPARE(hostcli::connect("default"), True);
}

void TestNetworkCalls::cleanup()
{
    m_link.reset();
    setCredentialsSource({});
    m_thread.quit();
    m_thread.wait();
    m_host = nullptr;
    m_home.reset();
    qunsetenv("HOSTCLI_HOME");
}

void TestNetworkCalls::whatArrivesDuringACallComesAfterItInOrder()
{
    QCOMPARE(Sreadpkv(Burst.constData()), QByteArray("value"));

    QVERIFY(m_link->sequence.isEmpty());
    QTRY_COMPARE(m_link->sequence, (QStringList{"x:one 1", "x:two 2", "x:three 3"}));
    QTRY_COMPARE(m_host->pongs(), QList<quint32>{7});
    // The connection goes on.
    QCOMPARE(Sreadpkv("x:next"), QByteArray("x:next"));
}

void TestNetworkCalls::whatArrivesBetweenCallsComesThroughTheEventLoop()
{
    m_host->push(protocol::toFrame(protocol::Unsolicited{"sa:tlking", "BOB: hi"})
                     + protocol::toFrame(protocol::Unsolicited{"sa:word", "DRICE\t5 letters"}),
                 false);

    QTRY_COMPARE(m_link->sequence, (QStringList{"sa:tlking BOB: hi", "sa:word DRICE\t5 letters"}));
}

void TestNetworkCalls::pingBetweenCallsIsAnswered()
{
    m_host->push(protocol::toFrame(protocol::Ping{41}), false);

    QTRY_COMPARE(m_host->pongs(), QList<quint32>{41});
    QVERIFY(m_link->sequence.isEmpty());
}

void TestNetworkCalls::callWithoutAnAnswerFailsAndTheConnectionIsDown()
{
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^hostcli: connection to 127\\.0\\.0\\.1:%1 lost: the host did "
                                                           "not answer within %2 s$")
                                                .arg(m_port)
                                                .arg(ReplyTimeout.count())));
    QCOMPARE(Sreadpkv(Silent.constData()), QByteArray());
    const QStringList told{QStringLiteral("told: the host did not answer within %1 s").arg(ReplyTimeout.count()),
                           QString::fromLatin1(ConnectionDown)};
    QTRY_COMPARE(m_link->sequence, told);

    // Later calls fail at once and raise nothing more.
    QCOMPARE(readpk("sau:extgam", 0), False);
    deliverPendingNotifications();
    QCOMPARE(m_link->sequence, told);
}

void TestNetworkCalls::endOfTheStreamGivesConnectionDownOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("closing") << protocol::toFrame(protocol::Closing{"logged in elsewhere"})
                             << QStringLiteral("the host closed the connection: logged in elsewhere");
    QTest::newRow("kicked") << protocol::toFrame(protocol::Closing{"removed by the operator"})
                            << QStringLiteral("the host closed the connection: removed by the operator");
    QTest::newRow("closed without a word") << QByteArray() << QStringLiteral("the host closed the connection");
    QTest::newRow("oversized frame") << lengthOnly(quint32(protocol::MaxFrameToClient) + 1)
                                     << QStringLiteral("the host sent an empty or oversized frame");
    QTest::newRow("empty frame") << lengthOnly(0) << QStringLiteral("the host sent an empty or oversized frame");
    QTest::newRow("malformed message") << protocol::frameOf(QByteArray("\x91", 1)) << QStringLiteral("the host sent a malformed message");
}

void TestNetworkCalls::endOfTheStreamGivesConnectionDownOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // A packet before the fault still comes first.
    const QByteArray packet = protocol::toFrame(protocol::Unsolicited{"sa:tlking", "BOB: bye"});

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("hostcli: connection to 127.0.0.1:%1 lost: %2")
                                                      .arg(m_port)
                                                      .arg(reason)));
    m_host->push(packet + bytes, true);

    const QStringList seen{"sa:tlking BOB: bye", "told: " + reason, QString::fromLatin1(ConnectionDown)};
    QTRY_COMPARE(m_link->sequence, seen);
    QCOMPARE(Sreadpkv("x:next"), QByteArray());
    deliverPendingNotifications();
    QCOMPARE(m_link->sequence, seen);
    QCOMPARE(m_link->reports.constFirst().stage, LinkReport::Stage::Ended);
    QCOMPARE(m_link->reports.constFirst().host, QStringLiteral("127.0.0.1:%1").arg(m_port));
    QVERIFY(!m_link->reports.constFirst().problem.advice.isEmpty());
}

QTEST_GUILESS_MAIN(TestNetworkCalls)
#include "test_networkcalls.moc"
