// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-solver-bots: players that solve a running host's puzzles over the wire protocol, so
// that a real game can be shown (scripts/readme-screenshots). Each account read from standard
// input, "NAME PASSWORD" a line, logs in, enters the game and answers every puzzle from the
// host's word list after a wait of its own, the first account the quickest. Once --rounds
// rounds are solved they stay in the game and answer no more. The rounds as the first
// account sees them go to standard output, one line each: "puzzle TEXT", "hint TEXT",
// "solved NAME", "unsolved", and "done" once the rounds asked for are solved.
#include "botgroup.h"
#include "protocol/framedecoder.h"
#include "protocol/message.h"
#include "protocol/packets.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace packets = zorbix::packets;
namespace protocol = zorbix::protocol;

namespace {

constexpr quint32 EnterRequest = 1;
// Each account after the first takes this much longer, on average, than the one before it,
// so that the table of scores they make has a best and a worst.
constexpr double SlowerPerAccount = 0.25;

struct Account
{
    QByteArray name;
    QByteArray password;
};

// The seconds a quickest bot waits before it answers: drawn between the two each round.
struct WaitRange
{
    double least = 1;
    double most = 6;
};

// The host's words by their letters: a puzzle's letters, in any order, find its answer.
class AnagramIndex
{
public:
    bool load(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QTextStream in(&file);
        for (QString word = in.readLine(); !word.isNull(); word = in.readLine()) {
            word = word.trimmed();
            if (!word.isEmpty())
                m_words.insert(keyOf(word), word.toUtf8());
        }
        return !m_words.isEmpty();
    }

    std::optional<QByteArray> answerTo(const QByteArray& puzzle) const
    {
        const auto found = m_words.constFind(keyOf(QString::fromUtf8(puzzle)));
        return found == m_words.cend() ? std::nullopt : std::optional(*found);
    }

private:
    static QString keyOf(const QString& letters)
    {
        QString key = letters.toLower();
        key.remove(QLatin1Char(' '));
        std::sort(key.begin(), key.end());
        return key;
    }

    QHash<QString, QByteArray> m_words;
};

// What the first account sees of the rounds: printed, and counted to know when to stop.
class RoundLog
{
public:
    explicit RoundLog(int roundsToSolve) : m_roundsToSolve(roundsToSolve) {}

    bool answering() const { return m_solved < m_roundsToSolve; }

    void puzzle(const QByteArray& puzzle, const QByteArray& panel)
    {
        if (puzzle != m_puzzle) {
            m_puzzle = puzzle;
            m_panel = panel;
            say("puzzle " + puzzle);
        } else if (panel != m_panel) {
            m_panel = panel;
            say("hint " + panel);
        }
    }

    void solved(const QByteArray& solver)
    {
        m_puzzle.clear();
        say("solved " + solver);
        if (++m_solved == m_roundsToSolve)
            say("done");
    }

    void unsolved()
    {
        m_puzzle.clear();
        say("unsolved");
    }

private:
    static void say(const QByteArray& line)
    {
        std::fputs((line + '\n').constData(), stdout);
        std::fflush(stdout);
    }

    int m_roundsToSolve;
    int m_solved = 0;
    QByteArray m_puzzle;
    QByteArray m_panel;
};

QByteArray trimmedField(const QByteArray& value, qsizetype index)
{
    return value.split('\t').value(index).trimmed();
}

class SolverBot : public QObject
{
public:
    SolverBot(const Account& account, int index, double pace, const AnagramIndex& words,
              const WaitRange& wait, RoundLog* log)
        : m_account(account), m_index(index), m_pace(pace), m_words(words), m_wait(wait), m_log(log)
    {
        m_answerTimer.setSingleShot(true);
        connect(&m_answerTimer, &QTimer::timeout, this, &SolverBot::answer);
        connect(&m_socket, &QTcpSocket::connected, this, &SolverBot::logIn);
        connect(&m_socket, &QTcpSocket::readyRead, this, &SolverBot::readFrames);
        connect(&m_socket, &QTcpSocket::disconnected, this,
                [this] { quit("the host closed the connection"); });
        connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
            if (m_socket.state() == QAbstractSocket::UnconnectedState)
                quit(m_socket.errorString().toUtf8());
        });
    }

    void connectTo(quint16 port)
    {
        m_socket.bind(QHostAddress(playerAddress(m_index)));
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }

private:
    void logIn()
    {
        m_socket.write(joinFrames(m_account.name, protocol::LoginMethod::Password,
                                  m_account.password, false, EnterRequest));
    }

    void readFrames()
    {
        m_decoder.feed(m_socket.readAll());
        while (const std::optional<QByteArray> body = m_decoder.take()) {
            if (const std::optional<protocol::HostMessage> message =
                    protocol::decodeHostMessage(*body))
                std::visit([this](const auto& m) { handle(m); }, *message);
        }
    }

    void handle(const protocol::LoginResult& result)
    {
        if (result.status != protocol::LoginStatus::Accepted)
            quit("the host refused the login");
    }

    void handle(const protocol::Unsolicited& packet)
    {
        if (packet.name == packets::Word)
            newPuzzle(trimmedField(packet.value, 0), trimmedField(packet.value, 1));
        else if (packet.name == packets::GotAnswer)
            roundOver(trimmedField(packet.value, 0));
        else if (packet.name == packets::Answer)
            roundOver({});
    }

    // The host tells the solver by the reply to its line, and only the others by a notice.
    void handle(const protocol::Reply& reply)
    {
        if (reply.id == m_answerId && reply.result != 0 && !m_puzzle.isEmpty())
            roundOver(m_account.name);
    }

    void handle(const protocol::Ping& ping)
    {
        m_socket.write(protocol::toFrame(protocol::Pong{ping.nonce}));
    }
    void handle(const protocol::Shutdown&) { quit("the host shut down"); }
    void handle(const protocol::Closing& closing)
    {
        quit("the host closed the connection: " + closing.reason);
    }
    template <typename Other> void handle(const Other&) {}

    // A hint sends the puzzle again; only a new puzzle starts the wait for the answer.
    void newPuzzle(const QByteArray& puzzle, const QByteArray& panel)
    {
        if (m_index == 0)
            m_log->puzzle(puzzle, panel);
        if (puzzle == m_puzzle)
            return;
        m_puzzle = puzzle;
        m_answer = m_words.answerTo(puzzle);
        if (m_answer && m_log->answering())
            m_answerTimer.start(std::chrono::milliseconds(qint64(waitSeconds() * 1000)));
    }

    double waitSeconds() const
    {
        return m_pace * (m_wait.least + QRandomGenerator::global()->generateDouble() *
                                            (m_wait.most - m_wait.least));
    }

    // solver: the solver's name, or empty when time ran out.
    void roundOver(const QByteArray& solver)
    {
        m_answerTimer.stop();
        m_puzzle.clear();
        if (m_index != 0)
            return;
        if (solver.isEmpty())
            m_log->unsolved();
        else
            m_log->solved(solver.toLower());
    }

    void answer()
    {
        if (!m_answer || !m_log->answering())
            return;
        m_answerId = ++m_lastId;
        m_socket.write(protocol::toFrame(protocol::Write{m_answerId, packets::TalkOut, *m_answer}));
    }

    void quit(const QByteArray& why)
    {
        std::fputs(("zorbix-solver-bots: " + m_account.name + ": " + why + '\n').constData(),
                   stderr);
        QCoreApplication::exit(1);
    }

    Account m_account;
    int m_index;
    double m_pace;
    const AnagramIndex& m_words;
    WaitRange m_wait;
    RoundLog* m_log;
    QTcpSocket m_socket;
    protocol::FrameDecoder m_decoder{protocol::MaxFrameToClient};
    QTimer m_answerTimer;
    quint32 m_lastId = EnterRequest;
    quint32 m_answerId = 0;
    QByteArray m_puzzle;
    std::optional<QByteArray> m_answer;
};

std::vector<Account> accountsFromInput()
{
    std::vector<Account> accounts;
    QTextStream in(stdin);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 2)
            accounts.push_back({parts[0].toUtf8(), parts[1].toUtf8()});
    }
    return accounts;
}

std::optional<WaitRange> waitRangeOf(const QString& text)
{
    const QStringList ends = text.split(QLatin1Char('-'));
    bool leastOk = false;
    bool mostOk = false;
    const WaitRange range{ends.value(0).toDouble(&leastOk), ends.value(1).toDouble(&mostOk)};
    if (ends.size() != 2 || !leastOk || !mostOk || range.least < 0 || range.most < range.least)
        return std::nullopt;
    return range;
}

int fail(const QString& why)
{
    std::fputs(qPrintable(QStringLiteral("zorbix-solver-bots: %1\n").arg(why)), stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Players that solve a running host's puzzles; their accounts come on standard input, "
        "\"NAME PASSWORD\" a line."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("The host's port on 127.0.0.1."),
                                        QStringLiteral("PORT"));
    const QCommandLineOption wordsOption(
        QStringLiteral("words"),
        QStringLiteral("The host's word list, a word a line (zorbix-host words list)."),
        QStringLiteral("FILE"));
    const QCommandLineOption roundsOption(
        QStringLiteral("rounds"), QStringLiteral("Rounds to solve before the bots stop answering."),
        QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption waitOption(
        QStringLiteral("wait"),
        QStringLiteral("Seconds the quickest bot waits before it answers, "
                       "drawn between the two each round."),
        QStringLiteral("LEAST-MOST"), QStringLiteral("1-6"));
    parser.addOptions({portOption, wordsOption, roundsOption, waitOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    bool roundsOk = false;
    const int rounds = parser.value(roundsOption).toInt(&roundsOk);
    const std::optional<WaitRange> wait = waitRangeOf(parser.value(waitOption));
    if (!portOk || port == 0 || port > 65535 || !roundsOk || rounds < 1 || !wait)
        return fail(QStringLiteral("--port, --rounds or --wait is not a number as --help says"));
    AnagramIndex words;
    if (!words.load(parser.value(wordsOption)))
        return fail(QStringLiteral("no words in \"%1\"").arg(parser.value(wordsOption)));
    const std::vector<Account> accounts = accountsFromInput();
    if (accounts.empty())
        return fail(QStringLiteral("no accounts on standard input"));

    RoundLog log(rounds);
    std::vector<std::unique_ptr<SolverBot>> bots;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        bots.push_back(std::make_unique<SolverBot>(
            accounts[i], int(i), 1.0 + SlowerPerAccount * double(i), words, *wait, &log));
        bots.back()->connectTo(quint16(port));
    }
    return app.exec();
}
