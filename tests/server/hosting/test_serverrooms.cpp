// SPDX-License-Identifier: GPL-3.0-or-later
// The host's rooms played over loopback sockets against the Server of hosting/server.cpp:
// each room a game of its own, moves with the talk line's commands, private rooms and
// their codes, the limits, and clients that know no rooms.
#include "hosting/server.h"
#include "protocol/packets.h"
#include "support/testclient.h"
#include "support/testhost.h"

#include <QRegularExpression>
#include <QTest>

using namespace zorbix;
using namespace zorbix::protocol;
using namespace zorbix::server;
using namespace testaccounts;
using namespace std::chrono_literals;

namespace {

const QByteArray Word = "planet";

HostSettings roomSettings()
{
    HostSettings settings = quickHostSettings();
    settings.publicName = "zorbix.test";
    RoomSettings quick{"quick", settings.game, 0, true};
    quick.game.longestTalkLine = 20;
    settings.rooms = {quick, RoomSettings{"small", settings.game, 1, true}};
    return settings;
}

bool sawTalk(TestClient& client, const QByteArray& line)
{
    return client.waitFor<Unsolicited>([&](const Unsolicited& m) { return m.name == packets::Talking && m.value == line; })
        .has_value();
}

// The next host line that starts so.
std::optional<QByteArray> hostLine(TestClient& client, const QByteArray& start)
{
    const std::optional<Unsolicited> line = client.waitFor<Unsolicited>(
        [&](const Unsolicited& m) { return m.name == packets::Talking && m.value.startsWith(start); });
    return line ? std::optional(line->value) : std::nullopt;
}

std::optional<QByteArray> placedIn(TestClient& client)
{
    const std::optional<Placed> placed = client.waitFor<Placed>();
    return placed ? std::optional(placed->room) : std::nullopt;
}

bool joinRoom(TestClient& client, const QByteArray& room)
{
    return client.write(packets::TalkOut, "/join " + room).has_value();
}

// The code of the private room the player opens, read from the host's answer.
QByteArray openPrivateRoom(TestClient& client)
{
    if (!client.write(packets::TalkOut, "/new"))
        return {};
    static const QRegularExpression code(QStringLiteral("code is ([A-Z2-9]{8})\\. Its link:$"));
    const std::optional<QByteArray> told = hostLine(client, "Host: Your private room's code is ");
    const QRegularExpressionMatch match = code.match(QString::fromUtf8(told.value_or(QByteArray())));
    if (!match.hasMatch())
        return {};
    // The link comes on a line of its own.
    static const QRegularExpression link(QStringLiteral("^Host: zorbix://zorbix\\.test:\\d+/([A-Z2-9]{8})$"));
    const std::optional<QByteArray> linked = hostLine(client, "Host: zorbix://");
    const QRegularExpressionMatch linkMatch = link.match(QString::fromUtf8(linked.value_or(QByteArray())));
    return linkMatch.hasMatch() && linkMatch.captured(1) == match.captured(1) ? match.captured(1).toLatin1() : QByteArray();
}

QByteArray users(TestClient& client)
{
    return client.read(packets::Users).value_or(Reply{}).text;
}

// A host with the rooms, and Ann and Bob, who log in asking for their rooms.
struct AnnAndBob
{
    AnnAndBob(const QString& database, const HostSettings& settings, Host::Writes writes = Host::Writes::AtOnce)
        : host(database, settings, writes)
    {
    }

    bool join(const QByteArray& annsRoom = {}, const QByteArray& bobsRoom = {})
    {
        ann.askForRoom(annsRoom);
        bob.askForRoom(bobsRoom);
        return host.server && ann.join(host.port(), Ann) && bob.join(host.port(), Bob);
    }

    Host host;
    TestClient ann;
    TestClient bob;
};

} // namespace

class ServerRoomsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roomsKeepTheirGamesApart();
    void joinByNameAndByCode();
    void closedPrivateRoomsCodeIsRefused();
    void wrongCodesAreLimitedPerAddress();
    void fullRoomSaysSo();
    void loginIntoARoomThatCannotTakeThePlayer_data();
    void loginIntoARoomThatCannotTakeThePlayer();
    void closedRoomMovesItsPlayersToTheDefaultRoom();
    void clientWithoutRoomsLandsInTheDefaultRoom_data();
    void clientWithoutRoomsLandsInTheDefaultRoom();
    void moveDuringARoundDealsTheNewRoomsPuzzle();
    void operatorOpensRoomsAndTalksToOne();
    void answersAreSaidInTheRoomsLanguage();
    void votedOutPlayerIsKeptOutOfTheRoom();

private:
    PreparedDatabase m_prepared;
};

void ServerRoomsTest::initTestCase()
{
    QString error;
    QVERIFY2(m_prepared.make({Ann, Bob, Carl, Dave, Erin}, {Word}, &error), qPrintable(error));
}

// Talk, puzzles, high scores and the player lists of one room never reach another; each
// player is told where it is.
void ServerRoomsTest::roomsKeepTheirGamesApart()
{
    AnnAndBob players(m_prepared.file(), roomSettings(), Host::Writes::OnStorageThread);
    QVERIFY2(players.join({}, "quick"), qPrintable(players.host.error));
    auto& [host, ann, bob] = players;
    QCOMPARE(placedIn(ann), QByteArray("main"));
    QCOMPARE(placedIn(bob), QByteArray("quick"));
    QVERIFY(sawTalk(bob, "Welcome to quick on zorbix.test, BOB. Type a word made of all the letters to win; /help for commands."));

    QVERIFY(ann.waitForUnsolicited(packets::Word));
    QVERIFY(bob.waitForUnsolicited(packets::Word));
    // The quick room's rules: 20 characters a line.
    const QByteArray longLine = "a line of thirty characters...";
    QCOMPARE(bob.write(packets::TalkOut, longLine)->result, 0);
    QVERIFY(sawTalk(bob, "That line is too long: 20 characters at most."));
    QCOMPARE(ann.write(packets::TalkOut, longLine)->result, 0);
    QVERIFY(sawTalk(ann, "ANN: " + longLine));
    QCOMPARE(ann.write(packets::TalkOut, "hello, main")->result, 0);
    QCOMPARE(ann.write(packets::TalkOut, Word)->result, 1);
    QVERIFY(hostLine(ann, "You score "));
    QCOMPARE(bob.write(packets::TalkOut, "hello, quick")->result, 0);
    QVERIFY(sawTalk(bob, "BOB: hello, quick"));

    QCOMPARE(users(ann), QByteArray("ann"));
    QCOMPARE(users(bob), QByteArray("bob"));
    QVERIFY(ann.read(packets::HighScores)->text.startsWith("ann\t"));
    QCOMPARE(bob.read(packets::HighScores)->text, QByteArray());
    const auto fromTheOtherRoom = [](const Unsolicited& m) {
        return m.name == packets::Talking && (m.value.contains("ANN") || m.value.contains("main"));
    };
    QVERIFY(!bob.take<Unsolicited>(fromTheOtherRoom));
    QVERIFY(!ann.take<Unsolicited>([](const Unsolicited& m) { return m.value.contains("BOB"); }));
}

void ServerRoomsTest::joinByNameAndByCode()
{
    AnnAndBob players(m_prepared.file(), roomSettings());
    QVERIFY2(players.join(), qPrintable(players.host.error));
    auto& [host, ann, bob] = players;
    QVERIFY(joinRoom(ann, "quick"));
    QVERIFY(sawTalk(ann, "Welcome to quick on zorbix.test, ANN. Type a word made of all the letters to win; /help for commands."));
    QCOMPARE(users(ann), QByteArray("ann"));
    QCOMPARE(users(bob), QByteArray("bob"));

    const QByteArray code = openPrivateRoom(ann);
    QVERIFY(!code.isEmpty());
    QVERIFY(joinRoom(bob, code.toLower()));
    QCOMPARE(users(bob), QByteArray("ann\tbob"));
    QCOMPARE(host.server->roomOf("bob"), code);
    // A private room's name is no label of its own.
    const QByteArray metrics = host.server->metricsText("test");
    QVERIFY2(metrics.contains("\nzorbix_host_rooms 4\n"), metrics.constData());
    for (const QByteArray sample : {"room=\"main\"} 0\n", "room=\"quick\"} 0\n", "room=\"private\"} 2\n"})
        QVERIFY2(metrics.contains("zorbix_host_room_players{" + sample), metrics.constData());
    QVERIFY(!metrics.contains(code));

    // The list shows the public rooms and the private room one is in, nobody else's.
    QVERIFY(ann.write(packets::TalkOut, "/rooms"));
    QVERIFY(sawTalk(ann, "Host: main (en): 0 players, public"));
    QVERIFY(sawTalk(ann, "Host: small (en): 0 of 1 players, public"));
    QVERIFY(sawTalk(ann, "Host: " + code + " (en): 2 players, private"));
    QVERIFY(joinRoom(bob, "main"));
    QVERIFY(hostLine(bob, "Welcome to main"));
    QVERIFY(bob.write(packets::TalkOut, "/rooms"));
    QVERIFY(sawTalk(bob, "Host: main (en): 1 players, public"));
    QVERIFY(!bob.take<Unsolicited>([&](const Unsolicited& m) { return m.value.startsWith("Host: " + code); }));
}

void ServerRoomsTest::closedPrivateRoomsCodeIsRefused()
{
    HostSettings settings = roomSettings();
    settings.privateRoomLinger = 0ms;
    AnnAndBob players(m_prepared.file(), settings);
    QVERIFY2(players.join(), qPrintable(players.host.error));
    auto& [host, ann, bob] = players;
    const QByteArray code = openPrivateRoom(ann);
    QVERIFY(!code.isEmpty());
    QVERIFY(joinRoom(ann, "main"));
    QTRY_COMPARE(host.server->rooms().size(), 3);

    QVERIFY(joinRoom(bob, code));
    QVERIFY(sawTalk(bob, "Host: No room has that code."));
    QCOMPARE(host.server->roomOf("bob"), QByteArray("main"));
}

// A wrong code counts against the address: a few a minute, and then none is tried, a
// right one included.
void ServerRoomsTest::wrongCodesAreLimitedPerAddress()
{
    AnnAndBob players(m_prepared.file(), roomSettings());
    QVERIFY2(players.join(), qPrintable(players.host.error));
    auto& [host, ann, bob] = players;
    const QByteArray code = openPrivateRoom(ann);
    QVERIFY(!code.isEmpty());
    for (const QByteArray wrong : {"AAAAAAAA", "BBBBBBBB", "CCCCCCCC", "DDDDDDDD", "EEEEEEEE"}) {
        QVERIFY(joinRoom(bob, wrong));
        QVERIFY(sawTalk(bob, "Host: No room has that code."));
    }
    QVERIFY(joinRoom(bob, code));
    QVERIFY(sawTalk(bob, "Host: Too many wrong codes: try again in a minute."));
    QCOMPARE(host.server->roomOf("bob"), QByteArray("main"));
    QVERIFY(joinRoom(bob, "quick"));
    QCOMPARE(host.server->roomOf("bob"), QByteArray("quick"));
}

void ServerRoomsTest::fullRoomSaysSo()
{
    AnnAndBob players(m_prepared.file(), roomSettings());
    QVERIFY2(players.join(), qPrintable(players.host.error));
    auto& [host, ann, bob] = players;
    QVERIFY(joinRoom(ann, "small"));
    QVERIFY(joinRoom(bob, "small"));
    QVERIFY(sawTalk(bob, "Host: small is full."));
    QCOMPARE(host.server->roomOf("bob"), QByteArray("main"));
    QVERIFY(joinRoom(ann, "main"));
    QVERIFY(joinRoom(bob, "small"));
    QCOMPARE(host.server->roomOf("bob"), QByteArray("small"));
}

// A login is not refused for its room: the player lands in the default room, told why.
void ServerRoomsTest::loginIntoARoomThatCannotTakeThePlayer_data()
{
    QTest::addColumn<QByteArray>("asked");
    QTest::addColumn<QByteArray>("told");
    QTest::newRow("a full room") << QByteArray("small") << QByteArray("Host: small is full; you are in main.");
    QTest::newRow("no such room") << QByteArray("nowhere") << QByteArray("Host: There is no room nowhere; you are in main.");
    QTest::newRow("no such code") << QByteArray("ZZZZ2222") << QByteArray("Host: No room has that code; you are in main.");
}

void ServerRoomsTest::loginIntoARoomThatCannotTakeThePlayer()
{
    QFETCH(QByteArray, asked);
    QFETCH(QByteArray, told);
    AnnAndBob players(m_prepared.file(), roomSettings());
    QVERIFY2(players.join("small", asked), qPrintable(players.host.error));
    TestClient& bob = players.bob;
    QCOMPARE(placedIn(bob), QByteArray("main"));
    QVERIFY(sawTalk(bob, told));
}

void ServerRoomsTest::closedRoomMovesItsPlayersToTheDefaultRoom()
{
    AnnAndBob players(m_prepared.file(), roomSettings());
    QVERIFY2(players.join({}, "quick"), qPrintable(players.host.error));
    auto& [host, ann, bob] = players;
    QCOMPARE(placedIn(bob), QByteArray("quick"));
    QVERIFY(!host.server->closeRoom("main"));
    QVERIFY(host.server->closeRoom("quick"));

    QVERIFY(sawTalk(bob, "Host: The room quick is closed; you are in main now."));
    QCOMPARE(placedIn(bob), QByteArray("main"));
    QVERIFY(sawTalk(ann, "BOB has entered the game."));
    QCOMPARE(users(bob), QByteArray("ann\tbob"));
    QCOMPARE(host.server->rooms().size(), 2);
    QVERIFY(joinRoom(bob, "quick"));
    QVERIFY(sawTalk(bob, "Host: There is no room quick; /rooms lists them."));
}

void ServerRoomsTest::clientWithoutRoomsLandsInTheDefaultRoom_data()
{
    QTest::addColumn<quint16>("version");
    QTest::newRow("version 1") << quint16(1);
    QTest::newRow("version 2") << quint16(2);
}

void ServerRoomsTest::clientWithoutRoomsLandsInTheDefaultRoom()
{
    QFETCH(quint16, version);
    Host host(m_prepared.file(), roomSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    ann.askForRoom("quick");
    QVERIFY(ann.join(host.port(), Ann));
    TestClient old;
    old.speak(version);
    QVERIFY(old.join(host.port(), Bob));
    QVERIFY(hostLine(old, "Welcome to main on zorbix.test, BOB."));
    QCOMPARE(users(old), QByteArray("bob"));
    QVERIFY(joinRoom(old, "quick"));
    QCOMPARE(users(old), QByteArray("ann\tbob"));
    QCOMPARE(old.count<Placed>(), 0);
}

// Moving is leaving one room's game and entering the other's: the player is dealt the new
// room's puzzle at once and may win it, and both rooms hear of it.
void ServerRoomsTest::moveDuringARoundDealsTheNewRoomsPuzzle()
{
    Host host(m_prepared.file(), roomSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann;
    TestClient bob;
    TestClient carl;
    carl.askForRoom("quick");
    QVERIFY(ann.join(host.port(), Ann));
    QVERIFY(bob.join(host.port(), Bob));
    QVERIFY(carl.join(host.port(), Carl));
    QVERIFY(bob.waitForUnsolicited(packets::Word));
    QVERIFY(carl.waitForUnsolicited(packets::Word));
    QCOMPARE(placedIn(bob), QByteArray("main"));

    QVERIFY(joinRoom(bob, "quick"));
    QCOMPARE(placedIn(bob), QByteArray("quick"));
    QVERIFY(bob.waitForUnsolicited(packets::Word));
    QVERIFY(sawTalk(ann, "BOB has left the game."));
    QVERIFY(sawTalk(carl, "BOB has entered the game."));
    QCOMPARE(bob.write(packets::TalkOut, Word)->result, 1);
    QVERIFY(hostLine(carl, "BOB solved it in "));
    QVERIFY(!ann.take<Unsolicited>([](const Unsolicited& m) { return m.value.startsWith("BOB solved"); }));
}

void ServerRoomsTest::operatorOpensRoomsAndTalksToOne()
{
    Host host(m_prepared.file(), roomSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    QString error;
    RoomSettings french{"french", roomSettings().game, 4, true};
    french.game.language = "fr";
    QVERIFY2(host.server->openRoom(french, &error), qPrintable(error));
    QVERIFY(!host.server->openRoom(french, &error));
    QVERIFY(!host.server->openRoom({"ABCDEFGH", roomSettings().game, 0, true}, &error));
    const QList<RoomListing> rooms = host.server->rooms();
    QCOMPARE(rooms.size(), 4);
    QCOMPARE(rooms.last().name, QByteArray("french"));
    QCOMPARE(rooms.last().language, QByteArray("fr"));
    QCOMPARE(rooms.last().playerLimit, 4);

    TestClient ann;
    TestClient bob;
    ann.askForRoom("french");
    QVERIFY(ann.join(host.port(), Ann) && bob.join(host.port(), Bob));
    QCOMPARE(host.server->tellRoom("french", "Host: french closes at noon"), 1);
    QVERIFY(sawTalk(ann, "Host: french closes at noon"));
    QCOMPARE(host.server->tellRoom("nowhere", "x"), std::nullopt);
    QVERIFY(bob.read(packets::Users));
    QVERIFY(!bob.take<Unsolicited>([](const Unsolicited& m) { return m.value.contains("noon"); }));
}

// Each player hears the host in the language of the room it is in, whatever the others'.
void ServerRoomsTest::answersAreSaidInTheRoomsLanguage()
{
    HostSettings settings = roomSettings();
    RoomSettings german{"deutsch", settings.game, 0, true};
    german.game.language = "de";
    settings.rooms += german;
    AnnAndBob players(m_prepared.file(), settings);
    QVERIFY2(players.join({}, "deutsch"), qPrintable(players.host.error));
    auto& [host, ann, bob] = players;
    QVERIFY(sawTalk(bob, "Willkommen in deutsch auf zorbix.test, BOB. Tippe ein Wort aus allen Buchstaben, um zu gewinnen; /help für Befehle."));

    QVERIFY(joinRoom(bob, "nowhere"));
    QVERIFY(sawTalk(bob, "Host: Es gibt keinen Raum nowhere; /rooms zeigt alle."));
    QVERIFY(joinRoom(ann, "nowhere"));
    QVERIFY(sawTalk(ann, "Host: There is no room nowhere; /rooms lists them."));
    QVERIFY(bob.write(packets::TalkOut, "/rooms"));
    QVERIFY(sawTalk(bob, "Host: main (en): 1 Spieler, öffentlich"));
    QVERIFY(sawTalk(bob, "Host: small (en): 0 von 1 Spieler, öffentlich"));
    QVERIFY(sawTalk(bob, "Host: deutsch (de): 1 Spieler, öffentlich"));

    QVERIFY(host.server->closeRoom("deutsch"));
    QVERIFY(sawTalk(bob, "Host: Der Raum deutsch ist geschlossen; du bist jetzt in main."));
}

// Out of a room, to the default room and not back; out of the default room, off the host
// and no login, until the ban lapses.
void ServerRoomsTest::votedOutPlayerIsKeptOutOfTheRoom()
{
    Host host(m_prepared.file(), roomSettings());
    QVERIFY2(host.server, qPrintable(host.error));
    TestClient ann, carl, dave;
    for (auto [client, account] : {std::pair{&ann, Ann}, {&carl, Carl}, {&dave, Dave}}) {
        client->askForRoom("quick");
        QVERIFY(client->join(host.port(), account));
    }
    QVERIFY(ann.write(packets::TalkOut, "/kick dave"));
    QVERIFY(sawTalk(ann, "Host: Your vote to remove DAVE is counted: 1 of 2."));
    QVERIFY(carl.write(packets::TalkOut, "/kick Dave"));
    QVERIFY(sawTalk(dave, "Host: The other players voted you out of the room."));
    QVERIFY(sawTalk(ann, "Host: DAVE was voted out of the room."));
    QVERIFY(hostLine(dave, "Welcome to main"));
    QVERIFY(joinRoom(dave, "quick"));
    QVERIFY(sawTalk(dave, "Host: You were voted out of quick and cannot come back yet."));
    QCOMPARE(host.server->roomOf("dave"), QByteArray("main"));

    for (TestClient* client : {&ann, &carl})
        QVERIFY(joinRoom(*client, "main"));
    QVERIFY(ann.write(packets::TalkOut, "/kick dave"));
    QVERIFY(carl.write(packets::TalkOut, "/kick dave"));
    QVERIFY(dave.waitUntilClosed());
    TestClient again;
    QVERIFY(again.connectTo(host.port()));
    QVERIFY(!again.enter(Dave));
    QVERIFY(again.waitUntilClosed());
}

QTEST_GUILESS_MAIN(ServerRoomsTest)
#include "test_serverrooms.moc"
