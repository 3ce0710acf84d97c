// SPDX-License-Identifier: GPL-3.0-or-later
// Text that is no UTF-8 (a Latin-1 line of an older client) is taken byte by byte: only
// its C0 controls and DEL can harm another screen there.
#include "game/playertext.h"

#include <QChar>
#include <QString>
#include <algorithm>

namespace zorbix::game {

namespace {

constexpr char32_t ZeroWidthNonJoiner = 0x200C;
constexpr char32_t ZeroWidthJoiner = 0x200D;

bool isHiddenFormat(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format && c != ZeroWidthNonJoiner && c != ZeroWidthJoiner;
}

QByteArray utf8WithControlsBlanked(QByteArrayView text)
{
    const QString decoded = QString::fromUtf8(text);
    QString kept;
    kept.reserve(decoded.size());
    for (auto it = decoded.cbegin(); it != decoded.cend(); ++it) {
        const bool pair = it->isHighSurrogate() && it + 1 != decoded.cend() && (it + 1)->isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(*it, *(it + 1)) : it->unicode();
        if (QChar::category(c) == QChar::Other_Control)
            kept.append(u' ');
        else if (!isHiddenFormat(c))
            kept.append(pair ? QStringView(&*it, 2) : QStringView(&*it, 1));
        it += pair ? 1 : 0;
    }
    return kept.toUtf8();
}

} // namespace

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
    // Plain ASCII, the most of what players type, needs no decoding.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii && text.isValidUtf8())
        return utf8WithControlsBlanked(text);
    QByteArray blanked = text.toByteArray();
    std::replace_if(blanked.begin(), blanked.end(), isControlCharacter, ' ');
    return blanked;
}

} // namespace zorbix::game
