// SPDX-License-Identifier: GPL-3.0-or-later
// The host client library: the eleven routines a game client calls to reach its host.
// Texts are 8-bit strings in UTF-8, whatever the host speaks; results are 16-bit with -1
// for true. A reply buffer has a fixed room in bytes that the routine fills and never
// overruns (a longer value is cut to the room, never inside a character, and the text ends
// at the first NUL or at the end of the room).
#pragma once

#include "hostcli/fontrecord.h"

#include <QByteArray>
#include <QtGlobal>
#include <span>

namespace hostcli {

inline constexpr qint16 True = -1;
inline constexpr qint16 False = 0;

QByteArray homedir();
qint16 regapp(const char* tag, qint32 callbackHandle);
qint16 connect(const char* connectionName);
qint16 readpk(const char* name, qint32 zero);
QByteArray Sreadpkv(const char* name);
qint16 Swrtdpk(const char* name, qint16 first, const char* data, qint16 second, std::span<char> reply);
QByteArray namdpk();
qint16 cbkrsp(qint16 first, std::span<char> buffer);
void freeup();
void unrapp();
qint16 dlgfont(qint32 ownerHandle, qint16 ownerValue, FontRecord& record);

// The text a routine wrote into a fixed buffer: up to the first NUL or the end of the room.
QByteArray textOf(std::span<const char> buffer);

} // namespace hostcli
