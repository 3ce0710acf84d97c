// SPDX-License-Identifier: GPL-3.0-or-later
// Texts as each protocol version carries them. Inside the program every text is UTF-8;
// version 2 carries it as it is, version 1 as Latin-1, where a character Latin-1 lacks goes
// as '?'. The limits are the wire's, in bytes, and a text is only ever cut between two
// characters.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace zorbix::protocol {

// The version whose texts are Latin-1; every later one's are UTF-8.
inline constexpr quint16 Latin1Version = 1;

// The longest start of the UTF-8 text that has at most max bytes and ends where a
// character does.
QByteArrayView utf8Prefix(QByteArrayView text, qsizetype max);

// The text (UTF-8; anything that is not stands as U+FFFD) as the version writes it, cut
// at a NUL and to at most max bytes; the text itself, shared, when it goes as it is.
QByteArray textToWire(const QByteArray& text, qsizetype max, quint16 version);
// The bytes of a text read in the version, as UTF-8; nullopt when they are not text of
// that version (version 2 and later: not UTF-8).
std::optional<QByteArray> textFromWire(QByteArrayView bytes, quint16 version);

} // namespace zorbix::protocol
