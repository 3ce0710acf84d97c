// SPDX-License-Identifier: GPL-3.0-or-later
// The client's help file and help commands: the application-wide help-file name (its three
// digits follow the executable's name) and ShowHelp, which opens the help file for a menu
// item or control with a help command.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class QObject;
class QWidget;

namespace zorbix {

// The dynamic property that carries a help context number (qint32, 0 = none) on menu items,
// controls and windows.
inline constexpr char HelpContextProperty[] = "helpContextId";

// The application's help-file name, without a folder; "QLRZB000.HLP" until changed.
QString& helpFileName();

// The help-file name for an executable: the three characters before ".EXE" (matched
// case-sensitively) replace the "000" of the current name; unchanged when either is missing.
QString helpFileNameFor(const QString& executablePath, const QString& currentName);
// Adjusts the help-file name to this program's executable.
void SetHelpFilePath();

// Opens the help file, in the shown language when it has one (shared/translations.h), with
// the command for a QAction or QWidget of some window: context commands pass the item's help
// context number, else its window's; keyword commands an empty key; every other command 0.
void ShowHelp(QObject* item, int command);

// The help engine call that ShowHelp makes; tests put a recorder in its place.
using WinHelpCall =
    std::function<void(QWidget* owner, const QString& helpFile, int command, const QVariant& data)>;
// Installs the call ShowHelp uses from now on and returns the one it replaces.
WinHelpCall setWinHelpCall(WinHelpCall call);

} // namespace zorbix
