// SPDX-License-Identifier: GPL-3.0-or-later
// ASCII, most of what travels, is the same in every version and needs no converting.
#include "protocol/wiretext.h"

#include <QString>
#include <algorithm>

namespace zorbix::protocol {

namespace {

bool isAscii(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// One byte a character; a character beyond the BMP is one '?' too, not one per half.
QByteArray latin1Of(QByteArrayView utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QByteArray latin1;
    latin1.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        latin1.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
        i += pair ? 1 : 0;
    }
    return latin1;
}

} // namespace

QByteArrayView utf8Prefix(QByteArrayView text, qsizetype max)
{
    if (text.size() <= max)
        return text;
    qsizetype end = std::max<qsizetype>(max, 0);
    while (end > 0 && isContinuationByte(text.at(end)))
        --end;
    return text.first(end);
}

QByteArray textToWire(const QByteArray& text, qsizetype max, quint16 version)
{
    const qsizetype nul = text.indexOf('\0');
    const QByteArray whole = nul < 0 ? text : text.first(nul);
    if (version == Latin1Version && !isAscii(whole)) {
        const QByteArray latin1 = latin1Of(whole);
        return latin1.first(std::min(latin1.size(), max));
    }
    if (!whole.isValidUtf8())
        return utf8Prefix(QString::fromUtf8(whole).toUtf8(), max).toByteArray();
    return whole.size() <= max ? whole : utf8Prefix(whole, max).toByteArray();
}

std::optional<QByteArray> textFromWire(QByteArrayView bytes, quint16 version)
{
    if (version != Latin1Version)
        return bytes.isValidUtf8() ? std::optional(bytes.toByteArray()) : std::nullopt;
    return isAscii(bytes) ? bytes.toByteArray() : QString::fromLatin1(bytes).toUtf8();
}

} // namespace zorbix::protocol
