// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven packets a client and a host exchange: each one's name, its kind (and with it
// the way it goes), and the room the client gives the text that goes with it. The game, the
// hosts, the client's catalogue, the bench and the tests all take them from here.
// Names are matched exactly (case-sensitive).
#pragma once

#include <array>
#include <string_view>

namespace zorbix::packets {

enum class Kind {
    Announce,    // client to host: a status comes back
    Read,        // client to host: a text comes back
    Write,       // client to host with a text: a result and a reply text come back
    Unsolicited, // host to client: a text the host sends on its own
};

enum class Direction { ClientToHost, HostToClient };

constexpr Direction directionOf(Kind kind)
{
    return kind == Kind::Unsolicited ? Direction::HostToClient : Direction::ClientToHost;
}

inline constexpr char EnterGame[] = "sau:entgam"; // enter the game
inline constexpr char ExitGame[] = "sau:extgam";  // leave the game
inline constexpr char Users[] = "sa:usrsca";      // the players in the game, one per field
inline constexpr char HighScores[] = "sa:hihsco"; // name and score fields in pairs, best first
inline constexpr char Sysop[] = "sau:sysop";      // "1" for a sysop, else "0"
inline constexpr char TalkOut[] = "sau:tlkout";   // a talk line; result 1 = the correct answer
inline constexpr char AddWord[] = "sau:addwor";   // a word in a 15-character field; reply "*" = added
inline constexpr char Talking[] = "sa:tlking";    // one chat line
inline constexpr char Answer[] = "sa:answer";     // the answer nobody got
inline constexpr char Word[] = "sa:word";         // the puzzle TAB the answer-panel text
inline constexpr char GotAnswer[] = "sa:gotans";  // the solver TAB the answer

// The rooms the client gives the texts it exchanges. What it sends is counted in
// characters, as the player sees them (in UTF-8 each takes up to four bytes, within a
// write's data); what it takes is read into buffers of so many bytes.
inline constexpr int UnsolicitedValueRoom = 500; // bytes
inline constexpr int TalkLineRoom = 100;         // characters
inline constexpr int TalkReplyRoom = 100;        // bytes
inline constexpr int AddWordWidth = 15;          // characters
inline constexpr int AddWordReplyRoom = 1;       // bytes

struct Packet
{
    std::string_view name;
    Kind kind;
    int sentRoom;     // characters of the text the client sends with a write; 0 for none
    int receivedRoom; // bytes of the text the client takes: a write's reply or an unsolicited value; 0 for no bound
};

inline constexpr std::array<Packet, 11> All{{
    {EnterGame, Kind::Announce, 0, 0},
    {ExitGame, Kind::Announce, 0, 0},
    {Users, Kind::Read, 0, 0},
    {HighScores, Kind::Read, 0, 0},
    {Sysop, Kind::Read, 0, 0},
    {TalkOut, Kind::Write, TalkLineRoom, TalkReplyRoom},
    {AddWord, Kind::Write, AddWordWidth, AddWordReplyRoom},
    {Talking, Kind::Unsolicited, 0, UnsolicitedValueRoom},
    {Answer, Kind::Unsolicited, 0, UnsolicitedValueRoom},
    {Word, Kind::Unsolicited, 0, UnsolicitedValueRoom},
    {GotAnswer, Kind::Unsolicited, 0, UnsolicitedValueRoom},
}};

} // namespace zorbix::packets
