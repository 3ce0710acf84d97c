// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/adminhttp.h"

#include <QTcpServer>

namespace zorbix::server {

namespace {

using Status = QHttpServerResponse::StatusCode;

const QByteArray PlainText = QByteArrayLiteral("text/plain; charset=utf-8");
const QByteArray PrometheusText = QByteArrayLiteral("text/plain; version=0.0.4; charset=utf-8");

} // namespace

AdminHttp::AdminHttp(Probes probes, QObject* parent) : QObject(parent), m_probes(std::move(probes))
{
    route(QStringLiteral("/metrics"), [this] { return QHttpServerResponse(PrometheusText, m_probes.metrics()); });
    route(QStringLiteral("/healthz"), [] { return QHttpServerResponse(PlainText, QByteArrayLiteral("ok\n")); });
    route(QStringLiteral("/readyz"), [this] {
        return m_probes.ready() ? QHttpServerResponse(PlainText, QByteArrayLiteral("ready\n"))
                                : QHttpServerResponse(PlainText, QByteArrayLiteral("not ready\n"),
                                                      Status::ServiceUnavailable);
    });
}

// GET answers; the path asked with any other method is refused as such (rules are tried
// in order). Other paths get Qt's 404.
void AdminHttp::route(const QString& path, std::function<QHttpServerResponse()> answer)
{
    m_http.route(path, QHttpServerRequest::Method::Get, [answer] { return answer(); });
    m_http.route(path, QHttpServerRequest::Method::AnyKnown, [] {
        return QHttpServerResponse(PlainText, QByteArrayLiteral("only GET\n"), Status::MethodNotAllowed);
    });
}

bool AdminHttp::listen(const QList<Endpoint>& endpoints, QString* error)
{
    for (const Endpoint& endpoint : endpoints) {
        auto* server = new QTcpServer(&m_http);
        if (!server->listen(endpoint.address, endpoint.port)) {
            *error = QStringLiteral("cannot listen on the admin address %1: %2")
                         .arg(endpoint.toString(), server->errorString());
            qDeleteAll(m_servers);
            m_servers.clear();
            delete server;
            return false;
        }
        m_http.bind(server);
        m_servers.append(server);
    }
    return true;
}

QList<Endpoint> AdminHttp::listening() const
{
    QList<Endpoint> endpoints;
    for (const QTcpServer* server : m_servers)
        endpoints.append({server->serverAddress(), server->serverPort()});
    return endpoints;
}

} // namespace zorbix::server
