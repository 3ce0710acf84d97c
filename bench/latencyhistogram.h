// SPDX-License-Identifier: GPL-3.0-or-later
// Delivery latencies counted into fixed bins (10 µs up to 1 s, 1 ms beyond, up to 2 min),
// so that millions of samples take no more room than a few and groups merge cheaply.
#pragma once

#include <QtGlobal>
#include <chrono>
#include <vector>

class LatencyHistogram
{
public:
    LatencyHistogram();

    void add(std::chrono::nanoseconds latency);
    void merge(const LatencyHistogram& other);
    quint64 count() const { return m_count; }
    // The upper edge of the bin holding the given fraction of the samples (0.5, 0.99).
    std::chrono::nanoseconds percentile(double fraction) const;

private:
    static std::size_t binOf(std::chrono::nanoseconds latency);
    static std::chrono::nanoseconds upperEdge(std::size_t bin);

    std::vector<quint64> m_bins;
    quint64 m_count = 0;
};
