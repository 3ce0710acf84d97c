// SPDX-License-Identifier: GPL-3.0-or-later
// Frames the host's tests send as raw bytes, good or cut short: the header that starts a
// frame, and this protocol's Hello.
#pragma once

#include "protocol/framedecoder.h"
#include "protocol/message.h"

#include <QByteArray>
#include <QtEndian>

namespace testframes {

// A frame's big-endian length alone, without the body it announces.
inline QByteArray header(quint32 length)
{
    QByteArray bytes(zorbix::protocol::FrameHeaderSize, Qt::Uninitialized);
    qToBigEndian(length, bytes.data());
    return bytes;
}

inline QByteArray hello()
{
    using namespace zorbix::protocol;
    return toFrame(Hello{Magic, Version, ZorbixApplication.toByteArray()});
}

} // namespace testframes
