// SPDX-License-Identifier: GPL-3.0-or-later
// Host addresses as links and players write them: every part that may be left out, IPv6
// in brackets, rooms with characters a link escapes, and everything that is no address.
#include "hostcli/hostaddress.h"

#include <QTest>

using namespace hostcli;

Q_DECLARE_METATYPE(std::optional<hostcli::HostAddress>)

class TestHostAddress : public QObject
{
    Q_OBJECT

private slots:
    void addressIsRead_data();
    void addressIsRead();
    void addressIsWrittenBackAsItIsRead_data();
    void addressIsWrittenBackAsItIsRead();
};

void TestHostAddress::addressIsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<HostAddress>>("expected");
    using Address = std::optional<HostAddress>;
    const Address none;

    QTest::newRow("host only") << "zorbix://game.example.org" << Address({"game.example.org", 7780, {}});
    QTest::newRow("host and port") << "zorbix://game.example.org:7781" << Address({"game.example.org", 7781, {}});
    QTest::newRow("host, port and room") << "zorbix://game.example.org:7781/friday"
                                         << Address({"game.example.org", 7781, "friday"});
    QTest::newRow("room without port") << "zorbix://game.example.org/K7XQ2MZP"
                                       << Address({"game.example.org", 7780, "K7XQ2MZP"});
    QTest::newRow("trailing slash: no room") << "zorbix://game.example.org/" << Address({"game.example.org", 7780, {}});
    QTest::newRow("escaped room") << "zorbix://h.example/caf%C3%A9%20night" << Address({"h.example", 7780, "café night"});
    QTest::newRow("capitals in scheme and host") << "ZORBIX://Game.Example.ORG" << Address({"game.example.org", 7780, {}});
    QTest::newRow("blanks around") << "  zorbix://h.example:7782 \n" << Address({"h.example", 7782, {}});
    QTest::newRow("IPv4") << "zorbix://127.0.0.1:22780" << Address({"127.0.0.1", 22780, {}});
    QTest::newRow("IPv6") << "zorbix://[::1]:22780/r" << Address({"::1", 22780, "r"});
    QTest::newRow("no scheme: host") << "game.example.org" << Address({"game.example.org", 7780, {}});
    QTest::newRow("no scheme: host and port") << "127.0.0.1:22780" << Address({"127.0.0.1", 22780, {}});
    QTest::newRow("no scheme: room") << "h.example:7781/friday" << Address({"h.example", 7781, "friday"});
    QTest::newRow("no host: to be chosen") << "zorbix://" << Address(HostAddress{{}, 7780, {}});

    QTest::newRow("empty") << "" << none;
    QTest::newRow("blanks") << "   " << none;
    QTest::newRow("other scheme") << "https://game.example.org" << none;
    QTest::newRow("port 0") << "zorbix://h.example:0" << none;
    QTest::newRow("port too large") << "zorbix://h.example:65536" << none;
    QTest::newRow("port not a number") << "zorbix://h.example:port" << none;
    QTest::newRow("user") << "zorbix://ann@h.example" << none;
    QTest::newRow("user and password") << "zorbix://ann:secret@h.example" << none;
    QTest::newRow("query") << "zorbix://h.example/r?x=1" << none;
    QTest::newRow("fragment") << "zorbix://h.example/r#top" << none;
    QTest::newRow("two rooms") << "zorbix://h.example/a/b" << none;
    QTest::newRow("blank room") << "zorbix://h.example/%20" << none;
    QTest::newRow("no host but a room") << "zorbix:///friday" << none;
    QTest::newRow("no host but a port") << "zorbix://:7781" << none;
    QTest::newRow("no scheme, no host") << ":7781" << none;
    QTest::newRow("scheme alone") << "zorbix:" << none;
    QTest::newRow("scheme without slashes") << "zorbix:h.example" << none;
    QTest::newRow("blank in host") << "zorbix://game example.org" << none;
}

void TestHostAddress::addressIsRead()
{
    QFETCH(QString, text);
    QFETCH(std::optional<HostAddress>, expected);
    const std::optional<HostAddress> address = parseHostAddress(text);
    QCOMPARE(address.has_value(), expected.has_value());
    if (!expected)
        return;
    QCOMPARE(address->host, expected->host);
    QCOMPARE(address->port, expected->port);
    QCOMPARE(address->room, expected->room);
}

void TestHostAddress::addressIsWrittenBackAsItIsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("host and port") << "zorbix://game.example.org:7780";
    QTest::newRow("room") << "zorbix://game.example.org:7781/K7XQ2MZP";
    QTest::newRow("escaped room") << "zorbix://h.example:7780/caf%C3%A9%20night";
    QTest::newRow("IPv6") << "zorbix://[::1]:22780/r";
}

void TestHostAddress::addressIsWrittenBackAsItIsRead()
{
    QFETCH(QString, text);
    const std::optional<HostAddress> address = parseHostAddress(text);
    QVERIFY(address);
    QCOMPARE(address->toString(), text);
}

QTEST_GUILESS_MAIN(TestHostAddress)
#include "test_hostaddress.moc"
