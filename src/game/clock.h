// SPDX-License-Identifier: GPL-3.0-or-later
// Time and chance as the game and its hosts take them: injected, so that a test sets the
// time and plays back the chance. SystemClock and SystemRandom are the real ones.
#pragma once

#include <QtGlobal>

namespace zorbix::game {

class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
};

class Random
{
public:
    virtual ~Random() = default;
    // A number in [0, bound).
    virtual quint32 below(quint32 bound) = 0;
};

} // namespace zorbix::game
