// SPDX-License-Identifier: GPL-3.0-or-later
// What one connection has yet to send: whole frames, queued by reference (the frame of a
// message sent to many players is one shared buffer), handed out as pieces for a single
// gathered write, and let go as the socket takes them. The room for the references grows
// when needed; beyond an ordinary turn's it is given back once the queue is empty. The
// frames from a mark on can be taken out again, not yet written, to be held elsewhere.
#pragma once

#include <QByteArray>
#include <algorithm>
#include <span>
#include <sys/uio.h>
#include <vector>

namespace zorbix::server {

class OutputQueue
{
public:
    bool isEmpty() const { return m_count == 0; }
    qint64 bytes() const { return m_bytes; }

    void push(const QByteArray& frame);
    // Where the next frame pushed will be.
    quint64 mark() const { return m_pushed; }
    // The frames from the mark on, in order, out of the queue; none of them has been written
    // (the mark was taken since the last write). The next mark is that one again.
    std::vector<QByteArray> takeFrom(quint64 mark);
    // The queued bytes, in order, as many pieces as fit (the first from where the last write
    // stopped); how many were filled.
    std::size_t gather(std::span<iovec> pieces) const;
    // The first `written` bytes have gone.
    void consume(qint64 written);
    void clear();

private:
    QByteArray& at(std::size_t index) { return m_ring[(m_head + index) % m_ring.size()]; }
    const QByteArray& at(std::size_t index) const { return m_ring[(m_head + index) % m_ring.size()]; }
    void grow();

    std::vector<QByteArray> m_ring;
    std::size_t m_head = 0;
    std::size_t m_count = 0;
    qsizetype m_offset = 0; // of the first frame, already written
    qint64 m_bytes = 0;
    quint64 m_pushed = 0; // frames ever pushed, less those taken out again
};

} // namespace zorbix::server
