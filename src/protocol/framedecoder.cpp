// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/framedecoder.h"

#include <QtEndian>

namespace zorbix::protocol {

namespace {
// Taken frames leave a consumed prefix; it is dropped once it is this large or everything.
constexpr qsizetype CompactAt = 4096;
} // namespace

QByteArray frameOf(QByteArrayView body)
{
    // Left uninitialised because the next two steps write every byte: a 3-byte body gives 00 00 00
    // 03 and then the body, 7 bytes in all.
    QByteArray frame(FrameHeaderSize + body.size(), Qt::Uninitialized);
    qToBigEndian(quint32(body.size()), frame.data());
    std::copy(body.begin(), body.end(), frame.begin() + FrameHeaderSize);
    return frame;
}

FrameDecoder::FrameDecoder(qsizetype maxFrameSize)
    : m_maxFrameSize(maxFrameSize)
{
}

void FrameDecoder::feed(QByteArrayView bytes)
{
    if (m_error != Error::None)
        return;
    // Removing the prefix moves the bytes behind it, so it is not done for every small frame.
    if (m_start >= CompactAt) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes);
}

std::optional<QByteArray> FrameDecoder::take()
{
    if (m_error != Error::None || pending() < FrameHeaderSize)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(m_buffer.constData() + m_start);
    if (length == 0) {
        fail(Error::EmptyFrame);
        return std::nullopt;
    }
    // Checked before waiting for the body, so a huge length fails at once instead of letting the
    // buffer grow towards it.
    if (length > quint64(m_maxFrameSize)) {
        fail(Error::OversizedFrame);
        return std::nullopt;
    }
    // m_start still points at the header, so the next call reads the same length again.
    if (pending() < FrameHeaderSize + qsizetype(length))
        return std::nullopt;
    QByteArray body = m_buffer.mid(m_start + FrameHeaderSize, length);
    m_start += FrameHeaderSize + length;
    if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    }
    return body;
}

// Final: with the frame boundary lost, nothing later could be cut correctly. Dropping the buffer
// also makes pending() 0.
void FrameDecoder::fail(Error error)
{
    m_error = error;
    m_buffer = QByteArray();
    m_start = 0;
}

} // namespace zorbix::protocol
