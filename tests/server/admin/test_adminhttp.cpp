// SPDX-License-Identifier: GPL-3.0-or-later
// The admin address as a monitoring system and an attacker meet it: the probes and their
// refusals, connections kept alive or closed as asked, and every bound (a head too large, a
// head too slow, too many connections, the descriptors kept for players, a loop that does
// not answer) ending the connection with its answer.
#include "admin/adminhttp.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <thread>

using namespace zorbix::server;
using namespace std::chrono_literals;

namespace {

constexpr int WaitMs = 5000;

struct Reply
{
    int status = 0;
    QByteArray head;
    QByteArray body;
};

std::unique_ptr<QTcpSocket> connectTo(quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    if (!socket->waitForConnected(WaitMs))
        return nullptr;
    return socket;
}

// One whole reply from the socket (its head says how long the body is); the test's own
// thread keeps running its events meanwhile, since the probes run on it.
std::optional<Reply> readReply(QTcpSocket& socket, QByteArray& buffer)
{
    Reply reply;
    bool closed = false;
    const bool complete = QTest::qWaitFor(
        [&] {
            buffer += socket.readAll();
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            closed = socket.state() == QAbstractSocket::UnconnectedState;
            if (end < 0)
                return closed;
            const QByteArray head = buffer.left(end);
            const qsizetype field = head.toLower().indexOf("content-length: ");
            const qsizetype length = head.mid(field + 16, head.indexOf("\r\n", field) - field - 16).toLongLong();
            if (buffer.size() < end + 4 + length)
                return closed;
            reply = {head.mid(9, 3).toInt(), head, buffer.mid(end + 4, length)};
            buffer.remove(0, end + 4 + length);
            return true;
        },
        WaitMs);
    return complete && reply.status != 0 ? std::optional(reply) : std::nullopt;
}

std::optional<Reply> ask(quint16 port, const QByteArray& request)
{
    std::unique_ptr<QTcpSocket> socket = connectTo(port);
    if (!socket)
        return std::nullopt;
    socket->write(request);
    QByteArray buffer;
    return readReply(*socket, buffer);
}

bool closedByPeer(QTcpSocket& socket)
{
    return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, WaitMs);
}

} // namespace

class AdminHttpTest : public QObject
{
    Q_OBJECT

private slots:
    void probesAreAnsweredAndTheRestRefused_data();
    void probesAreAnsweredAndTheRestRefused();
    void connectionStaysForTheNextRequestUnlessClosing();
    void headTooLargeIsRefusedAndClosed();
    void headTooSlowIsClosed();
    void connectionsPastTheBoundAreClosedAtOnce();
    void descriptorsKeptForPlayersAreNeverTaken();
    void loopThatDoesNotAnswerIsReportedNotWaitedFor();
    void init();

private:
    std::unique_ptr<AdminHttp> start(AdminHttp::Limits limits = {});

    bool m_ready = true;
    int m_metricsRead = 0;
    std::chrono::milliseconds m_metricsTake{0};
};

void AdminHttpTest::init()
{
    m_ready = true;
    m_metricsRead = 0;
    m_metricsTake = 0ms;
}

std::unique_ptr<AdminHttp> AdminHttpTest::start(AdminHttp::Limits limits)
{
    auto http = std::make_unique<AdminHttp>(AdminHttp::Probes{[this] {
                                                                  ++m_metricsRead;
                                                                  std::this_thread::sleep_for(m_metricsTake);
                                                                  return QByteArray("zorbix_host_up 1\n");
                                                              },
                                                              [this] { return m_ready; }},
                                            limits);
    QString error;
    if (!http->listen({{QHostAddress(QHostAddress::LocalHost), 0}}, &error))
        qWarning() << error;
    return http;
}

void AdminHttpTest::probesAreAnsweredAndTheRestRefused_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("healthz") << QByteArray("GET /healthz HTTP/1.1\r\n\r\n") << true << 200 << QByteArray("ok\n");
    QTest::newRow("metrics") << QByteArray("GET /metrics HTTP/1.1\r\n\r\n") << true << 200
                             << QByteArray("zorbix_host_up 1\n");
    QTest::newRow("metrics with a query") << QByteArray("GET /metrics?x=1 HTTP/1.0\r\n\r\n") << true << 200
                                          << QByteArray("zorbix_host_up 1\n");
    QTest::newRow("ready") << QByteArray("GET /readyz HTTP/1.1\r\n\r\n") << true << 200 << QByteArray("ready\n");
    QTest::newRow("not ready") << QByteArray("GET /readyz HTTP/1.1\r\n\r\n") << false << 503
                               << QByteArray("not ready\n");
    QTest::newRow("POST") << QByteArray("POST /metrics HTTP/1.1\r\n\r\n") << true << 405 << QByteArray("only GET\n");
    QTest::newRow("HEAD") << QByteArray("HEAD /healthz HTTP/1.1\r\n\r\n") << true << 405 << QByteArray("only GET\n");
    QTest::newRow("other path") << QByteArray("GET / HTTP/1.1\r\n\r\n") << true << 404 << QByteArray("not found\n");
    QTest::newRow("path climbing") << QByteArray("GET /metrics/../etc/passwd HTTP/1.1\r\n\r\n") << true << 404
                                   << QByteArray("not found\n");
    QTest::newRow("HTTP/9.9") << QByteArray("GET /healthz HTTP/9.9\r\n\r\n") << true << 505
                              << QByteArray("only HTTP/1.0 and HTTP/1.1\n");
    QTest::newRow("garbage") << QByteArray("\x16\x03\x01 hello\r\n\r\n") << true << 400
                             << QByteArray("bad request\n");
}

void AdminHttpTest::probesAreAnsweredAndTheRestRefused()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, ready);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    m_ready = ready;
    const std::unique_ptr<AdminHttp> http = start();
    const std::optional<Reply> reply = ask(http->listening().value(0).port, request);
    QVERIFY(reply);
    QCOMPARE(reply->status, status);
    // The metrics go on with the admin address's own figures.
    QVERIFY2(reply->body == body || (body.startsWith("zorbix") && reply->body.startsWith(body)), reply->body.constData());
    const QByteArray type = request.contains("/metrics") && status == 200
        ? "Content-Type: text/plain; version=0.0.4; charset=utf-8"
        : "Content-Type: text/plain; charset=utf-8";
    QVERIFY2(reply->head.contains(type), reply->head.constData());
}

void AdminHttpTest::connectionStaysForTheNextRequestUnlessClosing()
{
    const std::unique_ptr<AdminHttp> http = start();
    std::unique_ptr<QTcpSocket> socket = connectTo(http->listening().value(0).port);
    QVERIFY(socket);
    QByteArray buffer;
    // Two requests sent together are answered in turn.
    socket->write("GET /healthz HTTP/1.1\r\n\r\nGET /readyz HTTP/1.1\r\n\r\n");
    for (const QByteArray& body : {QByteArray("ok\n"), QByteArray("ready\n")}) {
        const std::optional<Reply> reply = readReply(*socket, buffer);
        QVERIFY(reply);
        QCOMPARE(reply->body, body);
        QVERIFY(reply->head.contains("Connection: keep-alive"));
    }
    QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    socket->write("GET /healthz HTTP/1.1\r\nConnection: close\r\n\r\n");
    const std::optional<Reply> last = readReply(*socket, buffer);
    QVERIFY(last);
    QVERIFY(last->head.contains("Connection: close"));
    QVERIFY(closedByPeer(*socket));
}

// The head of a request is never held past its bound: the client is told and cut off
// however much more it sends.
void AdminHttpTest::headTooLargeIsRefusedAndClosed()
{
    const std::unique_ptr<AdminHttp> http = start();
    std::unique_ptr<QTcpSocket> socket = connectTo(http->listening().value(0).port);
    QVERIFY(socket);
    socket->write("GET /metrics HTTP/1.1\r\nX-Big: ");
    const QByteArray chunk(64 * 1024, 'a');
    QByteArray buffer;
    std::optional<Reply> reply;
    for (int sent = 0; sent < 64 && !reply; ++sent) {
        socket->write(chunk);
        socket->waitForBytesWritten(100);
        QTest::qWait(1);
        buffer += socket->readAll();
        if (buffer.contains("\r\n\r\n"))
            reply = readReply(*socket, buffer);
    }
    QVERIFY(reply);
    QCOMPARE(reply->status, 431);
    QVERIFY(closedByPeer(*socket));
    QCOMPARE(m_metricsRead, 0);
}

void AdminHttpTest::headTooSlowIsClosed()
{
    const std::unique_ptr<AdminHttp> http = start({.requestTime = 300ms});
    std::unique_ptr<QTcpSocket> socket = connectTo(http->listening().value(0).port);
    QVERIFY(socket);
    socket->write("GET /metrics HTTP/1.1\r\nX-Slow: a");
    QByteArray buffer;
    const std::optional<Reply> reply = readReply(*socket, buffer);
    QVERIFY(reply);
    QCOMPARE(reply->status, 408);
    QVERIFY(closedByPeer(*socket));
    // An idle connection kept alive has the same time for its next request.
    std::unique_ptr<QTcpSocket> idle = connectTo(http->listening().value(0).port);
    idle->write("GET /healthz HTTP/1.1\r\n\r\n");
    QCOMPARE(readReply(*idle, buffer)->status, 200);
    QVERIFY(closedByPeer(*idle));
}

void AdminHttpTest::connectionsPastTheBoundAreClosedAtOnce()
{
    const std::unique_ptr<AdminHttp> http = start({.connections = 4});
    const quint16 port = http->listening().value(0).port;
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(connectTo(port));
        QVERIFY(held.back());
    }
    // Each one has been accepted before the next arrives past the bound.
    held.front()->write("GET /healthz HTTP/1.1\r\n\r\n");
    QByteArray buffer;
    QVERIFY(readReply(*held.front(), buffer));
    std::vector<std::unique_ptr<QTcpSocket>> extra;
    for (int i = 0; i < 3; ++i) {
        extra.push_back(connectTo(port));
        QVERIFY(extra.back());
        QVERIFY(closedByPeer(*extra.back()));
    }
    for (const std::unique_ptr<QTcpSocket>& socket : held)
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    // Room again once one of them has gone (and the address has seen it go).
    held.pop_back();
    QElapsedTimer waited;
    waited.start();
    std::optional<Reply> reply;
    while (!reply && waited.elapsed() < WaitMs)
        reply = ask(port, "GET /metrics HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    // The three above, and any asked before the address saw the room made.
    const QRegularExpressionMatch refused =
        QRegularExpression(QStringLiteral("zorbix_host_admin_connections_refused_total\\{reason=\"too_many_connections\"\\} (\\d+)\n"))
            .match(QString::fromUtf8(reply->body));
    QVERIFY2(refused.hasMatch() && refused.captured(1).toInt() >= 3, reply->body.constData());
}

void AdminHttpTest::descriptorsKeptForPlayersAreNeverTaken()
{
    const std::unique_ptr<AdminHttp> http = start({.descriptorReserve = 1 << 30});
    std::unique_ptr<QTcpSocket> socket = connectTo(http->listening().value(0).port);
    QVERIFY(socket);
    socket->write("GET /healthz HTTP/1.1\r\n\r\n");
    QVERIFY(closedByPeer(*socket));
    QVERIFY(!socket->readAll().contains("200 OK"));
}

// The figures are read on the game's thread; while it is stuck the probe says so in time,
// and its late answer is not sent after that.
void AdminHttpTest::loopThatDoesNotAnswerIsReportedNotWaitedFor()
{
    const std::unique_ptr<AdminHttp> http = start({.probeTime = 200ms});
    std::unique_ptr<QTcpSocket> socket = connectTo(http->listening().value(0).port);
    QVERIFY(socket);
    m_metricsTake = 800ms;
    socket->write("GET /metrics HTTP/1.1\r\n\r\n");
    QByteArray buffer;
    const std::optional<Reply> reply = readReply(*socket, buffer);
    m_metricsTake = 0ms;
    QVERIFY(reply);
    QCOMPARE(reply->status, 503);
    QCOMPARE(reply->body, QByteArray("the host's loop does not answer\n"));
    QVERIFY(closedByPeer(*socket));
    QCOMPARE(buffer, QByteArray());
}

QTEST_GUILESS_MAIN(AdminHttpTest)
#include "test_adminhttp.moc"
