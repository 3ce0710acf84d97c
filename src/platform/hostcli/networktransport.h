// SPDX-License-Identifier: GPL-3.0-or-later
// The network host behind makeNetworkTransport: TLS (plain TCP to loopback only), the
// host's certificate pinned on first use, the handshake and the login, then synchronous
// requests that wait on the socket, never on the event loop. This header says where a
// login's password comes from and how long the host is given to answer.
#pragma once

#include "hostcli/logindialog.h"

#include <chrono>
#include <functional>
#include <optional>

namespace hostcli {

// A request, the handshake or the connection itself that takes longer fails.
inline constexpr std::chrono::seconds ReplyTimeout{10};
// A login's answer may be held back by the host after failed logins from the address.
inline constexpr std::chrono::seconds LoginAnswerTimeout{45};
// Password logins tried on one connect before it gives up.
inline constexpr int PasswordAttempts = 3;

// Answers a login question; nullopt gives up. Asked again, with a notice, after a
// refusal.
using CredentialsSource = std::function<std::optional<Credentials>(const LoginQuestion& question)>;

// Replaces where passwords come from, for tests and bots; an empty source restores the
// default: the password in $HOSTCLI_PASSWORD (taken once, at the first network connect,
// and removed from the environment then; tried once, never remembered), else the login
// dialog.
void setCredentialsSource(CredentialsSource source);

} // namespace hostcli
