// SPDX-License-Identifier: GPL-3.0-or-later
// The game messages the client exchanges with the host module, one constant per name in
// the order of the client's name table, and the fixed identity the client registers and
// connects under. The names and rooms are the ones every host speaks (protocol/packets.h);
// this is the table the client's windows use. Incoming names are matched against these
// exactly (case-sensitive).
#pragma once

#include "protocol/packets.h"

#include <array>

namespace zorbix::msg {

inline constexpr const char* EnterGame = packets::EnterGame;   // announce: enter the game
inline constexpr const char* ExitGame = packets::ExitGame;     // announce: leave the game
inline constexpr const char* Users = packets::Users;           // read: the players in the game, one per field
inline constexpr const char* HighScores = packets::HighScores; // read: name and score fields in pairs
inline constexpr const char* Sysop = packets::Sysop;           // read: non-zero for a sysop
inline constexpr const char* TalkOut = packets::TalkOut;       // write: a talk line; non-zero = correct answer
inline constexpr const char* AddWord = packets::AddWord;       // write: a word in a 15-character field
inline constexpr const char* Talking = packets::Talking;       // unsolicited: one chat line
inline constexpr const char* Answer = packets::Answer;         // unsolicited: the answer nobody got
inline constexpr const char* Word = packets::Word;             // unsolicited: puzzle TAB answer-panel text
inline constexpr const char* GotAnswer = packets::GotAnswer;   // unsolicited: solver TAB answer

inline constexpr std::array<const char*, 11> All{
    EnterGame, ExitGame, Users, HighScores, Sysop, TalkOut,
    AddWord,   Talking,  Answer, Word,      GotAnswer,
};

inline constexpr char AppTag[] = "QLRZBM";
inline constexpr char ConnectionName[] = "default";

// The rooms the client gives the texts it exchanges.
inline constexpr int UnsolicitedValueRoom = packets::UnsolicitedValueRoom;
inline constexpr int TalkLineRoom = packets::TalkLineRoom;
inline constexpr int TalkReplyRoom = packets::TalkReplyRoom;
inline constexpr int AddWordWidth = packets::AddWordWidth;
inline constexpr int AddWordReplyRoom = packets::AddWordReplyRoom;

} // namespace zorbix::msg
