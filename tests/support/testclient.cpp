// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testclient.h"

#include <QSslSocket>
#include <QTest>

using namespace zorbix::protocol;

// Turns the socket's bytes into a growing list of host messages that tests search and wait on.
// readFrames() feeds the decoder and appends each message with a "taken" mark; the waiting calls
// run the event loop until a matching untaken message turns up, then mark it. Requests carry a
// rising id, by which replyTo() finds their answer, so replies may come in any order. Connect
// first: the sending calls use the socket straight away.
TestClient::TestClient(QObject* parent)
    : QObject(parent), m_decoder(MaxFrameToClient)
{
}

bool TestClient::connectTo(quint16 port, bool tls)
{
    if (!tls)
        return connectTo(QHostAddress(QHostAddress::LocalHost), port);
    auto secure = std::make_unique<QSslSocket>();
    // The connection is encrypted, but a test's certificate would fail the usual check.
    secure->setPeerVerifyMode(QSslSocket::VerifyNone);
    secure->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    m_socket = std::move(secure);
    return waitForConnection();
}

bool TestClient::connectTo(const QHostAddress& address, quint16 port)
{
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(address, port);
    return waitForConnection();
}

bool TestClient::connectFrom(const QHostAddress& source, quint16 port)
{
    m_socket = std::make_unique<QTcpSocket>();
    // Without a port given, the system picks one, so many clients can share a source address.
    if (!m_socket->bind(source))
        return false;
    m_socket->connectToHost(QHostAddress::LocalHost, port);
    return waitForConnection();
}

bool TestClient::waitForConnection()
{
    connect(m_socket.get(), &QTcpSocket::readyRead, this, &TestClient::readFrames);
    connect(m_socket.get(), &QTcpSocket::disconnected, this, [this] {
        // Last bytes are decoded before the flag is set, so after waitUntilClosed() the final
        // messages can already be looked up.
        readFrames();
        m_closed = true;
    });
    // With TLS the TCP connection stands before the handshake is done, so encryption is what to
    // wait for.
    if (auto* secure = qobject_cast<QSslSocket*>(m_socket.get()))
        return waitUntil([secure] { return secure->isEncrypted(); });
    return waitUntil([this] { return m_socket->state() == QAbstractSocket::ConnectedState; });
}

void TestClient::sendRaw(const QByteArray& bytes)
{
    m_socket->write(bytes);
}

void TestClient::startLogIn(const QByteArray& user, const QByteArray& secret, LoginMethod method, bool remember)
{
    send(Hello{Magic, m_version, ZorbixApplication.toByteArray()});
    send(Login{user, method, secret, remember, m_room});
}

std::optional<LoginResult> TestClient::logIn(const QByteArray& user, const QByteArray& secret, LoginMethod method,
                                             bool remember)
{
    startLogIn(user, secret, method, remember);
    return waitFor<LoginResult>();
}

bool TestClient::enter(const QByteArray& user, const QByteArray& password)
{
    const std::optional<LoginResult> result = logIn(user, password);
    // No answer in time and a refusal both end here.
    if (!result || result->status != LoginStatus::Accepted)
        return false;
    const std::optional<Reply> entered = announce("sau:entgam");
    return entered && entered->result == -1;
}

std::optional<Reply> TestClient::announce(const QByteArray& name)
{
    // The first request gets id 1, as the counter rises before use.
    send(Announce{++m_lastId, name});
    return replyTo(m_lastId);
}

std::optional<Reply> TestClient::read(const QByteArray& name)
{
    send(Read{++m_lastId, name});
    return replyTo(m_lastId);
}

std::optional<Reply> TestClient::write(const QByteArray& name, const QByteArray& data)
{
    return replyTo(writeLater(name, data));
}

quint32 TestClient::writeLater(const QByteArray& name, const QByteArray& data)
{
    send(Write{++m_lastId, name, data});
    return m_lastId;
}

std::optional<Reply> TestClient::replyTo(quint32 id)
{
    return waitFor<Reply>([id](const Reply& reply) { return reply.id == id; });
}

std::optional<QByteArray> TestClient::waitForUnsolicited(const QByteArray& name)
{
    const std::optional<Unsolicited> message =
        waitFor<Unsolicited>([&name](const Unsolicited& m) { return m.name == name; });
    return message ? std::optional<QByteArray>(message->value) : std::nullopt;
}

QList<QByteArray> TestClient::unsolicited(const QByteArray& name) const
{
    QList<QByteArray> values;
    // Goes through messages already taken as well, and leaves the marks alone.
    for (const HostMessage& message : m_received) {
        if (const auto* unsolicited = std::get_if<Unsolicited>(&message); unsolicited && unsolicited->name == name)
            values.append(unsolicited->value);
    }
    return values;
}

bool TestClient::waitUntilClosed()
{
    return waitUntil([this] { return m_closed; });
}

void TestClient::stopReading()
{
    disconnect(m_socket.get(), &QTcpSocket::readyRead, this, &TestClient::readFrames);
    // With Qt's buffer full at 1024 bytes and a small one asked of the system, unread data soon
    // backs up to the host.
    m_socket->setReadBufferSize(1024);
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
}

void TestClient::resumeReading()
{
    connect(m_socket.get(), &QTcpSocket::readyRead, this, &TestClient::readFrames);
    // 0 lifts the limit again. Data that came meanwhile may bring no new readyRead, hence the
    // direct call.
    m_socket->setReadBufferSize(0);
    readFrames();
}

bool TestClient::waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void TestClient::readFrames()
{
    if (!m_socket->isOpen())
        return;
    m_decoder.feed(m_socket->readAll());
    while (const std::optional<QByteArray> body = m_decoder.take()) {
        std::optional<HostMessage> message = decodeHostMessage(*body, m_version);
        if (!message) {
            qWarning("the host sent a frame this client cannot read");
            return;
        }
        if (const auto* ping = std::get_if<Ping>(&*message); ping && m_answersPings)
            send(Pong{ping->nonce});
        m_received.append(*std::move(message));
        m_taken.append(false);
        emit messageArrived();
    }
}
