// SPDX-License-Identifier: GPL-3.0-or-later
// The adapter both hosts carry requests through: each packet name reaches its call of the
// game, its result comes back as the wire has it, and any other name changes nothing.
#include "support/gamefakes.h"

#include "game/game.h"
#include "game/packetrequests.h"
#include "protocol/packets.h"

#include <QTest>
#include <memory>

using namespace zorbix;
using namespace zorbix::game;
using namespace zorbix::game::testing;

Q_DECLARE_METATYPE(zorbix::packets::Kind)

namespace {

const QByteArray kTalking = packets::Talking;

struct Answered
{
    qint16 result = 0;
    QByteArray text;
};

// A game of one word, "cider", with two scores kept: ann and root (a sysop) are in it, bob
// is attached but not in.
struct Table
{
    Table()
    {
        store.wordList = {"cider"};
        store.scores = {{"amy", 12}, {"bo", 7}};
        Settings settings;
        settings.solveWindowMs = 0; // a win is told with its line
        game = std::make_unique<Game>(clock, random, store, sink, settings);
        for (const auto& [name, sysop] : {std::pair{"ann", false}, std::pair{"root", true}}) {
            players.insert(name, game->attach(name, sysop));
            game->enter(players.value(name));
        }
        players.insert("bob", game->attach("bob", false));
        sink.deliveries.clear();
    }

    // A write's reply starts as something else, as a host's buffer might.
    Answered ask(packets::Kind kind, const QByteArray& who, const QByteArray& name,
                 const QByteArray& data)
    {
        const PlayerId player = players.value(who);
        switch (kind) {
        case packets::Kind::Announce:
            return {answerAnnounce(*game, player, name), {}};
        case packets::Kind::Read:
            return {0, answerRead(*game, player, name)};
        case packets::Kind::Write:
        case packets::Kind::Unsolicited:
            break;
        }
        Answered answered{0, "stale"};
        answered.result = answerWrite(*game, player, name, data, answered.text);
        return answered;
    }

    FakeClock clock;
    ScriptedRandom random;
    MemoryStore store;
    RecordingSink sink;
    std::unique_ptr<Game> game;
    QHash<QByteArray, PlayerId> players;
};

} // namespace

class TestPacketRequests : public QObject
{
    Q_OBJECT

private slots:
    void eachNameReachesItsCall_data();
    void eachNameReachesItsCall();
    void otherNamesChangeNothing_data();
    void otherNamesChangeNothing();
};

void TestPacketRequests::eachNameReachesItsCall_data()
{
    QTest::addColumn<packets::Kind>("kind");
    QTest::addColumn<QByteArray>("who");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint16>("result");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("inTheGame"); // afterwards
    QTest::addColumn<QList<QByteArray>>("told");      // the chat lines the asker got
    using enum packets::Kind;
    const QList<QByteArray> both{"ann", "root"};
    const QByteArray lemon = QByteArray("lemon").leftJustified(packets::AddWordWidth, ' ');

    QTest::newRow("entering") << Announce << QByteArray("bob") << QByteArray(packets::EnterGame)
                              << QByteArray() << qint16(-1) << QByteArray()
                              << QList<QByteArray>{"ann", "root", "bob"} << QList<QByteArray>{};
    QTest::newRow("entering when in")
        << Announce << QByteArray("ann") << QByteArray(packets::EnterGame) << QByteArray()
        << qint16(0) << QByteArray() << both << QList<QByteArray>{};
    QTest::newRow("leaving") << Announce << QByteArray("ann") << QByteArray(packets::ExitGame)
                             << QByteArray() << qint16(-1) << QByteArray()
                             << QList<QByteArray>{"root"} << QList<QByteArray>{};
    QTest::newRow("leaving when out")
        << Announce << QByteArray("bob") << QByteArray(packets::ExitGame) << QByteArray()
        << qint16(0) << QByteArray() << both << QList<QByteArray>{};
    QTest::newRow("the players, one a field")
        << Read << QByteArray("bob") << QByteArray(packets::Users) << QByteArray() << qint16(0)
        << QByteArray("ann\troot") << both << QList<QByteArray>{};
    QTest::newRow("the high scores, name and points")
        << Read << QByteArray("ann") << QByteArray(packets::HighScores) << QByteArray() << qint16(0)
        << QByteArray("amy\t12\tbo\t7") << both << QList<QByteArray>{};
    QTest::newRow("a sysop's sysop value")
        << Read << QByteArray("root") << QByteArray(packets::Sysop) << QByteArray() << qint16(0)
        << QByteArray("1") << both << QList<QByteArray>{};
    QTest::newRow("a player's sysop value")
        << Read << QByteArray("ann") << QByteArray(packets::Sysop) << QByteArray() << qint16(0)
        << QByteArray("0") << both << QList<QByteArray>{};
    QTest::newRow("talk") << Write << QByteArray("ann") << QByteArray(packets::TalkOut)
                          << QByteArray("hello") << qint16(0) << QByteArray() << both
                          << QList<QByteArray>{"ANN: hello"};
    QTest::newRow("the answer") << Write << QByteArray("ann") << QByteArray(packets::TalkOut)
                                << QByteArray(" Cider ") << qint16(1) << QByteArray() << both
                                << QList<QByteArray>{"ANN solved it in 0.0 seconds.",
                                                     "You score 5 points."};
    QTest::newRow("a word added") << Write << QByteArray("root") << QByteArray(packets::AddWord)
                                  << lemon << qint16(1) << QByteArray("*") << both
                                  << QList<QByteArray>{};
    QTest::newRow("a word refused")
        << Write << QByteArray("ann") << QByteArray(packets::AddWord) << lemon << qint16(0)
        << QByteArray("-") << both << QList<QByteArray>{"Only a sysop can add words."};
}

void TestPacketRequests::eachNameReachesItsCall()
{
    QFETCH(packets::Kind, kind);
    QFETCH(QByteArray, who);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, data);
    QFETCH(qint16, result);
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, inTheGame);
    QFETCH(QList<QByteArray>, told);
    Table table;

    const Answered answered = table.ask(kind, who, name, data);
    QCOMPARE(answered.result, result);
    QCOMPARE(answered.text, text);
    QCOMPARE(table.game->players(), inTheGame);
    QCOMPARE(table.sink.received(table.players.value(who), kTalking), told);
}

void TestPacketRequests::otherNamesChangeNothing_data()
{
    QTest::addColumn<packets::Kind>("kind");
    QTest::addColumn<QByteArray>("name");
    const QList<QByteArray> noneOfTheGames{"",          "sau:ENTGAM",  "sau:entgam ",
                                           "sau:tlkou", "sau:tlkoutx", "sa:nosuch"};
    for (const packets::Kind kind :
         {packets::Kind::Announce, packets::Kind::Read, packets::Kind::Write}) {
        const char* const kindName = kind == packets::Kind::Announce ? "announce"
                                     : kind == packets::Kind::Read   ? "read"
                                                                     : "write";
        for (const packets::Packet& packet : packets::All) {
            const QByteArray name(packet.name.data(), qsizetype(packet.name.size()));
            if (packet.kind != kind)
                QTest::addRow("%s %s", kindName, name.constData()) << kind << name;
        }
        for (const QByteArray& name : noneOfTheGames)
            QTest::addRow("%s \"%s\"", kindName, name.constData()) << kind << name;
    }
}

// Asked by one player in the game and one out of it, so that taking the name for entering
// or for leaving would show; the data would win the round, or be told as a word refused,
// were it taken as talk or as a word.
void TestPacketRequests::otherNamesChangeNothing()
{
    QFETCH(packets::Kind, kind);
    QFETCH(QByteArray, name);
    Table table;

    for (const QByteArray who : {"root", "bob"}) {
        const Answered answered = table.ask(kind, who, name, "cider");
        QCOMPARE(answered.result, qint16(0));
        QCOMPARE(answered.text, QByteArray());
    }
    QCOMPARE(table.game->players(), (QList<QByteArray>{"ann", "root"}));
    QVERIFY(table.sink.deliveries.isEmpty());
}

QTEST_GUILESS_MAIN(TestPacketRequests)
#include "test_packetrequests.moc"
