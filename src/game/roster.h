// SPDX-License-Identifier: GPL-3.0-or-later
// The players in the game, as recipient lists for messages: everyone, or everyone but
// one player, each handed out without copying, plus the order in which they entered.
#pragma once

#include "game/player.h"

#include <QHash>
#include <list>
#include <span>
#include <vector>

namespace zorbix::game {

class Roster
{
public:
    // False when the player is in already.
    bool enter(PlayerId player);
    // False when the player was not in.
    bool leave(PlayerId player);
    bool contains(PlayerId player) const { return m_entries.contains(player); }
    bool isEmpty() const { return m_members.empty(); }

    std::span<const PlayerId> everyone() const { return m_members; }
    // Moves the player to the end of the member list and hands out the rest: O(1). The
    // span is valid until the roster changes.
    std::span<const PlayerId> everyoneBut(PlayerId player);
    const std::list<PlayerId>& inOrderOfEntering() const { return m_order; }

private:
    struct Entry
    {
        std::size_t slot; // index in m_members
        std::list<PlayerId>::iterator order;
    };

    void swapSlots(std::size_t a, std::size_t b);

    std::vector<PlayerId> m_members; // in no particular order
    std::list<PlayerId> m_order;
    QHash<PlayerId, Entry> m_entries;
};

} // namespace zorbix::game
