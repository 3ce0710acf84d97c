// SPDX-License-Identifier: GPL-3.0-or-later
#include "connections/outputqueue.h"

#include <algorithm>

namespace zorbix::server {

namespace {
constexpr std::size_t FirstRoom = 8;
// Room kept when the queue empties: enough for an ordinary turn's frames; more is given
// back, so that a burst leaves nothing behind.
constexpr std::size_t KeptRoom = 64;
} // namespace

void OutputQueue::push(const QByteArray& frame)
{
    if (frame.isEmpty())
        return;
    if (m_count == m_ring.size())
        grow();
    at(m_count) = frame;
    ++m_count;
    ++m_pushed;
    m_bytes += frame.size();
}

std::vector<QByteArray> OutputQueue::takeFrom(quint64 mark)
{
    const quint64 first = m_pushed - m_count;
    const std::size_t from = std::size_t(std::clamp(mark, first, m_pushed) - first);
    std::vector<QByteArray> taken;
    taken.reserve(m_count - from);
    for (std::size_t i = from; i < m_count; ++i) {
        m_bytes -= at(i).size();
        taken.push_back(std::move(at(i)));
        at(i) = QByteArray();
    }
    m_pushed -= m_count - from;
    m_count = from;
    return taken;
}

std::size_t OutputQueue::gather(std::span<iovec> pieces) const
{
    const std::size_t count = std::min(m_count, pieces.size());
    for (std::size_t i = 0; i < count; ++i) {
        const QByteArray& frame = at(i);
        const qsizetype skip = i == 0 ? m_offset : 0;
        pieces[i].iov_base = const_cast<char*>(frame.constData() + skip);
        pieces[i].iov_len = std::size_t(frame.size() - skip);
    }
    return count;
}

void OutputQueue::consume(qint64 written)
{
    m_bytes -= written;
    while (written > 0 && m_count > 0) {
        QByteArray& first = at(0);
        const qint64 rest = first.size() - m_offset;
        if (written < rest) {
            m_offset += qsizetype(written);
            return;
        }
        written -= rest;
        first = QByteArray();
        m_offset = 0;
        m_head = (m_head + 1) % m_ring.size();
        --m_count;
    }
    if (m_count == 0 && m_ring.size() > KeptRoom)
        clear();
    else if (m_count == 0)
        m_head = 0;
}

void OutputQueue::clear()
{
    std::vector<QByteArray>().swap(m_ring);
    m_head = 0;
    m_count = 0;
    m_offset = 0;
    m_bytes = 0;
}

void OutputQueue::grow()
{
    std::vector<QByteArray> larger(std::max(FirstRoom, m_ring.size() * 2));
    // Moved, not copied: the frames' shared buffers are not touched.
    for (std::size_t i = 0; i < m_count; ++i)
        larger[i] = std::move(at(i));
    m_ring.swap(larger);
    m_head = 0;
}

} // namespace zorbix::server
