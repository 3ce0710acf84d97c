// SPDX-License-Identifier: GPL-3.0-or-later
// The same requests on both hosts: the embedded host in this process, and zorbix-host on a
// loopback port spoken to over the wire. Each row is played by one player on a fresh host
// of each kind, with the one word "planet" in the dictionary and "platen" and "planer" in
// the larger list (in French, the one word "élève"); the results, the replies and the notices that player is sent must be the
// row's on both. Where the lines differ by host, in the player's name and in the time a
// solve took, the row reads NAME and #.#. An announce has no reply text and a read no
// result: the row has "" and 0 for them. A solve is told once its window for other correct
// lines has closed, on each host's own clock: a row waits for it with a step of its own,
// which has no result and no reply.
#include "embeddedhost/embeddedtransport.h"
#include "hostcli/connectionprofile.h"
#include "protocol/packets.h"
#include "support/hostprocess.h"
#include "support/testclient.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace zorbix;

namespace {

const QString DatabaseName = QStringLiteral("zorbix-host.sqlite");
const QByteArray Password = "a player's password";
const QByteArray Answer = "planet";
const QByteArray LargerList = "platen\nplaner\n";
const QByteArray FrenchAnswer = "élève";

struct Step
{
    QByteArray name;
    QByteArray data;
    packets::Kind kind = packets::Kind::Write;
    QByteArray awaited{}; // not empty: no request, but waiting for a chat line holding it
};
using Steps = QList<Step>;

// What the player saw of its steps.
struct Outcome
{
    QList<qint16> results;
    QList<QByteArray> replies;
    QList<QByteArray> notices; // the chat lines the host sent that player, as the row reads them
};

// The lines as a row reads them: the player's name, as it is and in capitals as the game
// shows it, reads NAME, and a solve's time reads #.#, with its decimal point or comma.
QList<QByteArray> asTheRowReads(const QList<QByteArray>& lines, const QByteArray& player)
{
    static const QRegularExpression time(QStringLiteral("\\d+[.,]\\d(?= )"));
    QList<QByteArray> read;
    for (const QByteArray& line : lines) {
        QString text = QString::fromUtf8(QByteArray(line).replace(player, "NAME").replace(player.toUpper(), "NAME"));
        read.append(text.replace(time, QStringLiteral("#.#")).toUtf8());
    }
    return read;
}

Steps talk(const QList<QByteArray>& lines)
{
    Steps steps;
    for (const QByteArray& line : lines)
        steps.append({packets::TalkOut, line});
    return steps;
}

Steps addWord(const QByteArray& word)
{
    return {{packets::AddWord, word.leftJustified(packets::AddWordWidth, ' ')}};
}

// A chat line holding the text has come: for one the host sends later.
Step heard(const QByteArray& awaited)
{
    return {{}, {}, packets::Kind::Unsolicited, awaited};
}

// The solve's announcement has come: it comes when the solve window closes.
Step solveTold(const QByteArray& announced = "solved it in")
{
    return heard(announced);
}

bool holds(const QList<QByteArray>& lines, const QByteArray& awaited)
{
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QByteArray& line) { return line.contains(awaited); });
}

Step announce(const QByteArray& name)
{
    return {name, {}, packets::Kind::Announce};
}

Step read(const QByteArray& name)
{
    return {name, {}, packets::Kind::Read};
}

// One step on the embedded host: its result, and its text in reply.
qint16 play(hostcli::EmbeddedTransport& host, const Step& step, QByteArray& reply)
{
    switch (step.kind) {
    case packets::Kind::Announce:
        return host.announce(step.name);
    case packets::Kind::Read:
        reply = host.read(step.name);
        return 0;
    case packets::Kind::Write:
    case packets::Kind::Unsolicited:
        break;
    }
    return host.write(step.name, step.data, reply);
}

std::optional<protocol::Reply> play(TestClient& player, const Step& step)
{
    switch (step.kind) {
    case packets::Kind::Announce:
        return player.announce(step.name);
    case packets::Kind::Read:
        return player.read(step.name);
    case packets::Kind::Write:
    case packets::Kind::Unsolicited:
        break;
    }
    return player.write(step.name, step.data);
}

class Notices : public hostcli::TransportEvents
{
public:
    void unsolicited(const QByteArray& name, const QByteArray& value) override
    {
        if (name == packets::Talking)
            lines.append(value);
    }
    void ended(const QString&, const hostcli::LinkProblem&) override {}

    QList<QByteArray> lines;
};

} // namespace

Q_DECLARE_METATYPE(Steps)

class HostParityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bothHostsAnswerAlike_data();
    void bothHostsAnswerAlike();
    void bothHostsJudgeFrenchAlike_data();
    void bothHostsJudgeFrenchAlike();

private:
    void playOnBoth(const QByteArray& language);
    std::optional<Outcome> playEmbedded(const QByteArray& language, const Steps& steps, bool sysop);
    std::optional<Outcome> playNetwork(const QByteArray& language, const Steps& steps, bool sysop);

    QTemporaryDir m_dir;
    QString m_wordList;
    QString m_frenchList;
    QString m_largerList;
    QString m_hostData; // accounts "player" and "sysop", the one word
};

void HostParityTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_wordList = m_dir.filePath("words.txt");
    QFile list(m_wordList);
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(Answer + '\n');
    list.close();
    m_largerList = m_dir.filePath("larger.txt");
    QFile larger(m_largerList);
    QVERIFY(larger.open(QIODevice::WriteOnly));
    larger.write(LargerList);
    larger.close();
    m_frenchList = m_dir.filePath("french.txt");
    QFile french(m_frenchList);
    QVERIFY(french.open(QIODevice::WriteOnly));
    french.write(FrenchAnswer + '\n');
    french.close();
    m_hostData = m_dir.filePath("host");
    HostProcess host(m_hostData);
    QVERIFY(host.addUser("player", Password));
    QVERIFY(host.command({"user", "add", "sysop", "--sysop"}, Password + '\n'));
    QVERIFY(host.importWords(m_wordList));
    QVERIFY(host.command({"words", "import", "--larger", m_largerList}));
    QVERIFY(host.command({"words", "import", "--language", "fr", "--replace", m_frenchList}));
}

std::optional<Outcome> HostParityTest::playEmbedded(const QByteArray& language, const Steps& steps, bool sysop)
{
    QTemporaryDir home;
    hostcli::EmbeddedSetup setup;
    setup.language = language;
    setup.wordLists = {language == "fr" ? m_frenchList : m_wordList};
    setup.largerWordLists = {m_largerList};
    setup.playerIsSysop = sysop;
    hostcli::EmbeddedTransport host(home.path(), home.path(), hostcli::localPlayerName(), setup);
    Notices notices;
    hostcli::LinkProblem problem;
    if (!host.open(notices, problem)) {
        qWarning() << "embedded host:" << problem.line();
        return std::nullopt;
    }
    host.announce(packets::EnterGame);
    Outcome outcome;
    for (const Step& step : steps) {
        if (!step.awaited.isEmpty()) {
            if (!QTest::qWaitFor([&] { return holds(notices.lines, step.awaited); }))
                return std::nullopt;
            continue;
        }
        QByteArray reply;
        outcome.results.append(play(host, step, reply));
        outcome.replies.append(reply);
    }
    outcome.replies = asTheRowReads(outcome.replies, hostcli::localPlayerName());
    outcome.notices = asTheRowReads(notices.lines, hostcli::localPlayerName());
    host.close();
    return outcome;
}

std::optional<Outcome> HostParityTest::playNetwork(const QByteArray& language, const Steps& steps, bool sysop)
{
    QTemporaryDir data;
    if (!QFile::copy(QDir(m_hostData).filePath(DatabaseName), data.filePath(DatabaseName)))
        return std::nullopt;
    HostProcess host(data.path());
    TestClient player;
    if (!host.serve({}, {QStringLiteral("--language"), QString::fromLatin1(language)}) || !player.connectTo(host.port())
        || !player.enter(sysop ? "sysop" : "player", Password)) {
        qWarning() << "zorbix-host:" << host.log();
        return std::nullopt;
    }
    Outcome outcome;
    for (const Step& step : steps) {
        if (!step.awaited.isEmpty()) {
            if (!player.waitUntil([&] { return holds(player.unsolicited(packets::Talking), step.awaited); }))
                return std::nullopt;
            continue;
        }
        const std::optional<protocol::Reply> reply = play(player, step);
        if (!reply)
            return std::nullopt;
        outcome.results.append(reply->result);
        outcome.replies.append(reply->text);
    }
    // The host answers in order: once this is answered, every notice of the steps is in.
    if (!player.read(packets::Sysop))
        return std::nullopt;
    const QByteArray name = sysop ? "sysop" : "player";
    outcome.replies = asTheRowReads(outcome.replies, name);
    // The network host welcomes a player into its room, in the room's language, and only it:
    // the embedded host has one room, on the player's own computer.
    const QByteArray welcome = language == "fr" ? "Bienvenue dans main sur " : "Welcome to main on ";
    QList<QByteArray> lines = player.unsolicited(packets::Talking);
    if (lines.isEmpty() || !lines.takeFirst().startsWith(welcome)) {
        qWarning() << "zorbix-host did not welcome the player first";
        return std::nullopt;
    }
    outcome.notices = asTheRowReads(lines, name);
    return outcome;
}

void HostParityTest::bothHostsAnswerAlike_data()
{
    QTest::addColumn<bool>("sysop");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QList<qint16>>("results");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QList<QByteArray>>("notices");
    const int longest = packets::TalkLineRoom;
    const QByteArray slowDown = "Slow down: lines are being dropped.";
    const QByteArray solved = "NAME solved it in #.# seconds.";
    const QByteArray scored = "You score 6 points.";
    QList<QByteArray> flood;
    QList<QByteArray> floodEchoes;
    for (int line = 1; line <= 7; ++line) {
        flood.append("line " + QByteArray::number(line));
        if (line <= 5)
            floodEchoes.append("NAME: line " + QByteArray::number(line));
    }

    QTest::newRow("a 100-character line") << false << talk({QByteArray(longest, 'x')}) << QList<qint16>{0}
                                          << QList<QByteArray>{""} << QList<QByteArray>{"NAME: " + QByteArray(longest, 'x')};
    QTest::newRow("a 101-character line")
        << false << talk({QByteArray(longest + 1, 'x')}) << QList<qint16>{0} << QList<QByteArray>{""}
        << QList<QByteArray>{"That line is too long: 100 characters at most."};
    QTest::newRow("a blank line") << false << talk({"     "}) << QList<qint16>{0} << QList<QByteArray>{""}
                                  << QList<QByteArray>{};
    QTest::newRow("the answer: its time and points") << false << talk({"PLANET"}) + Steps{solveTold()}
                                                     << QList<qint16>{1} << QList<QByteArray>{""}
                                                     << QList<QByteArray>{solved, scored};
    QTest::newRow("an anagram of the larger list wins") << false << talk({"platen"}) + Steps{solveTold()}
                                                        << QList<qint16>{1} << QList<QByteArray>{""}
                                                        << QList<QByteArray>{solved, scored};
    QTest::newRow("the answer again during the pause after the round")
        << false << talk({Answer}) + Steps{solveTold()} + talk({Answer}) << QList<qint16>{1, 0}
        << QList<QByteArray>{"", ""} << QList<QByteArray>{solved, scored, "NAME: planet"};
    QTest::newRow("a close line") << false << talk({"plante"}) << QList<qint16>{0} << QList<QByteArray>{""}
                                  << QList<QByteArray>{"PLANTE is close!"};
    QTest::newRow("a word of the larger list is never close") << false << talk({"planer"}) << QList<qint16>{0}
                                                              << QList<QByteArray>{""}
                                                              << QList<QByteArray>{"NAME: planer"};
    QTest::newRow("a flood") << false << talk(flood) << QList<qint16>(7, 0) << QList<QByteArray>(7, "")
                             << floodEchoes + QList<QByteArray>{slowDown};
    QTest::newRow("add-word by a non-sysop") << false << addWord("zebra") << QList<qint16>{0}
                                             << QList<QByteArray>{"-"}
                                             << QList<QByteArray>{"Only a sysop can add words."};
    QTest::newRow("a 3-letter word by the sysop")
        << true << addWord("cat") << QList<qint16>{0} << QList<QByteArray>{"-"}
        << QList<QByteArray>{"CAT was not added: a word has at least 4 letters."};
    QTest::newRow("a word with a digit") << true << addWord("c4ts") << QList<qint16>{0} << QList<QByteArray>{"-"}
                                         << QList<QByteArray>{"The word was not added: only the letters a to z make a word."};
    QTest::newRow("a word in the dictionary already")
        << true << addWord("Planet") << QList<qint16>{0} << QList<QByteArray>{"-"}
        << QList<QByteArray>{"PLANET was not added: it is in the dictionary already."};
    QTest::newRow("a new word by the sysop") << true << addWord("zebra") << QList<qint16>{1}
                                             << QList<QByteArray>{"*"} << QList<QByteArray>{};
    QTest::newRow("leaving and entering, twice each")
        << false
        << Steps{announce(packets::ExitGame), announce(packets::ExitGame), announce(packets::EnterGame),
                 announce(packets::EnterGame)}
        << QList<qint16>{-1, 0, -1, 0} << QList<QByteArray>(4, "") << QList<QByteArray>{};
    QTest::newRow("the reads") << false << Steps{read(packets::Users), read(packets::Sysop), read(packets::HighScores)}
                               << QList<qint16>{0, 0, 0} << QList<QByteArray>{"NAME", "0", ""} << QList<QByteArray>{};
    QTest::newRow("/help") << false << talk({"/help"}) << QList<qint16>{0} << QList<QByteArray>{""}
                           << QList<QByteArray>{
                                  "Host: /rooms lists the rooms; /who says where you are.",
                                  "Host: /join NAME or /join CODE takes you into a room.",
                                  "Host: /new opens a private room and gives its link.",
                                  "Host: //text says a line that begins with /.",
                                  "Host: /stats tells your points, rank and bests; /stats NAME another NAME's.",
                                  "Host: /watch makes you a spectator, who talks but never guesses; /play plays again.",
                                  "Host: /kick NAME votes to remove a NAME from the room."};
    QTest::newRow("/kick alone in the game") << false << talk({"/kick bob"}) << QList<qint16>{0} << QList<QByteArray>{""}
                                             << QList<QByteArray>{"Host: A vote to remove a NAME needs more than two people in the room."};
    QTest::newRow("a spectator's answer wins nothing; back to play, it wins")
        << false << talk({"/watch", Answer, "/play", Answer}) + Steps{solveTold()} << QList<qint16>{0, 0, 0, 1}
        << QList<QByteArray>(4, "")
        << QList<QByteArray>{"Host: You are watching: your lines are talk, never guesses, and you do not score; /play to play again.",
                             "Nobody heard that line: it would give the answer away. /play to guess.",
                             "Host: You are playing: your lines are guesses again.", solved, scored};
    QTest::newRow("/stats after a solve, and of one with no points")
        << false << talk({Answer}) + Steps{solveTold()} + talk({"/stats"}) + Steps{heard("in all rooms")}
            + talk({"/stats nobody"}) + Steps{heard("no points")}
        << QList<qint16>{1, 0, 0} << QList<QByteArray>{"", "", ""}
        << QList<QByteArray>{solved, scored,
                             "Host: NAME in this room: points 6, rank 1, rounds won 1, best streak 1, fastest solve #.# s.",
                             "Host: NAME in all rooms: points 6, rank 1, rounds won 1, best streak 1, fastest solve #.# s.",
                             "Host: NOBODY has no points yet."};
    QTest::newRow("a line that begins with //") << false << talk({"//me waves"}) << QList<qint16>{0}
                                                << QList<QByteArray>{""} << QList<QByteArray>{"NAME: /me waves"};
    QTest::newRow("an unknown command, never a guess")
        << false << talk({"/planet", "/Dance now"}) << QList<qint16>{0, 0} << QList<QByteArray>{"", ""}
        << QList<QByteArray>{"Host: /planet is no command; /help lists them.",
                             "Host: /Dance now is no command; /help lists them."};
    QTest::newRow("the sysop's read") << true << Steps{read(packets::Sysop)} << QList<qint16>{0}
                                      << QList<QByteArray>{"1"} << QList<QByteArray>{};
    QTest::newRow("names of another kind, and none of the game's")
        << true
        << Steps{announce(packets::Users), announce(packets::TalkOut), read(packets::EnterGame), read(packets::AddWord),
                 {packets::EnterGame, "planet"}, {packets::Sysop, "planet"}, announce("sau:ENTGAM"),
                 read("sa:usrsca "), {"sau:talk", "planet"}}
        << QList<qint16>(9, 0) << QList<QByteArray>(9, "") << QList<QByteArray>{};
}

void HostParityTest::bothHostsAnswerAlike()
{
    playOnBoth("en");
}

void HostParityTest::bothHostsJudgeFrenchAlike_data()
{
    QTest::addColumn<bool>("sysop");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QList<qint16>>("results");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QList<QByteArray>>("notices");
    // Both hosts say their notices in the game's language.
    const QByteArray solved = "NAME a trouvé en #.# secondes.";
    QTest::newRow("the answer without its accents") << false << talk({"ELEVE"}) + Steps{solveTold("a trouvé en")} << QList<qint16>{1}
                                                    << QList<QByteArray>{""}
                                                    << QList<QByteArray>{solved, "Vous marquez 5 points."};
    QTest::newRow("a close line, in letters") << false << talk({"élèv"}) << QList<qint16>{0} << QList<QByteArray>{""}
                                              << QList<QByteArray>{"ÉLÈV, c'est presque ça\u00a0!"};
}

void HostParityTest::bothHostsJudgeFrenchAlike()
{
    playOnBoth("fr");
}

// The row's steps on a fresh host of each kind, in the language.
void HostParityTest::playOnBoth(const QByteArray& language)
{
    QFETCH(bool, sysop);
    QFETCH(Steps, steps);
    QFETCH(QList<qint16>, results);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QList<QByteArray>, notices);
    const std::optional<Outcome> embedded = playEmbedded(language, steps, sysop);
    QVERIFY(embedded);
    const std::optional<Outcome> network = playNetwork(language, steps, sysop);
    QVERIFY(network);

    QCOMPARE(embedded->results, network->results);
    QCOMPARE(embedded->replies, network->replies);
    QCOMPARE(embedded->notices, network->notices);
    QCOMPARE(embedded->results, results);
    QCOMPARE(embedded->replies, replies);
    QCOMPARE(embedded->notices, notices);
}

QTEST_GUILESS_MAIN(HostParityTest)
#include "test_hostparity.moc"
