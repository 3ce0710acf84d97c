// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for text that players send and others see (talk lines, names): nothing is
// passed on that would change how other text is shown. A control character (C0, DEL, and
// in UTF-8 text the C1 controls) becomes a blank, so that one line stays one line on every
// screen and cannot pose as a host notice or another player's; and in UTF-8 text the
// invisible format characters go (direction overrides, embeddings and isolates, zero-width
// spaces and marks, the byte order mark), which could reorder or hide the rest of another
// player's chat line. The joiners U+200C and U+200D stay: real scripts need them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zorbix::game {

bool isControlCharacter(char c);
QByteArray withControlsBlanked(QByteArrayView text);

} // namespace zorbix::game
