// SPDX-License-Identifier: GPL-3.0-or-later
// The OK and Cancel buttons of the library's dialogs and boxes with access keys (Alt+O,
// Alt+C), as every other control of them has: Qt's standard buttons have none here.
#pragma once

class QDialogButtonBox;
class QMessageBox;

namespace hostcli {

void giveAccessKeys(QDialogButtonBox& buttons);
void giveAccessKeys(QMessageBox& box);

} // namespace hostcli
