// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown.
#include "host/mainhandlers.h"

#include "hostcli/callback.h"
#include "hostcli/hostcli.h"
#include "shared/help.h"
#include "shared/hosttext.h"
#include "shared/messages.h"
#include "shared/placement.h"
#include "shared/registration.h"
#include "windows/zormain.h"

namespace zorbix {

// Brings the client into the game and takes it out again. The constructor ties the window's and
// the callback control's signals to the handlers, load() registers before it connects and enters
// the game, and unload() leaves the game before it unregisters. The latest host result is kept in
// one static that the handlers share.
qint16& sharedResult()
{
    static qint16 result = 0;
    return result;
}

MainHandlers::MainHandlers(ZorMain& window, QObject* parent) : QObject(parent), m_window(window)
{
    connect(&window, &ZorMain::closing, this, &MainHandlers::unload);
    connect(window.Maincbk(), &hostcli::CallBack::notification, this,
            &MainHandlers::notification);
    connect(&window, &ZorMain::talkLineEntered, this, &MainHandlers::talkLineEnter);
    connect(&window, &ZorMain::commandChosen, this, &MainHandlers::runCommand);
}

MainHandlers::~MainHandlers() = default;

bool MainHandlers::load()
{
    if (RegisterWithHost(msg::AppTag, m_window.Maincbk()->handle()) != hostcli::True)
        return false;
    if (hostcli::connect(msg::ConnectionName) != hostcli::True)
        return false;
    SetHelpFilePath();
    CenterForm(&m_window, nullptr);
    m_window.captureLayout();
    showSysopMenu();
    sharedResult() = hostcli::readpk(msg::EnterGame, 0);
    // The main window stays hidden behind the about box, which shows it on closing.
    m_window.hide();
    showAbout();
    return true;
}

void MainHandlers::showSysopMenu()
{
    const QString value = fromHostText(hostcli::Sreadpkv(msg::Sysop));
    m_window.setSysopMenuShown(toInt16(leadingNumber(value)) != 0);
}

// However the main window goes (Exit, its frame, the host), the game is left and the
// registration undone exactly once, and the program ends with it.
void MainHandlers::unload()
{
    if (m_unloaded)
        return;
    // Set before any teardown, so a second call arriving during the steps below returns at once.
    m_unloaded = true;
    closeDialogs();
    sharedResult() = hostcli::readpk(msg::ExitGame, 0);
    hostcli::unrapp();
    // main() connects this signal through the event queue, so the quit runs only after the current
    // handler has returned.
    emit ended();
}

void MainHandlers::closeClient()
{
    m_window.close();
    // If close() raised the closing signal, unload() has already run and this call does nothing.
    unload();
}

} // namespace zorbix
