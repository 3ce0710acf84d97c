// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/logthrottle.h"

#include <algorithm>

namespace zorbix::server {

LogThrottle::LogThrottle(int linesPerWindow, std::chrono::milliseconds window, int keys)
    : m_linesPerWindow(std::max(linesPerWindow, 0)),
      m_windowMs(std::max<qint64>(window.count(), 1)),
      m_keys(std::max(keys, 1))
{
}

bool LogThrottle::admit(const QString& key, qint64 nowMs)
{
    const QString& counted = m_windows.contains(key) || m_windows.size() < m_keys ? key : OtherKeys;
    auto window = m_windows.find(counted);
    // A window that has ended starts again; what it left out waits for the next summaries.
    if (window != m_windows.end() && nowMs - window->startMs >= m_windowMs) {
        if (window->leftOut > 0)
            m_ended.append({counted, window->leftOut});
        *window = Window{nowMs, 0, 0};
    }
    if (window == m_windows.end())
        window = m_windows.insert(counted, Window{nowMs, 0, 0});
    if (window->logged < m_linesPerWindow && counted == key) {
        ++window->logged;
        return true;
    }
    ++window->leftOut;
    return false;
}

QList<LogThrottle::Summary> LogThrottle::takeSummaries(qint64 nowMs)
{
    QList<Summary> summaries = std::exchange(m_ended, {});
    for (auto window = m_windows.begin(); window != m_windows.end();) {
        if (nowMs - window->startMs < m_windowMs) {
            ++window;
            continue;
        }
        if (window->leftOut > 0)
            summaries.append({window.key(), window->leftOut});
        window = m_windows.erase(window);
    }
    std::sort(summaries.begin(), summaries.end(), [](const Summary& a, const Summary& b) { return a.key < b.key; });
    return summaries;
}

qint64 LogThrottle::nextDueMs() const
{
    qint64 due = m_ended.isEmpty() ? -1 : 0;
    for (const Window& window : m_windows) {
        const qint64 end = window.startMs + m_windowMs;
        due = due < 0 ? end : std::min(due, end);
    }
    return due;
}

} // namespace zorbix::server
