// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: zorbix-host serving TLS on a loopback port, and two players, each a bot
// process on the real hostcli routines, playing one round; then the host stopped. And the
// real client, pointed at a host that is down, ending at once with one line from hostcli.
#include "support/hostprocess.h"
#include "support/networkprofile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The limit for each wait on its own, not for a whole test. A wait ends as soon as its condition
// holds, so a passing run does not spend it.
constexpr int WaitMs = 30'000;

// One player: a bot process with its own hostcli home, whose report lines are kept.
class Player
{
public:
    // Starting does not block and its failure is not reported here: a bot that cannot start shows
    // up as a "ready" line that does not come in time.
    Player(const QString& home, const QByteArray& password, const QString& wordFile)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOSTCLI_HOME"), home);
        environment.insert(QStringLiteral("HOSTCLI_PASSWORD"), QString::fromUtf8(password));
        m_process.setProcessEnvironment(environment);
        // The bot's stderr goes straight to the test's own, so stdout holds report lines only.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // This runs when Qt handles the process's events, so new lines appear only during a wait.
        // An unfinished line stays in the process's buffer until its newline comes, and chopped(1)
        // then takes that newline off.
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            while (m_process.canReadLine())
                m_lines << QString::fromLatin1(m_process.readLine()).chopped(1);
        });
        m_process.start(QStringLiteral(ZORBIX_BOT_PROGRAM), {wordFile});
    }

    // A failed check returns early from the test and can leave the bot running. The wait is here
    // because m_lines, which the slot above appends to, is destroyed before m_process.
    ~Player()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(WaitMs);
        }
    }

    // The bot acts on a command only once it has read the newline.
    void send(const QByteArray& command) { m_process.write(command + '\n'); }
    const QStringList& lines() const { return m_lines; }
    QProcess& process() { return m_process; }

    // The last line that starts with prefix, without it; empty when there is none.
    QString last(const QString& prefix) const
    {
        // From the newest back, so that a later report of the same kind replaces an earlier one.
        for (auto line = m_lines.crbegin(); line != m_lines.crend(); ++line) {
            if (line->startsWith(prefix))
                return line->mid(prefix.size());
        }
        return {};
    }
    // Lines are never removed, so a second wait for the same prefix would be met at once by the
    // old line.
    bool has(const QString& prefix) const
    {
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const QString& line) { return line.startsWith(prefix); });
    }

private:
    QProcess m_process;
    QStringList m_lines;
};

// Gives every match in order, so comparing the result checks the count as well as the text.
QStringList linesStartingWith(const QStringList& lines, const QString& prefix)
{
    QStringList found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const QString& line) { return line.startsWith(prefix); });
    return found;
}

// Cuts at the first TAB, as the bot does for the puzzle it solves; a value with no TAB is returned
// whole.
QString puzzleOf(const QString& wordValue)
{
    return wordValue.section(u'\t', 0, 0);
}

} // namespace

// Qt Test runs initTestCase first, and a failure there skips the tests. Both tests put their files
// in m_dir, under different names.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void twoPlayersPlayARound();
    void clientEndsAtOnceWhenTheHostIsDown();

private:
    QTemporaryDir m_dir;
    QString m_wordFile;
};

void TestEndToEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_wordFile = QDir(qEnvironmentVariable("ZORBIX_TEST_DATA")).filePath(QStringLiteral("words.txt"));
    QVERIFY(QFile::exists(m_wordFile));
}

void TestEndToEnd::twoPlayersPlayARound()
{
    // Declared before the players, so that on an early return they are destroyed first and the
    // host after them.
    HostProcess host(m_dir.filePath(QStringLiteral("data")));
    QVERIFY(host.importWords(m_wordFile));
    QVERIFY(host.addUser(QStringLiteral("alice"), "alice's password"));
    QVERIFY(host.addUser(QStringLiteral("bob"), "bob's password"));
    const QString certificates = m_dir.filePath(QStringLiteral("certificates"));
    QVERIFY(HostProcess::makeCertificate(certificates));
    QVERIFY(host.serve(certificates));

    const QString aliceHome = m_dir.filePath(QStringLiteral("alice"));
    const QString bobHome = m_dir.filePath(QStringLiteral("bob"));
    // The profiles come after serve, as they need the port the host is serving on.
    QVERIFY(writeDefaultProfile(aliceHome, NetworkProfile(host.port(), QStringLiteral("alice"))));
    QVERIFY(writeDefaultProfile(bobHome, NetworkProfile(host.port(), QStringLiteral("bob"))));

    Player alice(aliceHome, "alice's password", m_wordFile);
    QTRY_VERIFY_WITH_TIMEOUT(alice.has(QStringLiteral("ready")), WaitMs);
    Player bob(bobHome, "bob's password", m_wordFile);
    QTRY_VERIFY_WITH_TIMEOUT(bob.has(QStringLiteral("ready")), WaitMs);
    // The password is taken out of the environment once it is read.
    QCOMPARE(bob.last(QStringLiteral("ready ")), QStringLiteral("password env cleared"));

    // Both see the same puzzle.
    QTRY_VERIFY_WITH_TIMEOUT(alice.has(QStringLiteral("packet sa:word\t")), WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(bob.has(QStringLiteral("packet sa:word\t")), WaitMs);
    const QString puzzle = puzzleOf(alice.last(QStringLiteral("packet sa:word\t")));
    // last gives an empty text when nothing matches, and two empty puzzles would compare equal.
    QVERIFY(!puzzle.isEmpty());
    QCOMPARE(puzzleOf(bob.last(QStringLiteral("packet sa:word\t"))), puzzle);

    // Talk reaches the other player.
    alice.send("say hello there, bob");
    QTRY_VERIFY_WITH_TIMEOUT(alice.has(QStringLiteral("result ")), WaitMs);
    QCOMPARE(alice.last(QStringLiteral("result ")), QStringLiteral("0"));
    QTRY_VERIFY_WITH_TIMEOUT(bob.has(QStringLiteral("packet sa:tlking\tALICE: hello there, bob")), WaitMs);

    // Bob solves it; Alice is told who and what.
    bob.send("solve");
    QTRY_VERIFY_WITH_TIMEOUT(bob.has(QStringLiteral("solved ")), WaitMs);
    // "solved cider result 1" leaves "cider", "result", "1". With no word found the first part is
    // empty but there are still three, so the size alone does not prove an answer.
    const QStringList solved = bob.last(QStringLiteral("solved ")).split(u' ');
    QCOMPARE(solved.size(), 3);
    QCOMPARE(solved.at(2), QStringLiteral("1"));
    const QString answer = solved.at(0).toUpper();
    QTRY_VERIFY_WITH_TIMEOUT(alice.has(QStringLiteral("packet sa:gotans\t")), WaitMs);
    QCOMPARE(alice.last(QStringLiteral("packet sa:gotans\t")), QStringLiteral("bob\t") + answer);

    // The high scores show the winner.
    alice.send("read sa:hihsco");
    QTRY_VERIFY_WITH_TIMEOUT(alice.has(QStringLiteral("value sa:hihsco\t")), WaitMs);
    const QStringList scores = alice.last(QStringLiteral("value sa:hihsco\t")).split(u'\t');
    QCOMPARE(scores.size(), 2);
    QCOMPARE(scores.at(0), QStringLiteral("bob"));
    // toInt gives 0 for text that is not a number, so this refuses that too.
    QVERIFY(scores.at(1).toInt() > 0);

    // The host stops: both are told once, and end as the client does.
    QVERIFY(host.stop(SIGTERM));
    for (Player* player : {&alice, &bob}) {
        // The wait also collects the bot's last output, so the notice lines can be compared only
        // after it.
        QVERIFY(player->process().waitForFinished(WaitMs));
        QCOMPARE(player->process().exitCode(), 0);
        QCOMPARE(linesStartingWith(player->lines(), QStringLiteral("notice ")),
                 QStringList{QStringLiteral("notice System shutdown")});
    }
}

void TestEndToEnd::clientEndsAtOnceWhenTheHostIsDown()
{
    // A port that nothing listens on any more.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    // Read before close, after which serverPort gives 0. Listening without a port number made the
    // system pick a free one.
    const quint16 port = probe.serverPort();
    probe.close();
    const QString home = m_dir.filePath(QStringLiteral("client"));
    QVERIFY(writeDefaultProfile(home, NetworkProfile(port, QStringLiteral("alice"))));
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    // Qt warns on stderr about a runtime folder open to others when it looks that folder up, and
    // an extra line would break the count of one below.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOSTCLI_HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    client.setProcessEnvironment(environment);
    client.start(QStringLiteral(ZORBIX_CLIENT_PROGRAM));
    QVERIFY(client.waitForFinished(WaitMs));

    // Checked first, because the exit code means nothing after a crash.
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QVERIFY(client.exitCode() != 0);
    const QStringList errors = QString::fromLocal8Bit(client.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // Also guards constFirst below, which needs a list that is not empty.
    QCOMPARE(errors.size(), 1);
    // The port replaces %1, and the end of the pattern demands a reason after the last colon.
    QVERIFY2(QRegularExpression(QStringLiteral("^hostcli: cannot connect to 127\\.0\\.0\\.1:%1: cannot reach the host: "
                                               "\\S.*$")
                                    .arg(port))
                 .match(errors.constFirst())
                 .hasMatch(),
             qPrintable(errors.constFirst()));
}

// Makes the application object whose event loop the timed checks run while they wait.
QTEST_MAIN(TestEndToEnd)
#include "test_e2e.moc"
