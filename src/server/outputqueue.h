// SPDX-License-Identifier: GPL-3.0-or-later
// What one connection has yet to send: whole frames, queued by reference (the frame of a
// message sent to many players is one shared buffer), handed out as pieces for a single
// gathered write, and let go as the socket takes them. The room for the references grows
// when needed; beyond an ordinary turn's it is given back once the queue is empty.
#pragma once

#include <QByteArray>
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
    // The queued bytes in order, as many pieces as fit (the first from where the last
    // write stopped); how many were filled.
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
};

} // namespace zorbix::server
