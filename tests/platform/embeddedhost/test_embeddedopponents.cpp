// SPDX-License-Identifier: GPL-3.0-or-later
// The player's computer opponents in embedded.ini, and the embedded game seating them.
#include "embeddedhost/embeddedopponents.h"
#include "embeddedhost/embeddedtransport.h"
#include "protocol/packets.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace hostcli;
using zorbix::game::OpponentLevel;

namespace {

class NoEvents final : public TransportEvents
{
public:
    void unsolicited(const QByteArray&, const QByteArray&) override {}
    void ended(const QString&, const LinkProblem&) override {}
};

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

class TestEmbeddedOpponents : public QObject
{
    Q_OBJECT

private slots:
    void readsTheChoice_data();
    void readsTheChoice();
    void embeddedGameListsThem();
};

void TestEmbeddedOpponents::readsTheChoice_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<int>("opponents");
    QTest::addColumn<int>("level");
    const int fair = int(OpponentLevel::Fair);
    QTest::newRow("no file") << QByteArray() << 0 << fair;
    QTest::newRow("two, hard") << QByteArray("opponents=2\nopponent-level=hard\n") << 2 << int(OpponentLevel::Hard);
    QTest::newRow("five, easy, beside the language")
        << QByteArray("language=de\nopponents=5\nopponent-level=Easy\n") << 5 << int(OpponentLevel::Easy);
    QTest::newRow("too many") << QByteArray("opponents=6\n") << 0 << fair;
    QTest::newRow("not a number") << QByteArray("opponents=two\n") << 0 << fair;
    QTest::newRow("a level that is none") << QByteArray("opponents=1\nopponent-level=medium\n") << 1 << fair;
}

void TestEmbeddedOpponents::readsTheChoice()
{
    QFETCH(QByteArray, file);
    QFETCH(int, opponents);
    QFETCH(int, level);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("embedded.ini"));
    if (!file.isEmpty())
        QVERIFY(writeFile(path, file));
    zorbix::game::Settings settings;
    readOpponents(path, settings);
    QCOMPARE(settings.opponents, opponents);
    QCOMPARE(int(settings.opponentLevel), level);
}

void TestEmbeddedOpponents::embeddedGameListsThem()
{
    QTemporaryDir home;
    QVERIFY(writeFile(home.filePath(QStringLiteral("embedded.ini")), "opponents=2\n"));
    QVERIFY(writeFile(home.filePath(QStringLiteral("words.txt")), "planet\n"));
    EmbeddedSetup setup;
    setup.language = "en";
    setup.wordLists = {home.filePath(QStringLiteral("words.txt"))};
    setup.largerWordLists = setup.wordLists;
    EmbeddedTransport host(home.path(), home.path(), "tester", setup);
    NoEvents events;
    LinkProblem problem;
    QVERIFY2(host.open(events, problem), qPrintable(problem.line()));
    host.announce(zorbix::packets::EnterGame);
    QCOMPARE(host.read(zorbix::packets::Users), QByteArray("tester\t[cpu] ada\t[cpu] basil"));
    host.close();
}

QTEST_GUILESS_MAIN(TestEmbeddedOpponents)
#include "test_embeddedopponents.moc"
