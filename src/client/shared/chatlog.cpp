// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/chatlog.h"

#include <QListWidget>
#include <QPointer>
#include <algorithm>

namespace zorbix {

namespace {

// The main window's list; cleared by itself when the list is destroyed.
QPointer<QListWidget>& chatLog()
{
    static QPointer<QListWidget> list;
    return list;
}

// The characters that force a new line (Unicode's mandatory breaks: line feed, vertical
// tab, form feed, carriage return, next line, line and paragraph separators).
bool breaksTheLine(QChar c)
{
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// One text is one line of the log, whatever it holds: a line break inside it would let
// another player's talk pose as a line of its own, a host notice say.
QString asOneLine(QString text)
{
    std::replace_if(text.begin(), text.end(), breaksTheLine, u' ');
    return text;
}

} // namespace

void setChatLog(QListWidget* list)
{
    chatLog() = list;
}

void AddChatLine(QListWidget* list, const QString& text)
{
    if (!list)
        return;
    if (list->count() > ChatLogLimit)
        delete list->takeItem(0);
    list->addItem(asOneLine(text));
    list->setCurrentRow(list->count() - 1);
    list->scrollToBottom();
}

void AddChatLine(const QString& text)
{
    AddChatLine(chatLog().data(), text);
}

} // namespace zorbix
