// SPDX-License-Identifier: GPL-3.0-or-later
// The host's own talk lines about a round, the players and a sysop's word, in the language a
// game gives them (Settings): how fast a round was solved, streaks, the points a solve earned,
// a line that came close or too late, entering and leaving, pauses, why a word or a line was
// refused, and the answers to the talk line's commands and about rooms. English is the
// texts' source; another language's lines come from its catalogue of notices, built into the
// game. Names and words come in capitals, as the chat log shows them, and are never
// translated.
#pragma once

#include "game/language.h"
#include "game/store.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <initializer_list>
#include <memory>

class QTranslator;

namespace zorbix::game {

namespace notices {

// A time in seconds to a tenth, rounded: "12.3".
QByteArray seconds(qint64 ms);

// A correct line within the solve window after the first, and how long after it.
struct LaterSolver
{
    QByteArray shout;
    qint64 afterMs;
};

enum class Refusal {
    NotSysop,
    NotAWord, // see the word's Language::Fault
    InDictionary,
    NotSaved,
};

// Why a player logging in is not in the room asked for.
enum class MissedRoom {
    NoSuchCode,
    NoSuchRoom,
    Full,
};

} // namespace notices

class Notices
{
public:
    // language: a BCP-47 code ("de", "pt-BR"); English, and any language without a catalogue
    // of notices, say them in English. A process shares one catalogue a language among all
    // its games.
    explicit Notices(QByteArrayView language = "en");

    // The language the notices are said in: the one asked for, or "en".
    QByteArray language() const;

    // "ALICE solved it in 12.3 seconds.", and with later solvers "ALICE solved it in 12.3
    // seconds, BOB 0.1 seconds later and CAROL 0.2 seconds later."
    QByteArray solvedIn(const QByteArray& solver, qint64 ms, const QList<notices::LaterSolver>& later = {}) const;
    // "ALICE has solved 3 in a row."
    QByteArray inARow(const QByteArray& solver, int rounds) const;
    // "BOB's streak ends at 3 in a row."
    QByteArray streakEnded(const QByteArray& player, int rounds) const;
    // "You score 6 points.", or "You score 3 points (half of 6: a hint was shown)."
    QByteArray pointsScored(qint64 points, qint64 fullPoints) const;
    // To a later solver: "You score 4 points as the 2nd in time (the first scored 5)."
    QByteArray pointsInTime(qint64 points, qsizetype rank, qint64 firstPoints) const;
    // A rank counted from 0 as the language writes it: "1st", "2nd", "3rd", "4th", "11th", "21st".
    QByteArray ordinal(qsizetype rank) const;
    QByteArray pointsNotSaved() const;
    // "Too late: ALICE got it first."
    QByteArray tooLate(const QByteArray& solver) const;
    // "CRANE is close!"
    QByteArray close(const QByteArray& guess) const;
    // The answer panel before a hint: "6 letters".
    QByteArray letters(int count) const;
    QByteArray entered(const QByteArray& player) const;
    QByteArray left(const QByteArray& player) const;
    QByteArray paused() const;
    QByteArray linesDropped() const;
    QByteArray hostTooBusy() const;
    QByteArray lineTooLong(int characters) const;
    // Why a sysop's word was not added. The word is named only when it is made of the
    // language's letters: the player's other characters are not sent back, and an empty word
    // has no name.
    QByteArray wordRefused(notices::Refusal refusal, const QByteArray& word, const Language& language) const;
    // Why a text with that fault is not a word of the language, as a clause: "a word has at
    // least 4 letters".
    QByteArray whyNotAWord(Language::Fault fault, const Language& language) const;
    // The /stats answer about ALICE: a line for the room ("ALICE in this room: points 120, rank
    // 3, rounds won 14, best streak 4, fastest solve 3.2 s.") and one for all rooms; that she
    // has no points yet; or, for none, that they could not be read.
    QList<QByteArray> stats(const QByteArray& player, const std::optional<PlayerStats>& stats) const;
    // To a player who has become a spectator, and who plays again.
    QByteArray watching() const;
    QByteArray playing() const;
    // To a spectator whose line was the answer, which nobody else hears.
    QByteArray watchersAnswerHeld() const;

    // The host's answers to the talk line's commands and about rooms, each a whole talk line
    // that starts with the host's marker, "Host: " in English, which no player's line can (a
    // player's starts with a name in capitals, and no name holds a blank). Rooms' names,
    // codes, links and what the player typed are never translated.
    QList<QByteArray> help() const;
    // The command is shown to its first 20 characters.
    QByteArray unknownCommand(const QByteArray& command) const;
    QByteArray needsNetwork() const;
    // The answers to /kick NAME: the voter's vote counted ("2 of 3"), to the room that it
    // passed, to the one voted out, and why a vote is not taken; and to a player who tries
    // to come back too soon.
    QByteArray kickCounted(const QByteArray& player, int votes, int needed) const;
    QByteArray kickPassed(const QByteArray& player) const;
    QByteArray votedOut() const;
    QByteArray kickNeedsMorePeople() const;
    QByteArray kickNobodyNamed(const QByteArray& player) const;
    QByteArray kickNotATarget(const QByteArray& player) const;
    QByteArray kickTooSoon() const;
    QByteArray barredFromRoom(const QByteArray& room) const;
    // Said, without the marker, on entering a room and again for /who.
    QByteArray welcome(const QByteArray& room, const QByteArray& host, const QByteArray& name) const;
    // A line of /rooms: "main (en): 2 of 10 players, public"; limit 0 is none.
    QByteArray roomListed(const QByteArray& room, const QByteArray& language, qsizetype players, qsizetype limit,
                          bool isPublic) const;
    QByteArray roomClosed(const QByteArray& room, const QByteArray& lobby) const;
    QByteArray tooManyWrongCodes() const;
    QByteArray noRoomWithCode() const;
    QByteArray noRoomNamed(const QByteArray& asked) const;
    QByteArray alreadyIn(const QByteArray& room) const;
    QByteArray roomFull(const QByteArray& room) const;
    QByteArray privateRoomsOpen(qsizetype opened) const;
    QByteArray noRoomForAnotherRoom() const;
    QList<QByteArray> privateRoomCode(const QByteArray& code, const QByteArray& link) const;
    // At login: why the player is in the lobby instead of the room asked for; room is the name
    // typed, or the full room's own.
    QByteArray missedRoom(notices::MissedRoom why, const QByteArray& room, const QByteArray& lobby) const;

private:
    // A time in seconds to a tenth, with the language's decimal sign.
    QByteArray secondsSaid(qint64 ms) const;
    // The text as a talk line from the host.
    QByteArray fromHost(const QByteArray& text) const;
    // said(), as a talk line from the host.
    QByteArray hostSaid(const char* source, std::initializer_list<QByteArray> arguments = {}, int number = -1) const;
    // The source's text in the notices' language, %n the number, %1, %2, ... the arguments.
    QByteArray said(const char* source, std::initializer_list<QByteArray> arguments = {}, int number = -1) const;
    // A stats text with the player (%1) and the record's figures (%2 to %6) filled in.
    QByteArray statsSaid(const char* source, const QByteArray& player, const StatsRecord& record) const;

    std::shared_ptr<const QTranslator> m_catalogue; // none: English
    QByteArray m_language;
};

} // namespace zorbix::game
