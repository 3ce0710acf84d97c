// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/windowmenu.h"

#include <QCloseEvent>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace zorbix {

WindowMenu::WindowMenu()
    : m_entries{WindowMenuEntry::Restore,   WindowMenuEntry::Move,     WindowMenuEntry::Size,
                WindowMenuEntry::Minimize,  WindowMenuEntry::Maximize, WindowMenuEntry::Separator,
                WindowMenuEntry::Close,     WindowMenuEntry::Separator, WindowMenuEntry::Switch}
{
}

void WindowMenu::deleteAt(int position)
{
    if (position >= 0 && position < m_entries.size())
        m_entries.removeAt(position);
}

namespace {

// Lives as a child of its window, so the menu dies with the window; it also turns away
// the frame's close requests once the applied menu has no Close.
class WindowMenuHolder : public QObject
{
    Q_OBJECT

public:
    explicit WindowMenuHolder(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    WindowMenu& menu() { return m_menu; }
    void setFrameCanClose(bool canClose) { m_frameCanClose = canClose; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a close the user asks for arrives spontaneously; close() from code still works.
        if (event->type() == QEvent::Close && event->spontaneous() && !m_frameCanClose) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    WindowMenu m_menu;
    bool m_frameCanClose = true;
};

WindowMenuHolder& holderOf(QWidget* window)
{
    QWidget* topLevel = window->window();
    auto* holder = topLevel->findChild<WindowMenuHolder*>(QString(), Qt::FindDirectChildrenOnly);
    return holder ? *holder : *new WindowMenuHolder(topLevel);
}

Qt::WindowFlags flagsFor(Qt::WindowFlags flags, const WindowMenu& menu)
{
    flags &= ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint);
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, menu.has(WindowMenuEntry::Minimize));
    flags.setFlag(Qt::WindowMaximizeButtonHint, menu.has(WindowMenuEntry::Maximize));
    flags.setFlag(Qt::WindowCloseButtonHint, menu.has(WindowMenuEntry::Close));
    return flags;
}

} // namespace

WindowMenu& GetSystemMenu(QWidget* window)
{
    return holderOf(window).menu();
}

void applyWindowMenu(QWidget* window)
{
    QWidget* topLevel = window->window();
    WindowMenuHolder& holder = holderOf(topLevel);
    holder.setFrameCanClose(holder.menu().has(WindowMenuEntry::Close));
    const Qt::WindowFlags flags = flagsFor(topLevel->windowFlags(), holder.menu());
    if (flags == topLevel->windowFlags())
        return;
    if (!topLevel->isVisible() || !topLevel->windowHandle()) {
        topLevel->setWindowFlags(flags);
        return;
    }
    // setWindowFlags() would re-create the native window and hide it, and hiding a dialog
    // ends its exec(); a shown window gets its new buttons in place.
    topLevel->overrideWindowFlags(flags);
    topLevel->windowHandle()->setFlags(flags);
}

} // namespace zorbix

#include "windowmenu.moc"
