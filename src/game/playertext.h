// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for text that players send and others see (talk lines, names): no control
// character is passed on. A byte below 0x20 or 0x7F becomes a blank, so that one line
// stays one line on every screen and cannot pose as a host notice or another player's.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zorbix::game {

bool isControlCharacter(char c);
QByteArray withControlsBlanked(QByteArrayView text);

} // namespace zorbix::game
