// SPDX-License-Identifier: GPL-3.0-or-later
// The admin address, over HTTP for a monitoring system: GET /metrics (Prometheus text),
// GET /healthz (the host's loop answers) and GET /readyz (the host listens and its storage
// is open). Any other method or path is refused. Its connections are read on a thread of
// their own and bounded (the size of a request's head, the time to send it, how many are
// open, and a reserve of file descriptors it leaves to the players), so that no client of
// it can hold the host's memory or slow its game; only the figures are read on the thread
// that made it, the game's, where they need no lock.
#pragma once

#include "admin/metrics.h"
#include "settings/endpoint.h"

#include <QObject>
#include <QThread>
#include <chrono>
#include <functional>

namespace zorbix::server {

class AdminHttpWorker;

class AdminHttp : public QObject
{
    Q_OBJECT

public:
    struct Probes
    {
        std::function<QByteArray()> metrics;
        std::function<bool()> ready;
    };

    struct Limits
    {
        qsizetype headBytes = 8 * 1024; // request line and header fields
        std::chrono::milliseconds requestTime{10'000}; // from the connection, or the last answer
        int connections = 16; // open at once; past it one is accepted and closed at once
        // Descriptors the admin address never takes, so that players can still connect.
        int descriptorReserve = 128;
        // How long a probe may wait for the game's thread before the answer says it is stuck.
        std::chrono::milliseconds probeTime{5'000};
    };

    // The probes run on this object's thread.
    explicit AdminHttp(Probes probes, QObject* parent = nullptr) : AdminHttp(std::move(probes), Limits{}, parent) {}
    AdminHttp(Probes probes, Limits limits, QObject* parent = nullptr);
    // Closes every admin connection and ends the thread.
    ~AdminHttp() override;

    // On every address, or on none.
    bool listen(const QList<Endpoint>& endpoints, QString* error);
    QList<Endpoint> listening() const;

private:
    friend class AdminHttpWorker;
    // For the worker: the probe's answer, read on this thread, handed back to it.
    void probe(quint64 connection, quint64 probe, const QByteArray& path);

    Probes m_probes;
    QThread m_thread;
    AdminHttpWorker* m_worker; // lives on m_thread
};

} // namespace zorbix::server
