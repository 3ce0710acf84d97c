// SPDX-License-Identifier: GPL-3.0-or-later
#include "embeddedhost/embeddedhost.h"

#include "embeddedhost/embeddedtransport.h"

hostcli::Transport* zorbix_makeEmbeddedHost(const QString& home, const QString& configFolder,
                                            const QByteArray& player, const QByteArray& noticesLanguage)
{
    hostcli::EmbeddedSetup setup;
    setup.noticesLanguage = noticesLanguage;
    return new hostcli::EmbeddedTransport(home, configFolder, player, std::move(setup));
}
