// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/notifier.h"

#include <QLoggingCategory>
#include <chrono>

#ifdef ZORBIX_HAVE_SYSTEMD
#include <systemd/sd-daemon.h>
#endif

namespace zorbix::server {

namespace {

Q_LOGGING_CATEGORY(lcNotifier, "zorbix.host.systemd")

// The ping interval for systemd's watchdog: half of WATCHDOG_USEC, as sd_watchdog_enabled(3)
// advises; zero when no watchdog is asked for.
std::chrono::milliseconds watchdogInterval()
{
#ifdef ZORBIX_HAVE_SYSTEMD
    uint64_t usec = 0;
    if (sd_watchdog_enabled(0, &usec) > 0)
        return std::chrono::milliseconds(std::max<uint64_t>(usec / 2000, 1));
#endif
    return std::chrono::milliseconds(0);
}

} // namespace

Notifier::Notifier(QObject* parent) : QObject(parent)
{
    const std::chrono::milliseconds interval = watchdogInterval();
    if (interval.count() == 0)
        return;
    connect(&m_watchdog, &QTimer::timeout, this, [this] { notify("WATCHDOG=1"); });
    m_watchdog.start(interval);
    qCInfo(lcNotifier) << "pinging the systemd watchdog every" << interval.count() << "ms";
}

void Notifier::ready(const QString& status)
{
    notify("READY=1\nSTATUS=" + status.toUtf8());
}

void Notifier::reloading()
{
    notify("RELOADING=1");
}

void Notifier::stopping()
{
    notify("STOPPING=1");
}

void Notifier::notify(const QByteArray& state)
{
#ifdef ZORBIX_HAVE_SYSTEMD
    if (sd_notify(0, state.constData()) < 0)
        qCWarning(lcNotifier) << "cannot tell systemd" << state.left(state.indexOf('\n'));
#else
    Q_UNUSED(state);
#endif
}

} // namespace zorbix::server
