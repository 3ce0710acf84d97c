// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/serve.h"

#include "game/systemclock.h"
#include "game/systemrandom.h"
#include "server/certificate.h"
#include "server/commandline.h"
#include "server/server.h"
#include "server/signalwatcher.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSslCertificate>
#include <functional>
#include <sys/resource.h>

namespace zorbix::server {

using namespace commandline;

namespace {

// Turns a resolved configuration into a running host and stays with it until it is told to stop.
// hostSettingsOf loads TLS and checks the result; serveCommand builds a Service from that, opens
// the admin address, starts the host and hands control to the event loop. From then on the signal
// watcher drives the service, and the service's stopped signal ends the loop.
Q_LOGGING_CATEGORY(lcServe, "zorbix.host")

// File descriptors beyond the connections: the database, the listener, the log.
constexpr rlim_t SpareDescriptors = 64;

struct NumberOption
{
    QCommandLineOption option;
    qint64 lowest;
    qint64 highest;
    std::function<void(HostSettings&, qint64)> apply;
};

QCommandLineOption numberOption(const QString& name, const QString& description, qint64 byDefault)
{
    return QCommandLineOption(name, QStringLiteral("%1 (default %2)").arg(description).arg(byDefault),
                              QStringLiteral("N"), QString::number(byDefault));
}

QList<NumberOption> numberOptions()
{
    using std::chrono::seconds;
    const HostSettings defaults;
    return {
        {numberOption(QStringLiteral("max-connections"), QStringLiteral("Connections in all."), defaults.maxConnections),
         1, 1'000'000, [](HostSettings& s, qint64 n) { s.maxConnections = int(n); }},
        {numberOption(QStringLiteral("max-per-address"), QStringLiteral("Connections from one address."),
                      defaults.maxConnectionsPerAddress),
         1, 1'000'000, [](HostSettings& s, qint64 n) { s.maxConnectionsPerAddress = int(n); }},
        {numberOption(QStringLiteral("login-timeout"), QStringLiteral("Seconds to finish the handshake and login."),
                      std::chrono::duration_cast<seconds>(defaults.loginDeadline).count()),
         1, 3600, [](HostSettings& s, qint64 n) { s.loginDeadline = seconds(n); }},
        {numberOption(QStringLiteral("max-output"), QStringLiteral("KiB of output a slow reader may leave unread."),
                      defaults.maxQueuedOutput / 1024),
         16, 1024 * 1024, [](HostSettings& s, qint64 n) { s.maxQueuedOutput = n * 1024; }},
        {numberOption(QStringLiteral("frame-rate"), QStringLiteral("Frames a second a connection may send."),
                      defaults.framesPerSecond),
         1, 1'000'000, [](HostSettings& s, qint64 n) { s.framesPerSecond = int(n); }},
        {numberOption(QStringLiteral("frame-burst"), QStringLiteral("Frames a connection may send at once."),
                      defaults.frameBurst),
         1, 1'000'000, [](HostSettings& s, qint64 n) { s.frameBurst = int(n); }},
        {numberOption(QStringLiteral("idle-timeout"),
                      QStringLiteral("Seconds of silence before a connection is closed (pinged after a third)."),
                      std::chrono::duration_cast<seconds>(defaults.idleTimeout).count()),
         3, 86'400, [](HostSettings& s, qint64 n) {
             s.idleTimeout = seconds(n);
             s.pingAfter = seconds(n) / 3;
         }},
        {numberOption(QStringLiteral("password-checks"),
                      QStringLiteral("Password checks run at once, 64 MiB of memory each."),
                      defaults.passwordChecksAtOnce),
         1, 64, [](HostSettings& s, qint64 n) { s.passwordChecksAtOnce = int(n); }},
        {numberOption(QStringLiteral("login-queue"),
                      QStringLiteral("Password logins that may wait for a check; more are turned away at once."),
                      defaults.loginsWaiting),
         1, 1'000'000, [](HostSettings& s, qint64 n) { s.loginsWaiting = int(n); }},
        {numberOption(QStringLiteral("round-seconds"), QStringLiteral("Length of a round."),
                      defaults.game.roundMs / 1000),
         5, 3600, [](HostSettings& s, qint64 n) { s.game.roundMs = n * 1000; }},
        {numberOption(QStringLiteral("pause-seconds"), QStringLiteral("Pause between rounds."),
                      defaults.game.pauseMs / 1000),
         0, 600, [](HostSettings& s, qint64 n) { s.game.pauseMs = n * 1000; }},
    };
}

std::optional<HostSettings> settingsFrom(const QCommandLineParser& parser, const QList<NumberOption>& numbers)
{
    HostSettings settings;
    const QString listen = parser.value(QStringLiteral("listen"));
    if (!parseListenAddress(listen, &settings.address, &settings.port)) {
        fail(QStringLiteral("--listen wants ADDRESS:PORT, not %1").arg(listen));
        return std::nullopt;
    }
    for (const NumberOption& number : numbers) {
        bool ok = false;
        const QString name = number.option.names().constFirst();
        const qint64 value = parser.value(name).toLongLong(&ok);
        if (!ok || value < number.lowest || value > number.highest) {
            fail(QStringLiteral("--%1 wants a number from %2 to %3").arg(name).arg(number.lowest).arg(number.highest));
            return std::nullopt;
        }
        number.apply(settings, value);
    }
    const QString certificate = parser.value(QStringLiteral("cert"));
    const QString key = parser.value(QStringLiteral("key"));
    if (certificate.isEmpty() != key.isEmpty()) {
        fail(QStringLiteral("--cert and --key go together"));
        return std::nullopt;
    }
    if (!certificate.isEmpty()) {
        QString error;
        settings.tls = loadTls(certificate, key, &error);
        if (!settings.tls) {
            fail(error);
            return std::nullopt;
        }
    }
    return settings;
}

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
        qCWarning(lcServe) << "only" << limit.rlim_cur << "file descriptors are allowed; fewer than"
                           << connections << "connections will fit";
}

void fillEmptyDictionary(storage::GameStore& store)
{
    QString error;
    if (!store.importWordListsIfEmpty(storage::GameStore::commonWordLists(), &error))
        qCWarning(lcServe).noquote() << "cannot fill the empty dictionary:" << error;
    const qsizetype words = store.words().size();
    if (words == 0)
        qCWarning(lcServe) << "the dictionary is empty: no rounds until words are added (zorbix-host words import FILE)";
    else
        qCInfo(lcServe) << words << "words in the dictionary";
}

QString describe(const Server& server, const HostSettings& settings)
{
    const QHostAddress address = server.address();
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
        ? QStringLiteral("[%1]").arg(address.toString())
        : address.toString();
    const QString where = QStringLiteral("%1:%2").arg(host).arg(server.port());
    if (!settings.tls)
        return where + QStringLiteral(" (plain TCP, loopback only)");
    return QStringLiteral("%1 (TLS, certificate %2)").arg(where, fingerprintOf(settings.tls->localCertificate()));
}

} // namespace

bool parseListenAddress(const QString& text, QHostAddress* address, quint16* port)
{
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon <= 0)
        return false;
    QString host = text.first(colon);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.sliced(1, host.size() - 2);
    else if (host.contains(u':'))
        return false; // an IPv6 address needs its brackets
    bool ok = false;
    const uint number = QStringView(text).sliced(colon + 1).toUInt(&ok);
    if (!ok || number > 65535)
        return false;
    const QHostAddress parsed = host == QLatin1String("localhost") ? QHostAddress(QHostAddress::LocalHost)
                                                                   : QHostAddress(host);
    if (parsed.isNull())
        return false;
    *address = parsed;
    *port = quint16(number);
    return true;
}

int serveCommand(const QStringList& arguments)
{
    // Before any thread starts, so that every thread leaves the two signals to the watcher.
    SignalWatcher signalWatcher;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs the Zorbix Frenzy game host."));
    parser.addOption(QCommandLineOption(QStringLiteral("listen"), QStringLiteral("Where to listen (default 127.0.0.1:%1).").arg(HostSettings::DefaultPort),
                                        QStringLiteral("ADDRESS:PORT"),
                                        QStringLiteral("127.0.0.1:%1").arg(HostSettings::DefaultPort)));
    parser.addOption(dataOption());
    parser.addOption(QCommandLineOption(QStringLiteral("cert"), QStringLiteral("The certificate (PEM) for TLS."),
                                        QStringLiteral("FILE")));
    parser.addOption(QCommandLineOption(QStringLiteral("key"), QStringLiteral("Its private key (PEM)."),
                                        QStringLiteral("FILE")));
    const QList<NumberOption> numbers = numberOptions();
    for (const NumberOption& number : numbers)
        parser.addOption(number.option);
    if (const std::optional<int> exit = parseOrExit(parser, arguments))
        return *exit;
    if (!signalWatcher.isWatching())
        return fail(QStringLiteral("cannot watch for SIGTERM and SIGINT"));
    const std::optional<HostSettings> settings = settingsFrom(parser, numbers);
    if (!settings)
        return UsageError;
    QString error;
    if (!Server::checkSettings(*settings, &error))
        return fail(error);
    raiseDescriptorLimit(settings->maxConnections);
    const std::unique_ptr<HostData> data = openData(parser);
    if (!data)
        return Failure;
    fillEmptyDictionary(data->store());

    game::SystemClock clock;
    game::SystemRandom random;
    Server server(*settings, clock, random, data->store(), data->accounts());
    if (!server.listen(&error))
        return fail(error);
    qCInfo(lcServe).noquote() << "listening on" << describe(server, *settings) << "with data in"
                              << data->databaseFile();
    QObject::connect(&signalWatcher, &SignalWatcher::received, &server, [&server](int signal) {
        qCInfo(lcServe) << "signal" << signal << "received";
        server.shutdown();
    });
    QObject::connect(&server, &Server::stopped, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    qCInfo(lcServe) << "stopped";
    return Success;
}

} // namespace zorbix::server
