// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/winhelp.h"

#include "help/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace help {

namespace {

// Carries out help commands on windows kept in one table, keyed by the help file's absolute path.
// A command first has its file name resolved; Quit then takes the window out of the table, while
// the commands that show something find or make the window, bring it to the front and act on it if
// its help file opened. The table holds guarded pointers, so an entry turns null by itself when
// its window is destroyed, for instance along with its parent.
QHash<QString, QPointer<HelpWindow>>& openWindows()
{
    static QHash<QString, QPointer<HelpWindow>> windows;
    return windows;
}

// Centred on the window it helps with (or on the screen), and kept inside the screen's
// free area: the window manager would otherwise put it in a corner.
void placeOver(QWidget* window, const QWidget* owner)
{
    const QRect area = (owner ? owner->screen() : window->screen())->availableGeometry();
    // Cutting the size to the free area also keeps the clamps below valid, as their upper bound
    // cannot fall under the lower one. In an area from 0 to 1919, a window 760 wide may have its
    // left edge at 0 to 1160.
    QRect placed(QPoint(), window->size().boundedTo(area.size()));
    placed.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : area.center());
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    window->setGeometry(placed);
}

HelpWindow* openWindow(QWidget* owner, const QString& path)
{
    // A reference into the table, so the assignment below stores the new window there. An unknown
    // path gets a null entry first.
    QPointer<HelpWindow>& window = openWindows()[path];
    if (!window) {
        QWidget* helped = owner ? owner->window() : nullptr;
        window = new HelpWindow(path, helped);
        placeOver(window, helped);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// The commands that show something in the help window.
constexpr std::array WindowCommands{Contents, PartialKey, Key, Context, ContextPopup, HelpOnHelp};

void carryOut(HelpWindow& window, int command, const QVariant& data)
{
    switch (command) {
    case Contents:
        window.showContents();
        break;
    case PartialKey:
        window.showIndex(data.toString());
        break;
    case Key:
        // The index comes first and the page second: a key that is no keyword still leaves the
        // index open at it.
        window.showIndex(data.toString());
        window.showKeyword(data.toString());
        break;
    case Context:
    case ContextPopup:
        // A context number without a page of its own falls back to the contents.
        if (!window.showIdentifier(contextIdentifier(data.toInt())))
            window.showContents();
        break;
    case HelpOnHelp:
        window.showIdentifier(QString::fromLatin1(HelpOnHelpIdentifier));
        break;
    }
}

void closeWindow(const QString& path)
{
    // The entry is gone at once although the window is deleted later, so a command that follows
    // makes a new window instead of reviving this one.
    if (HelpWindow* window = openWindows().take(path))
        window->deleteLater();
}

} // namespace

QString contextIdentifier(qint32 context)
{
    return QStringLiteral("context-%1").arg(context);
}

QString helpFilePath(const QString& helpFile)
{
    const QFileInfo file(helpFile);
    if (file.isAbsolute())
        return file.absoluteFilePath();
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(helpFile);
}

bool winHelp(QWidget* owner, const QString& helpFile, int command, const QVariant& data)
{
    const QString path = helpFilePath(helpFile);
    // Handled before any window is opened; it succeeds even when there is none to close.
    if (command == Quit) {
        closeWindow(path);
        return true;
    }
    // Checked first, so that a command outside the list, such as SetContents, does not open a
    // window.
    if (std::ranges::find(WindowCommands, command) == WindowCommands.end())
        return false;
    HelpWindow* window = openWindow(owner, path);
    // The window stays on screen here, showing why the file could not be opened.
    if (!window->isReady())
        return false;
    carryOut(*window, command, data);
    return true;
}

HelpWindow* helpWindowFor(const QString& helpFile)
{
    // value gives a null pointer for an unknown path and, unlike the index operator, adds no
    // entry.
    return openWindows().value(helpFilePath(helpFile));
}

} // namespace help

bool zorbix_winHelp(QWidget* owner, const QString& helpFile, int command, const QVariant& data)
{
    return help::winHelp(owner, helpFile, command, data);
}
