// SPDX-License-Identifier: GPL-3.0-or-later
// The client's message box: ShowMessageBox builds a fresh box for a text, sized to it, with
// the button set, icon and default button that the flags choose, shows it modally and
// returns the code of the button pressed (see MessageBoxResult).
#pragma once

#include "msgbox/climsgbx.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace zorbix {

// Flags: bits 0-3 the button set, 4-6 the icon, then the default button and no beep.
enum MessageBoxFlag : qint16 {
    ButtonSetMask = 0x000F,
    IconMask = 0x0070,
    SecondButtonDefault = 0x0100,
    ThirdButtonDefault = 0x0200,
    NoBeep = 0x0400,
};

// Button sets: 0 OK; 1 OK, Cancel; 2 Abort, Retry, Ignore; 3 Yes, No, Cancel; 4 Yes, No;
// 5 Retry, Cancel; 8 Cancel alone, shown without waiting (the other windows are disabled).
inline constexpr int ModelessSet = 8;

// Icons, which also name the beep: 16 stop, 32 question, 48 exclamation, 64 information.
enum MessageBoxIcon : qint16 {
    IconStop = 16,
    IconQuestion = 32,
    IconExclamation = 48,
    IconInformation = 64,
};

// A box built and placed for a message but not yet shown.
struct BuiltMessageBox
{
    std::unique_ptr<CliMsgBx> box;
    int buttonSet = 0;
    // The beep type to sound when the box opens: 16, 32, 48, or 0 (the default sound).
    std::optional<int> beep;
    // Whether the text fitted on one line (it is then shown as given).
    bool oneLine = true;
};

BuiltMessageBox buildMessageBox(const QString& text, qint16 flags, const QString& title);

// Shows the message; returns 1 OK, 2 Cancel (or closed without a button), 3 Abort, 4 Retry,
// 5 Ignore, 6 Yes, 7 No, or 8 at once for the modeless set. An empty title shows
// "Zorbix Frenzy". Long texts are cut to 1024 characters (255 when the first 255 hold no
// space) and broken into lines.
qint16 ShowMessageBox(const QString& text, qint16 flags, const QString& title);

} // namespace zorbix
