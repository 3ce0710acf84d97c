// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of the storage test: stores a word and a score, says "acked" once both calls
// have returned, then waits to be killed.
#include "storage/database.h"
#include "storage/gamestore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: %s STORE WORD PLAYER POINTS\n", argv[0]);
        return 2;
    }
    zorbix::storage::Database database;
    QString error;
    if (!database.open(args[1], &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    zorbix::storage::GameStore store(database);
    if (!store.addWord(args[2].toLatin1()) ||
        !store.addPoints(args[3].toUtf8(), args[4].toLongLong()))
        return 1;
    std::puts("acked");
    std::fflush(stdout);
    std::getchar();
    return 0;
}
