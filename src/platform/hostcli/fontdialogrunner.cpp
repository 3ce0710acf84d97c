// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/fontdialogrunner.h"

#include "hostcli/hostcli.h"

#include <QtDebug>

namespace hostcli {

namespace {

// Holds the one dialog function the program installs and passes font requests on to it.
FontDialogRunner& installedRunner()
{
    static FontDialogRunner runner;
    return runner;
}

} // namespace

void setFontDialogRunner(FontDialogRunner runner)
{
    installedRunner() = std::move(runner);
}

qint16 runFontDialog(qint32 ownerHandle, qint16 ownerValue, FontRecord& record)
{
    // Calling an empty std::function throws, so it is tested first; without a runner the record
    // stays untouched.
    if (const FontDialogRunner& runner = installedRunner())
        return runner(ownerHandle, ownerValue, record);
    qWarning().noquote() << QStringLiteral("hostcli: dlgfont: this program has no font dialog");
    return False;
}

} // namespace hostcli
