// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting of the host library: it offers the newest protocol version and speaks the
// one the host agrees to; a host of version 1 only turns that greeting away, and the
// library connects again and speaks version 1 with it. Either way the client's texts are
// UTF-8, and the wire carries them as the version does. A connection made again after a
// drop speaks the version the lost one spoke. A host that says it restarts is connected
// to again, even when the connection made again meets the restart's start.
#include "hostcli/callback.h"
#include "hostcli/hostcli.h"
#include "support/scriptedconnection.h"

#include <QRegularExpression>
#include <QTest>

using namespace hostcli;
namespace protocol = zorbix::protocol;

class TestLoginConversation : public QObject
{
    Q_OBJECT

private slots:
    void speaksTheVersionTheHostAgreesTo_data();
    void speaksTheVersionTheHostAgreesTo();
    void roomIsAskedForOnlyOfAHostThatKnowsRooms_data();
    void roomIsAskedForOnlyOfAHostThatKnowsRooms();
    void restartingHostIsConnectedToAgain();
};

// A password login greets the host, then asks for the password with no connection open,
// and greets again on a new one: the version a host turned away is not offered again, nor
// on the connection made again after the drop.
void TestLoginConversation::speaksTheVersionTheHostAgreesTo_data()
{
    QTest::addColumn<quint16>("hostSpeaks");
    QTest::addColumn<QList<quint16>>("offered");
    QTest::addColumn<QString>("hostReads");
    QTest::addColumn<QString>("clientSees");
    QTest::newRow("host of version 3") << quint16(3) << QList<quint16>{3, 3, 3} << QStringLiteral(u"żółw, café")
                                       << QStringLiteral(u"sa:tlking BOB: żółw, café");
    QTest::newRow("host of version 2") << quint16(2) << QList<quint16>{3, 2, 2} << QStringLiteral(u"żółw, café")
                                       << QStringLiteral(u"sa:tlking BOB: żółw, café");
    QTest::newRow("host of version 1 only") << quint16(1) << QList<quint16>{3, 1, 1, 1} << QStringLiteral(u"?ó?w, café")
                                            << QStringLiteral(u"sa:tlking BOB: ?ó?w, café");
}

// A host before rooms would refuse a Login that carries one: it is logged into its one game.
void TestLoginConversation::roomIsAskedForOnlyOfAHostThatKnowsRooms_data()
{
    QTest::addColumn<quint16>("hostSpeaks");
    QTest::addColumn<QByteArray>("asked");
    QTest::newRow("host of version 3") << quint16(3) << QByteArray("friends");
    QTest::newRow("host of version 2") << quint16(2) << QByteArray();
    QTest::newRow("host of version 1 only") << quint16(1) << QByteArray();
}

void TestLoginConversation::roomIsAskedForOnlyOfAHostThatKnowsRooms()
{
    QFETCH(quint16, hostSpeaks);
    QFETCH(QByteArray, asked);
    ScriptedConnection connection(hostSpeaks, {}, QStringLiteral("friends"));
    QVERIFY(connection.connected());
    QCOMPARE(connection.host().roomsAsked(), QList<QByteArray>{asked});
}

void TestLoginConversation::speaksTheVersionTheHostAgreesTo()
{
    QFETCH(quint16, hostSpeaks);
    QFETCH(QList<quint16>, offered);
    QFETCH(QString, hostReads);
    QFETCH(QString, clientSees);
    ScriptedConnection connection(hostSpeaks, "a session token");
    QVERIFY(connection.connected());
    ScriptedHost& host = connection.host();

    const QByteArray line = QStringLiteral(u"żółw, café").toUtf8();
    std::array<char, 100> reply{};
    Swrtdpk("sau:tlkout", True, line.constData(), True, reply);
    QCOMPARE(host.written(), QList<QByteArray>{hostReads.toUtf8()});
    host.push(protocol::Unsolicited{"sa:tlking", QStringLiteral(u"BOB: żółw, café").toUtf8()});
    QTRY_COMPARE(connection.link().sequence, QStringList{clientSees});

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lost: the host closed the connection; reconnecting")));
    host.push(QByteArray(), true);
    QTRY_COMPARE(host.offered(), offered);
    // A call fails at once until the connection is made again; the first one after it is read.
    QVERIFY(QTest::qWaitFor([&] {
        Swrtdpk("sau:tlkout", True, line.constData(), True, reply);
        return host.written().size() == 2;
    }));
    QCOMPARE(host.written().last(), hostReads.toUtf8());
}

void TestLoginConversation::restartingHostIsConnectedToAgain()
{
    ScriptedConnection connection(protocol::Version, "a session token");
    QVERIFY(connection.connected());
    ScriptedHost& host = connection.host();
    readpk("sau:entgam", 0);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is restarting; reconnecting for up to 60 s$")));
    host.restartAtLogins(1);
    host.push(protocol::Shutdown{protocol::RestartText.toByteArray()});
    host.push(QByteArray(), true);
    QTRY_COMPARE_WITH_TIMEOUT(host.offered().size(), 3, 10'000);
    const QString back = QStringLiteral("sa:tlking Back in the game on 127.0.0.1:%1.").arg(connection.port());
    QTRY_VERIFY_WITH_TIMEOUT(connection.link().sequence.contains(back), 10'000);
    QCOMPARE(connection.link().sequence.filter(QStringLiteral("sa:tlking")),
             (QStringList{QStringLiteral("sa:tlking The host is restarting…"), back}));
    QVERIFY(!connection.link().sequence.contains(QString::fromLatin1(SystemShutdown)));
}

QTEST_GUILESS_MAIN(TestLoginConversation)
#include "test_loginconversation.moc"
