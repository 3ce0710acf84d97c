// SPDX-License-Identifier: GPL-3.0-or-later
// The zorbix-host program itself, run as a child process: its admin commands, and a host
// on a loopback port that SIGTERM stops in good order and kill -9 stops at once.
#include "connections/certificate.h"
#include "storage/database.h"
#include "storage/gamestore.h"
#include "support/hostprocess.h"
#include "support/testclient.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <unistd.h>

using namespace zorbix::protocol;
using namespace testaccounts;

namespace {

const QString Host = QStringLiteral(ZORBIX_HOST_BINARY);
constexpr int CommandTimeoutMs = 60'000;
const QString DatabaseName = QStringLiteral("zorbix-host.sqlite");
// File modes do not stop root: as root, the tests that need them run the host as nobody.
constexpr uid_t NobodyId = 65534;

Finished run(const QStringList& arguments, const QByteArray& input = {})
{
    return runToEnd(Host, arguments, input, CommandTimeoutMs);
}

// The command as a user whom the folder's modes bind: this one, or nobody when this is root
// (who then hands nobody the folders on the way).
Finished runBoundByModes(const QString& folder, const QStringList& arguments, int timeoutMs)
{
    if (geteuid() != 0)
        return runToEnd(Host, arguments, {}, timeoutMs);
    for (QDir dir(folder); dir.path() != QDir::tempPath() && !dir.isRoot(); dir.cdUp())
        chown(QFile::encodeName(dir.path()).constData(), NobodyId, NobodyId);
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        chown(QFile::encodeName(file.filePath()).constData(), NobodyId, NobodyId);
    const QString uid = QString::number(NobodyId);
    return runToEnd(QStringLiteral("setpriv"),
                      QStringList{"--reuid=" + uid, "--regid=" + uid, "--clear-groups", Host} + arguments, {}, timeoutMs);
}

// The answers to the requests from that one on.
std::function<bool(const Reply&)> answersFrom(quint32 id)
{
    return [id](const Reply& reply) { return reply.id >= id; };
}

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
    void wordsOfEachLanguageAreKeptApart();
    void sigtermTellsEveryPlayerSystemShutdown();
    void killClosesTheSockets();
    void talkLimitFollowsTheOption();
    void newPasswordReachesARunningHost();
    void aSolveShowsInTheAdminCommands();
    void wordStatsRankTheWordsPlayed_data();
    void wordStatsRankTheWordsPlayed();
    void selfSignedCertificateServesTls();
    void certificateGoesIntoTheDataFolder();
    void readOnlyDatabaseIsRefusedAtStart_data();
    void readOnlyDatabaseIsRefusedAtStart();
    void readOnlyFileSystemIsNamedAsSuch();
    void dataFolderThatCannotBeMadeSaysWhy();
    void lockedDatabaseIsReportedAsLocked();
    void firstStartsAtOnceAllSucceed();
    void heldWriteLockHoldsUpNoPlayer();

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
    const Finished ann = run(withData({"user", "add", "Ann"}), Ann.password + '\n');
    QCOMPARE(ann.exitCode, 0);
    QCOMPARE(ann.output, QByteArray("added ann\n"));
    const Finished bob = run(withData({"user", "add", "bob", "--sysop"}), Bob.password + '\n');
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
                                << QByteArray("ab: a word has at least 4 letters");
    QTest::newRow("not a word to retire") << QStringList{"words", "remove", "c4ts"} << QByteArray() << 1
                                          << QByteArray("c4ts: only the letters a to z make a word");
    QTest::newRow("retiring a word the dictionary lacks")
        << QStringList{"words", "remove", "qwerty"} << QByteArray() << 1
        << QByteArray("qwerty is not one of the dictionary's words");
    QTest::newRow("stats of no count") << QStringList{"words", "stats", "--count", "none"} << QByteArray() << 1
                                       << QByteArray("--count wants a number of at least 1");
    QTest::newRow("showing nobody") << QStringList{"user", "show", "zed"} << QByteArray() << 1
                                    << QByteArray("there is no account zed");
    QTest::newRow("removing without saying what of the points") << QStringList{"user", "remove", "ann"} << QByteArray()
                                                                << 1 << QByteArray("--keep-scores (they stay in the");
    QTest::newRow("renaming nobody") << QStringList{"user", "rename", "zed", "zoe"} << QByteArray() << 1
                                     << QByteArray("there is no account zed");
    QTest::newRow("renaming onto an account") << QStringList{"user", "rename", "ann", "BOB"} << QByteArray() << 1
                                              << QByteArray("the account bob exists already");
    QTest::newRow("renaming to a bad name") << QStringList{"user", "rename", "ann", "a b"} << QByteArray() << 1
                                            << QByteArray("an account name is 1 to 16");
    QTest::newRow("resetting without a name") << QStringList{"scores", "reset"} << QByteArray() << 2
                                              << QByteArray("usage: zorbix-host scores reset NAME | reset --all");
    QTest::newRow("resetting nobody's points") << QStringList{"scores", "reset", "zed"} << QByteArray() << 1
                                               << QByteArray("zed has no points");
    QTest::newRow("resetting points in a room of none")
        << QStringList{"scores", "reset", "ann", "--room", "quick"} << QByteArray() << 1
        << QByteArray("ann has no points in quick");
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << QByteArray() << 2 << QByteArray("Usage:");
    QTest::newRow("plain TCP off loopback") << QStringList{"serve", "--listen", "0.0.0.0:0"} << QByteArray() << 2
                                            << QByteArray("loopback address only");
    QTest::newRow("certificate without key") << QStringList{"serve", "--cert", "cert.pem"} << QByteArray() << 2
                                             << QByteArray("cert and key go together");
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
    // Three words cannot be a whole dictionary unless the operator says so.
    const Finished refused = run(withData({"words", "import", list.fileName()}));
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.output.contains("would be the whole dictionary, and it has 3 of 4 to 6 letters, 0 of 7 to 9 "
                                     "letters, 0 of 10 to 15 letters, where a dictionary needs at least 100 of each; "
                                     "nothing was imported. Give --replace"),
             refused.output.constData());
    QCOMPARE(run(withData({"words", "list"})).output, QByteArray());
    const Finished imported = run(withData({"words", "import", list.fileName(), "--replace"}));
    QCOMPARE(imported.exitCode, 0);
    QVERIFY2(imported.output.startsWith("the dictionary was empty: the 3 words of " + list.fileName().toUtf8()
                                        + " are all of it now, and serve will not fill it from Debian's lists; 2 lines"),
             imported.output.constData());
    QCOMPARE(run(withData({"words", "add", "Zebra"})).output, QByteArray("added zebra\n"));
    QCOMPARE(run(withData({"words", "list"})).output, QByteArray("apple\nbanana\nplanet\nzebra\n"));
    // Replacing a dictionary retires what the file does not have.
    const Finished replaced = run(withData({"words", "import", list.fileName(), "--replace"}));
    QVERIFY2(replaced.output.endsWith("retired 1 words that " + list.fileName().toUtf8()
                                      + " does not have: they still win as answers\n"),
             replaced.output.constData());
    QCOMPARE(run(withData({"words", "list"})).output, QByteArray("apple\nbanana\nplanet\nzebra\tretired\n"));
}

void ServerProcessTest::wordsOfEachLanguageAreKeptApart()
{
    QTemporaryDir dir;
    QFile list(dir.filePath("german.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Straße\nÄpfel\nab\n");
    list.close();
    const Finished imported = run(withData({"words", "import", list.fileName(), "--replace", "--language", "de"}));
    QVERIFY2(imported.output.contains("1 lines were not new words of 4 to 15 letters of the German alphabet"),
             imported.output.constData());
    QCOMPARE(run(withData({"words", "list", "--language", "de"})).output, QByteArray("straße\näpfel\n"));
    QCOMPARE(run(withData({"words", "add", "Größe", "--language", "de"})).output, QByteArray("added größe\n"));
    QVERIFY(run(withData({"words", "add", "größe"})).output.contains("größe: only the letters a to z make a word"));
    QVERIFY(!run(withData({"words", "list"})).output.contains("straße"));
    const QByteArray languages = run(withData({"words", "languages"})).output;
    QVERIFY2(QRegularExpression(QStringLiteral("\\nde +German +3 +0  wngerman, wswiss"))
                 .match(QString::fromUtf8(languages))
                 .hasMatch(),
             languages.constData());
}

void ServerProcessTest::sigtermTellsEveryPlayerSystemShutdown()
{
    HostProcess host(m_data.path());
    QVERIFY2(host.serve(), host.log().constData());
    TestClient ann;
    TestClient bob;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(bob.connectTo(host.port()));
    const std::optional<LoginResult> remembered = ann.logIn(Ann.name, Ann.password, LoginMethod::Password, true);
    QVERIFY(remembered && remembered->status == LoginStatus::Accepted);
    QVERIFY(bob.enter(Bob));

    QVERIFY(host.stop(SIGTERM));
    QCOMPARE(host.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.process().exitCode(), 0);
    for (TestClient* client : {&ann, &bob}) {
        const std::optional<Shutdown> shutdown = client->waitFor<Shutdown>();
        QVERIFY(shutdown);
        QCOMPARE(shutdown->text, QByteArray("System shutdown"));
        QVERIFY(client->waitUntilClosed());
    }
    for (const QByteArray& secret : {Ann.password, Bob.password, remembered->token})
        QVERIFY2(!host.log().contains(secret), host.log().constData());
}

void ServerProcessTest::killClosesTheSockets()
{
    HostProcess host(m_data.path());
    QVERIFY2(host.serve(), host.log().constData());
    TestClient ann;
    TestClient stranger;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(stranger.connectTo(host.port()));
    QVERIFY(ann.enter(Ann));

    QVERIFY(host.stop(SIGKILL));
    QCOMPARE(host.process().exitStatus(), QProcess::CrashExit);
    QVERIFY(ann.waitUntilClosed());
    QVERIFY(stranger.waitUntilClosed());
}

// Twelve lines at once are beyond the game's default of five within 3 s.
void ServerProcessTest::talkLimitFollowsTheOption()
{
    constexpr int Lines = 12;
    HostProcess host(m_data.path());
    QVERIFY2(host.serve({}, {"--flood-lines", QString::number(Lines)}), host.log().constData());
    TestClient ann;
    TestClient bob;
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(bob.join(host.port(), Bob));
    for (int i = 0; i < Lines; ++i)
        ann.writeLater("sau:tlkout", "line " + QByteArray::number(i));
    const auto linesFromAnn = [&] {
        const QList<QByteArray> talk = bob.unsolicited("sa:tlking");
        return std::count_if(talk.begin(), talk.end(), [](const QByteArray& line) { return line.startsWith("ANN: line"); });
    };
    QVERIFY(bob.waitUntil([&] { return linesFromAnn() == Lines; }));
    QVERIFY(!ann.unsolicited("sa:tlking").contains("Slow down: lines are being dropped."));
}

void ServerProcessTest::newPasswordReachesARunningHost()
{
    HostProcess host(m_data.path());
    QVERIFY2(host.serve(), host.log().constData());
    const QByteArray newPassword = "bob's new password";
    QCOMPARE(run(withData({"user", "passwd", "bob"}), newPassword + '\n').exitCode, 0);

    TestClient withOld;
    QVERIFY(withOld.connectTo(host.port()));
    QCOMPARE(withOld.logIn(Bob.name, Bob.password)->status, LoginStatus::Refused);
    TestClient withNew;
    QVERIFY(withNew.connectTo(host.port()));
    QCOMPARE(withNew.logIn("bob", newPassword)->status, LoginStatus::Accepted);
    QCOMPARE(run(withData({"user", "passwd", "bob"}), Bob.password + '\n').exitCode, 0);
}

// The host measures the solve and stores it with the score; the admin commands show it, and
// the word's record, once the host has stopped.
void ServerProcessTest::aSolveShowsInTheAdminCommands()
{
    QCOMPARE(run(withData({"words", "import", qEnvironmentVariable("ZORBIX_TEST_DATA") + "/words.txt", "--replace"}))
                 .exitCode,
             0);
    HostProcess host(m_data.path());
    QVERIFY2(host.serve(), host.log().constData());
    TestClient ann;
    QVERIFY(ann.join(host.port(), Ann));
    const std::optional<QByteArray> welcome = ann.waitForUnsolicited("sa:tlking");
    QVERIFY(welcome && welcome->startsWith("Welcome to main on ") && welcome->contains(", ANN. "));
    const std::optional<QByteArray> dealt = ann.waitForUnsolicited("sa:word");
    QVERIFY(dealt);
    QByteArray letters = dealt->split('\t').first().toLower();
    std::sort(letters.begin(), letters.end());
    QByteArray answer;
    for (const QByteArray& word : run(withData({"words", "list"})).output.split('\n')) {
        QByteArray sorted = word;
        std::sort(sorted.begin(), sorted.end());
        if (sorted == letters)
            answer = word;
    }
    QVERIFY2(!answer.isEmpty(), dealt->constData());
    const std::optional<Reply> solved = ann.write("sau:tlkout", answer);
    QVERIFY(solved && solved->result == 1);
    const std::optional<QByteArray> time = ann.waitForUnsolicited("sa:tlking");
    QVERIFY(time && time->startsWith("ANN solved it in ") && time->endsWith(" seconds."));
    const QByteArray seconds = time->sliced(17, time->size() - 17 - 9);
    const std::optional<QByteArray> points = ann.waitForUnsolicited("sa:tlking");
    QCOMPARE(points.value_or(""), "You score " + QByteArray::number(answer.size()) + " points.");
    QVERIFY(host.stop(SIGTERM));

    const Finished shown = run(withData({"user", "show", "ann"}));
    QCOMPARE(shown.exitCode, 0);
    QVERIFY2(shown.output.contains("points         " + QByteArray::number(answer.size()) + '\n'), shown.output);
    QVERIFY2(shown.output.contains("best streak    -\n"), shown.output);
    QVERIFY2(shown.output.contains("fastest solve  " + seconds + " seconds\n"), shown.output);
    const Finished stats = run(withData({"words", "stats"}));
    QCOMPARE(stats.exitCode, 0);
    QVERIFY2(stats.output.startsWith("hardest of the 1 words played:\n"), stats.output);
    // The word dealt, which the answer may be an anagram of: one deal, solved before any hint.
    const QRegularExpressionMatch played =
        QRegularExpression(QStringLiteral("\\n  ([a-z]+) +1 +1 +1/0/0 +0% +[0-9]+\\.[0-9] s +0\\n"))
            .match(QString::fromLatin1(stats.output));
    QVERIFY2(played.hasMatch(), stats.output);
    QByteArray playedLetters = played.captured(1).toLatin1();
    std::sort(playedLetters.begin(), playedLetters.end());
    QCOMPARE(playedLetters, letters);

    QCOMPARE(run(withData({"words", "remove", answer})).exitCode, 0);
    QVERIFY(run(withData({"words", "list"})).output.contains(answer + "\tretired\n"));
    QVERIFY(run(withData({"words", "remove", answer})).output.contains("is retired already"));
    QCOMPARE(run(withData({"words", "add", answer})).output, "brought back " + answer + ": it is dealt again\n");
}

// What `words stats` prints, in order: the titles, and the first column of every word's line.
QList<QByteArray> titlesAndWords(const QByteArray& output)
{
    QList<QByteArray> read;
    for (const QByteArray& line : output.split('\n')) {
        if (!line.startsWith("  "))
            read.append(line);
        else if (!line.startsWith("  WORD"))
            read.append(line.simplified().split(' ').first());
    }
    read.removeAll(QByteArray());
    return read;
}

void ServerProcessTest::wordStatsRankTheWordsPlayed_data()
{
    QTest::addColumn<QStringList>("count");
    QTest::addColumn<QList<QByteArray>>("listed");
    const QByteArray title = "hardest of the 5 words played:";
    QTest::newRow("ten of each: the hardest take the odd word")
        << QStringList{} << QList<QByteArray>{title, "orange", "lemon", "cider", "easiest:", "quick", "steady"};
    QTest::newRow("two of each") << QStringList{"--count", "2"}
                                 << QList<QByteArray>{title, "orange", "lemon", "easiest:", "quick", "steady"};
}

// Rounds solved before any hint (fast and slow), after one hint, after two, and never; a word
// never played is left out, and a retired word is marked.
void ServerProcessTest::wordStatsRankTheWordsPlayed()
{
    QFETCH(QStringList, count);
    QFETCH(QList<QByteArray>, listed);
    QTemporaryDir data;
    {
        zorbix::storage::Database database;
        QVERIFY(database.open(QDir(data.path()).filePath(DatabaseName)));
        zorbix::storage::GameStore store(database);
        for (const QByteArray word : {"quick", "steady", "cider", "lemon", "orange", "grape"})
            QVERIFY(store.addWord(word));
        const auto solved = [](const QByteArray& word, int hints, qint64 ms) {
            return zorbix::game::RoundRecord{
                .word = word, .solved = true, .hints = hints, .solveMs = ms, .solver = "ann", .points = 1, .streak = 1};
        };
        zorbix::game::RoundRecord unsolved;
        unsolved.word = "orange";
        for (const zorbix::game::RoundRecord& round :
             {solved("quick", 0, 2'000), solved("quick", 0, 2'200), solved("steady", 0, 8'000), solved("cider", 1, 25'000),
              solved("lemon", 2, 40'000), unsolved, unsolved})
            QVERIFY(store.roundEnded(round));
        QCOMPARE(store.retire("orange"), zorbix::storage::GameStore::Retired::Done);
    }
    const Finished stats = run(QStringList{"words", "stats", "--data", data.path()} + count);
    QCOMPARE(stats.exitCode, 0);
    QCOMPARE(titlesAndWords(stats.output), listed);
    const auto lineOf = [&](const QByteArray& word) {
        for (const QByteArray& line : stats.output.split('\n')) {
            if (line.startsWith("  " + word + ' '))
                return line.simplified();
        }
        return QByteArray();
    };
    QCOMPARE(lineOf("orange"), QByteArray("orange 2 0 0/0/0 100% - 2 retired"));
    QCOMPARE(lineOf("lemon"), QByteArray("lemon 1 1 0/0/1 67% 40.0 s 0"));
    QCOMPARE(lineOf("quick"), QByteArray("quick 2 2 2/0/0 0% 2.1 s 0"));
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

    HostProcess host(m_data.path());
    QVERIFY2(host.serve(out), host.log().constData());
    QVERIFY2(host.log().contains(fingerprint.toLatin1()), host.log().constData());
    TestClient ann;
    QVERIFY(ann.connectTo(host.port(), true));
    QCOMPARE(zorbix::server::fingerprintOf(static_cast<QSslSocket&>(ann.socket()).peerCertificate()), fingerprint);
    QVERIFY(ann.enter(Ann));
    QVERIFY(host.stop(SIGTERM));
    QCOMPARE(host.process().exitCode(), 0);
    QVERIFY(ann.waitFor<Shutdown>());
}

void ServerProcessTest::readOnlyDatabaseIsRefusedAtStart_data()
{
    QTest::addColumn<QFile::Permissions>("fileMode");
    QTest::addColumn<QFile::Permissions>("folderMode");
    const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions readOnly = QFile::ReadOwner;
    const QFile::Permissions folder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QTest::newRow("read-only file") << readOnly << folder;
    QTest::newRow("read-only folder") << readWrite << (folder & ~QFile::Permissions(QFile::WriteOwner));
}

void ServerProcessTest::readOnlyDatabaseIsRefusedAtStart()
{
    QFETCH(QFile::Permissions, fileMode);
    QFETCH(QFile::Permissions, folderMode);
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    QCOMPARE(run({"words", "add", "planet", "--data", data}).exitCode, 0);
    const QString database = QDir(data).filePath(DatabaseName);
    QVERIFY(QFile::setPermissions(database, fileMode));
    QVERIFY(QFile::setPermissions(data, folderMode));

    // A host that wrongly starts is stopped by the time limit and fails the test.
    const Finished served = runBoundByModes(data, {"serve", "--listen", "127.0.0.1:0", "--data", data}, 15'000);
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(served.exitCode, 1);
    QVERIFY2(served.output.contains("read-only") && served.output.contains(database.toUtf8()),
             served.output.constData());
    QVERIFY2(!served.output.contains("listening"), served.output.constData());
    // Reading the file made its log and index files; refusing it leaves none behind.
    QVERIFY(!QFile::exists(database + "-wal"));
    QVERIFY(!QFile::exists(database + "-shm"));
}

// The operator is told why the folder cannot be made, not only that it cannot.
void ServerProcessTest::dataFolderThatCannotBeMadeSaysWhy()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("a file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString data = dir.filePath("a file/data");
    const Finished listed = run({"words", "list", "--data", data});
    QCOMPARE(listed.exitCode, 1);
    QVERIFY2(listed.output.contains(("cannot make the data folder " + data + ": Not a directory").toUtf8()),
             listed.output.constData());
}

// A data folder on a file system mounted read-only (a read-only bind mount of a container,
// say) is named as read-only, not as a file that cannot be opened.
void ServerProcessTest::readOnlyFileSystemIsNamedAsSuch()
{
    if (geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        QSKIP("mounting read-only takes root and unshare");
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    QCOMPARE(run({"words", "add", "planet", "--data", data}).exitCode, 0);
    const Finished served =
        runToEnd(QStringLiteral("unshare"),
                 QStringList{"--mount", "sh", "-c", "mount --bind -o ro \"$0\" \"$0\" && exec \"$@\"", data, Host,
                             "serve", "--listen", "127.0.0.1:0", "--data", data},
                 {}, 15'000);
    if (served.output.contains("mount:"))
        QSKIP(qPrintable("this machine does not allow a mount here: " + served.output));
    QCOMPARE(served.exitCode, 1);
    QVERIFY2(served.output.contains("the database is read-only"), served.output.constData());
}

void ServerProcessTest::lockedDatabaseIsReportedAsLocked()
{
    QTemporaryDir dir;
    QCOMPARE(run({"words", "add", "planet", "--data", dir.path()}).exitCode, 0);
    {
        // Another program's connection that keeps the file to itself while it writes.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(dir.filePath(DatabaseName));
        QVERIFY(holder.open());
        QSqlQuery query(holder);
        QVERIFY(query.exec("PRAGMA locking_mode = EXCLUSIVE"));
        QVERIFY(query.exec("BEGIN EXCLUSIVE"));
        QVERIFY(query.exec("INSERT INTO words (word) VALUES ('zebra')"));

        const Finished listed = run({"words", "list", "--data", dir.path()});
        QCOMPARE(listed.exitCode, 1);
        QVERIFY2(listed.output.contains("locked by another process"), listed.output.constData());
        QVERIFY2(!listed.output.contains("damaged"), listed.output.constData());
        QVERIFY(query.exec("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    QCOMPARE(run({"words", "list", "--data", dir.path()}).output, QByteArray("planet\n"));
}

void ServerProcessTest::firstStartsAtOnceAllSucceed()
{
    const QList<QByteArray> words{"alpha", "bravo", "charlie", "delta", "echo",   "foxtrot",
                                  "golf",  "hotel", "india",   "juliet", "kilo", "lima"};
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        std::vector<std::unique_ptr<QProcess>> commands;
        for (const QByteArray& word : words) {
            commands.push_back(std::make_unique<QProcess>());
            commands.back()->start(Host, {"words", "add", QString::fromLatin1(word), "--data", data});
        }
        for (qsizetype i = 0; i < words.size(); ++i) {
            QProcess& command = *commands[size_t(i)];
            QVERIFY(command.waitForFinished(CommandTimeoutMs));
            const QByteArray said = command.readAllStandardOutput() + command.readAllStandardError();
            QCOMPARE(said, "added " + words[i] + '\n');
            QCOMPARE(command.exitCode(), 0);
        }
        QList<QByteArray> listed = run({"words", "list", "--data", data}).output.split('\n');
        listed.removeAll(QByteArray());
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, words);
    }
}

// Another program keeps the write lock while a player scores: the game goes on for
// everyone (the winner's next line is relayed, another player's talk is answered), but the
// winner's answer and what follows it wait until the points are written once the lock is
// gone, in order: a point answered is a point on disk.
void ServerProcessTest::heldWriteLockHoldsUpNoPlayer()
{
    QTemporaryDir dir;
    HostProcess host(dir.path());
    QVERIFY(host.addAccounts({Ann, Bob, Carl}));
    QVERIFY(host.command({"words", "add", "planet"}));
    QVERIFY2(host.serve(), host.log().constData());
    TestClient ann;
    TestClient bob;
    TestClient carl;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(bob.connectTo(host.port()));
    QVERIFY(carl.connectTo(host.port()));
    QVERIFY(ann.enter(Ann));
    QVERIFY(bob.enter(Bob));
    QVERIFY(ann.waitForUnsolicited("sa:word"));

    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
    holder.setDatabaseName(QDir(dir.path()).filePath(DatabaseName));
    QVERIFY(holder.open());
    quint32 won = 0;
    {
        QSqlQuery query(holder);
        QVERIFY(query.exec("BEGIN IMMEDIATE"));
        QVERIFY(query.exec("INSERT INTO words (word) VALUES ('zebra')"));

        carl.startLogIn(Carl.name, Carl.password, LoginMethod::Password, true);
        won = ann.writeLater("sau:tlkout", "planet");
        ann.writeLater("sau:tlkout", "hello");
        QVERIFY(bob.waitFor<Unsolicited>([](const Unsolicited& m) { return m.value == "ANN: hello"; }));
        const std::optional<Reply> talked = bob.write("sau:tlkout", "well done");
        QVERIFY(talked);
        QCOMPARE(talked->result, 0);
        // Long enough for Carl's password to be checked, well within the 5 s busy timeout.
        QTest::qWait(1500);
        QVERIFY2(!ann.take<Reply>(answersFrom(won)), "the win was answered before its points were on disk");
        QVERIFY2(!carl.take<LoginResult>(), "a remember-me token was handed out before it was on disk");
        QVERIFY(query.exec("ROLLBACK"));
    }
    const std::optional<Reply> solved = ann.waitFor<Reply>(answersFrom(won));
    QVERIFY(solved);
    QCOMPARE(solved->id, won);
    QCOMPARE(solved->result, 1);
    QVERIFY(ann.replyTo(won + 1));
    QVERIFY2(!ann.unsolicited("sa:tlking").contains("Your points could not be saved."),
             "the game gave up on the database");
    const std::optional<LoginResult> remembered = carl.waitFor<LoginResult>();
    QVERIFY(remembered);
    QCOMPARE(remembered->status, LoginStatus::Accepted);
    QVERIFY(!remembered->token.isEmpty());
    QSqlQuery tokens(holder);
    QVERIFY(tokens.exec("SELECT count(*) FROM host_tokens WHERE account = 'carl'") && tokens.next());
    QCOMPARE(tokens.value(0).toInt(), 1);
    tokens = QSqlQuery();
    QSqlQuery points(holder);
    QVERIFY(points.exec("SELECT points FROM scores WHERE name = 'ann'") && points.next());
    QVERIFY(points.value(0).toLongLong() > 0);
    points = QSqlQuery();
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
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
#include "test_serverprocess.moc"
