// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/streak.h"

namespace zorbix::game {

Streak::Won Streak::won(const QByteArray& player)
{
    if (player == m_player)
        return {++m_rounds, std::nullopt};
    Won won{1, lost()};
    m_player = player;
    m_rounds = 1;
    return won;
}

// A single round won is no streak yet, and its end is not worth telling.
std::optional<Streak::Ended> Streak::lost()
{
    std::optional<Ended> ended;
    if (m_rounds >= 2)
        ended = Ended{m_player, m_rounds};
    m_player.clear();
    m_rounds = 0;
    return ended;
}

} // namespace zorbix::game
