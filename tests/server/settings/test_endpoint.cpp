// SPDX-License-Identifier: GPL-3.0-or-later
// The addresses the host listens on, as the settings write them: one, and lists of them,
// read and written back.
#include "settings/endpoint.h"

#include <QTest>

using namespace zorbix::server;

class EndpointTest : public QObject
{
    Q_OBJECT

private slots:
    void listenAddresses_data();
    void listenAddresses();
    void listenAddressLists_data();
    void listenAddressLists();
};

void EndpointTest::listenAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::newRow("IPv4") << "127.0.0.1:7780" << true << "127.0.0.1" << 7780;
    QTest::newRow("any IPv4") << "0.0.0.0:80" << true << "0.0.0.0" << 80;
    QTest::newRow("IPv6 in brackets") << "[::1]:0" << true << "::1" << 0;
    QTest::newRow("localhost") << "localhost:9" << true << "127.0.0.1" << 9;
    QTest::newRow("no port") << "127.0.0.1" << false << "" << 0;
    QTest::newRow("empty port") << "127.0.0.1:" << false << "" << 0;
    QTest::newRow("no address") << ":7780" << false << "" << 0;
    QTest::newRow("IPv6 without brackets") << "::1:7780" << false << "" << 0;
    QTest::newRow("port too large") << "127.0.0.1:65536" << false << "" << 0;
    QTest::newRow("negative port") << "127.0.0.1:-1" << false << "" << 0;
    QTest::newRow("a name to look up") << "example.com:7780" << false << "" << 0;
    QTest::newRow("any IPv6") << "[::]:7780" << true << "::" << 7780;
    QTest::newRow("IPv6 and IPv4 on one socket") << "*:7780" << true << "*" << 7780;
    QTest::newRow("blanks around") << " 127.0.0.1:7780 " << true << "127.0.0.1" << 7780;
}

void EndpointTest::listenAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, address);
    QFETCH(int, port);
    const std::optional<Endpoint> parsed = parseEndpoint(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        const QHostAddress expected = address == QLatin1String("*") ? QHostAddress(QHostAddress::Any) : QHostAddress(address);
        QCOMPARE(parsed->address, expected);
        QCOMPARE(int(parsed->port), port);
        QCOMPARE(parseEndpoint(parsed->toString()), parsed);
    }
}

void EndpointTest::listenAddressLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count"); // -1: refused
    QTest::newRow("none") << "" << 0;
    QTest::newRow("one") << "[::1]:7780" << 1;
    QTest::newRow("IPv6 and IPv4") << "[::]:7780, 0.0.0.0:7780" << 2;
    QTest::newRow("one bad of two") << "127.0.0.1:7780, 127.0.0.1" << -1;
    QTest::newRow("an empty one") << "127.0.0.1:7780,," << -1;
}

void EndpointTest::listenAddressLists()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    const std::optional<QList<Endpoint>> parsed = parseEndpoints(text);
    QCOMPARE(parsed ? int(parsed->size()) : -1, count);
    if (parsed)
        QCOMPARE(parseEndpoints(toString(*parsed)), parsed);
}

QTEST_GUILESS_MAIN(EndpointTest)
#include "test_endpoint.moc"
