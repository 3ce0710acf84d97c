// SPDX-License-Identifier: GPL-3.0-or-later
// Why the link to a host failed or ended, in words a player can act on: what happened, what
// can be done about it, and more to read where it helps (both fingerprints of a changed
// certificate). stderr gets the first two on one line; the player's box shows all three.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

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

// Why the host closed the connection, when it says the account is banned ("banned until
// YYYY-MM-DD HH:MM:SS UTC", at a login or when the operator puts the player out): when the
// ban lapses, in the player's local time, and that the player may come back then.
std::optional<LinkProblem> banOf(QByteArrayView reason);

} // namespace hostcli
