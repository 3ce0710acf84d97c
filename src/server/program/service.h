// SPDX-License-Identifier: GPL-3.0-or-later
// A running zorbix-host and what surrounds it: the host on its data folder, the admin
// address (metrics and health), the admin socket (moderation), systemd's notifications,
// and a reload (SIGHUP) that applies what the configuration may change while the host
// runs and reads the dictionary again.
#pragma once

#include "admin/hostcontrol.h"
#include "game/systemclock.h"
#include "game/systemrandom.h"
#include "program/notifier.h"
#include "settings/configuration.h"

#include <QObject>
#include <memory>

namespace zorbix::storage {
class HostData;
}

namespace zorbix::server {

class AdminHttp;
class ControlServer;
class Moderation;
class Server;

class Service : public QObject
{
    Q_OBJECT

public:
    // sources are read again at every reload; host is configuration's, with TLS loaded.
    Service(ConfigurationSources sources, Configuration configuration, HostSettings host, QObject* parent = nullptr);
    ~Service() override;

    // The admin address comes first, so that /readyz says "not ready" until the host listens.
    bool openAdmin(QString* error);
    // Opens the data folder, fills an empty dictionary, takes the admin socket and listens.
    bool start(QString* error);
    // Ready for players: listening, with its storage open, and not stopping.
    bool isReady() const;
    QList<Endpoint> adminListening() const;
    Server* server() const { return m_server.get(); }

    void reload();
    // Tells every player "System shutdown", or that the host restarts; stopped() follows.
    void stop(Ending ending = Ending::Shutdown);
    // How it stopped, once stopped() has come.
    Ending ending() const { return m_ending; }

signals:
    void stopped();

private:
    QByteArray metricsText() const;
    void applyReloaded(const Configuration& fresh);

    const ConfigurationSources m_sources;
    Configuration m_configuration;
    const HostSettings m_host;
    game::SystemClock m_clock;
    game::SystemRandom m_random;
    std::unique_ptr<storage::HostData> m_data;
    std::unique_ptr<Server> m_server;
    std::unique_ptr<Moderation> m_moderation;
    std::unique_ptr<ControlServer> m_control;
    std::unique_ptr<AdminHttp> m_admin;
    Notifier m_notifier;
    QString m_status; // for systemd: where the host listens
    Ending m_ending = Ending::Shutdown;
};

} // namespace zorbix::server
