// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/playertext.h"

#include <algorithm>

namespace zorbix::game {

// Blanks control bytes one for one, so a text keeps its length.
bool isControlCharacter(char c)
{
    // Where char is signed, a UTF-8 byte from 0x80 up would be negative and pass for one below
    // 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

QByteArray withControlsBlanked(QByteArrayView text)
{
    QByteArray blanked = text.toByteArray();
    std::replace_if(blanked.begin(), blanked.end(), isControlCharacter, ' ');
    return blanked;
}

} // namespace zorbix::game
