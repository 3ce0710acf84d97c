// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/store.h"

namespace zorbix::game {

void Store::readStats(const QByteArray&, QObject*, StatsAnswer answer)
{
    answer(std::nullopt);
}

} // namespace zorbix::game
