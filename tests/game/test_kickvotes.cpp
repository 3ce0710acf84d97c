// SPDX-License-Identifier: GPL-3.0-or-later
// /kick NAME: the votes a room of so many people needs, who cannot be voted out, a vote
// counted once per voter, votes that lapse, and the ban a passed vote leaves behind.
#include "game/gamehost.h"
#include "game/kickvotes.h"
#include "protocol/packets.h"
#include "support/gamefakes.h"

#include <QTest>

using namespace zorbix::game;
using namespace zorbix::game::testing;

namespace {

class ExpellingRooms final : public RoomCommands
{
public:
    void who(PlayerId) override {}
    void listRooms(PlayerId) override {}
    void join(PlayerId, const QByteArray&) override {}
    void openPrivateRoom(PlayerId) override {}
    void expel(PlayerId player) override { expelled.append(player); }

    QList<PlayerId> expelled;
};

Settings withOpponents()
{
    Settings settings;
    settings.opponents = 5;
    return settings;
}

// A room of people named p0, p1 ... with the last a sysop when asked; the computer
// opponents fill it up to six.
struct Room
{
    explicit Room(int people, bool lastIsSysop = false)
    {
        store.wordList = {"planet"};
        host.setRoomCommands(&rooms);
        for (int i = 0; i < people; ++i) {
            const PlayerId id = host.attach("p" + QByteArray::number(i), lastIsSysop && i == people - 1);
            host.enter(id);
            ids.append(id);
        }
        sink.deliveries.clear();
    }

    QList<QByteArray> told(int person) const { return sink.received(ids[person], zorbix::packets::Talking); }
    QByteArray lastTold(int person) const { return told(person).value(told(person).size() - 1); }
    QByteArray kick(int voter, const QByteArray& name)
    {
        host.say(ids[voter], "/kick " + name);
        return lastTold(voter);
    }

    FakeClock clock;
    ScriptedRandom random;
    MemoryStore store;
    RecordingSink sink;
    GameHost host{clock, random, store, sink, withOpponents()};
    ExpellingRooms rooms;
    QList<PlayerId> ids;
    const Notices notices;
};

} // namespace

class KickVotesTest : public QObject
{
    Q_OBJECT

private slots:
    void halfTheRoomVotesOut_data();
    void halfTheRoomVotesOut();
    void someAreNoTargets_data();
    void someAreNoTargets();
    void aRepeatedVoteCountsOnce();
    void votesLapse();
    void theBanHoldsInTheRoomForAWhile();
    void withoutANetworkHostTheGameIsLeft();
};

void KickVotesTest::halfTheRoomVotesOut_data()
{
    QTest::addColumn<int>("people");
    QTest::addColumn<int>("voters");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QByteArray>("lastVoterTold");
    QTest::newRow("two: never") << 2 << 1 << false << Notices().kickNeedsMorePeople();
    QTest::newRow("three, one vote") << 3 << 1 << false << Notices().kickCounted("P2", 1, 2);
    QTest::newRow("three, two votes") << 3 << 2 << true << Notices().kickCounted("P2", 2, 2);
    QTest::newRow("five, two votes") << 5 << 2 << false << Notices().kickCounted("P4", 2, 3);
    QTest::newRow("five, three votes") << 5 << 3 << true << Notices().kickCounted("P4", 3, 3);
}

// The target is the last one in; the first ones vote, each once.
void KickVotesTest::halfTheRoomVotesOut()
{
    QFETCH(int, people);
    QFETCH(int, voters);
    QFETCH(bool, passes);
    QFETCH(QByteArray, lastVoterTold);
    Room room(people);
    const QByteArray target = "p" + QByteArray::number(people - 1);
    for (int voter = 0; voter < voters; ++voter)
        room.kick(voter, target);
    QVERIFY(room.told(voters - 1).contains(lastVoterTold));
    QCOMPARE(room.rooms.expelled, passes ? QList<PlayerId>{room.ids.last()} : QList<PlayerId>{});
    QCOMPARE(room.told(people - 1).contains(room.notices.votedOut()), passes);
    QCOMPARE(room.told(0).contains(room.notices.kickPassed(target.toUpper())), passes);
    QCOMPARE(room.host.isBarred(target), passes);
}

void KickVotesTest::someAreNoTargets_data()
{
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<QByteArray>("told");
    QTest::newRow("a sysop") << QByteArray("P2") << Notices().kickNotATarget("P2");
    QTest::newRow("an opponent by its name") << QByteArray("ada") << Notices().kickNotATarget("[CPU] ADA");
    QTest::newRow("oneself") << QByteArray("p0") << Notices().kickNotATarget("P0");
    QTest::newRow("nobody in the room") << QByteArray("zed") << Notices().kickNobodyNamed("zed");
}

void KickVotesTest::someAreNoTargets()
{
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, told);
    Room room(3, true);
    QCOMPARE(room.kick(0, named), told);
    QVERIFY(room.rooms.expelled.isEmpty());
}

// Again and again, one voter is one vote; too soon, the vote is not even taken.
void KickVotesTest::aRepeatedVoteCountsOnce()
{
    Room room(5);
    QCOMPARE(room.kick(0, "p4"), room.notices.kickCounted("P4", 1, 3));
    QCOMPARE(room.kick(0, "p4"), room.notices.kickTooSoon());
    room.clock.now += Settings().kickVoterPauseMs;
    QCOMPARE(room.kick(0, "P4"), room.notices.kickCounted("P4", 1, 3));
    QCOMPARE(room.kick(1, "p4"), room.notices.kickCounted("P4", 2, 3));
    QVERIFY(room.rooms.expelled.isEmpty());
}

void KickVotesTest::votesLapse()
{
    Room room(3);
    room.kick(0, "p2");
    room.clock.now += Settings().kickVoteLifeMs;
    QCOMPARE(room.kick(1, "p2"), room.notices.kickCounted("P2", 1, 2));
    QVERIFY(room.rooms.expelled.isEmpty());
}

void KickVotesTest::theBanHoldsInTheRoomForAWhile()
{
    Room room(3);
    room.kick(0, "p2");
    room.kick(1, "p2");
    room.clock.now += Settings().kickBanMs - 1;
    QVERIFY(room.host.isBarred("P2"));
    QVERIFY(!room.host.isBarred("p1"));
    room.clock.now += 1;
    QVERIFY(!room.host.isBarred("p2"));
}

// A game of one person never gets this far; a bare game just sees the player leave.
void KickVotesTest::withoutANetworkHostTheGameIsLeft()
{
    Room room(3);
    room.host.setRoomCommands(nullptr);
    room.kick(0, "p2");
    room.kick(1, "p2");
    QVERIFY(!room.host.players().contains("p2"));
}

QTEST_GUILESS_MAIN(KickVotesTest)
#include "test_kickvotes.moc"
