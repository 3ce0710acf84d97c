// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/help.h"

#include "help/winhelp.h"
#include "modules/loadablemodule.h"
#include "shared/translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <utility>

namespace zorbix {

namespace {

// Turns a menu item or control into a help request: ShowHelp climbs from the item to its top-level
// window, picks the data the command needs and passes both, with the shared help-file name, to a
// replaceable call. The name and the call are function-local statics, so each gets its default on
// first use and keeps later changes for the whole program. SetHelpFilePath rewrites the name from
// the executable's path; requests made before it use the earlier name.
WinHelpCall& winHelpCall()
{
    static WinHelpCall call = [](QWidget* owner, const QString& helpFile, int command,
                                 const QVariant& data) {
        // The engine entry is looked up on each request; when the lookup gives null, the request
        // ends without effect.
        if (auto* engine = modules::entryFunction<decltype(zorbix_winHelp)>(help::HelpLibrary, help::WinHelpEntry))
            engine(owner, helpFile, command, data);
    };
    return call;
}

// The window an item belongs to; a menu item belongs to the window of its menu bar, not to
// the pop-up menu that shows it.
QWidget* owningWindow(QObject* item)
{
    QObject* object = item;
    // Climbs to the nearest widget ancestor; an item without one ends as null, and so does the
    // returned window.
    while (object && !object->isWidgetType())
        object = object->parent();
    auto* widget = static_cast<QWidget*>(object);
    while (qobject_cast<QMenu*>(widget) && widget->parentWidget())
        widget = widget->parentWidget();
    return widget ? widget->window() : nullptr;
}

qint32 helpContextOf(const QObject* object)
{
    return object ? object->property(HelpContextProperty).toInt() : 0;
}

bool isContextCommand(int command)
{
    return command == help::Context || command == help::SetContents ||
           command == help::ContextPopup;
}

bool isKeywordCommand(int command)
{
    return command == help::Key || command == help::PartialKey || command == help::CommandMacro;
}

} // namespace

QString& helpFileName()
{
    static QString name = QStringLiteral("QLRZB000.HLP");
    return name;
}

QString helpFileNameFor(const QString& executablePath, const QString& currentName)
{
    // For "QLRZB012.EXE" the extension is at 8, so the digits come from 5 to 7, and "QLRZB000.HLP"
    // becomes "QLRZB012.HLP".
    const qsizetype extension = executablePath.indexOf(QLatin1String(".EXE"));
    constexpr qsizetype DigitCount = 3;
    // Also when ".EXE" is missing (-1).
    if (extension < DigitCount)
        return currentName;
    const QString number = executablePath.mid(extension - DigitCount, DigitCount);
    // A name whose "000" was already replaced by other characters has no match here, so repeating
    // the call keeps it.
    const qsizetype digits = currentName.indexOf(QLatin1String("000."));
    if (digits < 0)
        return currentName;
    return currentName.left(digits) + number + QStringLiteral(".HLP");
}

void SetHelpFilePath()
{
    helpFileName() = helpFileNameFor(QCoreApplication::applicationFilePath(), helpFileName());
}

void ShowHelp(QObject* item, int command)
{
    QWidget* window = owningWindow(item);
    QVariant data;
    if (isContextCommand(command)) {
        const qint32 context = helpContextOf(item);
        data = context != 0 ? context : helpContextOf(window);
    } else if (isKeywordCommand(command)) {
        data = QString();
    } else {
        data = qint32(0);
    }
    // The guide in the player's language when it is translated, under the same name.
    winHelpCall()(window, languageHelpFile(translationsFolder(), shownLanguage(), helpFileName()),
                  command, data);
}

WinHelpCall setWinHelpCall(WinHelpCall call)
{
    return std::exchange(winHelpCall(), std::move(call));
}

} // namespace zorbix
