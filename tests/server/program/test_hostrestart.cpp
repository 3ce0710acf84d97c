// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-host restarted by its operator in the middle of a round, as a child process with
// two players on it: one remembered, one with the session token of a plain login. Both are
// told the host restarts (not that it shuts down), both log in again with their tokens
// once it is back, and neither loses a point, not even one won while the database was held
// locked as the restart was asked for: the host ends only once its writes are on disk.
#include "protocol/packets.h"
#include "support/hostprocess.h"
#include "support/testclient.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace zorbix::protocol;
using namespace testaccounts;
namespace packets = zorbix::packets;

namespace {

const QList<QByteArray> Words{"planet", "orange"};
constexpr int RestartExitCode = 75;

QByteArray sortedLetters(QByteArray word)
{
    word = word.toLower();
    std::sort(word.begin(), word.end());
    return word;
}

// The word of the puzzle as the host deals it ("LETTERS\t..."), from the words it was given.
QByteArray answerTo(const QByteArray& puzzle)
{
    const QByteArray letters = sortedLetters(puzzle.split('\t').constFirst());
    const auto found = std::find_if(Words.cbegin(), Words.cend(),
                                    [&](const QByteArray& word) { return sortedLetters(word) == letters; });
    return found == Words.cend() ? QByteArray() : *found;
}

// The player's points as `user show` prints them.
QByteArray pointsLine(const QByteArray& shown)
{
    for (const QByteArray& line : shown.split('\n')) {
        if (line.trimmed().startsWith("points"))
            return line.simplified();
    }
    return {};
}

} // namespace

class HostRestartTest : public QObject
{
    Q_OBJECT

private slots:
    void restartMidRoundKeepsEveryPlayerAndEveryPoint();
};

void HostRestartTest::restartMidRoundKeepsEveryPlayerAndEveryPoint()
{
    QTemporaryDir dir;
    HostProcess host(dir.path());
    QVERIFY(host.addAccounts({Ann, Bob}));
    for (const QByteArray& word : Words)
        QVERIFY(host.command({"words", "add", QString::fromLatin1(word)}));
    QVERIFY2(host.serve({}, {"--pause-seconds", "1"}), host.log().constData());

    TestClient ann;
    TestClient bob;
    QVERIFY(ann.connectTo(host.port()));
    QVERIFY(bob.connectTo(host.port()));
    const std::optional<LoginResult> remembered = ann.logIn(Ann.name, Ann.password, LoginMethod::Password, true);
    const std::optional<LoginResult> plain = bob.logIn(Bob.name, Bob.password);
    QVERIFY(remembered && remembered->status == LoginStatus::Accepted && remembered->token.size() == 64);
    QVERIFY(plain && plain->status == LoginStatus::Accepted && plain->token.size() == 64);
    QVERIFY(ann.announce(packets::EnterGame));
    QVERIFY(bob.announce(packets::EnterGame));

    // Ann wins the first round; Bob wins the next while another program holds the database.
    const std::optional<QByteArray> first = ann.waitForUnsolicited(packets::Word);
    QVERIFY(first && !answerTo(*first).isEmpty());
    const std::optional<Reply> annWon = ann.write(packets::TalkOut, answerTo(*first));
    QVERIFY(annWon && annWon->result == 1);
    QVERIFY(bob.waitForUnsolicited(packets::Word));
    const std::optional<QByteArray> second = bob.waitForUnsolicited(packets::Word);
    QVERIFY(second && !answerTo(*second).isEmpty());

    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(QDir(dir.path()).filePath(QStringLiteral("zorbix-host.sqlite")));
    QVERIFY(holder.open());
    {
        QSqlQuery lock(holder);
        QVERIFY(lock.exec("BEGIN IMMEDIATE"));
        bob.writeLater(packets::TalkOut, answerTo(*second));
        QVERIFY(ann.waitFor<Unsolicited>([](const Unsolicited& m) { return m.value.startsWith("BOB solved it"); }));
        QVERIFY(host.command({"ctl", "restart"}));
        const std::optional<Shutdown> told = ann.waitFor<Shutdown>();
        QVERIFY(told);
        QCOMPARE(told->text, QByteArray("System restart"));
        QVERIFY(ann.waitUntilClosed());
        // The host waits for its writes, which wait for the lock.
        QVERIFY2(host.process().state() == QProcess::Running, host.log().constData());
        QVERIFY(lock.exec("ROLLBACK"));
    }
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    QVERIFY(host.waitUntilEnded());
    QCOMPARE(host.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.process().exitCode(), RestartExitCode);
    QVERIFY2(!host.log().contains("could not be made"), host.log().constData());

    QVERIFY2(host.serveAgain(), host.log().constData());
    TestClient annBack;
    TestClient bobBack;
    QVERIFY(annBack.connectTo(host.port()));
    QVERIFY(bobBack.connectTo(host.port()));
    QCOMPARE(annBack.logIn("ann", remembered->token, LoginMethod::Token)->status, LoginStatus::Accepted);
    QCOMPARE(bobBack.logIn("bob", plain->token, LoginMethod::Token)->status, LoginStatus::Accepted);
    QVERIFY(annBack.announce(packets::EnterGame));
    QVERIFY(bobBack.announce(packets::EnterGame));
    QCOMPARE(annBack.read(packets::Users)->text, QByteArray("ann\tbob"));

    const QByteArray annPoints = "points " + QByteArray::number(answerTo(*first).size());
    const QByteArray bobPoints = "points " + QByteArray::number(answerTo(*second).size());
    for (const auto& [name, points] : {std::pair{"ann", annPoints}, std::pair{"bob", bobPoints}}) {
        const Finished shown =
            runToEnd(HostProcess::program(), {"user", "show", name, "--data", dir.path()}, {}, HostProcess::WaitMs);
        QVERIFY2(shown.exitCode == 0, shown.output.constData());
        QVERIFY2(pointsLine(shown.output) == points, shown.output.constData());
    }
    for (const QByteArray& secret : {Ann.password, Bob.password, remembered->token, plain->token})
        QVERIFY2(!host.log().contains(secret), host.log().constData());
}

QTEST_GUILESS_MAIN(HostRestartTest)
#include "test_hostrestart.moc"
