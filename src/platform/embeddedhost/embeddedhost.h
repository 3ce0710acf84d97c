// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded host as the client reaches it: a library of its own, loaded when a profile
// first asks for the embedded host (modules/loadablemodule.h), so that a player on a network
// host neither maps nor relocates the game, its store and Qt SQL. The entry makes the
// transport of EmbeddedTransport for the player's name, its data under home, its settings
// in the player's configuration folder and its notices in the language the player reads the
// client in.
#pragma once

#include "hostcli/transport.h"

#include <QByteArray>
#include <QString>

namespace hostcli {

inline constexpr char EmbeddedHostLibrary[] = "libzorbix_embeddedhost.so";
inline constexpr char EmbeddedHostEntry[] = "zorbix_makeEmbeddedHost";

} // namespace hostcli

// The caller owns the transport made.
extern "C" Q_DECL_EXPORT hostcli::Transport* zorbix_makeEmbeddedHost(const QString& home,
                                                                     const QString& configFolder,
                                                                     const QByteArray& player,
                                                                     const QByteArray& noticesLanguage);
