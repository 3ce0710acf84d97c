// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the storage test: in an SQLite file or a PostgreSQL database, fills the larger
// list from a file, adds a word and a word it retires, records a solved and an unsolved
// round of the first word, says "acked" once every call has returned, then waits to be
// killed.
#include "storage/database.h"
#include "storage/gamestore.h"
#include "storage/target.h"

#include <QCoreApplication>
#include <cstdio>

using zorbix::storage::GameStore;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) {
        std::fprintf(stderr, "usage: %s FILE|URI LARGER-LIST WORD RETIRED-WORD PLAYER POINTS\n",
                     argv[0]);
        return 2;
    }
    zorbix::storage::Database database;
    QString error;
    const std::optional<zorbix::storage::Target> target = args[1].startsWith(QLatin1String("postgresql:"))
        ? zorbix::storage::Target::fromUri(args[1], &error)
        : zorbix::storage::Target::sqliteFile(args[1]);
    if (!target || !database.open(*target, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    GameStore store(database);
    const QByteArray word = args[3].toLatin1();
    const QByteArray retired = args[4].toLatin1();
    const zorbix::game::RoundRecord solved{.word = word,
                                           .solved = true,
                                           .hints = 1,
                                           .solveMs = 4'200,
                                           .solver = args[5].toUtf8(),
                                           .points = args[6].toLongLong(),
                                           .streak = 2};
    zorbix::game::RoundRecord unsolved;
    unsolved.word = word;
    if (!store.importWords(GameStore::WordList::Larger, {args[2]}) || !store.addWord(word) ||
        !store.addWord(retired) || store.retire(retired) != GameStore::Retired::Done ||
        !store.roundEnded(solved) || !store.roundEnded(unsolved))
        return 1;
    std::puts("acked");
    std::fflush(stdout);
    std::getchar();
    return 0;
}
