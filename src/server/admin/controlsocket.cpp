// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/controlsocket.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcControl, "zorbix.host.admin")

const QString SocketName = QStringLiteral("admin.socket");
const QString RequestTimer = QStringLiteral("request time");
constexpr qint64 LongestRequest = 64 * 1024;
constexpr std::chrono::seconds RequestTime(10);
constexpr int AnswerTimeMs = 30'000;
constexpr int ProbeTimeMs = 1000;

std::optional<uid_t> peerOf(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

// Another user must not be able to reach the socket, however its mode came to change.
std::optional<QString> faultOfSocketFile(const QString& path)
{
    struct stat status{};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("it is gone");
    if (!S_ISSOCK(status.st_mode))
        return QStringLiteral("it is no longer a socket");
    if (status.st_uid != geteuid())
        return QStringLiteral("it belongs to uid %1").arg(status.st_uid);
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QStringLiteral("others may use it (mode %1)").arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return std::nullopt;
}

QByteArray encode(const ControlAnswer& answer)
{
    const QJsonObject object{{QStringLiteral("ok"), answer.ok},
                             {QStringLiteral("lines"), QJsonArray::fromStringList(answer.lines)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Out before anything else runs: the request may have been to stop the host at once.
void send(QLocalSocket& socket, const ControlAnswer& answer)
{
    socket.write(encode(answer));
    socket.flush();
    socket.disconnectFromServer();
}

bool hostAnswersOn(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(ProbeTimeMs);
}

} // namespace

QString ControlServer::socketIn(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(SocketName);
}

ControlServer::ControlServer(Handler handler, uid_t owner, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_owner(owner)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &ControlServer::admit);
}

ControlServer::~ControlServer()
{
    if (m_server.isListening()) {
        m_server.close();
        QFile::remove(m_path);
    }
}

bool ControlServer::listen(const QString& path, QString* error)
{
    if (QFile::exists(path)) {
        if (hostAnswersOn(path)) {
            *error = QStringLiteral("another zorbix-host serves this data folder: its admin socket %1 answers")
                         .arg(path);
            return false;
        }
        QLocalServer::removeServer(path);
    }
    if (!m_server.listen(path)) {
        *error = QStringLiteral("cannot make the admin socket %1: %2").arg(path, m_server.errorString());
        return false;
    }
    m_path = path;
    return true;
}

void ControlServer::admit()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!allowed(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* requestTime = new QTimer(socket);
        requestTime->setObjectName(RequestTimer);
        requestTime->setSingleShot(true);
        connect(requestTime, &QTimer::timeout, socket, &QLocalSocket::abort);
        requestTime->start(RequestTime);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { readRequest(*socket); });
    }
}

bool ControlServer::allowed(QLocalSocket& socket) const
{
    if (const std::optional<QString> fault = faultOfSocketFile(m_path)) {
        qCWarning(lcControl).noquote() << "refused a connection to the admin socket" << m_path << "-" << *fault;
        return false;
    }
    const std::optional<uid_t> peer = peerOf(socket);
    if (!peer || *peer != m_owner) {
        qCWarning(lcControl).noquote() << "refused a connection to the admin socket from uid"
                                       << (peer ? QString::number(*peer) : QStringLiteral("unknown"));
        return false;
    }
    return true;
}

void ControlServer::readRequest(QLocalSocket& socket)
{
    if (!socket.canReadLine()) {
        if (socket.bytesAvailable() > LongestRequest)
            socket.abort();
        return;
    }
    disconnect(&socket, &QLocalSocket::readyRead, nullptr, nullptr);
    // The request is in; its answer takes as long as the command needs.
    delete socket.findChild<QTimer*>(RequestTimer, Qt::FindDirectChildrenOnly);
    const QJsonDocument request = QJsonDocument::fromJson(socket.readLine(LongestRequest));
    const Answer answer = [socket = QPointer(&socket)](const ControlAnswer& told) {
        if (socket)
            send(*socket, told);
    };
    if (request.isObject())
        m_handler(request.object(), answer);
    else
        answer({false, {QStringLiteral("not a request")}});
}

std::optional<ControlAnswer> askHost(const QString& path, const QJsonObject& request, QString* error)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(AnswerTimeMs)) {
        *error = QStringLiteral("no host answers on %1 (%2): is it running with this data folder?")
                     .arg(path, socket.errorString());
        return std::nullopt;
    }
    socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState) {
        if (!socket.waitForReadyRead(AnswerTimeMs))
            break;
    }
    const QJsonDocument answer = QJsonDocument::fromJson(socket.readLine());
    if (!answer.isObject()) {
        *error = QStringLiteral("the host at %1 closed the admin socket without an answer").arg(path);
        return std::nullopt;
    }
    ControlAnswer told;
    told.ok = answer.object().value(QStringLiteral("ok")).toBool();
    for (const QJsonValue& line : answer.object().value(QStringLiteral("lines")).toArray())
        told.lines.append(line.toString());
    return told;
}

} // namespace zorbix::server
