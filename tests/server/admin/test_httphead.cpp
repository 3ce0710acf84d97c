// SPDX-License-Identifier: GPL-3.0-or-later
// The admin address's reading of a request head: what it takes, what it refuses, and that
// nothing past its bound is ever needed to decide.
#include "admin/httphead.h"

#include <QTest>

using namespace zorbix::server;
using Outcome = HttpHeadRead::Outcome;

Q_DECLARE_METATYPE(HttpHeadRead::Outcome)

class HttpHeadTest : public QObject
{
    Q_OBJECT

private slots:
    void headIsReadOrRefused_data();
    void headIsReadOrRefused();
    void bigHeadIsRefusedWithinItsBound();
};

void HttpHeadTest::headIsReadOrRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("keepAlive");

    const auto row = [](const char* name, const QByteArray& bytes, Outcome outcome, const QByteArray& path = {},
                        bool keepAlive = false) { QTest::newRow(name) << bytes << outcome << path << keepAlive; };
    row("HTTP/1.1 keeps alive", "GET /metrics HTTP/1.1\r\nHost: x\r\n\r\n", Outcome::Complete, "/metrics", true);
    row("HTTP/1.0 closes", "GET /healthz HTTP/1.0\r\n\r\n", Outcome::Complete, "/healthz", false);
    row("HTTP/1.0 asking to keep alive", "GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", Outcome::Complete, "/",
        true);
    row("Connection: close", "GET /readyz HTTP/1.1\r\nConnection: close\r\n\r\n", Outcome::Complete, "/readyz", false);
    row("close among options", "GET / HTTP/1.1\r\nconnection: keep-alive, CLOSE\r\n\r\n", Outcome::Complete, "/",
        false);
    row("close before keep-alive", "GET / HTTP/1.1\r\nConnection: close\r\nConnection: keep-alive\r\n\r\n",
        Outcome::Complete, "/", false);
    row("announced body closes", "GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\n", Outcome::Complete, "/", false);
    row("bare line ends", "GET /metrics HTTP/1.1\nHost: x\n\n", Outcome::Complete, "/metrics", true);
    row("later minor version is 1.1", "GET / HTTP/1.9\r\n\r\n", Outcome::Complete, "/", true);
    row("no empty line yet", "GET /metrics HTTP/1.1\r\nHost: x\r\n", Outcome::Incomplete);
    row("nothing yet", "", Outcome::Incomplete);
    row("HTTP/9.9", "GET /healthz HTTP/9.9\r\n\r\n", Outcome::UnsupportedVersion);
    row("HTTP/2.0", "GET / HTTP/2.0\r\n\r\n", Outcome::UnsupportedVersion);
    row("no version", "GET /\r\n\r\n", Outcome::Malformed);
    row("bad version", "GET / HTTP/1\r\n\r\n", Outcome::Malformed);
    row("absolute target", "GET http://x/metrics HTTP/1.1\r\n\r\n", Outcome::Malformed);
    row("two blanks", "GET  / HTTP/1.1\r\n\r\n", Outcome::Malformed);
    row("field without colon", "GET / HTTP/1.1\r\nHost x\r\n\r\n", Outcome::Malformed);
    row("folded field", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", Outcome::Malformed);
    row("NUL in a value", QByteArray("GET / HTTP/1.1\r\nA: b\0c\r\n\r\n", 26), Outcome::Malformed);
    row("empty head", "\r\n", Outcome::Malformed);
}

void HttpHeadTest::headIsReadOrRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, outcome);
    const HttpHeadRead read = readHttpHead(bytes, 8192);
    QCOMPARE(read.outcome, outcome);
    if (outcome != Outcome::Complete)
        return;
    QFETCH(QByteArray, path);
    QFETCH(bool, keepAlive);
    QCOMPARE(read.head.method, QByteArray("GET"));
    QCOMPARE(read.head.path, path);
    QCOMPARE(read.head.keepAlive, keepAlive);
    QCOMPARE(read.size, bytes.size());
}

// The verdict on a head that does not end within the bound comes from the bound's bytes:
// whatever follows them is never waited for.
void HttpHeadTest::bigHeadIsRefusedWithinItsBound()
{
    const QByteArray start = "GET / HTTP/1.1\r\nX-Big: " + QByteArray(100, 'a');
    QCOMPARE(readHttpHead(start, 64).outcome, Outcome::TooLarge);
    QCOMPARE(readHttpHead(start.left(64), 64).outcome, Outcome::Incomplete);
    QCOMPARE(readHttpHead(start.left(65), 64).outcome, Outcome::TooLarge);
    const QByteArray exact = "GET / HTTP/1.1\r\n\r\n";
    QCOMPARE(readHttpHead(exact, exact.size()).outcome, Outcome::Complete);
    QCOMPARE(readHttpHead(exact, exact.size() - 1).outcome, Outcome::TooLarge);
    // A pipelined second request is left for the next read.
    const HttpHeadRead first = readHttpHead(exact + "GET /x HTTP/1.1\r\n\r\n", 8192);
    QCOMPARE(first.size, exact.size());
}

QTEST_APPLESS_MAIN(HttpHeadTest)
#include "test_httphead.moc"
