// SPDX-License-Identifier: GPL-3.0-or-later
// The help engine: winHelp carries out a help command on a compiled help file (a QtHelp
// file) in a help window of its own — contents, index search by partial keyword, a page for
// a help context number, help on help, and closing the window.
#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace help {

enum Command : int {
    Context = 0x0001,
    Quit = 0x0002,
    Contents = 0x0003,
    HelpOnHelp = 0x0004,
    SetContents = 0x0005,
    ContextPopup = 0x0008,
    Key = 0x0101,
    CommandMacro = 0x0102,
    PartialKey = 0x0105,
};

class HelpWindow;

// The keyword identifier under which a help file files the page of a help context number
// ("context-<number>"), and the one of its page on using help.
QString contextIdentifier(qint32 context);
inline constexpr char HelpOnHelpIdentifier[] = "helponhelp";

// Where a help-file name points: a bare or relative name lies in the executable's folder.
QString helpFilePath(const QString& helpFile);

// Carries out the command on the help file, opening its window when needed: Contents shows
// the first page of the contents; PartialKey and Key open the index with the key (data, a
// text) in its search field, and Key shows the page when the key is a keyword; Context and
// ContextPopup show the page of the context number (data); HelpOnHelp shows the page on
// using help; Quit closes the window. False when the file cannot be opened or the command
// is not one of these.
bool winHelp(QWidget* owner, const QString& helpFile, int command, const QVariant& data);

// The help window open on the help file, or nullptr.
HelpWindow* helpWindowFor(const QString& helpFile);

// The library and its entry point through which a program that does not link the help
// engine calls winHelp (modules/loadablemodule.h).
inline constexpr char HelpLibrary[] = "libzorbix_help.so";
inline constexpr char WinHelpEntry[] = "zorbix_winHelp";

} // namespace help

extern "C" Q_DECL_EXPORT bool zorbix_winHelp(QWidget* owner, const QString& helpFile, int command,
                                             const QVariant& data);
