// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/chatlog.h"

#include <QListWidget>
#include <QPointer>

namespace zorbix {

namespace {

// The main window's list; cleared by itself when the list is destroyed.
QPointer<QListWidget>& chatLog()
{
    static QPointer<QListWidget> list;
    return list;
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
    list->addItem(text);
    list->setCurrentRow(list->count() - 1);
    list->scrollToBottom();
}

void AddChatLine(const QString& text)
{
    AddChatLine(chatLog().data(), text);
}

} // namespace zorbix
