// SPDX-License-Identifier: GPL-3.0-or-later
// Registration with the host client library: the client's own folder under the host
// client's home directory becomes the current directory, then the client registers.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace zorbix {

// Makes <home>/<tag> (created when missing) the current directory and returns what
// regapp(tag, callbackHandle) returns. Returns 0 without registering when there is no
// home directory, when the tag is not a plain folder name, or when the folder cannot be
// made or entered.
qint16 RegisterWithHost(const QByteArray& tag, qint32 callbackHandle);

} // namespace zorbix
