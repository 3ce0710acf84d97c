// SPDX-License-Identifier: GPL-3.0-or-later
// A player for the end-to-end test, driven line by line on stdin, that reaches the host
// through the real hostcli routines as the client does (one connection per process, the
// profile "default" under $HOSTCLI_HOME, the password in $HOSTCLI_PASSWORD). It reports on
// stdout, one line each:
//   ready (password env cleared|set)   after regapp, connect and "sau:entgam"
//   packet NAME<TAB>VALUE              an unsolicited message
//   notice TEXT                        any other notification; it then ends, as the client does
//   result N                           for "say TEXT"
//   solved WORD result N               for "solve": a word of the dictionary with the puzzle's letters
//   value NAME<TAB>VALUE               for "read NAME"
// Usage: zorbix-e2e-bot WORDFILE
#include "hostcli/callback.h"
#include "hostcli/hostcli.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <array>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int TalkRoom = 100;
constexpr int ValueRoom = 500;

void report(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray sortedLetters(QByteArray word)
{
    word = word.toLower();
    std::sort(word.begin(), word.end());
    return word;
}

class Bot
{
public:
    explicit Bot(QList<QByteArray> words) : m_words(std::move(words)) {}

    bool start()
    {
        QObject::connect(&m_callback, &hostcli::CallBack::notification, [this](const QString& text) {
            notified(text);
        });
        if (hostcli::regapp("QLRZBM", m_callback.handle()) != hostcli::True
            || hostcli::connect("default") != hostcli::True)
            return false;
        hostcli::readpk("sau:entgam", 0);
        report(qEnvironmentVariableIsSet("HOSTCLI_PASSWORD") ? "ready password env set"
                                                             : "ready password env cleared");
        return true;
    }

    void command(const QByteArray& line)
    {
        if (line.startsWith("say "))
            report("result " + QByteArray::number(talk(line.mid(4))));
        else if (line == "solve")
            solve();
        else if (line.startsWith("read "))
            report("value " + line.mid(5) + '\t' + hostcli::Sreadpkv(line.mid(5).constData()));
        else if (line == "quit")
            quit(0);
    }

private:
    qint16 talk(const QByteArray& line)
    {
        std::array<char, TalkRoom> reply{};
        return hostcli::Swrtdpk("sau:tlkout", -1, line.constData(), -1, reply);
    }

    void solve()
    {
        const QByteArray letters = sortedLetters(m_puzzle);
        const auto word = std::find_if(m_words.begin(), m_words.end(),
                                       [&](const QByteArray& w) { return sortedLetters(w) == letters; });
        const QByteArray answer = word == m_words.end() ? QByteArray() : *word;
        report("solved " + answer + " result " + QByteArray::number(talk(answer)));
    }

    void notified(const QString& text)
    {
        if (text != QLatin1String(hostcli::UnsolicitedPacket)) {
            report("notice " + text.toLatin1());
            quit(0);
            return;
        }
        const QByteArray name = hostcli::namdpk();
        std::array<char, ValueRoom> buffer{};
        hostcli::cbkrsp(-1, buffer);
        const QByteArray value = hostcli::textOf(buffer);
        if (name == "sa:word")
            m_puzzle = value.left(value.indexOf('\t'));
        report("packet " + name + '\t' + value);
    }

    void quit(int code)
    {
        hostcli::readpk("sau:extgam", 0);
        hostcli::unrapp();
        hostcli::freeup();
        QCoreApplication::exit(code);
    }

    hostcli::CallBack m_callback;
    QList<QByteArray> m_words;
    QByteArray m_puzzle;
};

QList<QByteArray> readWords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> words;
    while (!file.atEnd())
        words << file.readLine().trimmed();
    return words;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: zorbix-e2e-bot WORDFILE\n", stderr);
        return 2;
    }
    Bot bot(readWords(arguments.at(1)));
    if (!bot.start())
        return 1;

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            bot.command("quit");
            return;
        }
        pending.append(chunk, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            bot.command(line);
        }
    });
    return app.exec();
}
