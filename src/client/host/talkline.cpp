// SPDX-License-Identifier: GPL-3.0-or-later
// The talk line: every line the player sends is both talk and a guess.
#include "host/mainhandlers.h"

#include "hostcli/hostcli.h"
#include "shared/beep.h"
#include "shared/chatlog.h"
#include "shared/fieldtext.h"
#include "shared/hosttext.h"
#include "shared/messages.h"
#include "windows/zormain.h"

#include <array>

namespace zorbix {

void MainHandlers::talkLineEnter()
{
    const QString line = m_window.talkLine();
    if (SameText(trimTrailing(line), QString()))
        return;

    std::array<char, msg::TalkReplyRoom> reply{};
    sharedResult() = hostcli::Swrtdpk(msg::TalkOut, hostcli::True, toHostText(line).constData(),
                                      hostcli::True, reply);
    if (sharedResult() != 0) {
        //: A line of the chat log: the player's own line was the word of the round.
        AddChatLine(tr("You got the answer correct!"));
        AddChatLine(answerLine(trimTrailing(line)));
        m_window.showAnswer(line.toUpper());
        MessageBeep(StandardBeep);
    } else {
        //: A line of the chat log: the player's line went to the others as talk.
        AddChatLine(tr("--Message Sent--"));
    }
    m_window.clearTalkLine();
}

} // namespace zorbix
