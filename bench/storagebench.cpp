// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-bench-storage: the game's storage on a new SQLite file, as a host's first start
// and its rounds use it. It prints how long filling the common and the larger word lists
// takes (each one transaction), the file's size then, how long a game takes to load the
// lists and what it has learnt of its words, the memory the loaded game holds, and the
// cost of one round's record. Run by hand; it asserts nothing.
//
//   zorbix-bench-storage [--rounds N]
#include "game/game.h"
#include "game/systemclock.h"
#include "game/systemrandom.h"
#include "storage/database.h"
#include "storage/gamestore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <malloc.h>
#include <memory>
#include <span>

namespace {

using zorbix::storage::Database;
using zorbix::storage::GameStore;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The heap in use, which (unlike the resident size) does not hide what reuses freed memory.
qint64 heapInUseKiB()
{
    return qint64(mallinfo2().uordblks / 1024);
}

// Once its last connection has closed, the file holds everything: no write-ahead log is left.
qint64 sizeKiB(const QString& path)
{
    return QFileInfo(path).size() / 1024;
}

class NoSink final : public zorbix::game::MessageSink
{
public:
    void deliver(std::span<const zorbix::game::PlayerId>, const QByteArray&,
                 const QByteArray&) override
    {
    }
};

bool import(GameStore& store, GameStore::WordList list, const QStringList& files,
            const QString& name)
{
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!store.importWordListsIfEmpty(list, files, &error)) {
        out() << name << ": " << error << Qt::endl;
        return false;
    }
    out() << QStringLiteral("%1: %2 words in %3 ms")
                 .arg(name)
                 .arg(store.count(list).value_or(0))
                 .arg(timer.elapsed())
          << Qt::endl;
    return true;
}

bool open(Database& database, const QString& path)
{
    QString error;
    if (database.open(path, &error))
        return true;
    out() << error << Qt::endl;
    return false;
}

// Fills both lists of a new file, as a host's first start does.
bool fillLists(const QString& path)
{
    Database database;
    if (!open(database, path))
        return false;
    GameStore store(database);
    return import(store, GameStore::WordList::Common, GameStore::commonWordLists(),
                  QStringLiteral("common list")) &&
           import(store, GameStore::WordList::Larger, GameStore::largerWordLists(),
                  QStringLiteral("larger list"));
}

// A game's start on the file, then rounds recorded one by one.
bool startAndPlay(const QString& path, int rounds)
{
    Database database;
    if (!open(database, path))
        return false;
    GameStore store(database);
    zorbix::game::SystemClock clock;
    zorbix::game::SystemRandom random;
    NoSink sink;
    const qint64 heapBefore = heapInUseKiB();
    QElapsedTimer timer;
    timer.start();
    const zorbix::game::Game game(clock, random, store, sink);
    out() << QStringLiteral(
                 "game start: loads the lists and the word records in %1 ms, holding %2 KiB")
                 .arg(timer.elapsed())
                 .arg(heapInUseKiB() - heapBefore)
          << Qt::endl;

    const QList<QByteArray> words = store.words();
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        const zorbix::game::RoundRecord round{.word = words.at(i % words.size()),
                                              .solved = i % 3 != 0,
                                              .hints = i % 3,
                                              .solveMs = 1'000 + i,
                                              .solver = "player" + QByteArray::number(i % 10),
                                              .points = 5,
                                              .streak = 1 + i % 4};
        if (!store.roundEnded(round)) {
            out() << "could not record a round" << Qt::endl;
            return false;
        }
    }
    out() << QStringLiteral("round records: %1 in %2 ms, %3 ms each (one synced transaction each)")
                 .arg(rounds)
                 .arg(timer.elapsed())
                 .arg(double(timer.elapsed()) / rounds, 0, 'f', 2)
          << Qt::endl;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures the game's storage on a new SQLite file."));
    parser.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"),
                                          QStringLiteral("Rounds to record (default 1000)."),
                                          QStringLiteral("N"), QStringLiteral("1000"));
    parser.addOption(roundsOption);
    parser.process(app);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sqlite"));
    if (!fillLists(path))
        return 1;
    out() << QStringLiteral("database: %1 KiB with both lists").arg(sizeKiB(path)) << Qt::endl;
    if (!startAndPlay(path, std::max(1, parser.value(roundsOption).toInt())))
        return 1;
    out() << QStringLiteral("database: %1 KiB after the rounds").arg(sizeKiB(path)) << Qt::endl;
    return 0;
}
