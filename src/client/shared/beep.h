// SPDX-License-Identifier: GPL-3.0-or-later
// The system beeps: MessageBeep sounds the beep of a message type (16 stop, 32 question,
// 48 exclamation, 0 the default sound), and every beep of the client goes through it, so
// that tests can hear them in place of the speaker.
#pragma once

#include <functional>

namespace zorbix {

// The standard beep: the default sound.
inline constexpr int StandardBeep = 0;

void MessageBeep(int type);

using MessageBeepCall = std::function<void(int type)>;
// Installs the beep that MessageBeep sounds from now on and returns the one it replaces.
MessageBeepCall setMessageBeep(MessageBeepCall beep);

} // namespace zorbix
