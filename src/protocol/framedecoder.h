// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the Zorbix wire protocol: a 4-byte big-endian body length, then the body.
// FrameDecoder cuts a byte stream into frame bodies: feed it whatever the socket gave,
// take the frames that are complete. It judges each length before it keeps any body byte.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace zorbix::protocol {

inline constexpr qsizetype FrameHeaderSize = 4;
// The host accepts small frames only; the player list a client reads can be long.
inline constexpr qsizetype MaxFrameToHost = 1024;
inline constexpr qsizetype MaxFrameToClient = 65536;

// The length prefix followed by body.
QByteArray frameOf(QByteArrayView body);

class FrameDecoder
{
public:
    enum class Error { None, EmptyFrame, OversizedFrame };

    explicit FrameDecoder(qsizetype maxFrameSize);

    // Keeps the bytes for take(); ignored once the stream has failed.
    void feed(QByteArrayView bytes);
    // The body of the next complete frame, if there is one. After nullopt, error() tells a
    // stream that needs more bytes (None) from one that must be closed.
    std::optional<QByteArray> take();
    Error error() const { return m_error; }
    // Bytes fed but not yet taken.
    qsizetype pending() const { return m_buffer.size() - m_start; }

private:
    void fail(Error error);

    qsizetype m_maxFrameSize;
    QByteArray m_buffer;
    qsizetype m_start = 0;
    Error m_error = Error::None;
};

} // namespace zorbix::protocol
