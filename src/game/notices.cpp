// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/notices.h"

#include <QLocale>
#include <QMutex>
#include <QString>
#include <QTranslator>
#include <algorithm>
#include <map>

namespace zorbix::game {

namespace notices {

// Builds each line by plain joining, with names put in as given, so the caller passes them already
// in capitals and fit to show. Times go through seconds(), and the reasons for a refused word come
// from Dictionary, so that the wording of a fault is kept there.
QByteArray seconds(qint64 ms)
{
    // Adding 50 rounds to the nearest tenth: 12349 gives 123, shown as 12.3, and 12350 gives 124,
    // shown as 12.4. A negative time counts as 0.
    const qint64 tenths = (std::max<qint64>(ms, 0) + 50) / 100;
    return QByteArray::number(tenths / 10) + '.' + QByteArray::number(tenths % 10);
}

} // namespace notices

namespace {

constexpr char Context[] = "notices";
constexpr char CatalogueFolder[] = ":/zorbix/notices";

// Each language's catalogue is loaded once, at the first game in it, and shared by every
// game of the process, on any thread: a translator is only read once loaded. A language
// without one is remembered as such.
std::shared_ptr<const QTranslator> catalogueOf(const QString& language)
{
    static QMutex mutex;
    static std::map<QString, std::shared_ptr<const QTranslator>> loaded;
    const QMutexLocker lock(&mutex);
    const auto found = loaded.find(language);
    if (found != loaded.end())
        return found->second;
    auto translator = std::make_shared<QTranslator>();
    std::shared_ptr<const QTranslator> catalogue;
    if (translator->load(QLocale(language), QStringLiteral("notices"), QStringLiteral("_"),
                         QString::fromLatin1(CatalogueFolder)))
        catalogue = std::move(translator);
    loaded.emplace(language, catalogue);
    return catalogue;
}

// The text with %1, %2, ... replaced in one pass, so that an argument holding a "%1" of its
// own (a name, a word) is left as it is.
QByteArray filled(const QByteArray& text, std::initializer_list<QByteArray> arguments)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype index = i + 1 < text.size() ? text.at(i + 1) - '1' : -1;
        if (text.at(i) == '%' && index >= 0 && index < qsizetype(arguments.size())) {
            out += arguments.begin()[index];
            ++i;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

} // namespace

Notices::Notices(QByteArrayView language)
    : m_catalogue(catalogueOf(QString::fromLatin1(language))),
      m_language(m_catalogue ? language.toByteArray() : QByteArrayLiteral("en"))
{
}

QByteArray Notices::language() const
{
    return m_language;
}

QByteArray Notices::said(const char* source, std::initializer_list<QByteArray> arguments, int number) const
{
    const QString translated = m_catalogue ? m_catalogue->translate(Context, source, nullptr, number) : QString();
    QByteArray text = translated.isEmpty() ? QByteArray(source) : translated.toUtf8();
    if (number >= 0)
        text.replace("%n", QByteArray::number(number));
    return filled(text, arguments);
}

QByteArray Notices::secondsSaid(qint64 ms) const
{
    QByteArray time = notices::seconds(ms);
    if (m_catalogue)
        time.replace('.', QLocale(QString::fromLatin1(m_language)).decimalPoint().toUtf8());
    return time;
}

QByteArray Notices::solvedIn(const QByteArray& solver, qint64 ms, const QList<notices::LaterSolver>& later) const
{
    if (later.isEmpty())
        //: %1 is the solver's name, %2 the time with a tenth: "12.3". The name is never translated.
        return said(QT_TRANSLATE_NOOP("notices", "%1 solved it in %2 seconds."), {solver, secondsSaid(ms)});
    QList<QByteArray> others;
    for (const notices::LaterSolver& other : later)
        //: One of the players whose answer came within the solve window after the first:
        //: %1 is the name, %2 how much later, with a tenth: "0.2".
        others += said(QT_TRANSLATE_NOOP("notices", "%1 %2 seconds later"), {other.shout, secondsSaid(other.afterMs)});
    QByteArray list = others.takeFirst();
    while (others.size() > 1)
        list += ", " + others.takeFirst();
    if (!others.isEmpty())
        //: The last two of a list of players who solved the round in time: "BOB 0.1 seconds later and CAROL 0.2 seconds later".
        list = said(QT_TRANSLATE_NOOP("notices", "%1 and %2"), {list, others.takeFirst()});
    //: %1 is the first solver's name, %2 the time, %3 the list of those who solved it in time after them.
    return said(QT_TRANSLATE_NOOP("notices", "%1 solved it in %2 seconds, %3."), {solver, secondsSaid(ms), list});
}

QByteArray Notices::inARow(const QByteArray& solver, int rounds) const
{
    //: A streak: %1 (a name) has solved the last %n rounds, one after the other.
    return said(QT_TRANSLATE_N_NOOP("notices", "%1 has solved %n in a row."), {solver}, rounds);
}

QByteArray Notices::streakEnded(const QByteArray& player, int rounds) const
{
    //: Someone else solved the round, or nobody did: the streak of %1 (a name) is over.
    return said(QT_TRANSLATE_N_NOOP("notices", "%1's streak ends at %n in a row."), {player}, rounds);
}

QByteArray Notices::pointsScored(qint64 points, qint64 fullPoints) const
{
    const int scored = int(points);
    if (points == fullPoints)
        //: Told to the solver alone.
        return said(QT_TRANSLATE_N_NOOP("notices", "You score %n points."), {}, scored);
    //: Told to the solver alone: the points are halved because the answer's letters were
    //: being shown; %1 is the full points.
    return said(QT_TRANSLATE_N_NOOP("notices", "You score %n points (half of %1: a hint was shown)."),
                {QByteArray::number(fullPoints)}, scored);
}

QByteArray Notices::pointsInTime(qint64 points, qsizetype rank, qint64 firstPoints) const
{
    const int scored = int(points);
    const QByteArray first = QByteArray::number(firstPoints);
    if (scored == 1)
        //: Told to a player whose answer came within the solve window after the first: %1 is
        //: the rank ("2nd"), %2 the points of the first solver.
        return said(QT_TRANSLATE_N_NOOP("notices", "You score %n point as the %1 in time (the first scored %2)."),
                    {ordinal(rank), first}, scored);
    //: Told to a player whose answer came within the solve window after the first: %1 is
    //: the rank ("2nd"), %2 the points of the first solver.
    return said(QT_TRANSLATE_N_NOOP("notices", "You score %n points as the %1 in time (the first scored %2)."),
                {ordinal(rank), first}, scored);
}

QByteArray Notices::ordinal(qsizetype rank) const
{
    const qsizetype n = rank + 1;
    const QByteArray number = QByteArray::number(n);
    if (n % 100 < 11 || n % 100 > 13) {
        switch (n % 10) {
        //: A rank: 1st, 21st, 31st... Translate to the language's way of writing a rank.
        case 1: return said(QT_TRANSLATE_NOOP("notices", "%1st"), {number});
        //: A rank: 2nd, 22nd... Translate to the language's way of writing a rank.
        case 2: return said(QT_TRANSLATE_NOOP("notices", "%1nd"), {number});
        //: A rank: 3rd, 23rd... Translate to the language's way of writing a rank.
        case 3: return said(QT_TRANSLATE_NOOP("notices", "%1rd"), {number});
        default: break;
        }
    }
    //: A rank: 4th, 11th, 12th, 13th... Translate to the language's way of writing a rank.
    return said(QT_TRANSLATE_NOOP("notices", "%1th"), {number});
}

QByteArray Notices::pointsNotSaved() const
{
    return said(QT_TRANSLATE_NOOP("notices", "Your points could not be saved."));
}

QByteArray Notices::tooLate(const QByteArray& solver) const
{
    //: The player typed the answer after %1 (a name) had solved the round.
    return said(QT_TRANSLATE_NOOP("notices", "Too late: %1 got it first."), {solver});
}

QByteArray Notices::close(const QByteArray& guess) const
{
    //: %1 is the player's guess in capitals: nearly the answer.
    return said(QT_TRANSLATE_NOOP("notices", "%1 is close!"), {guess});
}

QByteArray Notices::letters(int count) const
{
    //: The answer's panel before the first hint: how many letters the word has. It fits the
    //: panel in its large font.
    return said(QT_TRANSLATE_N_NOOP("notices", "%n letters"), {}, count);
}

QByteArray Notices::entered(const QByteArray& player) const
{
    return said(QT_TRANSLATE_NOOP("notices", "%1 has entered the game."), {player});
}

QByteArray Notices::left(const QByteArray& player) const
{
    return said(QT_TRANSLATE_NOOP("notices", "%1 has left the game."), {player});
}

QByteArray Notices::paused() const
{
    //: Nobody has talked for a few rounds, so no round is dealt until someone does.
    return said(QT_TRANSLATE_NOOP("notices", "The game is paused: say something to start the next round."));
}

QByteArray Notices::linesDropped() const
{
    //: The player sent too many lines too fast.
    return said(QT_TRANSLATE_NOOP("notices", "Slow down: lines are being dropped."));
}

QByteArray Notices::hostTooBusy() const
{
    return said(QT_TRANSLATE_NOOP("notices", "Slow down: the host is too busy to pass your line on."));
}

QByteArray Notices::lineTooLong(int characters) const
{
    return said(QT_TRANSLATE_N_NOOP("notices", "That line is too long: %n characters at most."), {}, characters);
}

QByteArray Notices::wordRefused(notices::Refusal refusal, const QByteArray& word, const Language& language) const
{
    using notices::Refusal;
    if (refusal == Refusal::NotSysop)
        return said(QT_TRANSLATE_NOOP("notices", "Only a sysop can add words."));
    const Language::Fault fault = language.faultOf(word);
    QByteArray why;
    switch (refusal) {
    case Refusal::NotAWord:
        why = whyNotAWord(fault, language);
        break;
    case Refusal::InDictionary:
        //: Why a word was not added.
        why = said(QT_TRANSLATE_NOOP("notices", "it is in the dictionary already"));
        break;
    case Refusal::NotSaved:
    case Refusal::NotSysop:
        //: Why a word was not added.
        why = said(QT_TRANSLATE_NOOP("notices", "it could not be saved"));
        break;
    }
    if (fault == Language::Fault::NotLetters || word.isEmpty())
        //: %1 is why the word was not added, a clause such as "it is in the dictionary already".
        return said(QT_TRANSLATE_NOOP("notices", "The word was not added: %1."), {why});
    //: %1 is the word in capitals, %2 why it was not added, a clause.
    return said(QT_TRANSLATE_NOOP("notices", "%1 was not added: %2."), {language.upper(word), why});
}

QByteArray Notices::whyNotAWord(Language::Fault fault, const Language& language) const
{
    switch (fault) {
    case Language::Fault::NotLetters:
        if (language.isPlainAscii())
            return said(QT_TRANSLATE_NOOP("notices", "only the letters a to z make a word"));
        //: %1 is the name of the game's language, in English; in a translation, in that language
        //: itself ("Deutsch", "français").
        return said(QT_TRANSLATE_NOOP("notices", "only the letters of the %1 alphabet make a word"),
                    {m_catalogue ? QLocale(QString::fromLatin1(language.code())).nativeLanguageName().toUtf8()
                                 : language.name().toUtf8()});
    case Language::Fault::TooShort:
        return said(QT_TRANSLATE_N_NOOP("notices", "a word has at least %n letters"), {},
                    int(Language::kShortestWord));
    case Language::Fault::TooLong:
        return said(QT_TRANSLATE_N_NOOP("notices", "a word has at most %n letters"), {},
                    int(Language::kLongestWord));
    case Language::Fault::None:
        break;
    }
    return {};
}

QByteArray Notices::fromHost(const QByteArray& text) const
{
    //: The host's marker before each of its answers in the talk line; %1 is the answer. A
    //: player's line reads "NAME: text", the name in capitals and without a blank: the marker
    //: must never read like one. Keep "Host: " unless its translation surely cannot.
    return said(QT_TRANSLATE_NOOP("notices", "Host: %1"), {text});
}

QByteArray Notices::hostSaid(const char* source, std::initializer_list<QByteArray> arguments, int number) const
{
    return fromHost(said(source, arguments, number));
}

QList<QByteArray> Notices::help() const
{
    // One command or two a line: the chat log shows a line as far as the window is wide.
    //: The answer to /help. The commands /rooms and /who are typed as they are.
    return {hostSaid(QT_TRANSLATE_NOOP("notices", "/rooms lists the rooms; /who says where you are.")),
            //: The answer to /help. /join is typed as it is; NAME and CODE stand for a room's name and a
            //: private room's code.
            hostSaid(QT_TRANSLATE_NOOP("notices", "/join NAME or /join CODE takes you into a room.")),
            //: The answer to /help. /new is typed as it is.
            hostSaid(QT_TRANSLATE_NOOP("notices", "/new opens a private room and gives its link.")),
            //: The answer to /help: a line that starts with two slashes is said with one, not taken as a command.
            hostSaid(QT_TRANSLATE_NOOP("notices", "//text says a line that begins with /.")),
            //: A line of /help: the command's name and NAME stay as they are.
            hostSaid(QT_TRANSLATE_NOOP("notices", "/stats tells your points, rank and bests; /stats NAME another player's.")),
            //: A line of /help: the commands' names stay as they are.
            hostSaid(QT_TRANSLATE_NOOP("notices", "/watch makes you a spectator, who talks but never guesses; /play plays again.")),
            //: A line of /help: the command's name and NAME stay as they are.
            hostSaid(QT_TRANSLATE_NOOP("notices", "/kick NAME votes to remove a player from the room."))};
}

QByteArray Notices::unknownCommand(const QByteArray& command) const
{
    const QByteArray shown = QString::fromUtf8(command).left(20).toUtf8();
    //: %1 is the command as the player typed it, "/planet"; /help is typed as it is.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "%1 is no command; /help lists them."), {shown});
}

QByteArray Notices::needsNetwork() const
{
    //: The answer to a room command in a game run on the player's own computer.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "This game runs on your computer alone: rooms are for a game on a network host."));
}

QByteArray Notices::kickCounted(const QByteArray& player, int votes, int needed) const
{
    //: To a player who voted with /kick: %1 is the player's name, %2 the votes so far, %3 the votes needed.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "Your vote to remove %1 is counted: %2 of %3."),
                    {player, QByteArray::number(votes), QByteArray::number(needed)});
}

QByteArray Notices::kickPassed(const QByteArray& player) const
{
    //: To the room: %1 is the player's name.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "%1 was voted out of the room."), {player});
}

QByteArray Notices::votedOut() const
{
    //: To the player whom the others voted out with /kick.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "The other players voted you out of the room."));
}

QByteArray Notices::kickNeedsMorePeople() const
{
    //: The answer to /kick in a room of two people or fewer.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "A vote to remove a player needs more than two people in the room."));
}

QByteArray Notices::kickNobodyNamed(const QByteArray& player) const
{
    //: The answer to /kick: %1 is the name as typed.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "Nobody named %1 is in this room."), {player});
}

QByteArray Notices::kickNotATarget(const QByteArray& player) const
{
    //: The answer to /kick against oneself, a sysop or a computer opponent: %1 is the name.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "%1 cannot be voted out."), {player});
}

QByteArray Notices::kickTooSoon() const
{
    //: The answer to /kick typed again within a few seconds.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "Please wait a little before your next vote."));
}

QByteArray Notices::barredFromRoom(const QByteArray& room) const
{
    //: The answer to /join: %1 is the room's name.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "You were voted out of %1 and cannot come back yet."), {room});
}

QByteArray Notices::welcome(const QByteArray& room, const QByteArray& host, const QByteArray& name) const
{
    //: Said on entering a room and for /who: %1 is the room's name, %2 the host's name, %3 the
    //: player's name in capitals. /help is typed as it is.
    return said(QT_TRANSLATE_NOOP("notices", "Welcome to %1 on %2, %3. Type a word made of all the letters to win; /help for commands."),
                {room, host, name});
}

QByteArray Notices::roomListed(const QByteArray& room, const QByteArray& language, qsizetype players,
                               qsizetype limit, bool isPublic) const
{
    const QByteArray count = QByteArray::number(players);
    if (limit > 0 && isPublic)
        //: A line of /rooms: %1 is the room's name, %2 its language's code ("en"), %3 the players in
        //: it, %n how many it takes.
        return hostSaid(QT_TRANSLATE_N_NOOP("notices", "%1 (%2): %3 of %n players, public"),
                        {room, language, count}, int(limit));
    if (limit > 0)
        //: A line of /rooms: %1 is the room's name, %2 its language's code ("en"), %3 the players in
        //: it, %n how many it takes.
        return hostSaid(QT_TRANSLATE_N_NOOP("notices", "%1 (%2): %3 of %n players, private"),
                        {room, language, count}, int(limit));
    if (isPublic)
        //: A line of /rooms: %1 is the room's name, %2 its language's code ("en"), %n the players in it.
        return hostSaid(QT_TRANSLATE_N_NOOP("notices", "%1 (%2): %n players, public"),
                        {room, language}, int(players));
    //: A line of /rooms: %1 is the room's name, %2 its language's code ("en"), %n the players in it.
    return hostSaid(QT_TRANSLATE_N_NOOP("notices", "%1 (%2): %n players, private"),
                    {room, language}, int(players));
}

QByteArray Notices::roomClosed(const QByteArray& room, const QByteArray& lobby) const
{
    //: The host's operator closed the room %1 the player was in; %2 is the room the player is in now.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "The room %1 is closed; you are in %2 now."), {room, lobby});
}

QByteArray Notices::tooManyWrongCodes() const
{
    //: The player's address tried too many private rooms' codes that were not there.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "Too many wrong codes: try again in a minute."));
}

QByteArray Notices::noRoomWithCode() const
{
    return hostSaid(QT_TRANSLATE_NOOP("notices", "No room has that code."));
}

QByteArray Notices::noRoomNamed(const QByteArray& asked) const
{
    //: %1 is the room's name as the player typed it; /rooms is typed as it is.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "There is no room %1; /rooms lists them."), {asked});
}

QByteArray Notices::alreadyIn(const QByteArray& room) const
{
    //: %1 is the room's name.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "You are in %1 already."), {room});
}

QByteArray Notices::roomFull(const QByteArray& room) const
{
    //: %1 is the room's name: it has all the players it takes.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "%1 is full."), {room});
}

QByteArray Notices::privateRoomsOpen(qsizetype opened) const
{
    //: The player cannot open one more private room with /new.
    return hostSaid(QT_TRANSLATE_N_NOOP("notices", "You have %n private rooms open already."), {}, int(opened));
}

QByteArray Notices::noRoomForAnotherRoom() const
{
    //: The host has all the rooms it may have, so /new cannot open one.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "The host has no room for another room; try again later."));
}

QList<QByteArray> Notices::privateRoomCode(const QByteArray& code, const QByteArray& link) const
{
    // The link on a line of its own, so that the chat log shows it whole.
    //: The answer to /new, followed by a line with the room's link: %1 is the private room's code.
    return {hostSaid(QT_TRANSLATE_NOOP("notices", "Your private room's code is %1. Its link:"), {code}), fromHost(link)};
}

QByteArray Notices::missedRoom(notices::MissedRoom why, const QByteArray& room, const QByteArray& lobby) const
{
    switch (why) {
    case notices::MissedRoom::NoSuchCode:
        //: At login, the private room's code asked for is no room's; %1 is the room the player is in instead.
        return hostSaid(QT_TRANSLATE_NOOP("notices", "No room has that code; you are in %1."), {lobby});
    case notices::MissedRoom::NoSuchRoom:
        //: At login: %1 is the room's name asked for, %2 the room the player is in instead.
        return hostSaid(QT_TRANSLATE_NOOP("notices", "There is no room %1; you are in %2."), {room, lobby});
    case notices::MissedRoom::Full:
        break;
    }
    //: At login: the room %1 asked for has all the players it takes; %2 is the room the player is in instead.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "%1 is full; you are in %2."), {room, lobby});
}

QByteArray Notices::statsSaid(const char* source, const QByteArray& player, const StatsRecord& record) const
{
    const QByteArray fastest = record.fastestMs ? secondsSaid(*record.fastestMs) + " s" : QByteArray("\u2014");
    return hostSaid(source, {player, QByteArray::number(record.points), QByteArray::number(record.rank),
                             QByteArray::number(record.solved), QByteArray::number(record.bestStreak), fastest});
}

QList<QByteArray> Notices::stats(const QByteArray& player, const std::optional<PlayerStats>& stats) const
{
    if (!stats)
        return {hostSaid(QT_TRANSLATE_NOOP("notices", "The statistics cannot be read just now; try again shortly."))};
    if (!stats->overall)
        //: %1 is a player's name, asked about with /stats.
        return {hostSaid(QT_TRANSLATE_NOOP("notices", "%1 has no points yet."), {player})};
    QList<QByteArray> lines;
    if (stats->room)
        //: A player's record in the room they are in. %1 is the name, %2 the points, %3 the place in
        //: the room's high scores (1 for the most points), %4 the rounds won, %5 the most won in a
        //: row, %6 the fastest solve in seconds with a tenth ("3.2 s"), or a dash when unknown.
        lines += statsSaid(QT_TRANSLATE_NOOP("notices", "%1 in this room: points %2, rank %3, rounds won %4,"
                                                        " best streak %5, fastest solve %6."),
                           player, *stats->room);
    else
        //: %1 is a player's name, who has points in other rooms only.
        lines += hostSaid(QT_TRANSLATE_NOOP("notices", "%1 has no points in this room yet."), {player});
    //: The same record over every room of the game's language, added up: %3 is the place among them all.
    lines += statsSaid(QT_TRANSLATE_NOOP("notices", "%1 in all rooms: points %2, rank %3, rounds won %4,"
                                                    " best streak %5, fastest solve %6."),
                       player, *stats->overall);
    return lines;
}

QByteArray Notices::watching() const
{
    //: Said on /watch. /play is a command and stays as it is.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "You are watching: your lines are talk, never guesses, and you do not score;"
                                             " /play to play again."));
}

QByteArray Notices::playing() const
{
    //: Said on /play.
    return hostSaid(QT_TRANSLATE_NOOP("notices", "You are playing: your lines are guesses again."));
}

QByteArray Notices::watchersAnswerHeld() const
{
    //: To a spectator who typed the round's answer: the line goes to nobody.
    return said(QT_TRANSLATE_NOOP("notices", "Nobody heard that line: it would give the answer away. /play to guess."));
}

} // namespace zorbix::game
