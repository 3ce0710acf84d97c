// SPDX-License-Identifier: GPL-3.0-or-later
// The network host behind makeNetworkTransport: the connection (hostsocket.h: TLS, plain
// TCP to loopback only) with the host's certificate held to its pin (certificatepin.h), the
// greeting and the login (loginconversation.h), then synchronous requests that wait on the
// socket, not on the event loop (while the host is slow the windows paint, and nothing else
// of the program runs: responsivewait.h). A connection that drops while logged in is made again
// without a word to the client (resumption.h); only when that fails does "Connection down"
// follow. This header says how long the host is given to answer; the profile says how long
// it is given to come back.
#pragma once

#include <chrono>

namespace hostcli {

// A request, the handshake or the connection itself that takes longer fails.
inline constexpr std::chrono::seconds ReplyTimeout{10};
// A login's answer may be held back by the host after failed logins from the address.
inline constexpr std::chrono::seconds LoginAnswerTimeout{45};
// Password logins tried on one connect before it gives up.
inline constexpr int PasswordAttempts = 3;

} // namespace hostcli
