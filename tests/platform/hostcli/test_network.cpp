// SPDX-License-Identifier: GPL-3.0-or-later
// The network transport against the real zorbix-host, run as a child process on a free
// loopback port: logging in by password and by remembered token, the player's trust asked
// for a certificate seen the first time and kept in the known hosts (never in
// connections.ini), plain TCP kept to loopback, and what the player is told when a connect
// fails or the connection ends.
#include "hostcli/callback.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/credentials.h"
#include "hostcli/hostcli.h"
#include "hostcli/knownhosts.h"
#include "hostcli/linkreport.h"
#include "hostcli/tokenfile.h"
#include "hostcli/transport.h"
#include "support/filecontent.h"
#include "support/filemode.h"
#include "support/hostprocess.h"
#include "support/linkrecorder.h"
#include "support/loadedlibraries.h"
#include "support/loopbackrelay.h"
#include "support/networkprofile.h"
#include "support/notificationlog.h"
#include "support/testclient.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

using namespace hostcli;

namespace {

const QByteArray Password = "correct horse battery";
const QString Loopback = QStringLiteral("127.0.0.1");

// What a transport opened directly (not through the live backend) reports.
class IgnoredEvents : public TransportEvents
{
public:
    void unsolicited(const QByteArray&, const QByteArray&) override {}
    void ended(const QString&, const LinkProblem&) override {}
};

// Looks into subfolders and at hidden files too, so a secret written in a file anywhere below dir
// is found. A folder that does not exist gives an empty list.
QStringList filesUnder(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

QString escaped(const QString& text)
{
    return QRegularExpression::escape(text);
}

// connections.ini as a player writes it: comments, blank lines, keys in an order of their own.
QByteArray handWrittenProfile(quint16 port)
{
    // Has no tls and no fingerprint key, so TLS is on by default and the certificate must be asked
    // about. Rewriting the file key by key would lose the comments and the order.
    return QStringLiteral("; my game hosts\n\n[default]\n# the club's host\nuser = alice\nport = %1\n"
                          "host = 127.0.0.1\n\n[other]\nhost=example.org ; not used\n")
        .arg(port)
        .toUtf8();
}

// The system picks a free port, and the probe's destructor gives it up on return, so a connect to
// it finds nobody. 0 means that no port could be had.
quint16 closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

// "SHA256:" and the first 16 hex digits, as the transport's messages show a fingerprint.
QString shortForm(const QString& fingerprint)
{
    return fingerprint.left(7 + 16);
}

// A self-signed certificate for 127.0.0.1 that was valid on 1 January 2020 only, made
// with openssl's CA command: the only one of its commands that takes a start date.
bool makeExpiredCertificate(const QString& dir)
{
    if (!QDir().mkpath(dir))
        return false;
    const QDir at(dir);
    QFile config(at.filePath(QStringLiteral("ca.cnf")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    // The paths are relative to dir, where openssl is run. copy_extensions carries the
    // subjectAltName from the request into the certificate, which the ca command would otherwise
    // drop.
    config.write("[ca]\ndefault_ca = expired\n"
                 "[expired]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\n"
                 "default_md = sha256\npolicy = any\ncopy_extensions = copy\nunique_subject = no\n"
                 "[any]\ncommonName = supplied\n");
    config.close();
    QFile serial(at.filePath(QStringLiteral("serial")));
    QFile index(at.filePath(QStringLiteral("index.txt")));
    // The ca command wants both files to exist: the serial with the next number, the index empty.
    // They are closed before openssl starts, so that what was written has left QFile's buffer.
    if (!serial.open(QIODevice::WriteOnly) || serial.write("01\n") != 3 || !index.open(QIODevice::WriteOnly))
        return false;
    serial.close();
    index.close();
    // Splits at each blank, so no argument of a command may hold one. A program that cannot be
    // started, runs too long, crashes or returns an error counts as failed, and its error output
    // is logged.
    const auto run = [&](const char* command) {
        const QStringList arguments = QString::fromLatin1(command).split(u' ');
        QProcess openssl;
        openssl.setWorkingDirectory(dir);
        openssl.start(QStringLiteral("openssl"), arguments);
        const bool done = openssl.waitForFinished(HostProcess::WaitMs) && openssl.exitStatus() == QProcess::NormalExit
            && openssl.exitCode() == 0;
        if (!done)
            qWarning().noquote() << "openssl" << command << "failed:" << openssl.readAllStandardError();
        return done;
    };
    // The request comes first as it makes the key and the file that ca signs; && stops after a
    // failure. -nodes and -batch keep openssl from waiting for a passphrase or an answer. The end,
    // 2020-01-02 at midnight, is the date expiredCertificateIsReportedAsExpired looks for.
    return run("req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key.pem -out request.pem "
               "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1")
        && run("ca -batch -config ca.cnf -selfsign -keyfile key.pem -in request.pem -out cert.pem "
               "-startdate 20200101000000Z -enddate 20200102000000Z -notext");
}

} // namespace

// A test usually starts the host, writes a profile for its port and connects through the library's
// plain functions. The player is played by two callbacks set in init, which note what they are
// asked and answer from m_answers and m_trusts.
class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First, while nothing in this process has asked for TLS yet.
    void plainLinkLoadsNoTls();
    void logsInWithAPassword_data();
    void logsInWithAPassword();
    void wrongPasswordIsRefused();
    void remembersTheLoginInAFileOnlyTheUserCanRead();
    void staleTokenIsDeletedAndThePasswordAsked();

    void playerIsAskedWithNoConnectionWaitingOnTheHost();
    void firstSightOfACertificateIsAskedAboutBeforeAnyPassword_data();
    void firstSightOfACertificateIsAskedAboutBeforeAnyPassword();
    void trustedCertificateIsKeptInKnownHostsNotInTheProfile();
    void fingerprintInTheProfileIsTrustedWithoutAsking();
    void changedCertificateIsRefused_data();
    void changedCertificateIsRefused();
    void expiredCertificateIsReportedAsExpired_data();
    void expiredCertificateIsReportedAsExpired();
    void plainTcpGoesToLoopbackOnly_data();
    void plainTcpGoesToLoopbackOnly();

    void failedConnectIsToldWithItsReason_data();
    void failedConnectIsToldWithItsReason();
    void loginElsewhereEndsTheConnectionAndSaysSo();
    void stoppedHostGivesSystemShutdownOnce();

private:
    void serve(bool tls, const QString& certDir = {});
    void writeProfile(const NetworkProfile& profile);
    NetworkProfile profile(bool tls) const;
    QString home() const { return m_dir->filePath(QStringLiteral("home")); }
    // The leading :: is needed: inside the class the member's name hides the free function.
    QString pinnedFingerprint() const { return ::pinnedFingerprint(home()); }
    QString connectionsFile() const { return QDir(home()).filePath(QStringLiteral("connections.ini")); }
    QString fingerprintOf(const QString& certDir) const
    {
        return HostProcess::fingerprintOf(m_certificates.filePath(certDir + QStringLiteral("/cert.pem")));
    }

    // Lives as long as the test object, since the first two certificates are made once and shared,
    // while m_dir is new for each test.
    QTemporaryDir m_certificates;
    QString m_wordsFile;
    // Before m_host in the class so that it is destroyed after it: the host's data lies in this
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HostProcess> m_host;
    std::unique_ptr<LinkRecorder> m_link;
    QList<LoginQuestion> m_questions;
    // Used up from the front, one for each password question; with none left the player gives up.
    // A test thus also fails to connect when it is asked more often than it expects.
    QList<std::optional<Credentials>> m_answers;
    QList<TrustQuestion> m_trustQuestions;
    bool m_trusts = true;
    QStringList m_asked; // "trust" and "password", in the order asked
    QByteArray m_savedUser;
};

// Two certificates, so that one can be trusted and the other offered. ZORBIX_TEST_DATA must name
// the folder with words.txt.
void TestNetwork::initTestCase()
{
    QVERIFY(QFile::exists(HostProcess::program()));
    QVERIFY(m_certificates.isValid());
    QVERIFY(HostProcess::makeCertificate(m_certificates.filePath(QStringLiteral("first"))));
    QVERIFY(HostProcess::makeCertificate(m_certificates.filePath(QStringLiteral("second"))));
    m_wordsFile = QDir(qEnvironmentVariable("ZORBIX_TEST_DATA")).filePath(QStringLiteral("words.txt"));
    QVERIFY(QFile::exists(m_wordsFile));
    m_savedUser = qgetenv("USER");
}

// Builds the host's data from nothing, with its words and the one account, but does not start
// serving: a test picks TLS or plain TCP, and the host's options, first.
void TestNetwork::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(home()));
    qputenv("HOSTCLI_HOME", QFile::encodeName(home()));
    m_host = std::make_unique<HostProcess>(m_dir->filePath(QStringLiteral("data")));
    QVERIFY(m_host->importWords(m_wordsFile));
    QVERIFY(m_host->addUser(QStringLiteral("alice"), Password));

    m_questions.clear();
    m_answers.clear();
    m_trustQuestions.clear();
    m_trusts = true;
    m_asked.clear();
    setCredentialsSource([this](const LoginQuestion& question) -> std::optional<Credentials> {
        m_questions << question;
        m_asked << QStringLiteral("password");
        // A refused password is asked for again, so something has to end it: an empty optional
        // does.
        return m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
    });
    setTrustAsker([this](const TrustQuestion& question) {
        m_trustQuestions << question;
        m_asked << QStringLiteral("trust");
        return m_trusts;
    });
    m_link = std::make_unique<LinkRecorder>();
    QVERIFY(m_link->registered());
}

// Undoes init from its end: the recorder goes while the host still exists, and the host before the
// folder that holds its data. USER is given back because a test changes it.
void TestNetwork::cleanup()
{
    m_link.reset();
    setCredentialsSource({});
    setTrustAsker({});
    m_host.reset();
    m_dir.reset();
    qputenv("USER", m_savedUser);
    qunsetenv("HOSTCLI_HOME");
}

// Without TLS the host is given no certificate folder; with TLS an empty certDir means the folder
// first.
void TestNetwork::serve(bool tls, const QString& certDir)
{
    const QString certificates = tls ? m_certificates.filePath(certDir.isEmpty() ? QStringLiteral("first") : certDir)
                                     : QString();
    QVERIFY(m_host->serve(certificates));
}

// Call it after serve: the port is the one the host got when it started.
NetworkProfile TestNetwork::profile(bool tls) const
{
    return NetworkProfile(m_host->port(), QStringLiteral("alice"), tls);
}

void TestNetwork::writeProfile(const NetworkProfile& profile)
{
    QVERIFY(writeDefaultProfile(home(), profile));
}

// OpenSSL costs a plain link's start-up milliseconds and megabytes for nothing.
void TestNetwork::plainLinkLoadsNoTls()
{
    serve(false);
    writeProfile(profile(false));
    m_answers << Credentials{QStringLiteral("alice"), Password, true};
    QCOMPARE(hostcli::connect("default"), True);
    readpk("sau:entgam", 0);
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray("alice"));

    // Looks at the whole process, after a login and a read, when a library loaded on the way would
    // still be there.
    QVERIFY(!isLoaded("libqopensslbackend.so"));
    QVERIFY(!isLoaded("libssl.so"));
}

// localhost is a name and not an address, and plain TCP must accept it as loopback. In the last
// row the profile has no user, and alice comes from USER.
void TestNetwork::logsInWithAPassword_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("profileUser");

    QTest::newRow("TLS, user from the profile") << true << Loopback << QStringLiteral("alice");
    QTest::newRow("plain TCP, user from the profile") << false << Loopback << QStringLiteral("alice");
    QTest::newRow("plain TCP to localhost") << false << QStringLiteral("localhost") << QStringLiteral("alice");
    QTest::newRow("TLS, user from the login name") << true << Loopback << QString();
}

void TestNetwork::logsInWithAPassword()
{
    QFETCH(bool, tls);
    QFETCH(QString, host);
    QFETCH(QString, profileUser);
    qputenv("USER", "alice");
    serve(tls);
    NetworkProfile wanted = profile(tls);
    wanted.host = host;
    wanted.user = profileUser;
    writeProfile(wanted);
    m_answers << Credentials{QStringLiteral("alice"), Password, false};

    QCOMPARE(hostcli::connect("default"), True);

    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_questions.constFirst().user, QStringLiteral("alice"));
    // The host is shown as the profile writes it, so localhost is not turned into 127.0.0.1.
    QCOMPARE(m_questions.constFirst().host, QStringLiteral("%1:%2").arg(host).arg(m_host->port()));
    QVERIFY(m_questions.constFirst().notice.isEmpty());
    readpk("sau:entgam", 0);
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray("alice"));
    QVERIFY(filesUnder(QDir(home()).filePath(QStringLiteral("tokens"))).isEmpty());
}

// One answer is queued. The host refuses it, the second question finds the queue empty, and the
// connect ends with the refusal as its reason.
void TestNetwork::wrongPasswordIsRefused()
{
    serve(true);
    writeProfile(profile(true));
    m_answers << Credentials{QStringLiteral("alice"), "not the password", false};

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^hostcli: cannot connect to 127\\.0\\.0\\.1:%1: the host "
                                                           "refused the login of alice")
                                                .arg(m_host->port())));
    QCOMPARE(hostcli::connect("default"), False);

    // Asked again after the refusal, with a notice; the source gave up.
    QCOMPARE(m_questions.size(), 2);
    QVERIFY(!m_questions.at(1).notice.isEmpty());
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray());
}

// The first connect stores a token, freeup ends it, and the second must log in with the token
// alone.
void TestNetwork::remembersTheLoginInAFileOnlyTheUserCanRead()
{
    serve(true);
    writeProfile(profile(true));
    m_answers << Credentials{QStringLiteral("alice"), Password, true};
    QCOMPARE(hostcli::connect("default"), True);
    freeup();

    const QString tokens = QDir(home()).filePath(QStringLiteral("tokens"));
    const QStringList stored = filesUnder(tokens);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.constFirst(), TokenFile(home(), Loopback, m_host->port(), QStringLiteral("alice")).path());
    QCOMPARE(modeOf(stored.constFirst()), mode_t(0600));
    // The folder needs the execute bit for its owner to reach the files in it, hence 0700 where
    // the file has 0600.
    QCOMPARE(modeOf(tokens), mode_t(0700));
    // The password itself must be in no file, neither the token nor the profile nor the known
    // hosts.
    for (const QString& file : filesUnder(home())) {
        QFile content(file);
        QVERIFY(content.open(QIODevice::ReadOnly));
        QVERIFY2(!content.readAll().contains(Password), qPrintable(file));
    }

    // The token is tried first: nothing is asked.
    QCOMPARE(hostcli::connect("default"), True);
    // Still the question of the first connect. The queue is empty by now, so a second one would
    // also have failed the connect.
    QCOMPARE(m_questions.size(), 1);
    readpk("sau:entgam", 0);
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray("alice"));
}

// The token is stored for this very host, port and user but was not issued by the host. The client
// tries it, is refused, deletes it and goes on to the password within the same connect.
void TestNetwork::staleTokenIsDeletedAndThePasswordAsked()
{
    serve(true);
    writeProfile(profile(true));
    const TokenFile stale(home(), Loopback, m_host->port(), QStringLiteral("alice"));
    QString error;
    QVERIFY2(stale.store(QByteArray(64, '0'), error), qPrintable(error));
    m_answers << Credentials{QStringLiteral("alice"), Password, false};

    QCOMPARE(hostcli::connect("default"), True);

    QCOMPARE(m_questions.size(), 1);
    // remember comes set in the question, but the answer turns it off, so no new token takes the
    // place of the deleted one.
    QVERIFY(m_questions.constFirst().remember);
    QVERIFY(!QFile::exists(stale.path()));
    readpk("sau:entgam", 0);
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray("alice"));
}

// The host's login deadline runs from the connection; none waits on it while the player reads
// the fingerprint or types the password, however long that takes.
void TestNetwork::playerIsAskedWithNoConnectionWaitingOnTheHost()
{
    // Far longer than the waits below, so that the host closes nothing the client left open.
    constexpr int LoginDeadlineSeconds = 120;
    constexpr int ClosingMs = 15'000;
    QVERIFY(m_host->serve(m_certificates.filePath(QStringLiteral("first")),
                          {QStringLiteral("--login-timeout"), QString::number(LoginDeadlineSeconds)}));
    // Every connection goes through the relay, which knows which are open.
    LoopbackRelay relay(m_host->port());
    NetworkProfile relayed = profile(true);
    relayed.port = relay.port();
    writeProfile(relayed);
    QStringList openWhileAsked;
    // Called while the client waits for an answer. No connection taken so far would make the check
    // prove nothing, so that counts as a failure too. qWaitFor runs the event loop, which lets a
    // close already begun finish within 15 seconds.
    const auto noteOpenConnections = [&](const QString& question) {
        if (relay.taken() == 0 || !QTest::qWaitFor([&] { return relay.carried() == 0; }, ClosingMs))
            openWhileAsked << question;
    };
    setTrustAsker([&](const TrustQuestion&) {
        noteOpenConnections(QStringLiteral("trust"));
        return true;
    });
    setCredentialsSource([&](const LoginQuestion& question) -> std::optional<Credentials> {
        noteOpenConnections(QStringLiteral("password"));
        return Credentials{question.user, Password, false};
    });

    QCOMPARE(hostcli::connect("default"), True);

    QVERIFY2(openWhileAsked.isEmpty(), qPrintable(openWhileAsked.join(u' ')));
}

void TestNetwork::firstSightOfACertificateIsAskedAboutBeforeAnyPassword_data()
{
    QTest::addColumn<bool>("trusted");

    QTest::newRow("trusted") << true;
    QTest::newRow("not trusted") << false;
}

void TestNetwork::firstSightOfACertificateIsAskedAboutBeforeAnyPassword()
{
    QFETCH(bool, trusted);
    m_host->logSessions();
    serve(true);
    writeProfile(profile(true));
    m_trusts = trusted;
    m_answers << Credentials{QStringLiteral("alice"), Password, false};
    const KnownHosts knownHosts(home());

    if (!trusted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^hostcli: cannot connect to 127\\.0\\.0\\.1:"
                                                                             "\\d+: the certificate SHA256:\\S+ was "
                                                                             "not trusted$")));
    QCOMPARE(hostcli::connect("default"), trusted ? True : False);

    QCOMPARE(m_trustQuestions.size(), 1);
    QCOMPARE(m_trustQuestions.constFirst().host, QStringLiteral("127.0.0.1:%1").arg(m_host->port()));
    QCOMPARE(m_trustQuestions.constFirst().fingerprint, fingerprintOf(QStringLiteral("first")));
    QCOMPARE(m_trustQuestions.constFirst().knownHosts, knownHosts.path());
    QCOMPARE(m_asked, trusted ? QStringList({"trust", "password"}) : QStringList{"trust"});
    // The player's own answer needs no box.
    QVERIFY(m_link->reports.isEmpty());
    QCOMPARE(knownHosts.find(Loopback, m_host->port()).has_value(), trusted);
    // Refused, the host heard no login at all.
    QTRY_VERIFY(m_host->log().contains("disconnected"));
    // Trusted, the login is on a later connection than the one that ended: its line may
    // still be on its way.
    QTRY_COMPARE(m_host->log().contains("logged in"), trusted);
    QVERIFY(!m_host->log().contains("login refused"));
}

void TestNetwork::trustedCertificateIsKeptInKnownHostsNotInTheProfile()
{
    serve(true);
    const QByteArray written = handWrittenProfile(m_host->port());
    QFile profile(connectionsFile());
    QVERIFY(profile.open(QIODevice::WriteOnly) && profile.write(written) == written.size());
    profile.close();
    // Two answers, as remember is false and the second connect has no token to use.
    m_answers << Credentials{QStringLiteral("alice"), Password, false}
              << Credentials{QStringLiteral("alice"), Password, false};
    // The known hosts hold whole seconds. In a test begun at 12:30:00.8 the host can read back as
    // first seen at 12:30:00, earlier than the beginning; the second taken off here allows for
    // that.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);

    QCOMPARE(hostcli::connect("default"), True);
    freeup();

    QCOMPARE(contentOf(connectionsFile()), written);
    const KnownHosts knownHosts(home());
    const std::optional<KnownHost> known = knownHosts.find(Loopback, m_host->port());
    QVERIFY(known);
    QCOMPARE(known->fingerprint, fingerprintOf(QStringLiteral("first")));
    QVERIFY(known->firstSeen >= before && known->firstSeen <= QDateTime::currentDateTimeUtc());
    QCOMPARE(modeOf(knownHosts.path()), mode_t(0600));

    // Trusted from now on: not asked again, and the self-signed certificate is accepted.
    QCOMPARE(hostcli::connect("default"), True);
    QCOMPARE(m_trustQuestions.size(), 1);
    QCOMPARE(contentOf(connectionsFile()), written);
}

// The pin in the profile is enough by itself: no question, no known hosts file and no change to
// the profile.
void TestNetwork::fingerprintInTheProfileIsTrustedWithoutAsking()
{
    serve(true);
    NetworkProfile pinned = profile(true);
    pinned.fingerprint = fingerprintOf(QStringLiteral("first"));
    writeProfile(pinned);
    const QByteArray written = contentOf(connectionsFile());
    m_answers << Credentials{QStringLiteral("alice"), Password, false};

    QCOMPARE(hostcli::connect("default"), True);

    QVERIFY(m_trustQuestions.isEmpty());
    QVERIFY(!QFile::exists(KnownHosts(home()).path()));
    QCOMPARE(contentOf(connectionsFile()), written);
}

// The advice has to name the place where the old fingerprint stands, which differs between the
// rows. The markers are filled in later because this runs before init, when there is neither a
// folder nor a port.
void TestNetwork::changedCertificateIsRefused_data()
{
    QTest::addColumn<bool>("pinnedInTheProfile");
    QTest::addColumn<QString>("advice");

    // {ini}, {port} and {known} stand for the profile's file, the host's port, the known hosts.
    QTest::newRow("pinned in the profile") << true << QStringLiteral("write its fingerprint in [default] of {ini}");
    QTest::newRow("trusted before") << false << QStringLiteral("delete the line of 127.0.0.1 {port} from {known}");
}

void TestNetwork::changedCertificateIsRefused()
{
    QFETCH(bool, pinnedInTheProfile);
    QFETCH(QString, advice);
    serve(true, QStringLiteral("second"));
    const QString trusted = fingerprintOf(QStringLiteral("first"));
    const QString offered = fingerprintOf(QStringLiteral("second"));
    NetworkProfile pinned = profile(true);
    const KnownHosts knownHosts(home());
    QString error;
    if (pinnedInTheProfile)
        pinned.fingerprint = trusted;
    else
        QVERIFY2(knownHosts.add({Loopback, m_host->port(), trusted, QDateTime::currentDateTimeUtc()}, error),
                 qPrintable(error));
    writeProfile(pinned);
    const QString where = QStringLiteral("127.0.0.1:%1").arg(m_host->port());

    // The log has the short forms, escaped like the address because they go into a pattern. With
    // several arguments in one arg call, a percent sign in one of them is not taken for a place
    // marker.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^hostcli: cannot connect to %1: the certificate of %1 "
                                                           "has changed: %2 was pinned, %3 is offered; ")
                                                .arg(escaped(where), escaped(shortForm(trusted)),
                                                     escaped(shortForm(offered)))));
    QCOMPARE(hostcli::connect("default"), False);

    // Refused before any password was asked for or sent, and the pin stays.
    QVERIFY(m_questions.isEmpty());
    QVERIFY(m_trustQuestions.isEmpty());
    QCOMPARE(pinnedFingerprint(), pinned.fingerprint);
    // The old trust stays in the known hosts in the row that put it there, and in the other row
    // none is added.
    QCOMPARE(knownHosts.find(Loopback, m_host->port()).has_value(), !pinnedInTheProfile);
    // The player is shown both fingerprints in full, and what to do.
    QCOMPARE(m_link->reports.size(), 1);
    const LinkProblem& told = m_link->reports.constFirst().problem;
    QCOMPARE(m_link->reports.constFirst().host, where);
    advice.replace(QStringLiteral("{ini}"), connectionsFile())
        .replace(QStringLiteral("{port}"), QString::number(m_host->port()))
        .replace(QStringLiteral("{known}"), knownHosts.path());
    QVERIFY2(told.advice.contains(advice), qPrintable(told.advice));
    // In full, where the log line leaves out 48 of the 64 digits.
    QVERIFY2(told.detail.contains(QStringLiteral("Trusted: %1\nOffered: %2").arg(trusted, offered)),
             qPrintable(told.detail));
    QVERIFY(told.detail.contains(QStringLiteral("pretending to be it")));
}

// First use would normally lead to the trust question, and a pin to acceptance; an expired
// certificate must stop both.
void TestNetwork::expiredCertificateIsReportedAsExpired_data()
{
    QTest::addColumn<bool>("pinned");

    QTest::newRow("first use") << false;
    QTest::newRow("pinned") << true;
}

// Expired and self-signed at once: the pin forgives the second, never the first, and the
// player is told what is wrong with it.
void TestNetwork::expiredCertificateIsReportedAsExpired()
{
    QFETCH(bool, pinned);
    const QString expired = m_certificates.filePath(QStringLiteral("expired"));
    // Made again for each row, with a new key and an emptied index, so the fingerprint has to be
    // read after this.
    QVERIFY(makeExpiredCertificate(expired));
    serve(true, QStringLiteral("expired"));
    // this-> is needed, as the local variable already hides the member function in its own
    // initialiser.
    NetworkProfile profile = this->profile(true);
    if (pinned)
        profile.fingerprint = HostProcess::fingerprintOf(QDir(expired).filePath(QStringLiteral("cert.pem")));
    writeProfile(profile);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^hostcli: cannot connect to 127\\.0\\.0\\.1:%1: the host's "
                                                           "certificate expired on 2020-01-02; ask the host's "
                                                           "operator for a new one$")
                                                .arg(m_host->port())));
    QCOMPARE(hostcli::connect("default"), False);

    // Found out before either question, so the player is not offered to trust it.
    QVERIFY(m_questions.isEmpty());
    QVERIFY(m_trustQuestions.isEmpty());
    QVERIFY(!QFile::exists(KnownHosts(home()).path()));
    QCOMPARE(pinnedFingerprint(), profile.fingerprint);
}

void TestNetwork::plainTcpGoesToLoopbackOnly_data()
{
    QTest::addColumn<QString>("host");

    // Documentation and private addresses, refused before any connection is tried.
    QTest::newRow("IPv4") << QStringLiteral("192.0.2.1");
    QTest::newRow("private IPv4") << QStringLiteral("10.1.2.3");
    QTest::newRow("IPv6") << QStringLiteral("2001:db8::1");
    QTest::newRow("any address") << QStringLiteral("0.0.0.0");
}

// Opens the transport itself, without the live backend, so the problem can be compared as it was
// given. No profile is read; name and file are filled in by hand because the advice quotes both.
void TestNetwork::plainTcpGoesToLoopbackOnly()
{
    QFETCH(QString, host);
    ConnectionProfile plain;
    plain.file = QDir(home()).filePath(QStringLiteral("connections.ini"));
    plain.name = QStringLiteral("default");
    plain.host = host;
    plain.user = QStringLiteral("alice");
    plain.tls = false;
    IgnoredEvents events;
    LinkProblem problem;

    QVERIFY(!makeNetworkTransport(plain)->open(events, problem));

    QCOMPARE(problem.reason, QStringLiteral("plain TCP is allowed to loopback addresses only, and %1 is not one").arg(host));
    QCOMPARE(problem.advice, QStringLiteral("set tls=true in [default] of %1").arg(plain.file));
    QVERIFY(m_questions.isEmpty());
}

// The reasons and advice are patterns because the system's error text and the file's path vary;
// situation tells the test what to bring about.
void TestNetwork::failedConnectIsToldWithItsReason_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("advice");

    QTest::newRow("host not running") << "not running" << "^cannot reach the host: \\S"
                                      << "^check host= and port= in \\[default\\] of \\S+, or ask the host's operator";
    QTest::newRow("wrong password") << "wrong password"
                                    << "^the host refused the login of alice \\(wrong user name or password\\)$"
                                    << "^check the user name and the password, or ask the host's operator";
    QTest::newRow("turned away") << "turned away" << "^the host turned the connection away: too many connections$"
                                 << "^try again later";
}

// What the player reads in the box; the box itself is the program's (hostcliui), not shown here.
void TestNetwork::failedConnectIsToldWithItsReason()
{
    QFETCH(QString, situation);
    QFETCH(QString, reason);
    QFETCH(QString, advice);
    const bool turnedAway = situation == u"turned away";
    // No certificate folder, so plain TCP. Allowing one connection lets a single idle socket fill
    // the host.
    QVERIFY(m_host->serve({}, turnedAway ? QStringList{"--max-connections", "1"} : QStringList{}));
    NetworkProfile plain = profile(false);
    if (situation == u"not running")
        plain.port = closedPort();
    writeProfile(plain);
    // For the wrong password row: the second question finds no answer left, and the connect ends.
    m_answers << Credentials{QStringLiteral("alice"), "not the password", false};
    // Outside the block below, as its destructor would close the connection and free the place
    // before the client tries.
    QTcpSocket occupying;
    if (turnedAway) {
        occupying.connectToHost(QHostAddress::LocalHost, m_host->port());
        QVERIFY(occupying.waitForConnected(HostProcess::WaitMs));
        QTRY_VERIFY(m_host->log().contains("listening"));
    }

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^hostcli: cannot connect to ")));
    QCOMPARE(hostcli::connect("default"), False);

    QCOMPARE(m_link->reports.size(), 1);
    const LinkReport& told = m_link->reports.constFirst();
    QCOMPARE(told.stage, LinkReport::Stage::Connecting);
    QCOMPARE(told.host, QStringLiteral("127.0.0.1:%1").arg(plain.port));
    QVERIFY2(QRegularExpression(reason).match(told.problem.reason).hasMatch(), qPrintable(told.problem.reason));
    QVERIFY2(QRegularExpression(advice).match(told.problem.advice).hasMatch(), qPrintable(told.problem.advice));
}

void TestNetwork::loginElsewhereEndsTheConnectionAndSaysSo()
{
    serve(true);
    writeProfile(profile(true));
    m_answers << Credentials{QStringLiteral("alice"), Password, false};
    QCOMPARE(hostcli::connect("default"), True);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^hostcli: connection to 127\\.0\\.0\\.1:\\d+ "
                                                                         "lost: the host closed the connection: "
                                                                         "logged in elsewhere$")));
    TestClient elsewhere;
    QVERIFY(elsewhere.connectTo(m_host->port(), true));
    QVERIFY(elsewhere.logIn("alice", Password));

    // Not made again: that would only take the account back from the other place.
    QTRY_COMPARE(m_link->notifications.size(), 2);
    QVERIFY(m_link->notifications.first().startsWith(QStringLiteral("sa:tlking Welcome to main on ")));
    QCOMPARE(m_link->notifications.last(), QString::fromLatin1(ConnectionDown));
    QCOMPARE(m_link->reports.size(), 1);
    QCOMPARE(m_link->reports.constFirst().stage, LinkReport::Stage::Ended);
    QVERIFY2(m_link->reports.constFirst().problem.advice.contains(QStringLiteral("if that was not you")),
             qPrintable(m_link->reports.constFirst().problem.advice));
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray());
}

void TestNetwork::stoppedHostGivesSystemShutdownOnce()
{
    serve(true);
    writeProfile(profile(true));
    m_answers << Credentials{QStringLiteral("alice"), Password, false};
    QCOMPARE(hostcli::connect("default"), True);

    // Like every other reason the link ends for, it is told on standard error too.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^hostcli: connection to 127\\.0\\.0\\.1:\\d+ ended: the host is shutting down$")));
    QVERIFY(m_host->stop(SIGTERM));
    // At once, though the login could be made again: the host said it stops.
    QTRY_VERIFY(m_link->notifications.contains(QString::fromLatin1(SystemShutdown)));

    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray());
    deliverPendingNotifications();
    QCOMPARE(m_link->notifications.count(QString::fromLatin1(SystemShutdown)), 1);
    QCOMPARE(m_link->notifications.last(), QString::fromLatin1(SystemShutdown));
    QCOMPARE(m_link->reports.size(), 1);
    QCOMPARE(m_link->reports.constFirst().problem.reason, QStringLiteral("the host is shutting down"));
}

QTEST_GUILESS_MAIN(TestNetwork)
#include "test_network.moc"
