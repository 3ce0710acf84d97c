// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/service.h"

#include "admin/adminhttp.h"
#include "admin/controlsocket.h"
#include "admin/moderation.h"
#include "connections/certificate.h"
#include "hosting/server.h"
#include "settings/settingtable.h"
#include "storage/debianwordlists.h"
#include "storage/hostdata.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSslCertificate>
#include <sys/resource.h>
#include <unistd.h>

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcService, "zorbix.host")

// File descriptors beyond the connections: the database, the listeners, the log.
constexpr rlim_t SpareDescriptors = 64;

// The default soft limit of 1024 descriptors would cap the connections well below the
// default limit.
void raiseDescriptorLimit(int connections)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    const rlim_t wanted = std::min<rlim_t>(rlim_t(connections) + SpareDescriptors, limit.rlim_max);
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = wanted;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < rlim_t(connections) + SpareDescriptors)
        qCWarning(lcService) << "only" << limit.rlim_cur << "file descriptors are allowed; fewer than"
                             << connections << "connections will fit";
}

// From Debian's lists of the game's language, when they are installed.
void fillEmptyDictionary(storage::GameStore& store)
{
    using List = storage::GameStore::WordList;
    const game::Language& language = store.language();
    const QString named = QStringLiteral("%1 (%2)").arg(language.name(), QString::fromLatin1(language.code()));
    const storage::DebianWordLists* debian = storage::debianWordListsOf(language.code());
    QString error;
    if (debian && debian->isInstalled()) {
        if (!store.importWordListsIfEmpty(List::Common, debian->common, &error))
            qCWarning(lcService).noquote() << "cannot fill the empty dictionary:" << error;
        else if (!store.importWordListsIfEmpty(List::Larger, debian->larger, &error))
            qCWarning(lcService).noquote() << "cannot fill the larger word list; only the dictionary's words win:"
                                           << error;
    }
    const qsizetype words = store.count(List::Common).value_or(0);
    const QString install = debian && !debian->isInstalled()
        ? QStringLiteral("install %1, or ").arg(debian->packages.join(QStringLiteral(" and ")))
        : QString();
    if (words == 0)
        qCWarning(lcService).noquote() << "the dictionary of" << named << "is empty: no rounds until words are added ("
                                           + install + "zorbix-host words import FILE)";
    else
        qCInfo(lcService).noquote() << words << "words in the dictionary of" << named << "and"
                                    << store.count(List::Larger).value_or(0) << "in the larger list";
}

QString describe(const QList<Endpoint>& endpoints, const HostSettings& host)
{
    const QString where = toString(endpoints);
    if (!host.tls)
        return where + QStringLiteral(" (plain TCP, loopback only)");
    return QStringLiteral("%1 (TLS, certificate %2)").arg(where, fingerprintOf(host.tls->localCertificate()));
}

} // namespace

Service::Service(ConfigurationSources sources, Configuration configuration, HostSettings host, QObject* parent)
    : QObject(parent), m_sources(std::move(sources)), m_configuration(std::move(configuration)), m_host(std::move(host))
{
}

Service::~Service() = default;

bool Service::openAdmin(QString* error)
{
    const QList<Endpoint>& endpoints = m_configuration.settings.adminListen;
    if (endpoints.isEmpty())
        return true;
    m_admin = std::make_unique<AdminHttp>(AdminHttp::Probes{[this] { return metricsText(); }, [this] { return isReady(); }});
    if (!m_admin->listen(endpoints, error)) {
        m_admin.reset();
        return false;
    }
    qCInfo(lcService).noquote() << "admin address on" << toString(m_admin->listening())
                                << "(GET /metrics, /healthz, /readyz)";
    return true;
}

bool Service::start(QString* error)
{
    raiseDescriptorLimit(m_host.maxConnections);
    auto data = std::make_unique<storage::HostData>(m_host.game.gameLanguage());
    if (!data->open(m_configuration.settings.data, m_configuration.settings.database, error))
        return false;
    fillEmptyDictionary(data->store());
    if (!data->startWriting(error))
        return false;
    data->setReadTimeLimit(m_host.databaseTimeout);
    m_data = std::move(data);

    m_server = std::make_unique<Server>(m_host, m_clock, m_random, m_data->game(), m_data->queuedAccounts());
    m_server->holdAnswersFor(*m_data->writes());
    m_server->setRoomStores([data = m_data.get()](const QByteArray& room, const game::Settings& rules) {
        return data->roomStore(room, rules.gameLanguage());
    });
    connect(m_server.get(), &Server::stopped, this, &Service::stopped);
    m_moderation = std::make_unique<Moderation>(*m_server, *m_data, [this](Ending ending) { stop(ending); });
    m_control = std::make_unique<ControlServer>(
        [this](const QJsonObject& request, const ControlServer::Answer& answer) { m_moderation->obey(request, answer); },
        geteuid());
    const QString socket = ControlServer::socketIn(m_configuration.settings.data);
    if (!m_control->listen(socket, error) || !m_server->listen(error)) {
        m_control.reset();
        return false;
    }
    const QString listening = describe(m_server->listening(), m_host);
    qCInfo(lcService).noquote() << "listening on" << listening << "with data in" << m_data->databaseFile();
    qCInfo(lcService).noquote() << "admin socket" << socket;
    m_status = QStringLiteral("listening on %1").arg(listening);
    m_notifier.ready(m_status);
    return true;
}

bool Service::isReady() const
{
    return m_data && m_server && m_server->isListening();
}

QList<Endpoint> Service::adminListening() const
{
    return m_admin ? m_admin->listening() : QList<Endpoint>();
}

QByteArray Service::metricsText() const
{
    const QByteArray version = QCoreApplication::applicationVersion().toUtf8();
    return m_server ? m_server->metricsText(version) : prometheusText(Metrics(), Gauges(), version);
}

void Service::reload()
{
    qCInfo(lcService) << "reloading";
    m_notifier.reloading();
    QStringList errors;
    if (const std::optional<Configuration> fresh = loadConfiguration(m_sources, &errors)) {
        for (const QString& warning : std::as_const(fresh->warnings))
            qCWarning(lcService).noquote() << warning;
        applyReloaded(*fresh);
    }
    for (const QString& error : std::as_const(errors))
        qCWarning(lcService).noquote() << "configuration not reloaded:" << error;
    if (m_moderation)
        m_moderation->reloadWords();
    m_notifier.ready(m_status);
}

// What a reload may change is taken; the rest is told as waiting for a restart, and told
// again at every reload until then.
void Service::applyReloaded(const Configuration& fresh)
{
    for (const Setting& setting : settingTable()) {
        // A kept key's change shows as the change of the keys that replace it.
        if (setting.isKept())
            continue;
        const SettingValue before = setting.read(m_configuration.settings);
        const SettingValue after = setting.read(fresh.settings);
        if (before == after)
            continue;
        if (setting.change == Setting::Change::AtRestart) {
            qCWarning(lcService).noquote() << setting.key << "is" << Setting::format(after) << "in the configuration but"
                                           << Setting::format(before) << "until the host is restarted";
            continue;
        }
        setting.write(m_configuration.settings, after);
        m_configuration.origins.insert(setting.key, fresh.origins.value(setting.key));
        qCInfo(lcService).noquote() << setting.key << "is now" << Setting::format(after) << "(was"
                                    << Setting::format(before) + u')';
    }
    if (m_server) {
        raiseDescriptorLimit(m_configuration.settings.host.maxConnections);
        m_data->setReadTimeLimit(m_configuration.settings.host.databaseTimeout);
        m_server->changeSettings(m_configuration.settings.host);
    }
}

void Service::stop(Ending ending)
{
    m_ending = ending;
    m_notifier.stopping();
    if (m_server)
        m_server->shutdown(ending);
    else
        emit stopped();
}

} // namespace zorbix::server
