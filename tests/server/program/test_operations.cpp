// SPDX-License-Identifier: GPL-3.0-or-later
// Running the host as an operator does: its metrics scraped during a round and read by
// Prometheus's own parser, its readiness, moderation through the admin socket (kick, ban,
// a ban kept over a restart), a reload that deals new words and applies new limits,
// systemd's notifications on a socket of the test's, journald's priorities, and IPv6
// beside IPv4. Everything on loopback.
#include "admin/controlsocket.h"
#include "program/serve.h"
#include "program/service.h"
#include "settings/configuration.h"
#include "storage/hostdata.h"
#include "support/hostprocess.h"
#include "support/testclient.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace zorbix;
using namespace zorbix::protocol;
using namespace zorbix::server;
using namespace testaccounts;

namespace {

constexpr int WaitMs = 30'000;

struct Answer
{
    int status = 0;
    QByteArray body;
};

Answer httpRequest(quint16 port, const QString& path, const QByteArray& method = "GET")
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
    QNetworkReply* reply = network.sendCustomRequest(request, method);
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, WaitMs))
        return {};
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    reply->deleteLater();
    return answer;
}

struct Ran
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Ran ctl(const QString& data, const QStringList& arguments)
{
    QProcess process;
    process.start(HostProcess::program(), QStringList{"ctl"} + arguments + QStringList{"--data", data});
    if (!process.waitForFinished(WaitMs))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray sortedLetters(QByteArray text)
{
    std::sort(text.begin(), text.end());
    return text;
}

QByteArray puzzleOf(const QByteArray& wordMessage)
{
    return wordMessage.split('\t').value(0);
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// The families Prometheus's own parser (python3-prometheus-client) reads from a text.
const char* const ParseScript = R"(
import json, sys
from prometheus_client.parser import text_string_to_metric_families
for family in text_string_to_metric_families(sys.stdin.read()):
    print(json.dumps({"name": family.name, "type": family.type,
                      "samples": [[s.name, s.labels, s.value] for s in family.samples]}))
)";

struct Sample
{
    QString name;
    QJsonObject labels;
    double value = 0;
};

struct Family
{
    QString type;
    QList<Sample> samples;
};

QHash<QString, Family> parsedByPrometheus(const QByteArray& text, QString* error)
{
    QProcess python;
    // Debian's own python, which python3-prometheus-client is installed for.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(ParseScript)});
    python.write(text);
    python.closeWriteChannel();
    QHash<QString, Family> families;
    if (!python.waitForFinished(WaitMs) || python.exitCode() != 0) {
        *error = QString::fromUtf8(python.readAllStandardError());
        return families;
    }
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        const QJsonObject family = QJsonDocument::fromJson(line).object();
        if (family.isEmpty())
            continue;
        Family& parsed = families[family.value(QStringLiteral("name")).toString()];
        parsed.type = family.value(QStringLiteral("type")).toString();
        for (const QJsonValue& sample : family.value(QStringLiteral("samples")).toArray()) {
            const QJsonArray fields = sample.toArray();
            parsed.samples.append({fields.at(0).toString(), fields.at(1).toObject(), fields.at(2).toDouble()});
        }
    }
    return families;
}

double valueOf(const QHash<QString, Family>& families, const QString& family, const QString& sample,
               const QJsonObject& labels = {})
{
    for (const Sample& s : families.value(family).samples) {
        if (s.name == sample && s.labels == labels)
            return s.value;
    }
    return -1;
}

// What the text format asks beyond what the parser checks: the prefix, counters ending in
// _total, cumulative buckets ending in +Inf as many as the count.
QString faultOfConventions(const QHash<QString, Family>& families)
{
    for (auto family = families.cbegin(); family != families.cend(); ++family) {
        if (!family.key().startsWith(QLatin1String("zorbix_host_")))
            return family.key() + QStringLiteral(" lacks the prefix");
        double previous = 0;
        for (const Sample& sample : family->samples) {
            if (family->type == QLatin1String("counter") && !sample.name.endsWith(QLatin1String("_total")))
                return sample.name + QStringLiteral(" is a counter without _total");
            if (!sample.name.endsWith(QLatin1String("_bucket")))
                continue;
            if (sample.value < previous)
                return sample.name + QStringLiteral(" falls");
            previous = sample.value;
            if (sample.labels.value(QStringLiteral("le")).toString() == QLatin1String("+Inf")
                && sample.value != valueOf(families, family.key(), family.key() + QStringLiteral("_count")))
                return family.key() + QStringLiteral("'s +Inf bucket is not its count");
        }
    }
    return {};
}

// A Unix datagram socket standing in for systemd's notification socket.
class NotifySocket
{
public:
    NotifySocket() : m_path(m_dir.filePath(QStringLiteral("notify")))
    {
        m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_path);
        std::memcpy(address.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof address.sun_path - 1));
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { take(); });
    }
    ~NotifySocket()
    {
        m_notifier.reset();
        ::close(m_fd);
    }

    bool isBound() const { return m_bound; }
    const QString& path() const { return m_path; }
    const QList<QByteArray>& messages() const { return m_messages; }
    qsizetype count(const QByteArray& message) const
    {
        return std::count_if(m_messages.begin(), m_messages.end(),
                             [&](const QByteArray& m) { return m.startsWith(message); });
    }

private:
    void take()
    {
        char buffer[4096];
        ssize_t size;
        while ((size = ::recv(m_fd, buffer, sizeof buffer, 0)) > 0)
            m_messages.append(QByteArray(buffer, size));
    }

    QTemporaryDir m_dir;
    QString m_path;
    int m_fd = -1;
    bool m_bound = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QList<QByteArray> m_messages;
};

// Ann and Bob logged in on the host's port and in the game.
bool bothEnter(TestClient& ann, TestClient& bob, quint16 port)
{
    return ann.connectTo(port) && bob.connectTo(port) && ann.enter(Ann) && bob.enter(Bob);
}

// Ann logged in on the host's port and dealt the word given.
bool annIsDealt(TestClient& ann, quint16 port, const QByteArray& word)
{
    if (!ann.connectTo(port) || !ann.enter(Ann))
        return false;
    const std::optional<QByteArray> dealt = ann.waitForUnsolicited(packets::Word);
    return dealt && sortedLetters(puzzleOf(*dealt)) == sortedLetters(word);
}

// The round under way keeps its word; the next is the new one, the old one being recent.
bool solvingDealsTheNext(TestClient& ann, const QByteArray& solution, const QByteArray& next)
{
    if (ann.write(packets::TalkOut, solution)->result != 1)
        return false;
    const std::optional<QByteArray> dealt = ann.waitForUnsolicited(packets::Word);
    return dealt && sortedLetters(puzzleOf(*dealt)) == sortedLetters(next);
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class OperationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void metricsOfATwoPlayerRoundParseAsPrometheusText();
    void readinessWaitsUntilTheHostListens();
    void kickAndBanOverTheAdminSocket();
    void tooFastSolveIsFlaggedForTheOperator();
    void kickedPlayerCannotComeBackWithItsSessionToken();
    void roomsOverTheAdminSocket();
    void adminSocketServesItsOwnerOnly();
    void ctlOfAnotherUserSaysWhoMayAndHow();
    void requestNumbersOutOfRangeAreRefused_data();
    void requestNumbersOutOfRangeAreRefused();
    void stopNowIsAnsweredBeforeTheHostStops_data();
    void stopNowIsAnsweredBeforeTheHostStops();
    void reloadDealsNewWordsAndAppliesNewLimits();
    void ctlWordsReloadDealsTheNewWords();
    void systemdHearsReadyWatchdogReloadingAndStopping();
    void journalLinesCarryTheirPriority();
    void listensOnIpv6AndIpv4();
    void descriptorsRunningOutAreKeptForPlayersAndLoggedOnce();

private:
    QString newDataFolder();
    QTemporaryDir m_dirs;
    QString m_prepared; // a data folder with ann, bob the sysop, and the one word "planet"
};

void OperationsTest::initTestCase()
{
    QVERIFY(m_dirs.isValid());
    m_prepared = m_dirs.filePath(QStringLiteral("prepared"));
    HostProcess host(m_prepared);
    QVERIFY(host.addAccounts({Ann, Bob}));
    QVERIFY(host.command({"words", "add", "planet"}));
}

// A copy of the prepared folder, so that every test starts from the same accounts and word.
QString OperationsTest::newDataFolder()
{
    static int made = 0;
    const QString folder = m_dirs.filePath(QStringLiteral("data%1").arg(++made));
    QDir().mkpath(folder);
    for (const QString& name : QDir(m_prepared).entryList(QDir::Files))
        QFile::copy(QDir(m_prepared).filePath(name), QDir(folder).filePath(name));
    return folder;
}

void OperationsTest::metricsOfATwoPlayerRoundParseAsPrometheusText()
{
    HostProcess host(newDataFolder());
    QVERIFY2(host.serve({}, {"--admin-listen", "127.0.0.1:0"}), host.log().constData());
    QVERIFY2(host.adminPort() != 0, host.log().constData());
    TestClient ann;
    TestClient bob;
    QVERIFY(bothEnter(ann, bob, host.port()));
    QVERIFY(bob.waitForUnsolicited(packets::Word));
    QCOMPARE(ann.write(packets::TalkOut, "a secret plan")->result, 0);
    QCOMPARE(bob.write(packets::TalkOut, "planet")->result, 1);
    QVERIFY(ann.waitForUnsolicited(packets::GotAnswer));

    const Answer metrics = httpRequest(host.adminPort(), QStringLiteral("/metrics"));
    QCOMPARE(metrics.status, 200);
    QString error;
    const QHash<QString, Family> families = parsedByPrometheus(metrics.body, &error);
    QVERIFY2(!families.isEmpty(), qPrintable(error + QString::fromUtf8(metrics.body)));
    const QString fault = faultOfConventions(families);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    const auto value = [&](const char* family, const char* sample, const QJsonObject& labels = {}) {
        return valueOf(families, QLatin1String(family), QLatin1String(sample), labels);
    };
    QCOMPARE(value("zorbix_host_build_info", "zorbix_host_build_info", {{"version", ZORBIX_VERSION}}), 1.0);
    QCOMPARE(value("zorbix_host_players_connected", "zorbix_host_players_connected"), 2.0);
    QCOMPARE(value("zorbix_host_players_playing", "zorbix_host_players_playing"), 2.0);
    QCOMPARE(value("zorbix_host_logins_accepted", "zorbix_host_logins_accepted_total"), 2.0);
    QCOMPARE(value("zorbix_host_rounds_dealt", "zorbix_host_rounds_dealt_total"), 1.0);
    QCOMPARE(value("zorbix_host_rounds_solved", "zorbix_host_rounds_solved_total"), 1.0);
    QCOMPARE(value("zorbix_host_rounds_unsolved", "zorbix_host_rounds_unsolved_total"), 0.0);
    QCOMPARE(value("zorbix_host_solve_time_seconds", "zorbix_host_solve_time_seconds_count"), 1.0);
    // Two entries and two lines of talk.
    QCOMPARE(value("zorbix_host_request_duration_seconds", "zorbix_host_request_duration_seconds_count"), 4.0);
    QCOMPARE(value("zorbix_host_logins_refused", "zorbix_host_logins_refused_total", {{"reason", "banned"}}), 0.0);
    QCOMPARE(families.value(QStringLiteral("zorbix_host_solve_time_seconds")).type, QStringLiteral("histogram"));
    QCOMPARE(families.value(QStringLiteral("zorbix_host_solves_flagged")).type, QStringLiteral("counter"));
    QCOMPARE(families.value(QStringLiteral("zorbix_host_output_queue_bytes")).type, QStringLiteral("gauge"));

    QCOMPARE(httpRequest(host.adminPort(), QStringLiteral("/healthz")).body, QByteArray("ok\n"));
    QCOMPARE(httpRequest(host.adminPort(), QStringLiteral("/readyz")).status, 200);
    QCOMPARE(httpRequest(host.adminPort(), QStringLiteral("/metrics"), "POST").status, 405);
    QCOMPARE(httpRequest(host.adminPort(), QStringLiteral("/")).status, 404);
    QCOMPARE(httpRequest(host.adminPort(), QStringLiteral("/metrics/../etc/passwd")).status, 404);

    QVERIFY(host.stop(SIGTERM));
    QVERIFY2(!host.log().contains("a secret plan") && !host.log().contains(Ann.password), host.log().constData());
}

void OperationsTest::readinessWaitsUntilTheHostListens()
{
    ConfigurationSources sources;
    sources.file = QStringLiteral("/dev/null");
    sources.fileNamed = true;
    sources.commandLine = {{"listen", "127.0.0.1:0"}, {"admin-listen", "127.0.0.1:0"}, {"data", newDataFolder()}};
    QStringList errors;
    std::optional<Configuration> configuration = loadConfiguration(sources, &errors);
    QVERIFY2(configuration, qPrintable(errors.join(u'\n')));
    QString error;
    std::optional<HostSettings> host = hostSettingsOf(*configuration, &error);
    QVERIFY2(host, qPrintable(error));
    Service service(sources, *configuration, *host);
    QVERIFY2(service.openAdmin(&error), qPrintable(error));
    const quint16 admin = service.adminListening().value(0).port;

    QCOMPARE(httpRequest(admin, QStringLiteral("/readyz")).status, 503);
    QCOMPARE(httpRequest(admin, QStringLiteral("/healthz")).status, 200);
    QVERIFY(httpRequest(admin, QStringLiteral("/metrics")).body.contains("zorbix_host_build_info{"));
    QVERIFY2(service.start(&error), qPrintable(error));
    QCOMPARE(httpRequest(admin, QStringLiteral("/readyz")).status, 200);
    service.stop();
    QCOMPARE(httpRequest(admin, QStringLiteral("/readyz")).status, 503);
}

void OperationsTest::kickAndBanOverTheAdminSocket()
{
    const QString data = newDataFolder();
    HostProcess host(data);
    QVERIFY2(host.serve(), host.log().constData());
    TestClient ann;
    TestClient bob;
    QVERIFY(bothEnter(ann, bob, host.port()));

    const Ran players = ctl(data, {"players"});
    QCOMPARE(players.exitCode, 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^ann\t127\\.0\\.0\\.1:\\d+\tsince \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC\tin main$"),
                                QRegularExpression::MultilineOption)
                 .match(QString::fromUtf8(players.out))
                 .hasMatch(),
             players.out.constData());
    QVERIFY2(players.out.contains("\nbob\t") || players.out.startsWith("bob\t"), players.out.constData());

    const Ran said = ctl(data, {"say", "the", "game", "restarts", "soon"});
    QCOMPARE(said.out, QByteArray("told 2 players\n"));
    QVERIFY(ann.waitFor<Unsolicited>([](const Unsolicited& m) {
        return m.name == packets::Talking && m.value == "Notice from the host: the game restarts soon";
    }));

    const Ran kicked = ctl(data, {"kick", "ANN", "--ban", "2h"});
    QCOMPARE(kicked.exitCode, 0);
    QVERIFY2(kicked.out.startsWith("kicked ann\nann is banned until "), kicked.out.constData());
    const std::optional<Closing> told = ann.waitFor<Closing>();
    QVERIFY(told);
    const QByteArray kickedAndBanned = "kicked by the host's operator and banned until ";
    QVERIFY2(told->reason.startsWith(kickedAndBanned + "20"), told->reason.constData());
    QVERIFY(told->reason.endsWith(" UTC"));
    // Every refused login names the same moment as the kick did.
    const QByteArray lapses = told->reason.mid(kickedAndBanned.size());
    const QByteArray refusal = "banned until " + lapses;
    QVERIFY(ann.waitUntilClosed());
    QCOMPARE(bob.read(packets::Users)->text, QByteArray("bob"));
    QVERIFY2(host.log().contains("kicked ann"), host.log().constData());

    const auto loginIsRefusedAsBanned = [&] {
        TestClient again;
        if (!again.connectTo(host.port()))
            return false;
        again.send(Hello{Magic, Version, ZorbixApplication.toByteArray()});
        again.send(Login{Ann.name, LoginMethod::Password, Ann.password, false});
        const std::optional<Closing> closing = again.waitFor<Closing>();
        return closing && closing->reason == refusal && again.waitUntilClosed()
            && again.count<LoginResult>() == 0;
    };
    QVERIFY(loginIsRefusedAsBanned());
    QCOMPARE(ctl(data, {"bans"}).out, "ann\tuntil " + lapses + '\n');

    // The ban is the database's: a restarted host keeps it.
    QVERIFY(host.stop(SIGTERM));
    QVERIFY2(host.serve(), host.log().constData());
    QVERIFY(loginIsRefusedAsBanned());
    QCOMPARE(ctl(data, {"unban", "ann"}).out, QByteArray("lifted the ban of ann\n"));
    TestClient afterwards;
    QVERIFY(afterwards.join(host.port(), Ann));

    const Ran nobody = ctl(data, {"kick", "carl"});
    QCOMPARE(nobody.exitCode, 1);
    QVERIFY2(nobody.err.contains("carl is not connected"), nobody.err.constData());
    QCOMPARE(ctl(data, {"kick", "carl", "--ban", "1d"}).exitCode, 1);
    QCOMPARE(ctl(data, {"kick", "ann", "--ban", "soon"}).exitCode, 2);
    QCOMPARE(ctl(data, {"unban", "bob"}).exitCode, 1);

    const Ran stopping = ctl(data, {"shutdown", "--in", "1"});
    QCOMPARE(stopping.out, QByteArray("shutting down in 1 second\n"));
    QVERIFY(afterwards.waitFor<Unsolicited>([](const Unsolicited& m) {
        return m.value == "Notice from the host: the host shuts down in 1 second.";
    }));
    QCOMPARE(afterwards.waitFor<Shutdown>()->text, QByteArray("System shutdown"));
    QVERIFY(host.waitUntilEnded());
    QCOMPARE(host.process().exitCode(), 0);
}

// Bob answers the moment he is dealt the word: far faster than anyone types it. He wins all
// the same; the operator finds it in ctl flags and the log.
void OperationsTest::tooFastSolveIsFlaggedForTheOperator()
{
    const QString data = newDataFolder();
    HostProcess host(data);
    QVERIFY2(host.serve(), host.log().constData());
    TestClient ann;
    TestClient bob;
    QVERIFY(bothEnter(ann, bob, host.port()));
    QVERIFY(bob.waitForUnsolicited(packets::Word));
    QCOMPARE(bob.write(packets::TalkOut, "planet")->result, 1);
    QByteArray solvedIn;
    QVERIFY(ann.waitUntil([&] {
        for (const QByteArray& line : ann.unsolicited(packets::Talking)) {
            if (line.startsWith("BOB solved it in"))
                solvedIn = line;
        }
        return !solvedIn.isEmpty();
    }));
    const QString told = QString::fromUtf8(solvedIn);
    const double seconds = QRegularExpression(QStringLiteral("in (\\d+\\.\\d) seconds")).match(told).captured(1).toDouble();
    // Six letters: half a second to see them, and six tenths to type them.
    if (seconds >= 1.1)
        QSKIP("the machine took longer than a person would have over the answer");

    const Ran flags = ctl(data, {"flags"});
    QCOMPARE(flags.exitCode, 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC\tbob\tPLANET in \\d\\.\\d s: "
                                               "faster than typing allows \\(under 1\\.1 s\\)\n$"))
                 .match(QString::fromUtf8(flags.out))
                 .hasMatch(),
             flags.out.constData());
    QCOMPARE(ctl(data, {"flags", "--since", "1h"}).out, flags.out);
    QCOMPARE(ctl(data, {"flags", "--since", "2100-01-01T00:00"}).out, QByteArray("no solve was flagged\n"));
    const Ran unclear = ctl(data, {"flags", "--since", "yesterday"});
    QCOMPARE(unclear.exitCode, 2);
    QVERIFY2(unclear.err.contains("--since wants"), unclear.err.constData());
    QVERIFY2(host.log().contains("flagged solve: bob solved PLANET in"), host.log().constData());
}

// The session token lets a dropped connection come back; a kick is no drop.
// The rooms of the configuration file and those the operator opens; a notice to one room,
// and a room closed with a player in it.
void OperationsTest::roomsOverTheAdminSocket()
{
    const QString data = newDataFolder();
    const QString config = QDir(data).filePath(QStringLiteral("rooms.ini"));
    writeFile(config, "[room quick]\nround-base-seconds = 10\nplayers = 8\n");
    HostProcess host(data);
    QVERIFY2(host.serve({}, {QStringLiteral("--config"), config}), host.log().constData());
    QCOMPARE(ctl(data, {"rooms"}).out, QByteArray("main\ten\t0 players\tpublic\nquick\ten\t0 of 8 players\tpublic\n"));
    const Ran opened = ctl(data, {"room", "open", "night", "public=no", "players=3", "pause-seconds=2"});
    QCOMPARE(opened.out, QByteArray("opened the room night\n"));
    QVERIFY(ctl(data, {"room", "open", "night"}).err.contains("there is a room night already"));
    QVERIFY(ctl(data, {"room", "open", "late", "listen=1"}).err.contains("a room does not take listen"));

    TestClient ann;
    TestClient bob;
    ann.askForRoom("night");
    QVERIFY(bothEnter(ann, bob, host.port()));
    QVERIFY(ctl(data, {"rooms"}).out.contains("night\ten\t1 of 3 players\tprivate\n"));
    QVERIFY(ctl(data, {"players"}).out.contains("\tin night\n"));
    QCOMPARE(ctl(data, {"say", "--room", "night", "last", "round"}).out, QByteArray("told 1 players in night\n"));
    QVERIFY(ann.waitFor<Unsolicited>([](const Unsolicited& m) { return m.value == "Notice from the host: last round"; }));
    QVERIFY(ctl(data, {"say", "--room", "nowhere", "x"}).err.contains("there is no room nowhere"));

    QCOMPARE(ctl(data, {"room", "close", "night"}).exitCode, 0);
    QVERIFY(ann.waitFor<Placed>([](const Placed& m) { return m.room == "main"; }));
    QCOMPARE(ann.read("sa:usrsca")->text, QByteArray("bob\tann"));
    QVERIFY(ctl(data, {"room", "close", "main"}).err.contains("the default room stays"));
    QVERIFY(!bob.take<Unsolicited>([](const Unsolicited& m) { return m.value.contains("last round"); }));
}

void OperationsTest::kickedPlayerCannotComeBackWithItsSessionToken()
{
    const QString data = newDataFolder();
    HostProcess host(data);
    QVERIFY2(host.serve(), host.log().constData());
    TestClient ann;
    QVERIFY(ann.connectTo(host.port()));
    const std::optional<LoginResult> login = ann.logIn(Ann.name, Ann.password);
    QCOMPARE(login->status, LoginStatus::Accepted);
    QCOMPARE(login->token.size(), 64);

    QCOMPARE(ctl(data, {"kick", "ann"}).exitCode, 0);
    QVERIFY(ann.waitFor<Closing>());
    QVERIFY(ann.waitUntilClosed());

    TestClient back;
    QVERIFY(back.connectTo(host.port()));
    QCOMPARE(back.logIn("ann", login->token, LoginMethod::Token)->status, LoginStatus::Refused);
    TestClient withPassword;
    QVERIFY(withPassword.join(host.port(), Ann));
}

// As the service runs, the socket is its user's and the operator is root: ctl says so and
// how to run it, rather than that the host closed the socket without an answer.
void OperationsTest::ctlOfAnotherUserSaysWhoMayAndHow()
{
    const QString data = newDataFolder();
    HostProcess host(data);
    QVERIFY2(host.serve(), host.log().constData());
    constexpr uid_t Nobody = 65534;
    if (::chown(QFile::encodeName(ControlServer::socketIn(data)).constData(), Nobody, Nobody) != 0)
        QSKIP("giving the socket to another user takes root");
    const Ran players = ctl(data, {"players"});
    QCOMPARE(players.exitCode, 1);
    QVERIFY2(players.err.contains("is nobody's: only nobody may use it. As root, run the command as that user: "
                                  "runuser -u nobody -- zorbix-host ctl"),
             players.err.constData());
    QVERIFY(host.stop(SIGTERM));
}

void OperationsTest::requestNumbersOutOfRangeAreRefused_data()
{
    QTest::addColumn<QJsonObject>("request");
    QTest::addColumn<QString>("refusal");
    const QString ban = QStringLiteral("a ban lasts from 1 second to 100 years");
    const QString shutdown = QStringLiteral("shutdown waits from 0 seconds to a day");
    QTest::newRow("a ban past every number") << QJsonObject{{"command", "kick"}, {"name", "ann"}, {"ban", 1e300}} << ban;
    QTest::newRow("a ban of a part of a second") << QJsonObject{{"command", "kick"}, {"name", "ann"}, {"ban", 2.5}}
                                                 << ban;
    QTest::newRow("a ban as a text") << QJsonObject{{"command", "kick"}, {"name", "ann"}, {"ban", "60"}} << ban;
    QTest::newRow("a negative ban") << QJsonObject{{"command", "kick"}, {"name", "ann"}, {"ban", -1}} << ban;
    QTest::newRow("a shutdown past every number") << QJsonObject{{"command", "shutdown"}, {"in", -1e300}} << shutdown;
    QTest::newRow("a shutdown in a part of a second") << QJsonObject{{"command", "shutdown"}, {"in", 0.5}} << shutdown;
}

// What zorbix-host ctl never sends, another program may: a number that JSON holds but the
// command cannot take is refused, never read as 0 (a kick without the ban asked for, a
// shutdown at once).
void OperationsTest::requestNumbersOutOfRangeAreRefused()
{
    QFETCH(QJsonObject, request);
    QFETCH(QString, refusal);
    const QString data = newDataFolder();
    HostProcess host(data);
    QVERIFY2(host.serve(), host.log().constData());
    TestClient ann;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(ann.enter(Ann));
    QString error;
    const std::optional<ControlAnswer> answer = askHost(ControlServer::socketIn(data), request, &error);
    QVERIFY2(answer, qPrintable(error));
    QVERIFY(!answer->ok);
    QCOMPARE(answer->lines, QStringList{refusal});
    QVERIFY(ann.write(packets::TalkOut, "still here"));
    QVERIFY(!ann.isClosed());
    QVERIFY(host.stop(SIGTERM));
}

void OperationsTest::adminSocketServesItsOwnerOnly()
{
    QTemporaryDir dir;
    const QString path = ControlServer::socketIn(dir.path());
    const auto served = [](const QJsonObject&, const ControlServer::Answer& answer) {
        answer({true, {QStringLiteral("served")}});
    };
    // The client blocks, as zorbix-host ctl does; the server here needs this thread's loop.
    const auto ask = [&path] {
        std::future<std::optional<ControlAnswer>> answer = std::async(std::launch::async, [path] {
            QString error;
            return askHost(path, {{"command", "players"}}, &error);
        });
        const bool answered = QTest::qWaitFor(
            [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, WaitMs);
        return answered ? answer.get() : std::nullopt;
    };
    QString error;
    {
        ControlServer someoneElses(served, geteuid() + 1);
        QVERIFY2(someoneElses.listen(path, &error), qPrintable(error));
        QVERIFY(!ask());
    }
    ControlServer own(served, geteuid());
    QVERIFY2(own.listen(path, &error), qPrintable(error));
    struct stat status{};
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 077, 0u);
    const std::optional<ControlAnswer> answer = ask();
    QVERIFY(answer);
    QCOMPARE(answer->lines, QStringList{"served"});

    // A socket someone made reachable by others is refused until it is its owner's again.
    QVERIFY(chmod(QFile::encodeName(path).constData(), 0666) == 0);
    QVERIFY(!ask());
    QVERIFY(chmod(QFile::encodeName(path).constData(), 0600) == 0);
    QVERIFY(ask());

    // The kernel takes the probe's connection without the other server's loop.
    ControlServer second(served, geteuid());
    QVERIFY(!second.listen(path, &error));
    QVERIFY2(error.contains(QLatin1String("another zorbix-host serves this data folder")), qPrintable(error));
}

void OperationsTest::stopNowIsAnsweredBeforeTheHostStops_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("told");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("shutdown") << "shutdown" << QByteArray("shutting down now\n") << QByteArray("System shutdown") << 0;
    // The unit starts the host again on 75; the players' clients come back by themselves.
    QTest::newRow("restart") << "restart" << QByteArray("restarting now; the players come back by themselves\n")
                             << QByteArray("System restart") << 75;
}

void OperationsTest::stopNowIsAnsweredBeforeTheHostStops()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, told);
    QFETCH(int, exitCode);
    const QString data = newDataFolder();
    HostProcess host(data);
    QVERIFY2(host.serve(), host.log().constData());
    TestClient ann;
    QVERIFY(ann.join(host.port(), Ann));
    const Ran stopping = ctl(data, {command});
    QCOMPARE(stopping.exitCode, 0);
    QCOMPARE(stopping.out, answer);
    QCOMPARE(ann.waitFor<Shutdown>()->text, told);
    QVERIFY(host.waitUntilEnded());
    QCOMPARE(host.process().exitCode(), exitCode);
    QVERIFY(!QFile::exists(ControlServer::socketIn(data)));
}

void OperationsTest::reloadDealsNewWordsAndAppliesNewLimits()
{
    const QString data = newDataFolder();
    const QString config = QDir(data).filePath(QStringLiteral("zorbix-host.ini"));
    writeFile(config, "[limits]\nmax-per-address = 8\n[game]\nround-base-seconds = 60\npause-seconds = 0\n");
    HostProcess host(data);
    QVERIFY2(host.serve({}, {"--config", config}), host.log().constData());
    TestClient ann;
    QVERIFY(annIsDealt(ann, host.port(), "PLANET"));

    QVERIFY(host.command({"words", "add", "garden"}));
    writeFile(config, "[limits]\nmax-per-address = 1\n[game]\nround-base-seconds = 30\npause-seconds = 0\n");
    ::kill(pid_t(host.pid()), SIGHUP);
    QTRY_VERIFY2_WITH_TIMEOUT(host.log().contains("2 words in the dictionary, read again"), host.log().constData(),
                              WaitMs);
    QVERIFY2(host.log().contains("max-per-address is now 1 (was 8)"), host.log().constData());
    QVERIFY2(host.log().contains("round-base-seconds is 30 in the configuration but 60 until the host is restarted"),
             host.log().constData());

    QVERIFY(solvingDealsTheNext(ann, "planet", "GARDEN"));
    TestClient second;
    QVERIFY(second.connectTo(host.port()));
    QCOMPARE(second.waitFor<Closing>()->reason, QByteArray("too many connections from your address"));

    // A faulty file is not applied, and the host goes on.
    writeFile(config, "[limits]\nmax-per-address = none\n");
    ::kill(pid_t(host.pid()), SIGHUP);
    QTRY_VERIFY2_WITH_TIMEOUT(host.log().contains("configuration not reloaded: " + config.toUtf8()
                                                  + ":2: max-per-address wants a number"),
                              host.log().constData(), WaitMs);
    QCOMPARE(ann.read(packets::Users)->text, QByteArray("ann"));
}

// Words added while the host runs are dealt once the operator says so, without a signal.
void OperationsTest::ctlWordsReloadDealsTheNewWords()
{
    const QString data = newDataFolder();
    HostProcess host(data);
    QVERIFY2(host.serve({}, {"--pause-seconds", "0"}), host.log().constData());
    TestClient ann;
    QVERIFY(annIsDealt(ann, host.port(), "PLANET"));

    QVERIFY(host.command({"words", "add", "garden"}));
    const Ran reloaded = ctl(data, {"words", "reload"});
    QCOMPARE(reloaded.exitCode, 0);
    QCOMPARE(reloaded.out, QByteArray("2 words in the dictionary\n"));
    QVERIFY(solvingDealsTheNext(ann, "planet", "GARDEN"));
    QCOMPARE(ctl(data, {"words", "again"}).exitCode, 2);
    QVERIFY(host.stop(SIGTERM));
}

void OperationsTest::systemdHearsReadyWatchdogReloadingAndStopping()
{
#ifndef ZORBIX_HAVE_SYSTEMD
    QSKIP("built without libsystemd: the host tells systemd nothing");
#endif
    NotifySocket systemd;
    QVERIFY(systemd.isBound());
    HostProcess host(newDataFolder());
    host.setEnvironment(QStringLiteral("NOTIFY_SOCKET"), systemd.path());
    host.setEnvironment(QStringLiteral("WATCHDOG_USEC"), QStringLiteral("200000"));
    QVERIFY2(host.serve(), host.log().constData());
    QTRY_VERIFY_WITH_TIMEOUT(systemd.count("READY=1") == 1, WaitMs);
    const auto firstReady = [&](qsizetype from) {
        for (qsizetype i = from; i < systemd.messages().size(); ++i) {
            if (systemd.messages().at(i).startsWith("READY=1"))
                return i;
        }
        return qsizetype(-1);
    };
    const QByteArray ready = systemd.messages().at(firstReady(0));
    QVERIFY2(ready.contains("\nSTATUS=listening on 127.0.0.1:"), ready.constData());
    // Pings every 100 ms from the event loop: a few in a generous while.
    QTRY_VERIFY_WITH_TIMEOUT(systemd.count("WATCHDOG=1") >= 3, WaitMs);

    ::kill(pid_t(host.pid()), SIGHUP);
    QTRY_VERIFY_WITH_TIMEOUT(systemd.count("READY=1") == 2, WaitMs);
    const qsizetype reloading = systemd.messages().indexOf("RELOADING=1");
    QVERIFY(reloading > firstReady(0));
    QVERIFY(firstReady(reloading) > reloading);

    QVERIFY(host.stop(SIGTERM));
    QCOMPARE(host.process().exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(systemd.count("STOPPING=1"), 1, WaitMs);
}

void OperationsTest::journalLinesCarryTheirPriority()
{
    const QString data = newDataFolder();
    const QString config = QDir(data).filePath(QStringLiteral("zorbix-host.ini"));
    writeFile(config, "[game]\nround-base-seconds = 60\n");
    const QString journal = QDir(data).filePath(QStringLiteral("journal"));
    writeFile(journal, {});
    struct stat status{};
    QCOMPARE(::stat(QFile::encodeName(journal).constData(), &status), 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("JOURNAL_STREAM"), QStringLiteral("%1:%2").arg(status.st_dev).arg(status.st_ino));

    QProcess host;
    host.setProcessEnvironment(environment);
    host.setStandardErrorFile(journal, QIODevice::Truncate);
    host.start(HostProcess::program(), {"serve", "--config", config, "--data", data, "--listen", "127.0.0.1:0"});
    QTRY_VERIFY_WITH_TIMEOUT(contentsOf(journal).contains("listening on"), WaitMs);
    writeFile(config, "[game]\nround-base-seconds = 30\n");
    ::kill(pid_t(host.processId()), SIGHUP);
    QTRY_VERIFY_WITH_TIMEOUT(contentsOf(journal).contains("until the host is restarted"), WaitMs);
    host.terminate();
    QVERIFY(host.waitForFinished(WaitMs));
    QProcess faulty;
    faulty.setProcessEnvironment(environment);
    faulty.setStandardErrorFile(journal, QIODevice::Append);
    faulty.start(HostProcess::program(), {"serve", "--config", "/dev/null", "--data", data, "--round-base-seconds", "1"});
    QVERIFY(faulty.waitForFinished(WaitMs));
    QCOMPARE(faulty.exitCode(), 2);

    const QList<QByteArray> lines = contentsOf(journal).trimmed().split('\n');
    static const QRegularExpression priority(QStringLiteral("^<[346]>"));
    for (const QByteArray& line : lines)
        QVERIFY2(priority.match(QString::fromUtf8(line)).hasMatch(), line.constData());
    const auto has = [&](const QByteArray& start) {
        return std::any_of(lines.begin(), lines.end(), [&](const QByteArray& line) { return line.startsWith(start); });
    };
    QVERIFY(has("<6>listening on 127.0.0.1:"));
    QVERIFY(has("<4>warning: round-base-seconds is 30 in the configuration"));
    QVERIFY(has("<6>stopped"));
    QVERIFY(has("<3>--round-base-seconds wants a number from 5 to 3600, not 1"));

    // Standard error elsewhere than the journal keeps the program's name.
    environment.insert(QStringLiteral("JOURNAL_STREAM"), QStringLiteral("1:1"));
    faulty.setProcessEnvironment(environment);
    faulty.setStandardErrorFile(QString());
    faulty.start(HostProcess::program(), {"serve", "--config", "/dev/null", "--round-base-seconds", "1"});
    QVERIFY(faulty.waitForFinished(WaitMs));
    QCOMPARE(faulty.readAllStandardError(), QByteArray("zorbix-host: --round-base-seconds wants a number from 5 to 3600, not 1\n"));
}

void OperationsTest::listensOnIpv6AndIpv4()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QHostAddress::LocalHostIPv6), 0))
        QSKIP("this machine has no IPv6 loopback");
    probe.close();
    HostProcess host(newDataFolder());
    QVERIFY2(host.serve({}, {"--listen", "127.0.0.1:0, [::1]:0"}), host.log().constData());
    const QRegularExpressionMatch both =
        QRegularExpression(QStringLiteral(R"(listening on 127\.0\.0\.1:(\d+), \[::1\]:(\d+) )")).match(QString::fromUtf8(host.log()));
    QVERIFY2(both.hasMatch(), host.log().constData());
    TestClient overIpv6;
    QVERIFY(overIpv6.connectTo(QHostAddress(QHostAddress::LocalHostIPv6), quint16(both.captured(2).toUInt())));
    QVERIFY(overIpv6.enter(Ann));
    TestClient overIpv4;
    QVERIFY(overIpv4.join(host.port(), Bob));
    QCOMPARE(overIpv4.read(packets::Users)->text, QByteArray("ann\tbob"));
    QVERIFY(host.stop(SIGTERM));
}

QTEST_GUILESS_MAIN(OperationsTest)
#include "test_operations.moc"

// Under a low descriptor limit, a crowd at the admin address keeps no descriptor a player
// needs, and players using up the rest are turned back by the kernel with one line in the
// log (and a count in the metrics), not one a second.
void OperationsTest::descriptorsRunningOutAreKeptForPlayersAndLoggedOnce()
{
#ifdef ZORBIX_SANITIZED
    QSKIP("UBSan reads memory through a pipe, which a host out of descriptors cannot open: its reports would be "
          "its own");
#endif
    HostProcess host(newDataFolder());
    QVERIFY2(host.serve({}, {"--admin-listen", "127.0.0.1:0", "--max-per-address", "1000"}), host.log().constData());
    const rlimit limit{192, 192};
    QCOMPARE(prlimit(pid_t(host.pid()), RLIMIT_NOFILE, &limit, nullptr), 0);

    std::vector<std::unique_ptr<QTcpSocket>> admins;
    for (int i = 0; i < 200; ++i) {
        admins.push_back(std::make_unique<QTcpSocket>());
        admins.back()->connectToHost(QHostAddress::LocalHost, host.adminPort());
    }
    const auto connectedAdmins = [&] {
        return std::count_if(admins.begin(), admins.end(), [](const std::unique_ptr<QTcpSocket>& socket) {
            return socket->state() == QAbstractSocket::ConnectedState;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(connectedAdmins() <= 16, WaitMs);
    TestClient ann;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(ann.enter(Ann));
    admins.clear();

    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int i = 0; i < 220; ++i) {
        crowd.push_back(std::make_unique<QTcpSocket>());
        crowd.back()->connectToHost(QHostAddress::LocalHost, host.port());
    }
    QTRY_VERIFY2_WITH_TIMEOUT(host.log().contains("cannot accept connections: out of file descriptors"),
                              host.log().right(2000).constData(), WaitMs);
    QTest::qWait(2500); // the host tries again, and fails again, every second
    crowd.clear();
    QTRY_VERIFY_WITH_TIMEOUT(host.log().contains("accepting connections again"), WaitMs);
    QCOMPARE(host.log().count("cannot accept connections"), 1);
    const Answer metrics = httpRequest(host.adminPort(), QStringLiteral("/metrics"));
    const QRegularExpressionMatch errors =
        QRegularExpression(QStringLiteral("zorbix_host_accept_errors_total (\\d+)")).match(QString::fromUtf8(metrics.body));
    QVERIFY2(errors.hasMatch() && errors.captured(1).toInt() >= 2, metrics.body.constData());
    QVERIFY(metrics.body.contains("zorbix_host_admin_connections_refused_total{reason=\"too_many_connections\"}"));
    TestClient bob;
    QVERIFY(bob.connectTo(host.port()));
    QVERIFY(bob.enter(Bob));
    QVERIFY(host.stop(SIGTERM));
}
