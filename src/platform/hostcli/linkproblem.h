// SPDX-License-Identifier: GPL-3.0-or-later
// Why the link to a host failed or ended, in words a player can act on: what happened, what
// can be done about it, and more to read where it helps (both fingerprints of a changed
// certificate). stderr gets the first two on one line; the player's box shows all three.
#pragma once

#include <QString>

namespace hostcli {

struct LinkProblem
{
    QString reason; // what happened, without the host's name: "the host refused the login of ann"
    QString advice; // what the player can do; may be empty
    QString detail; // more lines for the box; may be empty
    // The player chose it (cancelled the login, did not trust a certificate): nothing to tell.
    bool playersChoice = false;

    // "reason; advice", as stderr shows it.
    QString line() const;
};

} // namespace hostcli
