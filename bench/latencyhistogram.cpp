// SPDX-License-Identifier: GPL-3.0-or-later
#include "latencyhistogram.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::nanoseconds FineBin = 10us;
constexpr std::chrono::nanoseconds FineRange = 1s;
constexpr std::chrono::nanoseconds CoarseBin = 1ms;
constexpr std::chrono::nanoseconds CoarseRange = 120s;
// The divisions come out exact: 1 s / 10 µs gives 100,000 fine bins and 119 s / 1 ms gives 119,000
// coarse ones, which follow them in the same vector.
constexpr std::size_t FineBins = FineRange / FineBin;
constexpr std::size_t CoarseBins = (CoarseRange - FineRange) / CoarseBin;

} // namespace

LatencyHistogram::LatencyHistogram() : m_bins(FineBins + CoarseBins, 0) {}

std::size_t LatencyHistogram::binOf(std::chrono::nanoseconds latency)
{
    // A negative latency counts as zero; converted to an unsigned index it could land far outside
    // the bins.
    latency = std::max(latency, std::chrono::nanoseconds::zero());
    if (latency < FineRange)
        return std::size_t(latency / FineBin);
    // 1.0025 s falls in bin 100,000 + 2. From 120 s on, everything goes into the last bin,
    // 218,999.
    return std::min(FineBins + std::size_t((latency - FineRange) / CoarseBin), FineBins + CoarseBins - 1);
}

std::chrono::nanoseconds LatencyHistogram::upperEdge(std::size_t bin)
{
    if (bin < FineBins)
        return FineBin * qint64(bin + 1);
    return FineRange + CoarseBin * qint64(bin - FineBins + 1);
}

void LatencyHistogram::add(std::chrono::nanoseconds latency)
{
    ++m_bins[binOf(latency)];
    ++m_count;
}

void LatencyHistogram::merge(const LatencyHistogram& other)
{
    // No size check is needed, since the constructor gives each histogram the same bins.
    std::transform(m_bins.begin(), m_bins.end(), other.m_bins.begin(), m_bins.begin(), std::plus<>());
    m_count += other.m_count;
}

std::chrono::nanoseconds LatencyHistogram::percentile(double fraction) const
{
    if (m_count == 0)
        return {};
    // The rank is rounded up: 0.5 of 5 samples asks for the 3rd. The minimum of 1 keeps fraction 0
    // from stopping at an empty first bin.
    const quint64 wanted = std::max<quint64>(1, quint64(std::ceil(fraction * double(m_count))));
    quint64 seen = 0;
    for (std::size_t bin = 0; bin < m_bins.size(); ++bin) {
        seen += m_bins[bin];
        if (seen >= wanted)
            return upperEdge(bin);
    }
    return upperEdge(m_bins.size() - 1);
}
