// SPDX-License-Identifier: GPL-3.0-or-later
// Who has won the latest rounds in a row, and how many: a round won by someone else, or by
// nobody, ends the streak.
#pragma once

#include <QByteArray>
#include <optional>

namespace zorbix::game {

class Streak
{
public:
    struct Ended
    {
        QByteArray player;
        int rounds;
    };

    struct Won
    {
        int rounds;                 // the winner's in a row, this one included
        std::optional<Ended> ended; // someone else's streak that this win ended
    };

    Won won(const QByteArray& player);
    // A round nobody won.
    std::optional<Ended> lost();

private:
    QByteArray m_player;
    int m_rounds = 0;
};

} // namespace zorbix::game
