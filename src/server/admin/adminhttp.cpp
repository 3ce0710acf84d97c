// SPDX-License-Identifier: GPL-3.0-or-later
// Each admin connection is read into a buffer no larger than the head may be (the socket's
// own buffer is held to the same, so the rest waits in the kernel), has until its deadline
// to send a whole head, and is answered, then closed or kept for the next request as the
// client asks. A probe's figures come from the game's thread; one that does not answer in
// time is reported as such rather than waited for. A connection ends with a lingering
// close: its answer written, the sending side shut, and whatever the client still sends
// read and dropped for a moment, since closing a socket with unread input resets the
// connection and the client would lose the answer (a 431 to a head far too large, say).
#include "admin/adminhttp.h"

#include "admin/httphead.h"
#include "admin/logthrottle.h"

#include <QDateTime>
#include <QHash>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <array>
#include <atomic>
#include <dirent.h>
#include <sys/socket.h>
#include <memory>
#include <unordered_map>
#include <sys/resource.h>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcAdminHttp, "zorbix.host.admin")

constexpr std::chrono::seconds AcceptRetry(1);
constexpr std::chrono::seconds SummaryCheck(10);
constexpr std::chrono::seconds LingerTime(1);

const QByteArray PlainText = QByteArrayLiteral("text/plain; charset=utf-8");
const QByteArray PrometheusText = QByteArrayLiteral("text/plain; version=0.0.4; charset=utf-8");

struct Answer
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = PlainText;
};

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    }
    return "Error";
}

QByteArray responseBytes(const Answer& answer, bool keepAlive)
{
    return "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status)
        + "\r\nContent-Type: " + answer.contentType + "\r\nContent-Length: " + QByteArray::number(answer.body.size())
        + "\r\nConnection: " + (keepAlive ? "keep-alive" : "close") + "\r\n\r\n" + answer.body;
}

// The answer to a head that could not be read as a request; nullopt for one still coming.
std::optional<Answer> refusalOf(HttpHeadRead::Outcome outcome)
{
    switch (outcome) {
    case HttpHeadRead::Outcome::Incomplete:
    case HttpHeadRead::Outcome::Complete:
        break;
    case HttpHeadRead::Outcome::TooLarge:
        return Answer{431, "request head too large\n"};
    case HttpHeadRead::Outcome::Malformed:
        return Answer{400, "bad request\n"};
    case HttpHeadRead::Outcome::UnsupportedVersion:
        return Answer{505, "only HTTP/1.0 and HTTP/1.1\n"};
    }
    return std::nullopt;
}

bool isProbe(const QByteArray& path)
{
    return path == "/metrics" || path == "/healthz" || path == "/readyz";
}

QByteArray pathWithoutQuery(const QByteArray& target)
{
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

// Linux hands out the lowest free descriptor; the ones open are counted, not guessed.
int openDescriptors()
{
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return 0;
    int count = 0;
    while (const dirent* entry = readdir(folder))
        count += entry->d_name[0] == '.' ? 0 : 1;
    closedir(folder);
    return count - 1; // the folder's own
}

int descriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    return int(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<int>::max()));
}

} // namespace

class AdminHttpWorker : public QObject
{
public:
    AdminHttpWorker(AdminHttp& front, const AdminHttp::Limits& limits)
        : m_front(front), m_limits(limits), m_summaries(this)
    {
        connect(&m_summaries, &QTimer::timeout, this, &AdminHttpWorker::logSummaries);
    }

    // On the worker's thread.
    bool listen(const QList<Endpoint>& endpoints, QString* error);
    void probed(quint64 id, quint64 probe, const Answer& answer);

    // The admin address's own figures.
    Counts<AdminRefusal, AdminRefusal::DescriptorsKept> refusals() const;

    QList<Endpoint> listening;

private:
    struct Client
    {
        QTcpSocket* socket = nullptr;
        QByteArray buffer;
        QTimer deadline;
        quint64 probe = 0; // the probe awaited; 0 for none
        bool keepAlive = false;
        bool closing = false; // answered for the last time
    };

    void watch(QTcpServer& server);
    void acceptFrom(QTcpServer& server);
    void refuse(QTcpSocket* socket, AdminRefusal reason, const QString& why);
    void serve(quint64 id);
    void answer(quint64 id, const Answer& answer);
    void route(quint64 id, const HttpHead& head);
    void restartDeadline(Client& client);
    void shutOutput(Client& client);
    void linger(quint64 id);
    void deadlinePassed(quint64 id);
    void close(quint64 id);
    Client* find(quint64 id);
    void logSummaries();

    AdminHttp& m_front;
    const AdminHttp::Limits m_limits;
    std::unordered_map<quint64, std::unique_ptr<Client>> m_clients;
    quint64 m_lastId = 0;
    quint64 m_lastProbe = 0;
    std::array<std::atomic<quint64>, 2> m_refused{}; // by AdminRefusal; read on the game's thread
    LogThrottle m_throttle;
    QTimer m_summaries; // a child, so that it moves to the worker's thread with it
};

AdminHttpWorker::Client* AdminHttpWorker::find(quint64 id)
{
    const auto found = m_clients.find(id);
    return found == m_clients.end() ? nullptr : found->second.get();
}

bool AdminHttpWorker::listen(const QList<Endpoint>& endpoints, QString* error)
{
    for (const Endpoint& endpoint : endpoints) {
        auto* server = new QTcpServer(this);
        if (!server->listen(endpoint.address, endpoint.port)) {
            *error = QStringLiteral("cannot listen on the admin address %1: %2")
                         .arg(endpoint.toString(), server->errorString());
            delete server;
            qDeleteAll(findChildren<QTcpServer*>());
            listening.clear();
            return false;
        }
        watch(*server);
        listening.append({server->serverAddress(), server->serverPort()});
    }
    return true;
}

// Qt stops accepting after an error such as running out of file descriptors; the address
// tries again shortly rather than stay deaf for good.
void AdminHttpWorker::watch(QTcpServer& server)
{
    connect(&server, &QTcpServer::newConnection, this, [this, &server] { acceptFrom(server); });
    connect(&server, &QTcpServer::acceptError, this, [this, &server](QAbstractSocket::SocketError error) {
        if (m_throttle.admit(QStringLiteral("accept"), QDateTime::currentMSecsSinceEpoch()))
            qCWarning(lcAdminHttp) << "cannot accept an admin connection:" << error << "- trying again in a second";
        QTimer::singleShot(AcceptRetry, &server, [&server] { server.resumeAccepting(); });
    });
}

void AdminHttpWorker::acceptFrom(QTcpServer& server)
{
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        if (m_clients.size() >= std::size_t(m_limits.connections)) {
            refuse(socket, AdminRefusal::TooManyConnections, QStringLiteral("too many admin connections"));
            continue;
        }
        if (openDescriptors() + m_limits.descriptorReserve > descriptorLimit()) {
            refuse(socket, AdminRefusal::DescriptorsKept, QStringLiteral("file descriptors kept for players"));
            continue;
        }
        const quint64 id = ++m_lastId;
        Client* client = m_clients.emplace(id, std::make_unique<Client>()).first->second.get();
        client->socket = socket;
        socket->setReadBufferSize(m_limits.headBytes + 1);
        client->deadline.setSingleShot(true);
        connect(&client->deadline, &QTimer::timeout, this, [this, id] { deadlinePassed(id); });
        connect(socket, &QTcpSocket::readyRead, this, [this, id] { serve(id); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, id] { linger(id); });
        connect(socket, &QTcpSocket::disconnected, this, [this, id] { close(id); });
        restartDeadline(*client);
        serve(id);
    }
}

Counts<AdminRefusal, AdminRefusal::DescriptorsKept> AdminHttpWorker::refusals() const
{
    Counts<AdminRefusal, AdminRefusal::DescriptorsKept> counts;
    for (std::size_t i = 0; i < m_refused.size(); ++i)
        counts.values[i] = m_refused[i].load(std::memory_order_relaxed);
    return counts;
}

void AdminHttpWorker::refuse(QTcpSocket* socket, AdminRefusal reason, const QString& why)
{
    m_refused[std::size_t(reason)].fetch_add(1, std::memory_order_relaxed);
    if (m_throttle.admit(why, QDateTime::currentMSecsSinceEpoch()))
        qCWarning(lcAdminHttp).noquote() << "closed an admin connection at once:" << why;
    if (!m_summaries.isActive())
        m_summaries.start(SummaryCheck);
    socket->abort();
    socket->deleteLater();
}

void AdminHttpWorker::restartDeadline(Client& client)
{
    client.deadline.start(m_limits.requestTime);
}

void AdminHttpWorker::serve(quint64 id)
{
    Client* client = find(id);
    if (client && client->closing)
        return linger(id);
    if (!client || client->probe != 0)
        return;
    client->buffer += client->socket->read(m_limits.headBytes + 1 - client->buffer.size());
    const HttpHeadRead read = readHttpHead(client->buffer, m_limits.headBytes);
    if (const std::optional<Answer> refusal = refusalOf(read.outcome)) {
        client->keepAlive = false;
        return answer(id, *refusal);
    }
    if (read.outcome == HttpHeadRead::Outcome::Incomplete)
        return;
    client->buffer.remove(0, read.size);
    client->keepAlive = read.head.keepAlive;
    route(id, read.head);
}

void AdminHttpWorker::route(quint64 id, const HttpHead& head)
{
    const QByteArray path = pathWithoutQuery(head.path);
    if (!isProbe(path))
        return answer(id, {404, "not found\n"});
    if (head.method != "GET")
        return answer(id, {405, "only GET\n"});
    Client* client = find(id);
    client->probe = ++m_lastProbe;
    client->deadline.start(m_limits.probeTime);
    QMetaObject::invokeMethod(
        &m_front, [front = &m_front, id, probe = client->probe, path] { front->probe(id, probe, path); },
        Qt::QueuedConnection);
}

// A probe's answer that comes after its connection has gone, or after it was answered as
// not coming, finds nobody waiting for it.
void AdminHttpWorker::probed(quint64 id, quint64 probe, const Answer& probed)
{
    Client* client = find(id);
    if (client && client->probe == probe)
        answer(id, probed);
}

void AdminHttpWorker::answer(quint64 id, const Answer& answer)
{
    Client* client = find(id);
    if (!client)
        return;
    const bool awaited = client->probe != 0;
    client->probe = 0;
    // A deadline that passes while a probe is awaited is the game's thread not answering.
    const Answer sent = awaited && answer.status == 408 ? Answer{503, "the host's loop does not answer\n"} : answer;
    if (sent.status == 408 || sent.status >= 500)
        client->keepAlive = false;
    client->socket->write(responseBytes(sent, client->keepAlive));
    if (!client->keepAlive) {
        client->closing = true;
        client->buffer.clear();
        client->deadline.start(LingerTime);
        return linger(id);
    }
    restartDeadline(*client);
    if (!client->buffer.isEmpty() || client->socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, [this, id] { serve(id); }, Qt::QueuedConnection);
}

// Drops what the client sends after the last answer, and shuts the sending side once the
// answer is all with the kernel; the deadline or the client's own close ends it.
void AdminHttpWorker::linger(quint64 id)
{
    Client* client = find(id);
    if (!client || !client->closing)
        return;
    while (client->socket->bytesAvailable() > 0)
        client->socket->skip(client->socket->bytesAvailable());
    if (client->socket->bytesToWrite() == 0)
        shutOutput(*client);
}

void AdminHttpWorker::shutOutput(Client& client)
{
    ::shutdown(int(client.socket->socketDescriptor()), SHUT_WR);
}

void AdminHttpWorker::deadlinePassed(quint64 id)
{
    Client* client = find(id);
    if (client && client->closing) {
        client->socket->abort();
        return close(id);
    }
    answer(id, {408, "request timeout\n"});
}

void AdminHttpWorker::close(quint64 id)
{
    const auto found = m_clients.find(id);
    if (found == m_clients.end())
        return;
    found->second->socket->deleteLater();
    m_clients.erase(found);
}

void AdminHttpWorker::logSummaries()
{
    const QList<LogThrottle::Summary> summaries = m_throttle.takeSummaries(QDateTime::currentMSecsSinceEpoch());
    for (const LogThrottle::Summary& summary : summaries)
        qCWarning(lcAdminHttp).noquote()
            << QStringLiteral("... and %L1 more admin connections closed at once in the last minute: %2")
                   .arg(summary.leftOut)
                   .arg(summary.key);
    if (m_throttle.nextDueMs() < 0)
        m_summaries.stop();
}

AdminHttp::AdminHttp(Probes probes, Limits limits, QObject* parent)
    : QObject(parent), m_probes(std::move(probes)), m_worker(new AdminHttpWorker(*this, limits))
{
    m_thread.setObjectName(QStringLiteral("admin-http"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

AdminHttp::~AdminHttp()
{
    m_thread.quit();
    m_thread.wait();
}

bool AdminHttp::listen(const QList<Endpoint>& endpoints, QString* error)
{
    bool listening = false;
    QMetaObject::invokeMethod(
        m_worker, [&] { listening = m_worker->listen(endpoints, error); }, Qt::BlockingQueuedConnection);
    return listening;
}

QList<Endpoint> AdminHttp::listening() const
{
    return m_worker->listening;
}

void AdminHttp::probe(quint64 connection, quint64 probe, const QByteArray& path)
{
    Answer answer{200, "ok\n"};
    if (path == "/metrics")
        answer = {200, m_probes.metrics() + adminAddressText(m_worker->refusals()), PrometheusText};
    else if (path == "/readyz")
        answer = m_probes.ready() ? Answer{200, "ready\n"} : Answer{503, "not ready\n"};
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, connection, probe, answer] { worker->probed(connection, probe, answer); },
        Qt::QueuedConnection);
}

} // namespace zorbix::server
