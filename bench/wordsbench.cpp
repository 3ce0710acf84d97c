// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-bench-words: what each language's word lists cost, for every language whose
// Debian lists are installed.
//
// For each language and engine: how long filling a new database's common and larger lists
// from Debian's files takes (each one transaction), and on SQLite the file's size. Then
// on the SQLite file: the resident memory of a zorbix-host serving in that language once
// it listens (its dictionary loaded), beside one serving with no words at all; and, in
// this process, how long the game takes over a talk line (normalising, judging it as a
// guess against the round's word and the larger list held as the network host holds it,
// relaying it), as the 50th and 99th percentile and the longest, over a mix of lines: words
// of the language, the puzzle's letters reordered (which look the larger list up), and talk.
// Last, the embedded host's start with the English lists: its first (which fills them) and
// the median of later ones. Run by hand; it asserts nothing.
//
//   zorbix-bench-words [--languages en,de,...] [--engines sqlite,postgresql] [--lines 20000]
#include "embeddedhost/embeddedtransport.h"
#include "game/game.h"
#include "game/language.h"
#include "storage/database.h"
#include "storage/debianwordlists.h"
#include "storage/gamestore.h"
#include "support/hostprocess.h"
#include "support/postgrescluster.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <optional>
#include <vector>

namespace {

using zorbix::game::Language;
using zorbix::storage::Database;
using zorbix::storage::GameStore;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The resident memory of a process, in MiB, as the kernel counts it.
std::optional<double> residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file of /proc tells no size: it is read whole, not to its end.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return std::nullopt;
}

class Ticks final : public zorbix::game::Clock
{
public:
    qint64 nowMs() const override { return now; }
    qint64 now = 0;
};

class Chance final : public zorbix::game::Random
{
public:
    quint32 below(quint32 bound) override { return bound == 0 ? 0 : m_numbers.bounded(bound); }

private:
    QRandomGenerator m_numbers{7};
};

// Keeps the latest puzzle, drops the rest.
class Puzzles final : public zorbix::game::MessageSink
{
public:
    void deliver(std::span<const zorbix::game::PlayerId>, const QByteArray& name, const QByteArray& value) override
    {
        if (name == "sa:word")
            puzzle = value.left(value.indexOf('\t'));
    }
    QByteArray puzzle;
};

// The lists as the network host's game holds them: the common list whole, the larger one
// as a WordSet, read from the database once.
class HeldLists final : public zorbix::game::Store
{
public:
    HeldLists(Database& database, const Language& language)
        : m_common(GameStore::words(database, language.code()).value_or(QList<QByteArray>())),
          m_larger(GameStore::largerSet(database, language).value_or(std::make_shared<zorbix::game::WordSet>()))
    {
    }
    QList<QByteArray> words() override { return m_common; }
    std::shared_ptr<const zorbix::game::WordLookup> largerList() override { return m_larger; }
    QList<QByteArray> retiredWords() override { return {}; }
    zorbix::game::WordRecords wordRecords() override { return {}; }
    bool addWord(const QByteArray&) override { return true; }
    bool roundEnded(const zorbix::game::RoundRecord&) override { return true; }
    QList<zorbix::game::ScoreEntry> topScores(int) override { return {}; }

    const QList<QByteArray>& common() const { return m_common; }

private:
    QList<QByteArray> m_common;
    std::shared_ptr<zorbix::game::WordSet> m_larger;
};

bool importLists(Database& database, const Language& language, const QString& engine)
{
    const zorbix::storage::DebianWordLists* debian = zorbix::storage::debianWordListsOf(language.code());
    GameStore store(database, language);
    QString error;
    QElapsedTimer timer;
    timer.start();
    if (!store.importWordListsIfEmpty(GameStore::WordList::Common, debian->common, &error)) {
        out() << "  " << engine << ": " << error << Qt::endl;
        return false;
    }
    const double common = elapsedMs(timer);
    timer.restart();
    if (!store.importWordListsIfEmpty(GameStore::WordList::Larger, debian->larger, &error)) {
        out() << "  " << engine << ": " << error << Qt::endl;
        return false;
    }
    const double larger = elapsedMs(timer);
    out() << QStringLiteral("  %1 import: common list %2 words in %3 ms, larger list %4 words in %5 ms")
                 .arg(engine)
                 .arg(store.count(GameStore::WordList::Common).value_or(0))
                 .arg(common, 0, 'f', 0)
                 .arg(store.count(GameStore::WordList::Larger).value_or(0))
                 .arg(larger, 0, 'f', 0)
          << Qt::endl;
    return true;
}

std::optional<double> hostResidentMiB(const QString& data, const QByteArray& language)
{
    HostProcess host(data);
    if (!host.serve({}, {QStringLiteral("--language"), QString::fromLatin1(language)})) {
        out() << "  zorbix-host did not serve: " << host.log() << Qt::endl;
        return std::nullopt;
    }
    const std::optional<double> resident = residentMiB(host.pid());
    if (!resident)
        out() << "  cannot read the memory of process " << host.pid() << Qt::endl;
    host.stop(SIGTERM);
    return resident;
}

// One line of the mix: a word of the language, the puzzle's letters reordered, or talk.
QByteArray lineOfTheMix(const Language& language, const QList<QByteArray>& words, const QByteArray& puzzle, int i)
{
    switch (i % 3) {
    case 0:
        return words.at(QRandomGenerator::global()->bounded(words.size()));
    case 1: {
        QString letters = QString::fromUtf8(language.normalized(puzzle));
        std::shuffle(letters.begin(), letters.end(), *QRandomGenerator::global());
        return letters.toUtf8();
    }
    default:
        return "is it " + words.at(i % words.size()) + " or not?";
    }
}

void judgeLines(Database& database, const Language& language, int lines)
{
    HeldLists lists(database, language);
    if (lists.common().isEmpty())
        return;
    Ticks clock;
    Chance chance;
    Puzzles sink;
    zorbix::game::Settings settings;
    settings.language = language.code();
    settings.floodLines = lines + 1;
    settings.idleRoundsBeforePause = 0;
    zorbix::game::Game game(clock, chance, lists, sink, settings);
    const zorbix::game::PlayerId player = game.attach("bench", false);
    game.enter(player);
    std::vector<qint64> spentNs;
    spentNs.reserve(std::size_t(lines));
    QElapsedTimer timer;
    for (int i = 0; i < lines; ++i) {
        const QByteArray line = lineOfTheMix(language, lists.common(), sink.puzzle, i);
        clock.now += 10;
        game.tick();
        timer.start();
        game.say(player, line);
        spentNs.push_back(timer.nsecsElapsed());
    }
    std::sort(spentNs.begin(), spentNs.end());
    const auto at = [&](double share) { return double(spentNs[std::size_t(share * double(spentNs.size() - 1))]) / 1e3; };
    out() << QStringLiteral("  judging a line: p50 %1 µs, p99 %2 µs, longest %3 µs (%4 lines)")
                 .arg(at(0.5), 0, 'f', 1)
                 .arg(at(0.99), 0, 'f', 1)
                 .arg(double(spentNs.back()) / 1e3, 0, 'f', 1)
                 .arg(lines)
          << Qt::endl;
}

void benchLanguage(const Language& language, const QStringList& engines, PostgresCluster& cluster, int lines,
                   double emptyHostMiB)
{
    out() << language.name() << " (" << language.code() << ")" << Qt::endl;
    QTemporaryDir data;
    const QString file = data.filePath(QStringLiteral("zorbix-host.sqlite"));
    if (engines.contains(QLatin1String("postgresql"))) {
        QString error;
        const std::optional<QString> uri = cluster.createDatabase(&error);
        const std::optional<zorbix::storage::Target> target =
            uri ? zorbix::storage::Target::fromUri(*uri, &error) : std::nullopt;
        Database database;
        if (!target || !database.open(*target, &error))
            out() << "  postgresql: " << error << Qt::endl;
        else
            importLists(database, language, QStringLiteral("postgresql"));
    }
    {
        Database database;
        QString error;
        if (!database.open(file, &error)) {
            out() << "  sqlite: " << error << Qt::endl;
            return;
        }
        if (!importLists(database, language, QStringLiteral("sqlite")))
            return;
        const qint64 bytes = QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
        out() << QStringLiteral("  sqlite file: %1 MiB").arg(double(bytes) / (1 << 20), 0, 'f', 1) << Qt::endl;
        judgeLines(database, language, lines);
    }
    if (const std::optional<double> resident = hostResidentMiB(data.path(), language.code()))
        out() << QStringLiteral("  zorbix-host serving, lists loaded: %1 MiB resident (%2 MiB with no words)")
                     .arg(*resident, 0, 'f', 1)
                     .arg(emptyHostMiB, 0, 'f', 1)
              << Qt::endl;
}

struct Events final : hostcli::TransportEvents
{
    void unsolicited(const QByteArray&, const QByteArray&) override {}
    void ended(const QString&, const hostcli::LinkProblem&) override {}
};

void benchEmbeddedStart()
{
    constexpr int Starts = 20;
    QTemporaryDir home;
    Events events;
    hostcli::EmbeddedSetup setup;
    setup.language = Language::english().code();
    std::vector<double> later;
    double first = 0;
    for (int start = 0; start <= Starts; ++start) {
        hostcli::EmbeddedTransport host(home.path(), home.path(), "bench", setup);
        hostcli::LinkProblem problem;
        QElapsedTimer timer;
        timer.start();
        if (!host.open(events, problem)) {
            out() << "embedded host: " << problem.reason << Qt::endl;
            return;
        }
        host.announce("sau:entgam");
        (start == 0 ? first : later.emplace_back()) = elapsedMs(timer);
        host.close();
    }
    std::sort(later.begin(), later.end());
    out() << QStringLiteral("embedded host, English: first start %1 ms (fills the lists), later starts median %2 ms")
                 .arg(first, 0, 'f', 1)
                 .arg(later[later.size() / 2], 0, 'f', 2)
          << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption languagesOption(QStringLiteral("languages"), QStringLiteral("Codes, separated by commas."),
                                             QStringLiteral("CODES"));
    const QCommandLineOption enginesOption(QStringLiteral("engines"), QStringLiteral("sqlite, postgresql or both."),
                                           QStringLiteral("ENGINES"), QStringLiteral("sqlite,postgresql"));
    const QCommandLineOption linesOption(QStringLiteral("lines"), QStringLiteral("Talk lines judged per language."),
                                         QStringLiteral("N"), QStringLiteral("20000"));
    parser.addOptions({languagesOption, enginesOption, linesOption});
    parser.process(application);
    const QStringList engines = parser.value(enginesOption).split(u',');
    const QStringList wanted = parser.value(languagesOption).split(u',', Qt::SkipEmptyParts);
    PostgresCluster cluster(true);
    QString error;
    if (engines.contains(QLatin1String("postgresql")) && !cluster.start(&error)) {
        out() << "postgresql: " << error << Qt::endl;
        return 1;
    }
    QTemporaryDir empty;
    const double emptyHostMiB = hostResidentMiB(empty.path(), "tr").value_or(0);
    for (const Language& language : Language::all()) {
        const zorbix::storage::DebianWordLists* debian = zorbix::storage::debianWordListsOf(language.code());
        if ((!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(language.code()))) || !debian
            || !debian->isInstalled())
            continue;
        benchLanguage(language, engines, cluster, parser.value(linesOption).toInt(), emptyHostMiB);
    }
    benchEmbeddedStart();
    return 0;
}
