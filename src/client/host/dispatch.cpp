// SPDX-License-Identifier: GPL-3.0-or-later
// What the host sends: each notification of the callback control, one at a time.
#include "host/mainhandlers.h"

#include "hostcli/callback.h"
#include "hostcli/hostcli.h"
#include "shared/chatlog.h"
#include "shared/fieldtext.h"
#include "shared/hosttext.h"
#include "shared/messages.h"
#include "windows/zormain.h"

#include <array>

namespace zorbix {

QString answerLine(const QString& answer)
{
    //: A line of the chat log after a round: %1 is the word, in capitals.
    return MainHandlers::tr("The answer was %1").arg(answer.toUpper());
}

namespace {

// Turns host notifications into chat lines and changes to the window. notification() passes a
// packet on to dispatchUnsolicited(), or shuts the client down when the link or the host goes.
// dispatchUnsolicited() reads the packet's name, then its value, and picks a handler by name. Here
// field 0 is the puzzle and field 1 the text for the answer row.
void showWord(ZorMain& window, const QString& value)
{
    window.showPuzzle(trimTrailing(GetField(value, 0)));
    window.showAnswer(trimTrailing(GetField(value, 1)));
}

void showUnsolved(ZorMain& window, const QString& value)
{
    const QString answer = trimTrailing(value);
    //: A line of the chat log: the round ended and nobody found the word. A Zorbix is the
    //: game's scrambled word.
    AddChatLine(MainHandlers::tr("Sorry, but no one got that Zorbix."));
    AddChatLine(answerLine(answer));
    window.showAnswer(answer);
}

void showSolved(ZorMain& window, const QString& value)
{
    const QString solver = trimTrailing(GetField(value, 0));
    const QString answer = trimTrailing(GetField(value, 1));
    //: A line of the chat log: %1 is the name, in capitals, of the player who found the word.
    AddChatLine(MainHandlers::tr("%1 got the Zorbix correct.").arg(solver.toUpper()));
    AddChatLine(answerLine(answer));
    window.showAnswer(answer);
}

} // namespace

void MainHandlers::notification(const QString& text, qint32)
{
    if (text == QLatin1String(hostcli::UnsolicitedPacket)) {
        dispatchUnsolicited();
    } else if (text == QLatin1String(hostcli::ConnectionDown)
               || text == QLatin1String(hostcli::SystemShutdown)) {
        hostcli::freeup();
        closeClient();
    }
}

void MainHandlers::dispatchUnsolicited()
{
    // Trailing padding is removed so that the exact comparisons below can match.
    const QByteArray name = toHostText(trimTrailing(fromHostText(hostcli::namdpk())));
    std::array<char, msg::UnsolicitedValueRoom> buffer{};
    // The value is fetched before the name is examined, so a packet with an unknown name is still
    // read, then ignored.
    sharedResult() = hostcli::cbkrsp(hostcli::True, buffer);
    const QString value = fromHostText(hostcli::textOf(buffer));

    if (name == msg::Talking)
        AddChatLine(trimTrailing(value));
    else if (name == msg::Answer)
        showUnsolved(m_window, value);
    else if (name == msg::Word)
        showWord(m_window, value);
    else if (name == msg::GotAnswer)
        showSolved(m_window, value);
}

} // namespace zorbix
