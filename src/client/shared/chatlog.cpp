// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/chatlog.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace zorbix {

namespace {

// The main window's list; cleared by itself when the list is destroyed.
QPointer<QListWidget>& chatLog()
{
    static QPointer<QListWidget> list;
    return list;
}

// Rows claim no width of their own, so each is as wide as the list and a longer line is
// elided there; hovering such a line shows it whole.
class ChatLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {0, QStyledItemDelegate::sizeHint(option, index).height()};
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data().toString();
        if (isElided(option, index, text))
            QToolTip::showText(event->globalPos(), text, view);
        else
            QToolTip::hideText();
        return true;
    }

private:
    bool isElided(const QStyleOptionViewItem& option, const QModelIndex& index, const QString& text) const
    {
        QStyleOptionViewItem shown(option);
        initStyleOption(&shown, index);
        return shown.fontMetrics.horizontalAdvance(text) > option.rect.width();
    }
};

QString describeNewest(const QString& line)
{
    return QStringLiteral("Talk and game news, newest last. Newest line: %1").arg(line);
}

// The newest line reaches assistive technology as the log's description, which changes
// with every line and says it. Setting a description does not tell assistive technology
// by itself, so the change is sent here.
void announce(QListWidget* list, const QString& line)
{
    list->setAccessibleDescription(describeNewest(line));
    QAccessibleEvent changed(list, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

void setChatLog(QListWidget* list)
{
    chatLog() = list;
    if (!list)
        return;
    list->setUniformItemSizes(true);
    list->setItemDelegate(new ChatLineDelegate(list));
    list->setTextElideMode(Qt::ElideRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAccessibleName(QStringLiteral("Chat log"));
    list->setAccessibleDescription(QStringLiteral("Talk and game news, newest last."));
    // A resize changes how many lines fit; the newest stays in view as after every line.
    QScrollBar* bar = list->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, list, [bar](int, int maximum) { bar->setValue(maximum); });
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
    if (list == chatLog())
        announce(list, text);
}

void AddChatLine(const QString& text)
{
    AddChatLine(chatLog().data(), text);
}

} // namespace zorbix
