// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/roster.h"

#include <utility>

namespace zorbix::game {

// Keeps the players in a vector, which can be handed out as a span, and in a list that holds the
// order of entering; a hash finds a player's place in both. leave() and everyoneBut() first swap
// the player to the end of the vector, so neither has to shift the others.
bool Roster::enter(PlayerId player)
{
    if (m_entries.contains(player))
        return false;
    m_members.push_back(player);
    m_order.push_back(player);
    m_entries.insert(player, Entry{m_members.size() - 1, std::prev(m_order.end())});
    return true;
}

bool Roster::leave(PlayerId player)
{
    const auto found = m_entries.constFind(player);
    if (found == m_entries.cend())
        return false;
    const Entry entry = *found;
    swapSlots(entry.slot, m_members.size() - 1);
    m_members.pop_back();
    m_order.erase(entry.order);
    // Must come after swapSlots(), whose m_entries[] would put a player already removed back in.
    m_entries.remove(player);
    return true;
}

std::span<const PlayerId> Roster::everyoneBut(PlayerId player)
{
    const auto found = m_entries.constFind(player);
    if (found == m_entries.cend())
        return m_members;
    swapSlots(found->slot, m_members.size() - 1);
    return std::span<const PlayerId>(m_members).first(m_members.size() - 1);
}

void Roster::swapSlots(std::size_t a, std::size_t b)
{
    if (a == b)
        return;
    std::swap(m_members[a], m_members[b]);
    // Each index now holds the other player, so both stored slots have to follow.
    m_entries[m_members[a]].slot = a;
    m_entries[m_members[b]].slot = b;
}

} // namespace zorbix::game
