// SPDX-License-Identifier: GPL-3.0-or-later
// The zorbix-host program itself, run as a child process: its admin commands, and a host
// on a loopback port that SIGTERM stops in good order and kill -9 stops at once.
#include "server/certificate.h"
#include "testclient.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbix::protocol;

namespace {

const QString Host = QStringLiteral(ZORBIX_HOST_BINARY);
const QByteArray AnnPassword = "ann's password";
const QByteArray BobPassword = "bob's password";
constexpr int CommandTimeoutMs = 60'000;

struct Finished
{
    int exitCode = -1;
    QByteArray output; // standard output, then standard error
};

Finished run(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(Host, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(CommandTimeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput() + process.readAllStandardError()};
}

// zorbix-host serve on a free loopback port, found in its log.
class RunningHost
{
public:
    ~RunningHost()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(TestClient::WaitMs);
        }
    }

    bool start(const QStringList& arguments)
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] {
            m_log += m_process.readAllStandardError();
        });
        m_process.start(Host, QStringList{QStringLiteral("serve"), QStringLiteral("--listen"),
                                          QStringLiteral("127.0.0.1:0")}
                                  + arguments);
        static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
        QRegularExpressionMatch match;
        const bool up = QTest::qWaitFor(
            [&] {
                match = listening.match(QString::fromUtf8(m_log));
                return match.hasMatch() || m_process.state() == QProcess::NotRunning;
            },
            TestClient::WaitMs);
        m_port = up && match.hasMatch() ? quint16(match.captured(1).toUInt()) : 0;
        return m_port != 0;
    }

    bool waitForExit()
    {
        return QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, TestClient::WaitMs);
    }

    QProcess& process() { return m_process; }
    quint16 port() const { return m_port; }
    const QByteArray& log() const { return m_log; }

private:
    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
};

} // namespace

class ServerProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void adminCommandErrors_data();
    void adminCommandErrors();
    void helpAllPrintsHelpInsteadOfServing();
    void sysopRightCanBeGivenAndTaken();
    void wordsAreImportedAddedAndListed();
    void sigtermTellsEveryPlayerSystemShutdown();
    void killClosesTheSockets();
    void newPasswordReachesARunningHost();
    void selfSignedCertificateServesTls();
    void certificateGoesIntoTheDataFolder();

private:
    QStringList withData(QStringList arguments) const
    {
        return arguments << QStringLiteral("--data") << m_data.path();
    }

    QTemporaryDir m_data;
};

void ServerProcessTest::initTestCase()
{
    QVERIFY(m_data.isValid());
    const Finished ann = run(withData({"user", "add", "Ann"}), AnnPassword + '\n');
    QCOMPARE(ann.exitCode, 0);
    QCOMPARE(ann.output, QByteArray("added ann\n"));
    const Finished bob = run(withData({"user", "add", "bob", "--sysop"}), BobPassword + '\n');
    QCOMPARE(bob.exitCode, 0);
    QCOMPARE(bob.output, QByteArray("added bob (sysop)\n"));
}

void ServerProcessTest::adminCommandErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("name taken, whatever its case")
        << QStringList{"user", "add", "ANN"} << QByteArray("another password\n") << 1
        << QByteArray("the account ann exists already");
    QTest::newRow("short password") << QStringList{"user", "add", "dave"} << QByteArray("short\n") << 1
                                    << QByteArray("at least 8 characters");
    QTest::newRow("no password") << QStringList{"user", "add", "dave"} << QByteArray() << 1
                                 << QByteArray("no password given");
    QTest::newRow("bad name") << QStringList{"user", "add", "da ve"} << QByteArray("a good password\n") << 1
                              << QByteArray("an account name is 1 to 16");
    QTest::newRow("password of nobody") << QStringList{"user", "passwd", "zed"} << QByteArray("a good password\n")
                                        << 1 << QByteArray("there is no account zed");
    QTest::newRow("sysop neither on nor off") << QStringList{"user", "sysop", "ann", "maybe"} << QByteArray() << 1
                                              << QByteArray("say on or off");
    QTest::newRow("user without action") << QStringList{"user"} << QByteArray() << 1 << QByteArray("usage:");
    QTest::newRow("not a word") << QStringList{"words", "add", "ab"} << QByteArray() << 1
                                << QByteArray("ab is not a word of 4 to 15 letters a-z");
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << QByteArray() << 2 << QByteArray("Usage:");
    QTest::newRow("plain TCP off loopback") << QStringList{"serve", "--listen", "0.0.0.0:0"} << QByteArray() << 1
                                            << QByteArray("loopback address only");
    QTest::newRow("certificate without key") << QStringList{"serve", "--cert", "cert.pem"} << QByteArray() << 2
                                             << QByteArray("--cert and --key go together");
    QTest::newRow("listen without port") << QStringList{"serve", "--listen", "127.0.0.1"} << QByteArray() << 2
                                         << QByteArray("--listen wants ADDRESS:PORT");
    QTest::newRow("limit out of range") << QStringList{"serve", "--max-connections", "0"} << QByteArray() << 2
                                        << QByteArray("--max-connections wants a number from 1");
}

void ServerProcessTest::adminCommandErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, said);
    const Finished finished = run(withData(arguments), input);
    QCOMPARE(finished.exitCode, exitCode);
    QVERIFY2(finished.output.contains(said), finished.output.constData());
    QCOMPARE(run(withData({"user", "list"})).output, QByteArray("ann\nbob\tsysop\n"));
}

void ServerProcessTest::helpAllPrintsHelpInsteadOfServing()
{
    const Finished finished = run(withData({"serve", "--help-all", "--listen", "127.0.0.1:0"}));
    QCOMPARE(finished.exitCode, 0);
    QVERIFY2(finished.output.contains("--max-connections <N>"), finished.output.constData());
    QVERIFY2(!finished.output.contains("listening on"), finished.output.constData());
}

void ServerProcessTest::sysopRightCanBeGivenAndTaken()
{
    QCOMPARE(run(withData({"user", "sysop", "ann", "on"})).exitCode, 0);
    QCOMPARE(run(withData({"user", "list"})).output, QByteArray("ann\tsysop\nbob\tsysop\n"));
    QCOMPARE(run(withData({"user", "sysop", "ann", "off"})).exitCode, 0);
    QCOMPARE(run(withData({"user", "list"})).output, QByteArray("ann\nbob\tsysop\n"));
}

void ServerProcessTest::wordsAreImportedAddedAndListed()
{
    QTemporaryDir dir;
    QFile list(dir.filePath("words.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Apple\nab\n  banana  \n\nplanet\napple\n");
    list.close();
    const Finished imported = run(withData({"words", "import", list.fileName()}));
    QCOMPARE(imported.exitCode, 0);
    QVERIFY2(imported.output.startsWith("added 3 words; 2 lines"), imported.output.constData());
    QCOMPARE(run(withData({"words", "add", "Zebra"})).output, QByteArray("added zebra\n"));
    QCOMPARE(run(withData({"words", "list"})).output, QByteArray("apple\nbanana\nplanet\nzebra\n"));
}

void ServerProcessTest::sigtermTellsEveryPlayerSystemShutdown()
{
    RunningHost host;
    QVERIFY2(host.start(withData({})), host.log().constData());
    TestClient ann;
    TestClient bob;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(bob.connectTo(host.port()));
    const std::optional<LoginResult> remembered = ann.logIn("ann", AnnPassword, LoginMethod::Password, true);
    QVERIFY(remembered && remembered->status == LoginStatus::Accepted);
    QVERIFY(bob.enter("bob", BobPassword));

    host.process().terminate();
    for (TestClient* client : {&ann, &bob}) {
        const std::optional<Shutdown> shutdown = client->waitFor<Shutdown>();
        QVERIFY(shutdown);
        QCOMPARE(shutdown->text, QByteArray("System shutdown"));
        QVERIFY(client->waitUntilClosed());
    }
    QVERIFY(host.waitForExit());
    QCOMPARE(host.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.process().exitCode(), 0);
    for (const QByteArray& secret : {AnnPassword, BobPassword, remembered->token})
        QVERIFY2(!host.log().contains(secret), host.log().constData());
}

void ServerProcessTest::killClosesTheSockets()
{
    RunningHost host;
    QVERIFY2(host.start(withData({})), host.log().constData());
    TestClient ann;
    TestClient stranger;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(stranger.connectTo(host.port()));
    QVERIFY(ann.enter("ann", AnnPassword));

    host.process().kill();
    QVERIFY(ann.waitUntilClosed());
    QVERIFY(stranger.waitUntilClosed());
    QVERIFY(host.waitForExit());
    QCOMPARE(host.process().exitStatus(), QProcess::CrashExit);
}

void ServerProcessTest::newPasswordReachesARunningHost()
{
    RunningHost host;
    QVERIFY2(host.start(withData({})), host.log().constData());
    const QByteArray newPassword = "bob's new password";
    QCOMPARE(run(withData({"user", "passwd", "bob"}), newPassword + '\n').exitCode, 0);

    TestClient withOld;
    QVERIFY(withOld.connectTo(host.port()));
    QCOMPARE(withOld.logIn("bob", BobPassword)->status, LoginStatus::Refused);
    TestClient withNew;
    QVERIFY(withNew.connectTo(host.port()));
    QCOMPARE(withNew.logIn("bob", newPassword)->status, LoginStatus::Accepted);
    QCOMPARE(run(withData({"user", "passwd", "bob"}), BobPassword + '\n').exitCode, 0);
}

void ServerProcessTest::selfSignedCertificateServesTls()
{
    QTemporaryDir dir;
    const QString out = dir.filePath("tls");
    const Finished made = run({"cert", "--out", out, "--name", "localhost"});
    QCOMPARE(made.exitCode, 0);
    const QString certificate = QDir(out).filePath("cert.pem");
    const QString key = QDir(out).filePath("key.pem");
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificate);
    QCOMPARE(chain.size(), 1);
    const QString fingerprint = zorbix::server::fingerprintOf(chain.first());
    QVERIFY2(made.output.contains(fingerprint.toLatin1()), made.output.constData());
    QCOMPARE(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(run({"cert", "--out", out, "--name", "localhost"}).exitCode, 1);

    RunningHost host;
    QVERIFY2(host.start(withData({"--cert", certificate, "--key", key})), host.log().constData());
    QVERIFY2(host.log().contains(fingerprint.toLatin1()), host.log().constData());
    TestClient ann;
    QVERIFY(ann.connectTo(host.port(), true));
    QCOMPARE(zorbix::server::fingerprintOf(static_cast<QSslSocket&>(ann.socket()).peerCertificate()), fingerprint);
    QVERIFY(ann.enter("ann", AnnPassword));
    host.process().terminate();
    QVERIFY(ann.waitFor<Shutdown>());
    QVERIFY(host.waitForExit());
    QCOMPARE(host.process().exitCode(), 0);
}

// Like every other command, cert takes --data; without --out it writes to the folder's tls.
void ServerProcessTest::certificateGoesIntoTheDataFolder()
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    const Finished made = run({"cert", "--data", data, "--name", "localhost"});
    QVERIFY2(made.exitCode == 0, made.output.constData());
    QCOMPARE(QSslCertificate::fromPath(QDir(data).filePath("tls/cert.pem")).size(), 1);
    QVERIFY(QFile::exists(QDir(data).filePath("tls/key.pem")));
    QCOMPARE(QFile::permissions(data) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
             QFile::Permissions());

    const QString out = dir.filePath("elsewhere");
    QCOMPARE(run({"cert", "--data", data, "--out", out, "--name", "localhost"}).exitCode, 0);
    QVERIFY(QFile::exists(QDir(out).filePath("cert.pem")));
}

QTEST_GUILESS_MAIN(ServerProcessTest)
#include "tst_serverprocess.moc"
