// SPDX-License-Identifier: GPL-3.0-or-later
// Which menu command of the program's windows is being carried out. The library's dialogs
// run from inside a command's handler, and the platform knows the command that opened them,
// as any desktop does: the font dialog says in its title which font it is for, and keeps the
// player's choice under the command's name. The watcher hears a command before the program
// does, for it takes each action as a window's menu is filled, before the window connects
// its handlers.
#pragma once

class QAction;

namespace hostcli {

namespace menucommands {

// Watches the application's menus from now on: before the program makes its windows.
void watch();
// The command whose handlers run now; nullptr outside them.
QAction* current();

} // namespace menucommands

} // namespace hostcli
