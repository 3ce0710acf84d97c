// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the log readable when one source repeats itself: the first few events of a key (an
// address and a kind of event) in a minute are logged whole, the rest only counted and told
// in one summary line when the minute is over. The keys it remembers are bounded, so a
// crowd of addresses cannot grow it. Plain arithmetic on the times it is given.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <chrono>

namespace zorbix::server {

class LogThrottle
{
public:
    static constexpr int DefaultLinesPerWindow = 3;
    static constexpr std::chrono::milliseconds DefaultWindow{60'000};
    static constexpr int DefaultKeys = 1024;
    // The key the events of keys past the bound are counted under.
    static inline const QString OtherKeys = QStringLiteral("other sources");

    struct Summary
    {
        QString key;
        quint64 leftOut = 0; // events counted, not logged, in the window
    };

    explicit LogThrottle(int linesPerWindow = DefaultLinesPerWindow,
                         std::chrono::milliseconds window = DefaultWindow, int keys = DefaultKeys);

    // An event of the key at nowMs: true when it is to be logged whole.
    bool admit(const QString& key, qint64 nowMs);
    // The keys whose window has ended with events left out, each once; the windows that
    // ended are forgotten.
    QList<Summary> takeSummaries(qint64 nowMs);
    // When the next summary may fall due; -1 when no window is open.
    qint64 nextDueMs() const;

private:
    struct Window
    {
        qint64 startMs = 0;
        int logged = 0;
        quint64 leftOut = 0;
    };

    const int m_linesPerWindow;
    const qint64 m_windowMs;
    const int m_keys;
    QHash<QString, Window> m_windows;
    QList<Summary> m_ended; // of windows that ended while a new one began
};

} // namespace zorbix::server
