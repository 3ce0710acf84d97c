// SPDX-License-Identifier: GPL-3.0-or-later
// The network transport against the real zorbix-host, run as a child process on a free
// loopback port: logging in by password and by remembered token, trust on first use of the
// host's certificate, plain TCP kept to loopback, and the end of the connection when the
// host is killed or stopped.
#include "hostcli/callback.h"
#include "hostcli/connectionprofile.h"
#include "hostcli/credentials.h"
#include "hostcli/hostcli.h"
#include "hostcli/livebackend.h"
#include "hostcli/tokenfile.h"
#include "hostcli/transport.h"
#include "support/filemode.h"
#include "support/hostprocess.h"
#include "support/networkprofile.h"
#include "support/notificationlog.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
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
    void ended(const QString&) override {}
};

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
    config.write("[ca]\ndefault_ca = expired\n"
                 "[expired]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\n"
                 "default_md = sha256\npolicy = any\ncopy_extensions = copy\nunique_subject = no\n"
                 "[any]\ncommonName = supplied\n");
    config.close();
    QFile serial(at.filePath(QStringLiteral("serial")));
    QFile index(at.filePath(QStringLiteral("index.txt")));
    if (!serial.open(QIODevice::WriteOnly) || serial.write("01\n") != 3 || !index.open(QIODevice::WriteOnly))
        return false;
    serial.close();
    index.close();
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
    return run("req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key.pem -out request.pem "
               "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1")
        && run("ca -batch -config ca.cnf -selfsign -keyfile key.pem -in request.pem -out cert.pem "
               "-startdate 20200101000000Z -enddate 20200102000000Z -notext");
}

} // namespace

class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void logsInWithAPassword_data();
    void logsInWithAPassword();
    void wrongPasswordIsRefused();
    void remembersTheLoginInAFileOnlyTheUserCanRead();
    void staleTokenIsDeletedAndThePasswordAsked();

    void certificateIsPinnedOnFirstUse();
    void changedCertificateIsRefused();
    void expiredCertificateIsReportedAsExpired_data();
    void expiredCertificateIsReportedAsExpired();
    void plainTcpGoesToLoopbackOnly_data();
    void plainTcpGoesToLoopbackOnly();

    void killedHostGivesConnectionDownOnce();
    void stoppedHostGivesSystemShutdownOnce();

private:
    void serve(bool tls, const QString& certDir = {});
    void writeProfile(const NetworkProfile& profile);
    NetworkProfile profile(bool tls) const;
    QString home() const { return m_dir->filePath(QStringLiteral("home")); }
    QString pinnedFingerprint() const { return ::pinnedFingerprint(home()); }
    void onNotification(const QString& text);
    // Lets the queued notifications through.

    QTemporaryDir m_certificates;
    QString m_wordsFile;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HostProcess> m_host;
    std::unique_ptr<CallBack> m_callback;
    QList<LoginQuestion> m_questions;
    QList<std::optional<Credentials>> m_answers;
    QStringList m_notifications;
    QByteArray m_savedUser;
};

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
    m_notifications.clear();
    setCredentialsSource([this](const LoginQuestion& question) -> std::optional<Credentials> {
        m_questions << question;
        return m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
    });
    setBackend(std::make_unique<LiveBackend>());
    m_callback = std::make_unique<CallBack>();
    connect(m_callback.get(), &CallBack::notification, this, &TestNetwork::onNotification);
    QCOMPARE(regapp("QLRZBM", m_callback->handle()), True);
}

void TestNetwork::cleanup()
{
    freeup();
    unrapp();
    setBackend(nullptr);
    setCredentialsSource({});
    m_callback.reset();
    m_host.reset();
    m_dir.reset();
    qputenv("USER", m_savedUser);
    qunsetenv("HOSTCLI_HOME");
}

void TestNetwork::serve(bool tls, const QString& certDir)
{
    const QString certificates = tls ? m_certificates.filePath(certDir.isEmpty() ? QStringLiteral("first") : certDir)
                                     : QString();
    QVERIFY(m_host->serve(certificates));
}

NetworkProfile TestNetwork::profile(bool tls) const
{
    return NetworkProfile(m_host->port(), QStringLiteral("alice"), tls);
}

void TestNetwork::writeProfile(const NetworkProfile& profile)
{
    QVERIFY(writeDefaultProfile(home(), profile));
}

void TestNetwork::onNotification(const QString& text)
{
    m_notifications << describeNotification(text);
}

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
    QCOMPARE(m_questions.constFirst().host, QStringLiteral("%1:%2").arg(host).arg(m_host->port()));
    QVERIFY(m_questions.constFirst().notice.isEmpty());
    readpk("sau:entgam", 0);
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray("alice"));
    QVERIFY(filesUnder(QDir(home()).filePath(QStringLiteral("tokens"))).isEmpty());
}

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
    QCOMPARE(modeOf(tokens), mode_t(0700));
    for (const QString& file : filesUnder(home())) {
        QFile content(file);
        QVERIFY(content.open(QIODevice::ReadOnly));
        QVERIFY2(!content.readAll().contains(Password), qPrintable(file));
    }

    // The token is tried first: nothing is asked.
    QCOMPARE(hostcli::connect("default"), True);
    QCOMPARE(m_questions.size(), 1);
    readpk("sau:entgam", 0);
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray("alice"));
}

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
    QVERIFY(m_questions.constFirst().remember);
    QVERIFY(!QFile::exists(stale.path()));
    readpk("sau:entgam", 0);
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray("alice"));
}

void TestNetwork::certificateIsPinnedOnFirstUse()
{
    serve(true);
    writeProfile(profile(true));
    m_answers << Credentials{QStringLiteral("alice"), Password, false}
              << Credentials{QStringLiteral("alice"), Password, false};

    QCOMPARE(hostcli::connect("default"), True);
    const QString first = HostProcess::fingerprintOf(m_certificates.filePath(QStringLiteral("first/cert.pem")));
    QVERIFY(!first.isEmpty());
    QCOMPARE(pinnedFingerprint(), first);
    freeup();

    // The self-signed certificate is accepted again through its pin.
    QCOMPARE(hostcli::connect("default"), True);
    QCOMPARE(pinnedFingerprint(), first);
}

void TestNetwork::changedCertificateIsRefused()
{
    serve(true, QStringLiteral("second"));
    NetworkProfile pinned = profile(true);
    pinned.fingerprint = HostProcess::fingerprintOf(m_certificates.filePath(QStringLiteral("first/cert.pem")));
    writeProfile(pinned);
    const QString offered = HostProcess::fingerprintOf(m_certificates.filePath(QStringLiteral("second/cert.pem")));
    const QString where = QStringLiteral("127.0.0.1:%1").arg(m_host->port());

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^hostcli: cannot connect to %1: the certificate of %1 "
                                                           "has changed: %2 was pinned, %3 is offered")
                                                .arg(escaped(where), escaped(shortForm(pinned.fingerprint)),
                                                     escaped(shortForm(offered)))));
    QCOMPARE(hostcli::connect("default"), False);

    // Refused before any password was asked for or sent, and the pin stays.
    QVERIFY(m_questions.isEmpty());
    QCOMPARE(pinnedFingerprint(), pinned.fingerprint);
}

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
    QVERIFY(makeExpiredCertificate(expired));
    serve(true, QStringLiteral("expired"));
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

    QVERIFY(m_questions.isEmpty());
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
    QString error;

    QVERIFY(!makeNetworkTransport(plain)->open(events, error));

    QVERIFY2(error.startsWith(QStringLiteral("plain TCP is allowed to loopback addresses only, and %1 is not one")
                                  .arg(host)),
             qPrintable(error));
    QVERIFY(m_questions.isEmpty());
}

void TestNetwork::killedHostGivesConnectionDownOnce()
{
    serve(true);
    writeProfile(profile(true));
    m_answers << Credentials{QStringLiteral("alice"), Password, false};
    QCOMPARE(hostcli::connect("default"), True);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^hostcli: connection to 127\\.0\\.0\\.1:"
                                                                         "\\d+ lost: ")));
    QVERIFY(m_host->stop(SIGKILL));
    QTRY_COMPARE(m_notifications, QStringList{QString::fromLatin1(ConnectionDown)});

    // A call on the dead connection fails at once and raises nothing more.
    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray());
    QCOMPARE(readpk("sau:extgam", 0), False);
    deliverPendingNotifications();
    QCOMPARE(m_notifications, QStringList{QString::fromLatin1(ConnectionDown)});
}

void TestNetwork::stoppedHostGivesSystemShutdownOnce()
{
    serve(true);
    writeProfile(profile(true));
    m_answers << Credentials{QStringLiteral("alice"), Password, false};
    QCOMPARE(hostcli::connect("default"), True);

    QVERIFY(m_host->stop(SIGTERM));
    QTRY_COMPARE(m_notifications, QStringList{QString::fromLatin1(SystemShutdown)});

    QCOMPARE(Sreadpkv("sa:usrsca"), QByteArray());
    deliverPendingNotifications();
    QCOMPARE(m_notifications, QStringList{QString::fromLatin1(SystemShutdown)});
}

QTEST_GUILESS_MAIN(TestNetwork)
#include "test_network.moc"
