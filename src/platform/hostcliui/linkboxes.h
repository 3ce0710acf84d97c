// SPDX-License-Identifier: GPL-3.0-or-later
// hostcli's message boxes, which the client installs (hostcli/linkreport.h): why a connect
// failed or the connection ended, naming the host and what the player can do, and the
// question asked before a host's certificate is trusted the first time. Neither is shown
// under the offscreen platform or while HOSTCLI_NO_BOXES is set (tests, bots): then the
// stderr line is all there is, and a new certificate is trusted as it is first seen.
#pragma once

#include "hostcli/linkreport.h"

#include <QMessageBox>
#include <memory>

namespace hostcli {

// Whether this process shows the boxes at all: not under the offscreen platform, nor while
// HOSTCLI_NO_BOXES is set to anything but 0 (the second form is the rule, for any platform).
bool linkBoxesWanted();
bool linkBoxesWanted(QStringView platform, QByteArrayView noBoxes);

// About an ended connection, its OK button takes a moment to become enabled.
std::unique_ptr<QMessageBox> makeLinkBox(const LinkReport& report);
// Its button "Trust and connect" is named TrustButton; Cancel is the default.
std::unique_ptr<QMessageBox> makeTrustBox(const TrustQuestion& question);

// The LinkReporter the client installs: shows the box and waits for the player.
void showLinkBox(const LinkReport& report);
// The TrustAsker the client installs: true when the player trusts the certificate.
bool askWithTrustBox(const TrustQuestion& question);

} // namespace hostcli
