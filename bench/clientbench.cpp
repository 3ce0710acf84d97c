// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-bench-client: the real client beside a bare Qt Widgets program, fed the same talk
// by bots through a real zorbix-host on loopback, in one run. Both programs run offscreen
// with the probe plugin (clientprobe.cpp) inside, which times what reaches the screen.
// It prints, for each: start-up to the first painted window (median of several starts, and
// for the client the median of each start's ratio to the bare program's start just before it),
// memory after the idle time (counted from when the chat log is on screen), and at each talk
// rate the CPU per 1,000 lines, the line-to-screen delay p50/p99 and the event loop's stall
// p99 and max, and for the client the delay from the host's announcement of a puzzle or an
// answer to its panel's paint; then the client's memory growth per round of opening and
// closing every dialog; and the client in English against the client in German, in the same
// session: start-up on the embedded host by turns, and memory after the idle time with both
// running side by side. Run by hand; it asserts nothing.
//
//   zorbix-bench-client [--rates 50,500,1000] [--seconds 10] [--idle 30] [--starts 5]
//       [--dialog-rounds 20] [--bots 10] [--client PATH] [--platform offscreen|xcb] [--client-cpu N] [--bare-cpu N] [--host-cpu N] [--bots-cpu N]
#include "benchprocess.h"
#include "botgroup.h"
#include "hostcli/tokenfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Bench prepares a data folder, accounts and a host, and must do so before anything is measured,
// since the profiles need the host's port and the accounts' tokens. ProgramRun starts a program
// and speaks with the probe inside it over a local socket, one text line per command and answer.
// In talkAt the bots live on a thread of their own, while the main thread waits, asks the probes
// and reads CPU times. The probes, the bots and this thread use steady-clock nanoseconds, so their
// times can be subtracted. Results gather in Bench's members, and print() writes them at the end.
constexpr std::chrono::seconds SetupLimit = 120s;
// Used for a program's start until its probe connects, and for each answer unless ask() is given
// another limit.
constexpr std::chrono::seconds ProbeLimit = 30s;
constexpr std::chrono::seconds WarmUp = 1s;         // talk before counting starts
constexpr std::chrono::seconds DrainLimit = 10s;    // for the last lines of a window to show
constexpr std::chrono::seconds SettleTime = 5s;     // after the talk, before memory is read again
// A pause after each measured start, when the program has already been stopped.
constexpr std::chrono::milliseconds BetweenStarts = 300ms;
constexpr int CommandsAtOnce = 4;
constexpr std::size_t LoginsAtOnce = 16; // well within the password logins the host lets wait
const QByteArray ClientUser = "player";
const QByteArray BareUser = "bare";
const QString Loopback = QStringLiteral("127.0.0.1");

QTextStream& out()
{
    // One stream for the whole program; its text is buffered until print() flushes it, while
    // progress lines go to standard error at once.
    static QTextStream stream(stdout);
    return stream;
}

// A progress line on standard error, with the seconds since the bench started.
void progress(const QString& what)
{
    // Set at the first call, which main makes before preparing the host, so that line shows 0.0 s.
    static const qint64 started = steadyNowNs();
    std::fprintf(stderr, "[%6.1f s] %s\n", double(steadyNowNs() - started) / 1e9, qPrintable(what));
}

// parseOptions fills every field from the command line, so the defaults in effect are those given
// to the parser there; a change to one here must be made there too.
struct Options
{
    QList<int> rates{50, 500, 1000};
    int seconds = 10;
    int idleSeconds = 30;
    int starts = 5;
    int dialogRounds = 20;
    int bots = 10;
    QString client = QStringLiteral(ZORBIX_CLIENT_PROGRAM);
    QString platform = QStringLiteral("offscreen");
    QList<int> clientCores;
    QList<int> bareCores;
    QList<int> hostCores;
    QList<int> botCores;
};

// Takes a copy because it sorts. An even count gives the mean of the middle two: 1, 3, 10, 20
// gives 6.5. No values give 0, which looks the same as a measured 0.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// The named values of a probe's answer: "window inserted 10 shown 9 ..." → inserted=10, shown=9.
qint64 valueOf(const QByteArray& answer, const QByteArray& name)
{
    const QList<QByteArray> words = answer.split(' ');
    const qsizetype at = words.indexOf(name);
    // Answers -1 when the name is missing or is the last word. The first word equal to the name is
    // taken, so a name must not appear earlier in the answer as a value.
    return at >= 0 && at + 1 < words.size() ? words.at(at + 1).toLongLong() : -1;
}

// One program under test (the client or the bare program) with its probe's link.
class ProgramRun
{
public:
    ProgramRun(QString program, QString label, QString platform)
        : m_program(std::move(program)), m_label(std::move(label)), m_platform(std::move(platform))
    {
        const QString name = QStringLiteral("zorbix-probe-%1-%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QRandomGenerator::global()->generate());
        // Listening starts in the constructor, before the program exists, so the probe finds the
        // server as soon as it loads. The process id and a random number keep the names of several
        // runs apart.
        m_server.listen(name);
        // What the program writes to its standard error goes straight to this program's own.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
    }
    ~ProgramRun() { stop(); }

    bool start(QProcessEnvironment environment, const QList<int>& cores)
    {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), m_platform);
        // The offscreen platform warns at every raise(), which the dialogs call.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("default.warning=false"));
        // These three settings bring the probe into a program that knows nothing of it: where Qt
        // looks for plugins, which generic plugin to load at start, and the socket the plugin is
        // to connect to.
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ZORBIX_PROBE_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("zorbixprobe"));
        environment.insert(QStringLiteral("ZORBIX_PROBE"), m_server.fullServerName());
        m_process.setProcessEnvironment(environment);
        pinChild(m_process, cores);
        // Read just before the process is started, so that loading the program and its libraries
        // counts as start-up time. startUpMs() subtracts it.
        m_startNs = steadyNowNs();
        m_process.start(m_program, {});
        // An early exit ends the wait as well. The second test of running() catches a program that
        // connected and then ended.
        if (!spinUntil([this] { return m_server.hasPendingConnections() || !running(); }, ProbeLimit) || !running()) {
            std::fprintf(stderr, "zorbix-bench-client: %s did not start with its probe\n", qPrintable(m_label));
            return false;
        }
        // The server owns this socket; m_link only watches it and turns null if it is deleted.
        m_link = m_server.nextPendingConnection();
        return true;
    }

    // Milliseconds from the start to the first painted window.
    std::optional<double> startUpMs()
    {
        // The probe's "painted" line can be read only once, and waitFor() throws away lines it is
        // not looking for, so this must come before any ask() on the same run.
        const std::optional<QByteArray> painted = waitFor("painted");
        if (!painted)
            return std::nullopt;
        // The second word is the time of the paint. With a start at 5,000,000,000 ns, "painted
        // 5180000000" gives 180.0 ms.
        return double(painted->split(' ').at(1).toLongLong() - m_startNs) / 1e6;
    }

    // Sends one command and waits for a line that begins with the answer word. It gives nullopt
    // when there is no link, the program has ended or the limit has passed.
    std::optional<QByteArray> ask(const QByteArray& command, const QByteArray& answer,
                                  std::chrono::milliseconds limit = ProbeLimit)
    {
        if (!m_link)
            return std::nullopt;
        m_link->write(command + '\n');
        m_link->flush();
        return waitFor(answer, limit);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // Killed and not asked to quit, as nothing about the program's end is measured. Waiting
        // for the exit keeps it from running beside the next program.
        m_process.kill();
        m_process.waitForFinished();
    }

    bool running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    const QString& label() const { return m_label; }

private:
    std::optional<QByteArray> waitFor(const QByteArray& word, std::chrono::milliseconds limit = ProbeLimit)
    {
        // Lives outside the condition because spinUntil calls that again after it has held, and
        // the line has been taken from the socket by then.
        std::optional<QByteArray> found;
        spinUntil(
            [&] {
                // Takes every complete line that is there. Lines that begin with neither the word
                // nor "error" are dropped, and if several match, the last one is returned.
                while (m_link && m_link->canReadLine()) {
                    const QByteArray line = m_link->readLine().trimmed();
                    if (line.startsWith(word))
                        found = line;
                    else if (line.startsWith("error"))
                        std::fprintf(stderr, "zorbix-bench-client: %s: %s\n", qPrintable(m_label), line.constData());
                }
                return found.has_value() || !running();
            },
            limit);
        return found;
    }

    QString m_program;
    QString m_label;
    QString m_platform;
    QLocalServer m_server;
    QPointer<QLocalSocket> m_link;
    QProcess m_process;
    qint64 m_startNs = 0;
};

// A value of -1 means that /proc gave none, and it is printed as such.
struct Memory
{
    qint64 rssKiB = -1;
    qint64 anonKiB = -1;
};

Memory memoryOf(qint64 pid)
{
    return {statusKiB(pid, "VmRSS").value_or(-1), statusKiB(pid, "RssAnon").value_or(-1)};
}

struct Window
{
    qint64 inserted = 0;
    qint64 shown = 0;
    double cpuSeconds = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    double stall99Ms = 0;
    double stallMaxMs = 0;
};

// From a bot hearing a puzzle or an answer to the client's panel showing it.
struct PanelDelays
{
    int announced = 0;
    int shown = 0;
    double p50Ms = 0;
    double maxMs = 0;
};

// The client shown in one language.
struct LanguageRun
{
    QString language;
    QList<double> startsMs;
    Memory idle;
};

// talkAt() adds a row only after both programs have answered, so a rate that failed leaves no row
// in the printed table.
struct RateRow
{
    int rate = 0;
    PanelDelays panels;
    quint64 sent = 0;
    double hostP50Ms = 0; // bot to bot, for the host's own share of the delay
    double hostP99Ms = 0;
    Window client;
    Window bare;
};

class Bench
{
public:
    explicit Bench(Options options) : m_options(std::move(options)) {}
    ~Bench();

    bool prepare();
    void measureStartUps();
    void compareLanguages();
    bool startPrograms();
    void idle();
    std::optional<RateRow> talkAt(int rate);
    void afterTalk();
    void cycleDialogs();
    void print() const;
    void printLanguages() const;

private:
    bool makeAccounts();
    bool fetchTokens();
    bool logInOnce(std::vector<BenchAccount*> accounts, int firstIndex);
    bool writeClientProfile(const QString& home, const BenchAccount& account);
    QProcessEnvironment clientEnvironment(const QString& home) const;
    QProcessEnvironment bareEnvironment(bool withHost) const;
    QProcessEnvironment languageEnvironment(const QString& language) const;
    std::optional<Window> finishWindow(ProgramRun& run, double cpuBefore, double cpuAfter, quint64 sent);
    std::vector<PanelNews> panelsShown();
    PanelDelays panelDelays(const std::vector<PanelNews>& announced);

    Options m_options;
    // The temporary folder holds the host's data and the clients' homes. It is removed after the
    // destructor's body has run, when the host and the programs using it have been stopped.
    QTemporaryDir m_dir;
    QByteArray m_password;
    BenchAccount m_clientAccount;
    // Sized once in makeAccounts(), before fetchTokens() takes pointers to the elements; resizing
    // later would leave the bots with dangling ones.
    std::vector<BenchAccount> m_starterAccounts; // one for each start on the loopback host
    BenchAccount m_bareAccount;
    std::vector<BenchAccount> m_botAccounts;
    ServerProcess m_host;
    std::unique_ptr<ProgramRun> m_client;
    std::unique_ptr<ProgramRun> m_bare;
    // Runs the event loop of the talking bots. The logins of fetchTokens() stay on the main
    // thread.
    QThread m_botThread;

    QList<double> m_clientStarts;
    QList<double> m_embeddedStarts;
    QList<double> m_bareStarts;
    QList<double> m_startRatios; // each client start over the bare start just before it
    Memory m_clientIdle;
    Memory m_bareIdle;
    Memory m_clientAfter;
    Memory m_bareAfter;
    QList<RateRow> m_rows;
    QList<LanguageRun> m_languages{{QStringLiteral("en"), {}, {}}, {QStringLiteral("de"), {}, {}}};
    QByteArray m_dialogs;
    std::map<char, QByteArray> m_panelCaptions; // what the client's panels last showed
};

Bench::~Bench()
{
    // The programs go before the host they are connected to. A running QThread must not be
    // destroyed, so its loop is told to quit and waited for; talkAt() has deleted its group on
    // that thread by then.
    m_client.reset();
    m_bare.reset();
    m_botThread.quit();
    m_botThread.wait();
    m_host.stop();
}

QString dataDir(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("host"));
}

QString clientHome(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("home"));
}

QString starterHome(const QTemporaryDir& dir, std::size_t start)
{
    return dir.filePath(QStringLiteral("start%1").arg(start));
}

bool Bench::prepare()
{
    if (!m_dir.isValid())
        return false;
    // A new random password for each run, shared by all the accounts, as two 64-bit numbers in
    // hexadecimal.
    m_password = QByteArray::number(QRandomGenerator::system()->generate64(), 16)
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    // Words and accounts are put into the data folder by admin commands, which finish before the
    // server is started on the same folder.
    if (!importBenchWords(QStringLiteral(ZORBIX_HOST_PROGRAM), dataDir(m_dir), m_dir.filePath(QStringLiteral("words.txt")))
        || !makeAccounts())
        return false;
    const QString lines = QString::number(1'000'000);
    // Port 0 lets the system choose a free port, which ServerProcess::start then reads from the
    // host's output. The options after the data folder replace the host's own settings for this
    // run.
    const QStringList serve{QStringLiteral("serve"), QStringLiteral("--listen"), Loopback + QStringLiteral(":0"),
                            QStringLiteral("--data"), dataDir(m_dir), QStringLiteral("--frame-rate"), lines,
                            QStringLiteral("--frame-burst"), lines, QStringLiteral("--flood-lines"),
                            QStringLiteral("1000"), QStringLiteral("--flood-seconds"), QStringLiteral("1"),
                            QStringLiteral("--idle-rounds"), QStringLiteral("0"),
                            QStringLiteral("--max-per-address"), QStringLiteral("1000"), QStringLiteral("--max-output"),
                            QString::number(256 * 1024), QStringLiteral("--round-base-seconds"), QStringLiteral("5"),
                            QStringLiteral("--round-seconds-per-letter"), QStringLiteral("0"),
                            QStringLiteral("--round-longest-seconds"), QStringLiteral("5"),
                            QStringLiteral("--pause-seconds"), QStringLiteral("1")};
    if (!m_host.start(QStringLiteral(ZORBIX_HOST_PROGRAM), serve, m_options.hostCores))
        return false;
    // Started after main has pinned its thread, so the bots run on the same cores.
    m_botThread.start();
    // The order matters: the login fills in the token that the profile then stores, and both need
    // the port of the running host.
    if (!fetchTokens() || !writeClientProfile(clientHome(m_dir), m_clientAccount))
        return false;
    for (std::size_t i = 0; i < m_starterAccounts.size(); ++i)
        if (!writeClientProfile(starterHome(m_dir, i), m_starterAccounts[i]))
            return false;
    return true;
}

bool Bench::makeAccounts()
{
    // Builds the arguments of one "user add" command. The password is not among them;
    // runCommands() gives it to each command on its standard input.
    const auto add = [&](const QByteArray& name, bool sysop) {
        QStringList command{QStringLiteral("user"), QStringLiteral("add"), QString::fromUtf8(name),
                            QStringLiteral("--data"), dataDir(m_dir)};
        if (sysop)
            command << QStringLiteral("--sysop");
        return command;
    };
    // The client's player is a sysop, so that Add Word is among the dialogs it opens. The
    // host lets an account log in only a few times a minute, so each start-up has its own.
    QList<QStringList> commands{add(ClientUser, true), add(BareUser, false)};
    // The empty token makes the first login use the password; after that the host's token is in
    // its place.
    m_clientAccount = {ClientUser, m_password, {}};
    m_starterAccounts.resize(std::size_t(m_options.starts));
    for (std::size_t i = 0; i < m_starterAccounts.size(); ++i) {
        // The starters are player0, player1 and so on, one for each counted start.
        m_starterAccounts[i] = {ClientUser + QByteArray::number(i), m_password, {}};
        commands << add(m_starterAccounts[i].name, true);
    }
    m_bareAccount = {BareUser, m_password, {}};
    m_botAccounts.resize(std::size_t(m_options.bots));
    for (int i = 0; i < m_options.bots; ++i) {
        BenchAccount& bot = m_botAccounts[std::size_t(i)];
        bot = {"bot" + QByteArray::number(i), m_password, {}};
        commands << add(bot.name, false);
    }
    return runCommands(QStringLiteral(ZORBIX_HOST_PROGRAM), commands, m_password + '\n', CommandsAtOnce, SetupLimit);
}

// Every account logs in once with its password and is remembered; from then on each logs
// in with its token, as a returning player does, without a password check. The host keeps
// only so many password logins waiting and turns the others away, so they go a batch at a time.
bool Bench::fetchTokens()
{
    // Pointers, so that the tokens the bots receive end up in Bench's own accounts.
    std::vector<BenchAccount*> accounts{&m_clientAccount, &m_bareAccount};
    for (BenchAccount& starter : m_starterAccounts)
        accounts.push_back(&starter);
    for (BenchAccount& bot : m_botAccounts)
        accounts.push_back(&bot);
    // With the defaults there are 2 + 5 + 10 = 17 accounts: a batch of 16 from index 0, then one
    // account from index 16.
    for (std::size_t first = 0; first < accounts.size(); first += LoginsAtOnce) {
        const std::size_t end = std::min(accounts.size(), first + LoginsAtOnce);
        if (!logInOnce({accounts.begin() + qsizetype(first), accounts.begin() + qsizetype(end)}, int(first)))
            return false;
    }
    return true;
}

// A batch of accounts, each from an address of its own (numbered from firstIndex).
bool Bench::logInOnce(std::vector<BenchAccount*> accounts, int firstIndex)
{
    const int count = int(accounts.size());
    // Lives on the calling thread, so the loop inside spinUntil is what drives its sockets. It
    // never talks, and the number of players given here has no effect.
    BotGroup group(m_host.port(), std::move(accounts), firstIndex, count);
    group.connectAll();
    const bool answered =
        spinUntil([&] { return group.joined() + group.failed() + group.dropped() >= count; }, SetupLimit);
    group.stop();
    return answered && group.joined() == count;
}

bool Bench::writeClientProfile(const QString& home, const BenchAccount& account)
{
    if (!QDir().mkpath(home))
        return false;
    // The profile is an INI file in the client's home. The port was chosen by the system for this
    // run, so the file can be written only once the host is up.
    QSettings profile(QDir(home).filePath(QStringLiteral("connections.ini")), QSettings::IniFormat);
    profile.beginGroup(QStringLiteral("default"));
    profile.setValue(QStringLiteral("host"), Loopback);
    profile.setValue(QStringLiteral("port"), m_host.port());
    profile.setValue(QStringLiteral("user"), QString::fromUtf8(account.name));
    profile.setValue(QStringLiteral("tls"), false);
    profile.endGroup();
    // Writes the file now, so that the status read at the end covers the writing as well.
    profile.sync();
    QString error;
    // The token is stored apart from the profile, under the same host, port and user. All three
    // must match what the profile says.
    const hostcli::TokenFile token(home, Loopback, m_host.port(), QString::fromUtf8(account.name));
    if (!token.store(account.token, error)) {
        std::fprintf(stderr, "zorbix-bench-client: %s\n", qPrintable(error));
        return false;
    }
    return profile.status() == QSettings::NoError;
}

QProcessEnvironment Bench::clientEnvironment(const QString& home) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Gives each client a home inside the temporary folder, in place of any that the surrounding
    // environment names.
    environment.insert(QStringLiteral("HOSTCLI_HOME"), home);
    return environment;
}

QProcessEnvironment Bench::bareEnvironment(bool withHost) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables the bare program only shows its window, which is all that a start-up
    // needs. The token must have been fetched before this is called with true.
    if (withHost) {
        environment.insert(QStringLiteral("ZORBIX_BENCH_PORT"), QString::number(m_host.port()));
        environment.insert(QStringLiteral("ZORBIX_BENCH_USER"), QString::fromUtf8(BareUser));
        environment.insert(QStringLiteral("ZORBIX_BENCH_TOKEN"), QString::fromLatin1(m_bareAccount.token));
    }
    return environment;
}

// Each program is started alone, by turns: the bare program, the client on the loopback
// host, and the client on its embedded host as a new player has it (no connection set up;
// a first start, not counted, makes its data). Each start on the loopback host is another
// player's, whose first login of the minute it is.
void Bench::measureStartUps()
{
    // One home for all the embedded starts, so that the counted ones find the data made by the
    // uncounted first.
    const QProcessEnvironment embedded = clientEnvironment(m_dir.filePath(QStringLiteral("newplayer")));
    struct Kind
    {
        QString program;
        QProcessEnvironment environment;
        QList<int> cores;
        // Where the results go, and also how the loop below tells one kind of start from another.
        QList<double>* times;
    };
    QList<double> warmUp;
    const auto kindsOfStart = [&](std::size_t start) {
        // The order within a round is part of the measurement: the bare start has to come right
        // before the client start it is compared with.
        return QList<Kind>{
            {QStringLiteral(ZORBIX_BARE_PROGRAM), bareEnvironment(false), m_options.bareCores, &m_bareStarts},
            {m_options.client, clientEnvironment(starterHome(m_dir, start)), m_options.clientCores, &m_clientStarts},
            {m_options.client, embedded, m_options.clientCores, &m_embeddedStarts},
        };
    };
    const auto startOnce = [this](const Kind& kind, QList<double>& times) {
        ProgramRun run(kind.program, QStringLiteral("start-up"), m_options.platform);
        // A failed start adds no time and gives nullopt, so no ratio is made from it either.
        if (!run.start(kind.environment, kind.cores))
            return std::optional<double>();
        const std::optional<double> ms = run.startUpMs();
        if (ms)
            times << *ms;
        // Stopped before the pause, so that the next program starts on a machine without this one.
        run.stop();
        spinFor(BetweenStarts);
        return ms;
    };
    // The last kind is the client on its embedded host. Its time goes into warmUp, which is not
    // printed. This start happens even when --starts is 0.
    startOnce(kindsOfStart(0).constLast(), warmUp);
    // The machine's speed can change from one start to the next; a client start and the bare
    // start just before it mostly share it, so their ratio is steadier than the medians'.
    for (std::size_t i = 0; i < m_starterAccounts.size(); ++i) {
        // Set anew in each round, so a bare start that failed cannot lend its round the time of an
        // earlier one. A client start of 180 ms after a bare one of 120 ms adds the ratio 1.5.
        std::optional<double> bare;
        for (const Kind& kind : kindsOfStart(i)) {
            const std::optional<double> ms = startOnce(kind, *kind.times);
            if (kind.times == &m_bareStarts)
                bare = ms;
            else if (kind.times == &m_clientStarts && bare && ms)
                m_startRatios << *ms / *bare;
        }
    }
}

QString languageHome(const QTemporaryDir& dir, const QString& language)
{
    return dir.filePath(QStringLiteral("speaks-") + language);
}

// The client on its embedded host with the system's language set as a player sets it; each
// language has a player's data of its own.
QProcessEnvironment Bench::languageEnvironment(const QString& language) const
{
    QProcessEnvironment environment = clientEnvironment(languageHome(m_dir, language));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    return environment;
}

// English and German start by turns, which of them first changing every time, so that a
// change in the machine's speed falls on both alike; a first start of each, not counted,
// makes its data. Then both run at once through the idle time. The embedded host says its
// notices in the client's language, so they are counted too.
void Bench::compareLanguages()
{
    // Every language plays the same game, in English words, or the words' lists would weigh
    // more than the texts: only the client's language differs.
    for (const LanguageRun& run : m_languages) {
        const QString home = languageHome(m_dir, run.language);
        QDir().mkpath(home);
        QSettings(QDir(home).filePath(QStringLiteral("embedded.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("language"), QStringLiteral("en"));
    }
    const auto startOnce = [this](const QString& language) {
        ProgramRun run(m_options.client, QStringLiteral("client in ") + language, m_options.platform);
        std::optional<double> ms;
        if (run.start(languageEnvironment(language), m_options.clientCores))
            ms = run.startUpMs();
        run.stop();
        spinFor(BetweenStarts);
        return ms;
    };
    for (const LanguageRun& run : m_languages)
        startOnce(run.language);
    for (int start = 0; start < m_options.starts; ++start) {
        for (int turn = 0; turn < m_languages.size(); ++turn) {
            LanguageRun& run = m_languages[(start + turn) % m_languages.size()];
            if (const std::optional<double> ms = startOnce(run.language))
                run.startsMs << *ms;
        }
    }
    std::vector<std::unique_ptr<ProgramRun>> running;
    for (const LanguageRun& run : m_languages) {
        running.push_back(std::make_unique<ProgramRun>(m_options.client, QStringLiteral("client in ") + run.language,
                                                       m_options.platform));
        if (!running.back()->start(languageEnvironment(run.language), m_options.clientCores)
            || !running.back()->ask("onscreen", "onscreen"))
            return;
    }
    spinFor(std::chrono::seconds(m_options.idleSeconds));
    for (std::size_t i = 0; i < running.size(); ++i)
        m_languages[qsizetype(i)].idle = memoryOf(running[i]->pid());
}

bool Bench::startPrograms()
{
    m_client = std::make_unique<ProgramRun>(m_options.client, QStringLiteral("client"), m_options.platform);
    m_bare = std::make_unique<ProgramRun>(QStringLiteral(ZORBIX_BARE_PROGRAM), QStringLiteral("bare"), m_options.platform);
    if (!m_client->start(clientEnvironment(clientHome(m_dir)), m_options.clientCores)
        || !m_bare->start(bareEnvironment(true), m_options.bareCores))
        return false;
    // The client shows its main window, and the chat log in it, only when its splash closes:
    // lines talked before would be counted late by the time the splash stays.
    for (ProgramRun* run : {m_client.get(), m_bare.get()}) {
        if (!run->ask("onscreen", "onscreen")) {
            std::fprintf(stderr, "zorbix-bench-client: the chat log of %s never showed\n", qPrintable(run->label()));
            return false;
        }
    }
    return true;
}

void Bench::idle()
{
    // The programs have only been started so far, so this idle time covers what they still do
    // after their first paint.
    spinFor(std::chrono::seconds(m_options.idleSeconds));
    m_clientIdle = memoryOf(m_client->pid());
    m_bareIdle = memoryOf(m_bare->pid());
}

std::optional<Window> Bench::finishWindow(ProgramRun& run, double cpuBefore, double cpuAfter, quint64 sent)
{
    spinUntil(
        [&] {
            const std::optional<QByteArray> status = run.ask("status", "status");
            return !status || quint64(valueOf(*status, "status")) >= sent;
        },
        DrainLimit);
    const std::optional<QByteArray> answer = run.ask("stop", "window");
    if (!answer)
        return std::nullopt;
    Window window;
    window.inserted = valueOf(*answer, "inserted");
    window.shown = valueOf(*answer, "shown");
    window.cpuSeconds = cpuAfter - cpuBefore;
    window.p50Ms = double(valueOf(*answer, "p50")) / 1e6;
    window.p99Ms = double(valueOf(*answer, "p99")) / 1e6;
    window.stall99Ms = double(valueOf(*answer, "stall99")) / 1e6;
    window.stallMaxMs = double(valueOf(*answer, "stallmax")) / 1e6;
    return window;
}

// "panels Q =TEXT NS ..." from the probe: the panels' changes since it was last asked.
std::vector<PanelNews> Bench::panelsShown()
{
    std::vector<PanelNews> shown;
    // No answer becomes an empty text, which holds no changes.
    const QList<QByteArray> words = m_client->ask("panels", "panels").value_or(QByteArray()).split(' ');
    // Three words make one change, starting after the leading "panels"; an incomplete group at the
    // end is left out. The texts are percent-encoded, so a blank inside one does not upset the
    // split.
    for (qsizetype at = 1; at + 2 < words.size(); at += 3) {
        shown.push_back({words.at(at).at(0), QByteArray::fromPercentEncoding(words.at(at + 1).mid(1)),
                         words.at(at + 2).toLongLong()});
        // Later changes overwrite earlier ones, so this ends as what each panel shows now. It is
        // kept for the next call of panelDelays().
        m_panelCaptions[shown.back().panel] = shown.back().text;
    }
    return shown;
}

// The panels' changes matched in order with what the host announced. The bots may first
// hear again what a panel already shows (a hint repeats the puzzle): no change to see.
PanelDelays Bench::panelDelays(const std::vector<PanelNews>& announced)
{
    // Copied before panelsShown() is called, as that replaces the captions with the newest ones.
    std::map<char, QByteArray> before = m_panelCaptions;
    const std::vector<PanelNews> shown = panelsShown();
    // The client may hear the host a little before the bot does.
    constexpr qint64 AheadNs = 1'000'000'000;
    PanelDelays delays;
    QList<double> ms;
    auto next = shown.begin();
    for (const PanelNews& news : announced) {
        const auto already = before.find(news.panel);
        const bool seen = already != before.end() && already->second == news.text;
        // Only the first news of each panel is compared with the old caption. From then on the
        // text has moved on, and the same text coming back is a change to be seen.
        before.erase(news.panel);
        if (seen)
            continue;
        ++delays.announced;
        // An entry counts if it was painted at most one second before the bot heard the news. For
        // news at 10.0 s, a paint at 9.2 s matches with a delay of -800 ms, and one at 8.9 s does
        // not.
        const auto match = std::find_if(next, shown.end(), [&](const PanelNews& s) {
            return s.panel == news.panel && s.text == news.text && s.atNs >= news.atNs - AheadNs;
        });
        if (match == shown.end()) {
            progress(QStringLiteral("never shown on panel %1: \"%2\"").arg(QLatin1Char(news.panel)).arg(QString::fromUtf8(news.text)));
            // The position stays where it was, so one change that was missed does not take the
            // later ones with it.
            continue;
        }
        ms << double(match->atNs - news.atNs) / 1e6;
        // Moves past the match, so that no paint serves two announcements and the search only goes
        // forward.
        next = match + 1;
    }
    delays.shown = int(ms.size());
    delays.p50Ms = median(ms);
    delays.maxMs = ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end());
    return delays;
}

std::optional<RateRow> Bench::talkAt(int rate)
{
    std::vector<BenchAccount*> accounts;
    for (BenchAccount& bot : m_botAccounts)
        accounts.push_back(&bot);
    // Created here and then moved, together with its timer. From then on its functions are called
    // through the event loop of its own thread; only the counters are read directly.
    auto* group = new BotGroup(m_host.port(), std::move(accounts), 0, m_options.bots);
    group->moveToThread(&m_botThread);
    // Runs on every way out of this function. The group is deleted on its own thread because its
    // sockets and timer belong there, and the blocking calls make sure that this is done before
    // the accounts are used again.
    const auto destroyGroup = qScopeGuard([group] {
        QMetaObject::invokeMethod(group, &BotGroup::stop, Qt::BlockingQueuedConnection);
        QMetaObject::invokeMethod(group, [group] { delete group; }, Qt::BlockingQueuedConnection);
    });
    // Queued, since the group lives on another thread, so the sockets are made on the thread that
    // serves them.
    QMetaObject::invokeMethod(group, &BotGroup::connectAll);
    if (!spinUntil([&] { return group->joined() + group->failed() >= m_options.bots; }, SetupLimit)
        || group->failed() > 0)
        return std::nullopt;
    spinFor(1s); // the entering players' notices

    // With 10 bots at 1,000 lines a second each bot sends 100. For the default 10 seconds, called
    // at time T, sending starts at T + 0.3 s, counting at T + 1.3 s, and both end at T + 11.3 s.
    TalkSchedule schedule;
    schedule.linesPerSecond = double(rate) / m_options.bots;
    schedule.sendFromNs = steadyNowNs() + std::chrono::nanoseconds(300ms).count();
    schedule.windowFromNs = schedule.sendFromNs + std::chrono::nanoseconds(WarmUp).count();
    schedule.windowToNs = schedule.windowFromNs + std::chrono::nanoseconds(std::chrono::seconds(m_options.seconds)).count();
    const QByteArray window = "start " + QByteArray::number(schedule.windowFromNs) + ' '
        + QByteArray::number(schedule.windowToNs);
    // Both probes get the same window before the bots start talking; the 300 ms ahead of the first
    // line leave time for it.
    for (ProgramRun* run : {m_client.get(), m_bare.get()})
        if (!run->ask(window, "started"))
            return std::nullopt;
    panelsShown(); // what the panels showed before this run
    // The schedule is captured by value, as the call runs later on the other thread.
    QMetaObject::invokeMethod(group, [group, schedule] { group->startTalking(schedule); });
    // The CPU times are read at the start and at the end of the counted window, so the warm-up is
    // left out. The limits lie well beyond the expected times and matter only if something hangs.
    spinUntil([&] { return steadyNowNs() >= schedule.windowFromNs; }, 10s);
    const double clientBefore = cpuSeconds(m_client->pid()).value_or(0);
    const double bareBefore = cpuSeconds(m_bare->pid()).value_or(0);
    spinUntil([&] { return steadyNowNs() >= schedule.windowToNs; }, std::chrono::seconds(m_options.seconds) + 10s);
    const double clientAfter = cpuSeconds(m_client->pid()).value_or(0);
    const double bareAfter = cpuSeconds(m_bare->pid()).value_or(0);

    RateRow row;
    row.rate = rate;
    // Read after the window has ended. The same number is then used for both programs, so they are
    // measured against the same talk.
    row.sent = group->sent();
    const std::optional<Window> client = finishWindow(*m_client, clientBefore, clientAfter, row.sent);
    const std::optional<Window> bare = finishWindow(*m_bare, bareBefore, bareAfter, row.sent);
    if (!client || !bare)
        return std::nullopt;
    row.client = *client;
    row.bare = *bare;
    // Stopped before the results are fetched, so nothing is added to them any more. The guard
    // above calls stop() again, which only finds the sockets closed.
    QMetaObject::invokeMethod(group, &BotGroup::stop, Qt::BlockingQueuedConnection);
    LatencyHistogram host;
    // The histogram and the panel news are not atomic like the counters, so they are copied on the
    // group's thread while this one waits.
    QMetaObject::invokeMethod(group, [group] { return group->histogram(); }, Qt::BlockingQueuedConnection, &host);
    row.hostP50Ms = double(host.percentile(0.50).count()) / 1e6;
    row.hostP99Ms = double(host.percentile(0.99).count()) / 1e6;
    std::vector<PanelNews> news;
    QMetaObject::invokeMethod(group, [group] { return group->panelNews(); }, Qt::BlockingQueuedConnection, &news);
    row.panels = panelDelays(news);
    m_rows << row;
    return row;
}

void Bench::afterTalk()
{
    // Gives both programs the same quiet time, so that the two readings can be compared with those
    // taken after the idle time.
    spinFor(SettleTime);
    m_clientAfter = memoryOf(m_client->pid());
    m_bareAfter = memoryOf(m_bare->pid());
}

void Bench::cycleDialogs()
{
    // A limit that grows with the work: 20 rounds allow 30 + 8 * 23 = 214 seconds. If no answer
    // comes, m_dialogs stays empty and print() leaves that table out.
    const auto limit = std::chrono::seconds(30 + 8 * (m_options.dialogRounds + 3));
    m_dialogs = m_client->ask("dialogs " + QByteArray::number(m_options.dialogRounds), "dialogs", limit).value_or(QByteArray());
}

QString figure(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

void printPair(const QString& what, const QString& client, const QString& bare)
{
    // The text is left-aligned in 44 columns and the values right-aligned in 14; longer ones are
    // not cut. The arguments are filled in one after another, so a "%" followed by a digit in the
    // text would be taken for a place marker.
    out() << QStringLiteral("%1 %2 %3\n").arg(what, -44).arg(client, 14).arg(bare, 14);
}

QString delay(const Window& window, quint64 sent, double ms)
{
    // Compared first because the numbers are unsigned and a plain subtraction would wrap. With
    // 10,000 sent, 100 missing lines still give the delay, while 101 give "101 behind".
    const quint64 missing = sent > quint64(window.shown) ? sent - quint64(window.shown) : 0;
    // Lines not shown by the end of the drain count as later than any that were.
    if (missing * 100 > sent)
        return QStringLiteral("%1 behind").arg(missing);
    return figure(ms, 2);
}

// An empty list means that no cores were asked for.
QString coresText(const QList<int>& cores)
{
    QStringList names;
    for (int core : cores)
        names << QString::number(core);
    return names.isEmpty() ? QStringLiteral("any") : names.join(u',');
}

// Each language against the first (English): its medians and how far they are from English's.
void Bench::printLanguages() const
{
    const LanguageRun& english = m_languages.constFirst();
    const auto against = [](double value, double base) {
        return base > 0 ? QStringLiteral("%1 (%2%3 %)")
                              .arg(figure(value))
                              .arg(value >= base ? QStringLiteral("+") : QString())
                              .arg(figure(100 * (value - base) / base, 1))
                        : figure(value);
    };
    out() << QStringLiteral("the client on its embedded host by language, side by side in this session\n");
    for (const LanguageRun& run : m_languages) {
        out() << QStringLiteral("  %1: start-up ms (median of %2) %3, after %4 s idle VmRSS KiB %5, RssAnon KiB %6\n")
                     .arg(run.language)
                     .arg(run.startsMs.size())
                     .arg(against(median(run.startsMs), median(english.startsMs)))
                     .arg(m_options.idleSeconds)
                     .arg(against(double(run.idle.rssKiB), double(english.idle.rssKiB)),
                          against(double(run.idle.anonKiB), double(english.idle.anonKiB)));
        QStringList each;
        for (const double ms : run.startsMs)
            each << figure(ms);
        out() << QStringLiteral("    each start, ms: %1\n").arg(each.join(QStringLiteral(", ")));
    }
}

void Bench::print() const
{
    QFile load(QStringLiteral("/proc/loadavg"));
    const QByteArray loadAverage = load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').constFirst() : "?";
    out() << QStringLiteral("\n%1 bots; cores: client %2, bare %3, host %4, bots %5; load average at the end %6\n")
                 .arg(m_options.bots)
                 .arg(coresText(m_options.clientCores), coresText(m_options.bareCores), coresText(m_options.hostCores),
                      coresText(m_options.botCores), QString::fromLatin1(loadAverage));
    printPair(QString(), QStringLiteral("zorbix"), QStringLiteral("bare Qt"));
    printPair(QStringLiteral("start-up to first painted window, ms (median)"), figure(median(m_clientStarts)),
              figure(median(m_bareStarts)));
    printPair(QStringLiteral("  ratio to the bare start before it (median)"), figure(median(m_startRatios), 3),
              QString());
    printPair(QStringLiteral("  each start, ms"), QString(), QString());
    for (qsizetype i = 0; i < std::max(m_clientStarts.size(), m_bareStarts.size()); ++i)
        printPair(QString(), figure(m_clientStarts.value(i)), figure(m_bareStarts.value(i)));
    printPair(QStringLiteral("  the client on its embedded host (median)"), figure(median(m_embeddedStarts)), QString());
    for (const double ms : m_embeddedStarts)
        printPair(QString(), figure(ms), QString());
    printPair(QStringLiteral("memory after %1 s idle: VmRSS KiB").arg(m_options.idleSeconds),
              QString::number(m_clientIdle.rssKiB), QString::number(m_bareIdle.rssKiB));
    printPair(QStringLiteral("  of it anonymous (RssAnon) KiB"), QString::number(m_clientIdle.anonKiB),
              QString::number(m_bareIdle.anonKiB));
    for (const RateRow& row : m_rows) {
        out() << QStringLiteral("%1 lines/s: %2 sent in %3 s; host alone (bot to bot) p50 %4 ms, p99 %5 ms\n")
                     .arg(row.rate)
                     .arg(row.sent)
                     .arg(m_options.seconds)
                     .arg(figure(row.hostP50Ms, 2), figure(row.hostP99Ms, 2));
        const auto perThousand = [](const Window& w) {
            return w.inserted > 0 ? figure(1000.0 * 1000.0 * w.cpuSeconds / double(w.inserted)) : QStringLiteral("-");
        };
        printPair(QStringLiteral("  CPU, % of one core"), figure(100 * row.client.cpuSeconds / m_options.seconds),
                  figure(100 * row.bare.cpuSeconds / m_options.seconds));
        printPair(QStringLiteral("  CPU ms per 1,000 lines"), perThousand(row.client), perThousand(row.bare));
        printPair(QStringLiteral("  lines taken in / shown"),
                  QStringLiteral("%1/%2").arg(row.client.inserted).arg(row.client.shown),
                  QStringLiteral("%1/%2").arg(row.bare.inserted).arg(row.bare.shown));
        printPair(QStringLiteral("  line to screen p50, ms"), delay(row.client, row.sent, row.client.p50Ms),
                  delay(row.bare, row.sent, row.bare.p50Ms));
        printPair(QStringLiteral("  line to screen p99, ms"), delay(row.client, row.sent, row.client.p99Ms),
                  delay(row.bare, row.sent, row.bare.p99Ms));
        printPair(QStringLiteral("  event-loop stall p99, ms"), figure(row.client.stall99Ms, 2),
                  figure(row.bare.stall99Ms, 2));
        printPair(QStringLiteral("  event-loop stall max, ms"), figure(row.client.stallMaxMs, 2),
                  figure(row.bare.stallMaxMs, 2));
        printPair(QStringLiteral("  puzzle/answer to panel: shown of announced"),
                  QStringLiteral("%1/%2").arg(row.panels.shown).arg(row.panels.announced), QString());
        printPair(QStringLiteral("  puzzle/answer to panel p50 / max, ms"),
                  QStringLiteral("%1 / %2").arg(figure(row.panels.p50Ms, 2), figure(row.panels.maxMs, 2)), QString());
    }
    printPair(QStringLiteral("memory after the talk: VmRSS KiB"), QString::number(m_clientAfter.rssKiB),
              QString::number(m_bareAfter.rssKiB));
    printPair(QStringLiteral("  of it anonymous (RssAnon) KiB"), QString::number(m_clientAfter.anonKiB),
              QString::number(m_bareAfter.anonKiB));
    if (!m_dialogs.isEmpty()) {
        // "dialogs NAME heapBefore heapAfter anonBefore anonKept anonTrimmed NAME ..."
        const QList<QByteArray> words = m_dialogs.split(' ');
        const double rounds = m_options.dialogRounds;
        out() << QStringLiteral("each window opened and closed %1 times, growth per time: heap in use KiB / RssAnon "
                                "KiB as the allocator keeps it / RssAnon KiB after malloc_trim\n")
                     .arg(m_options.dialogRounds);
        for (qsizetype at = 1; at + 5 < words.size(); at += 6) {
            const auto perRound = [&](qsizetype from, qsizetype to, double unit) {
                return figure(double(words.at(at + to).toLongLong() - words.at(at + from).toLongLong()) / unit / rounds,
                              2);
            };
            out() << QStringLiteral("  %1 %2 / %3 / %4\n")
                         .arg(QString::fromLatin1(words.at(at)), -12)
                         .arg(perRound(1, 2, 1024), perRound(3, 4, 1), perRound(3, 5, 1));
        }
    }
    printLanguages();
    out().flush();
}

std::optional<Options> parseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures the client beside a bare Qt program on a loopback host."));
    parser.addHelpOption();
    // The default is passed once and serves both the help text and the value used when the option
    // is left out.
    const auto number = [](const char* name, const char* description, int byDefault) {
        return QCommandLineOption(QString::fromLatin1(name),
                                  QStringLiteral("%1 (default %2).").arg(QString::fromLatin1(description)).arg(byDefault),
                                  QStringLiteral("N"), QString::number(byDefault));
    };
    const QCommandLineOption rates(QStringLiteral("rates"), QStringLiteral("Lines a second (default 50,500,1000)."),
                                   QStringLiteral("N,N,..."), QStringLiteral("50,500,1000"));
    const QCommandLineOption seconds = number("seconds", "Counted seconds per rate", 10);
    const QCommandLineOption idle = number("idle", "Idle seconds before memory is read", 30);
    const QCommandLineOption starts = number("starts", "Start-ups of each program", 5);
    const QCommandLineOption rounds = number("dialog-rounds", "Rounds of opening and closing every dialog", 20);
    const QCommandLineOption bots = number("bots", "Talking bots", 10);
    const QCommandLineOption client(QStringLiteral("client"),
                                    QStringLiteral("The client to measure, for a before and after (default this build's)."),
                                    QStringLiteral("PATH"), QStringLiteral(ZORBIX_CLIENT_PROGRAM));
    const QCommandLineOption platform(QStringLiteral("platform"),
                                      QStringLiteral("Qt platform of both programs (default offscreen; xcb on a display)."),
                                      QStringLiteral("NAME"), QStringLiteral("offscreen"));
    const auto cores = [](const char* name, const char* whose) {
        return QCommandLineOption(QString::fromLatin1(name), QStringLiteral("Cores for %1.").arg(QString::fromLatin1(whose)),
                                  QStringLiteral("LIST"));
    };
    const QCommandLineOption clientCpu = cores("client-cpu", "the client");
    const QCommandLineOption bareCpu = cores("bare-cpu", "the bare program");
    const QCommandLineOption hostCpu = cores("host-cpu", "zorbix-host");
    const QCommandLineOption botsCpu = cores("bots-cpu", "the bots (this program)");
    parser.addOptions({rates, seconds, idle, starts, rounds, bots, client, platform, clientCpu, bareCpu, hostCpu, botsCpu});
    // Prints a message and ends the program by itself on --help or an unknown option.
    parser.process(app);
    Options options;
    options.rates.clear();
    for (const QString& rate : parser.value(rates).split(u',')) {
        const int lines = rate.toInt();
        // One bad entry refuses the whole list. Text that is no number becomes 0 and is caught
        // here, as is the empty entry in "50,,500".
        if (lines < 1 || lines > 100'000)
            return std::nullopt;
        options.rates << lines;
    }
    // The numbers are brought into their range without a message: --seconds 1000 becomes 300, and
    // a word that is no number becomes 0 and then 1.
    options.seconds = std::clamp(parser.value(seconds).toInt(), 1, 300);
    options.idleSeconds = std::clamp(parser.value(idle).toInt(), 0, 600);
    // Zero is allowed and leaves out the counted start-ups.
    options.starts = std::clamp(parser.value(starts).toInt(), 0, 100);
    options.dialogRounds = std::clamp(parser.value(rounds).toInt(), 0, 1000);
    options.bots = std::clamp(parser.value(bots).toInt(), 1, 200);
    options.client = parser.value(client);
    options.platform = parser.value(platform);
    options.clientCores = parseCores(parser.value(clientCpu));
    options.bareCores = parseCores(parser.value(bareCpu));
    options.hostCores = parseCores(parser.value(hostCpu));
    options.botCores = parseCores(parser.value(botsCpu));
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::optional<Options> options = parseOptions(app);
    if (!options) {
        std::fputs("zorbix-bench-client: --rates wants numbers from 1 to 100000\n", stderr);
        return 2;
    }
    progress(QStringLiteral("preparing the host"));
    pinThisThread(options->botCores);
    Bench bench(*options);
    if (!bench.prepare()) {
        std::fputs("zorbix-bench-client: cannot prepare the host (words, accounts, tokens)\n", stderr);
        return 1;
    }
    progress(QStringLiteral("start-ups"));
    bench.measureStartUps();
    progress(QStringLiteral("English and German, idle %1 s").arg(options->idleSeconds));
    bench.compareLanguages();
    if (!bench.startPrograms())
        return 1;
    progress(QStringLiteral("idle %1 s").arg(options->idleSeconds));
    bench.idle();
    for (const int rate : options->rates) {
        progress(QStringLiteral("%1 lines/s").arg(rate));
        if (!bench.talkAt(rate))
            std::fprintf(stderr, "zorbix-bench-client: the run at %d lines/s failed\n", rate);
    }
    bench.afterTalk();
    if (options->dialogRounds > 0) {
        progress(QStringLiteral("dialogs"));
        bench.cycleDialogs();
    }
    bench.print();
    return 0;
}
