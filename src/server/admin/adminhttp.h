// SPDX-License-Identifier: GPL-3.0-or-later
// The admin address, over HTTP for a monitoring system: GET /metrics (Prometheus text),
// GET /healthz (the process answers) and GET /readyz (the host listens and its storage is
// open). Any other method or path is refused. It runs on the game's thread, so the
// figures it reads need no lock.
#pragma once

#include "settings/endpoint.h"

#include <QHttpServer>
#include <QObject>
#include <functional>

class QTcpServer;

namespace zorbix::server {

class AdminHttp : public QObject
{
    Q_OBJECT

public:
    struct Probes
    {
        std::function<QByteArray()> metrics;
        std::function<bool()> ready;
    };

    explicit AdminHttp(Probes probes, QObject* parent = nullptr);

    // On every address, or on none.
    bool listen(const QList<Endpoint>& endpoints, QString* error);
    QList<Endpoint> listening() const;

private:
    void route(const QString& path, std::function<QHttpServerResponse()> answer);

    Probes m_probes;
    QHttpServer m_http;
    QList<QTcpServer*> m_servers; // the HTTP server's children
};

} // namespace zorbix::server
