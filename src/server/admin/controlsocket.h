// SPDX-License-Identifier: GPL-3.0-or-later
// The admin socket of a running host: a Unix socket in its data folder, for zorbix-host
// ctl. Only the host's own user may use it: the socket is its owner's alone, and on every
// connection both the socket's permissions and the peer's uid (SO_PEERCRED) are checked.
// It is never reachable over the network. One request a connection: a JSON object on one
// line, answered by one JSON object on one line, at once or when the host has the answer
// (a command that waits for the database).
#pragma once

#include <QJsonObject>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <sys/types.h>

class QLocalSocket;

namespace zorbix::server {

struct ControlAnswer
{
    bool ok = true;
    QStringList lines; // what the command prints; the reason when it failed
};

class ControlServer : public QObject
{
    Q_OBJECT

public:
    // Called once with the request's answer, then or later.
    using Answer = std::function<void(const ControlAnswer& answer)>;
    using Handler = std::function<void(const QJsonObject& request, const Answer& answer)>;

    static QString socketIn(const QString& dataFolder);

    // owner: the only uid whose connections are served.
    ControlServer(Handler handler, uid_t owner, QObject* parent = nullptr);
    // Removes the socket.
    ~ControlServer() override;

    // Refuses when another host answers on the socket already; a socket left behind by a
    // host that is gone is replaced.
    bool listen(const QString& path, QString* error);

private:
    void admit();
    bool allowed(QLocalSocket& socket) const;
    void readRequest(QLocalSocket& socket);

    Handler m_handler;
    uid_t m_owner;
    QLocalServer m_server;
    QString m_path;
};

// The client's side: the request sent to the host at path and its answer; nullopt, with
// the reason in error, when there is no answer.
std::optional<ControlAnswer> askHost(const QString& path, const QJsonObject& request, QString* error);

} // namespace zorbix::server
