// SPDX-License-Identifier: GPL-3.0-or-later
// The talk line's commands: how a line is read, and what a game host answers with no
// rooms to offer (the embedded host) and hands on to the rooms of a network host.
#include "game/gamehost.h"
#include "game/talkcommands.h"
#include "protocol/packets.h"
#include "support/gamefakes.h"

#include <QTest>

using namespace zorbix::game;
using namespace zorbix::game::testing;

Q_DECLARE_METATYPE(TalkCommand::Kind)

namespace {

// Notes what it was asked, for whom.
class RecordingRooms final : public RoomCommands
{
public:
    void who(PlayerId player) override { asked.append("who " + QByteArray::number(player)); }
    void listRooms(PlayerId player) override { asked.append("rooms " + QByteArray::number(player)); }
    void join(PlayerId player, const QByteArray& room) override
    {
        asked.append("join " + QByteArray::number(player) + ' ' + room);
    }
    void openPrivateRoom(PlayerId player) override { asked.append("new " + QByteArray::number(player)); }
    void expel(PlayerId player) override { asked.append("expel " + QByteArray::number(player)); }

    QList<QByteArray> asked;
};

MemoryStore withThePlanet()
{
    MemoryStore store;
    store.wordList = {"planet"};
    return store;
}

struct Fixture
{
    Fixture()
    {
        player = host.attach("ann", false);
        host.enter(player);
        sink.deliveries.clear();
    }

    QList<QByteArray> talk() const { return sink.received(player, zorbix::packets::Talking); }

    FakeClock clock;
    ScriptedRandom random;
    MemoryStore store = withThePlanet();
    RecordingSink sink;
    GameHost host{clock, random, store, sink};
    PlayerId player = 0;
};

} // namespace

class TalkCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void linesAreRead_data();
    void linesAreRead();
    void commandIsNeverTalkNorAGuess();
    void statsAreToldToTheAsker_data();
    void statsAreToldToTheAsker();
    void spectatorTalksButNeverGuesses();
    void opponentsPlayAgainstPlayersNotSpectators();
    void roomCommandsNeedANetworkHost_data();
    void roomCommandsNeedANetworkHost();
    void roomCommandsGoToTheRooms();
};

void TalkCommandsTest::linesAreRead_data()
{
    using Kind = TalkCommand::Kind;
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("talk") << QByteArray("hello /all") << Kind::Talk << QByteArray("hello /all");
    QTest::newRow("a blank before the slash is talk") << QByteArray(" /help") << Kind::Talk << QByteArray(" /help");
    QTest::newRow("two slashes say one") << QByteArray("//shrug") << Kind::Talk << QByteArray("/shrug");
    QTest::newRow("three slashes say two") << QByteArray("///") << Kind::Talk << QByteArray("//");
    QTest::newRow("help") << QByteArray("/help") << Kind::Help << QByteArray();
    QTest::newRow("in capitals, blanks around") << QByteArray("/WHO  ") << Kind::Who << QByteArray();
    QTest::newRow("rooms") << QByteArray("/rooms") << Kind::Rooms << QByteArray();
    QTest::newRow("join a name") << QByteArray("/join  Friends") << Kind::Join << QByteArray("Friends");
    QTest::newRow("join without a room") << QByteArray("/join") << Kind::Help << QByteArray();
    QTest::newRow("join two rooms") << QByteArray("/join a b") << Kind::Help << QByteArray();
    QTest::newRow("new") << QByteArray("/new") << Kind::New << QByteArray();
    QTest::newRow("one's own stats") << QByteArray("/Stats") << Kind::Stats << QByteArray();
    QTest::newRow("another's stats") << QByteArray("/stats Bob") << Kind::Stats << QByteArray("Bob");
    QTest::newRow("watch") << QByteArray("/watch") << Kind::Watch << QByteArray();
    QTest::newRow("play") << QByteArray("/PLAY") << Kind::Play << QByteArray();
    QTest::newRow("play with a word") << QByteArray("/play planet") << Kind::Help << QByteArray();
    QTest::newRow("two players' stats") << QByteArray("/stats bob ann") << Kind::Help << QByteArray();
    QTest::newRow("kick") << QByteArray("/Kick bob") << Kind::Kick << QByteArray("bob");
    QTest::newRow("kick nobody") << QByteArray("/kick") << Kind::Help << QByteArray();
    QTest::newRow("unknown") << QByteArray("/dance  now") << Kind::Unknown << QByteArray("/dance now");
    QTest::newRow("a lone slash") << QByteArray("/") << Kind::Unknown << QByteArray("/");
    QTest::newRow("controls are blanks") << QByteArray("/join\x1b[2J") << Kind::Join << QByteArray("[2J");
    QTest::newRow("controls in an unknown one") << QByteArray("/x\x1b\x7fy") << Kind::Unknown << QByteArray("/x y");
}

void TalkCommandsTest::linesAreRead()
{
    QFETCH(QByteArray, line);
    QFETCH(TalkCommand::Kind, kind);
    QFETCH(QByteArray, text);
    const TalkCommand command = parseTalkLine(line);
    QCOMPARE(command.kind, kind);
    QCOMPARE(command.text, text);
}

// Not even the answer wins when it comes as a command, and nobody else hears it.
void TalkCommandsTest::commandIsNeverTalkNorAGuess()
{
    Fixture fixture;
    const PlayerId bob = fixture.host.attach("bob", false);
    fixture.host.enter(bob);
    fixture.sink.deliveries.clear();
    QCOMPARE(fixture.host.say(fixture.player, "/planet"), Said::NotTheAnswer);
    QCOMPARE(fixture.talk(), QList<QByteArray>{"Host: /planet is no command; /help lists them."});
    QVERIFY(fixture.sink.received(bob, zorbix::packets::Talking).isEmpty());
    QCOMPARE(fixture.host.say(fixture.player, "planet"), Said::TheAnswer);
}

void TalkCommandsTest::roomCommandsNeedANetworkHost_data()
{
    QTest::addColumn<QByteArray>("line");
    for (const char* line : {"/who", "/rooms", "/join friends", "/new"})
        QTest::newRow(line) << QByteArray(line);
}

void TalkCommandsTest::roomCommandsNeedANetworkHost()
{
    QFETCH(QByteArray, line);
    Fixture fixture;
    fixture.host.say(fixture.player, line);
    QCOMPARE(fixture.talk(), QList<QByteArray>{fixture.host.notices().needsNetwork()});
}

void TalkCommandsTest::roomCommandsGoToTheRooms()
{
    Fixture fixture;
    RecordingRooms rooms;
    fixture.host.setRoomCommands(&rooms);
    for (const QByteArray line : {"/who", "/rooms", "/join Friends", "/new", "/help"})
        fixture.host.say(fixture.player, line);
    const QByteArray ann = QByteArray::number(fixture.player);
    QCOMPARE(rooms.asked, (QList<QByteArray>{"who " + ann, "rooms " + ann, "join " + ann + " Friends", "new " + ann}));
    QCOMPARE(fixture.talk(), fixture.host.notices().help());
}

// A spectator's correct line wins nothing and reaches nobody; other lines are talk, and
// the spectator is listed after the players, marked. Back to play, the answer wins.
void TalkCommandsTest::spectatorTalksButNeverGuesses()
{
    Fixture fixture;
    const PlayerId bob = fixture.host.attach("bob", false);
    fixture.host.enter(bob);
    fixture.host.say(fixture.player, "/watch");
    QCOMPARE(fixture.host.players(), (QList<QByteArray>{"bob", "[watch] ann"}));
    fixture.sink.deliveries.clear();

    QCOMPARE(fixture.host.say(fixture.player, "planet"), Said::NotTheAnswer);
    QCOMPARE(fixture.host.say(fixture.player, "plante"), Said::NotTheAnswer);
    QCOMPARE(fixture.talk(), (QList<QByteArray>{Notices().watchersAnswerHeld(), "ANN: plante"}));
    QCOMPARE(fixture.sink.received(bob, zorbix::packets::Talking), QList<QByteArray>{"ANN: plante"});
    QVERIFY(fixture.store.rounds.isEmpty());

    fixture.host.say(fixture.player, "/play");
    QCOMPARE(fixture.host.players(), (QList<QByteArray>{"ann", "bob"}));
    QCOMPARE(fixture.host.say(fixture.player, "planet"), Said::TheAnswer);
}

void TalkCommandsTest::statsAreToldToTheAsker_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("failReads");
    QTest::addColumn<QByteArray>("asked");
    QTest::addColumn<QList<QByteArray>>("told");
    QTest::newRow("one's own, in a room and overall")
        << QByteArray("/stats") << false << QByteArray("ann")
        << QList<QByteArray>{"Host: ANN in this room: points 42, rank 2, rounds won 7, best streak 3, fastest solve 2.5 s.",
                             "Host: ANN in all rooms: points 90, rank 5, rounds won 15, best streak 4, fastest solve 1.9 s."};
    QTest::newRow("another's, asked in capitals, in other rooms only")
        << QByteArray("/stats BOB") << false << QByteArray("bob")
        << QList<QByteArray>{"Host: BOB has no points in this room yet.",
                             "Host: BOB in all rooms: points 3, rank 9, rounds won 1, best streak 1, fastest solve \u2014."};
    QTest::newRow("one with no points") << QByteArray("/stats carol") << false << QByteArray("carol")
                                        << QList<QByteArray>{"Host: CAROL has no points yet."};
    QTest::newRow("a store that cannot read them")
        << QByteArray("/stats") << true << QByteArray("ann")
        << QList<QByteArray>{"Host: The statistics cannot be read just now; try again shortly."};
}

// Only the asker hears the answer, and it needs no network host.
void TalkCommandsTest::statsAreToldToTheAsker()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, failReads);
    QFETCH(QByteArray, asked);
    QFETCH(QList<QByteArray>, told);
    Fixture fixture;
    const PlayerId bob = fixture.host.attach("bob", false);
    fixture.host.enter(bob);
    fixture.sink.deliveries.clear();
    fixture.store.failReads = failReads;
    fixture.store.stats["ann"] = {StatsRecord{42, 2, 7, 3, 2'500}, StatsRecord{90, 5, 15, 4, 1'940}};
    fixture.store.stats["bob"] = {std::nullopt, StatsRecord{3, 9, 1, 1, std::nullopt}};
    QCOMPARE(fixture.host.say(fixture.player, line), Said::NotTheAnswer);
    QCOMPARE(fixture.store.statsAsked, QList<QByteArray>{asked});
    QCOMPARE(fixture.talk(), told);
    QVERIFY(fixture.sink.received(bob, zorbix::packets::Talking).isEmpty());
}

// One opponent fills a game of one person: a second person sends it away, and it comes
// back when either watches, as a spectator plays against nobody.
void TalkCommandsTest::opponentsPlayAgainstPlayersNotSpectators()
{
    FakeClock clock;
    ScriptedRandom random;
    MemoryStore store = withThePlanet();
    RecordingSink sink;
    Settings settings;
    settings.opponents = 1;
    GameHost host{clock, random, store, sink, settings};
    const PlayerId ann = host.attach("ann", false);
    host.enter(ann);
    QCOMPARE(host.players(), (QList<QByteArray>{"ann", "[cpu] ada"}));
    const PlayerId bob = host.attach("bob", false);
    host.enter(bob);
    QCOMPARE(host.players(), (QList<QByteArray>{"ann", "bob"}));
    host.say(bob, "/watch");
    QCOMPARE(host.players(), (QList<QByteArray>{"ann", "[cpu] ada", "[watch] bob"}));
    host.say(ann, "/watch");
    QCOMPARE(host.players(), (QList<QByteArray>{"[watch] ann", "[watch] bob"}));
    host.say(bob, "/play");
    QCOMPARE(host.players(), (QList<QByteArray>{"bob", "[cpu] ada", "[watch] ann"}));
}

QTEST_GUILESS_MAIN(TalkCommandsTest)
#include "test_talkcommands.moc"
