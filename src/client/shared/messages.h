// SPDX-License-Identifier: GPL-3.0-or-later
// The game messages the client exchanges with the host module, one constant per name in
// the order of the client's name table, and the fixed identity the client registers and
// connects under. Incoming names are matched against these exactly (case-sensitive).
#pragma once

#include <array>

namespace zorbix::msg {

inline constexpr char EnterGame[] = "sau:entgam";  // announce: enter the game
inline constexpr char ExitGame[] = "sau:extgam";   // announce: leave the game
inline constexpr char Users[] = "sa:usrsca";       // read: the players in the game, one per field
inline constexpr char HighScores[] = "sa:hihsco";  // read: name and score fields in pairs
inline constexpr char Sysop[] = "sau:sysop";       // read: non-zero for a sysop
inline constexpr char TalkOut[] = "sau:tlkout";    // write: a talk line; non-zero = correct answer
inline constexpr char AddWord[] = "sau:addwor";    // write: a word in a 15-character field
inline constexpr char Talking[] = "sa:tlking";     // unsolicited: one chat line
inline constexpr char Answer[] = "sa:answer";      // unsolicited: the answer nobody got
inline constexpr char Word[] = "sa:word";          // unsolicited: puzzle TAB answer-panel text
inline constexpr char GotAnswer[] = "sa:gotans";   // unsolicited: solver TAB answer

inline constexpr std::array<const char*, 11> All{
    EnterGame, ExitGame, Users, HighScores, Sysop, TalkOut,
    AddWord,   Talking,  Answer, Word,      GotAnswer,
};

inline constexpr char AppTag[] = "QLRZBM";
inline constexpr char ConnectionName[] = "default";

// The rooms the client gives the texts it exchanges.
inline constexpr int UnsolicitedValueRoom = 500;
inline constexpr int TalkLineRoom = 100;
inline constexpr int TalkReplyRoom = 100;
inline constexpr int AddWordWidth = 15;
inline constexpr int AddWordReplyRoom = 1;

} // namespace zorbix::msg
