// SPDX-License-Identifier: GPL-3.0-or-later
// The real Random for the hosts: Qt's securely seeded global generator.
#pragma once

#include "game/clock.h"

#include <QRandomGenerator>

namespace zorbix::game {

class SystemRandom final : public Random
{
public:
    quint32 below(quint32 bound) override
    {
        return bound == 0 ? 0 : QRandomGenerator::global()->bounded(bound);
    }
};

} // namespace zorbix::game
