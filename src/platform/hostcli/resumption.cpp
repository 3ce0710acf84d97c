// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/resumption.h"

#include "hostcli/connectionprofile.h"
#include "hostcli/networktransport.h"

#include <QCoreApplication>
#include <algorithm>

namespace hostcli {

namespace {

// Makes a lost connection again by alternating two single-shot timers: m_pause waits before an
// attempt, m_attemptLimit bounds its opening. attempt starts a socket, opened checks it and logs
// in with the lost login's token, and a failure that another try may cure goes to retry, which
// pauses again or gives up. start sets the window that every retry is measured against, so it
// comes first. The result leaves through m_resumed or m_gaveUp, and no timer is started after
// either.
constexpr std::chrono::milliseconds FirstPause{250};
constexpr std::chrono::milliseconds LongestPause{4000};
// An attempt near the end of the window still gets this long to open.
constexpr std::chrono::milliseconds ShortestAttempt{1000};

using std::chrono::duration_cast;
using std::chrono::milliseconds;

LinkProblem lapsed(const LinkProblem& last, std::chrono::seconds window)
{
    return {QCoreApplication::translate("hostcli", "the connection was lost and could not be made again within %1 s (%2)")
                .arg(window.count())
                .arg(last.reason),
            QCoreApplication::translate("hostcli", "start the game again once the host is back"), last.detail};
}

} // namespace

milliseconds pauseBeforeAttempt(int attempt)
{
    // Doubles from 250 ms: 500, 1000, 2000, then 4000 from attempt 4 on. Capping the exponent at 8
    // keeps the shift in range however high the count goes.
    return std::min(FirstPause * (1 << std::min(attempt, 8)), LongestPause);
}

Resumption::Resumption(const ConnectionProfile& profile, Relogin lost, QHostAddress address,
                       std::chrono::seconds window, Resumed resumed, GaveUp gaveUp, QObject* parent)
    : QObject(parent),
      m_profile(profile),
      m_lost(std::move(lost)),
      m_address(std::move(address)),
      m_windowLength(window),
      m_resumed(std::move(resumed)),
      m_gaveUp(std::move(gaveUp)),
      m_pin(CertificatePin::sameAs(profile, m_lost.fingerprint))
{
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &Resumption::attempt);
    m_attemptLimit.setSingleShot(true);
    connect(&m_attemptLimit, &QTimer::timeout, this, [this] {
        m_socket.reset();
        retry({QCoreApplication::translate("hostcli", "the host did not answer within %1 s")
                   .arg(duration_cast<std::chrono::seconds>(milliseconds(m_attemptLimit.interval())).count()),
               {}, {}});
    });
}

void Resumption::start()
{
    m_window = QDeadlineTimer(m_windowLength);
    m_pause.start(pauseBeforeAttempt(m_attempts));
}

void Resumption::attempt()
{
    ++m_attempts;
    // The one before is done with; this runs from a timer, never inside its signals.
    m_socket = std::make_unique<HostSocket>(m_profile, m_pin);
    // Out of the socket's signal before going on with it, and never for an attempt given up.
    const auto done = [this, socket = m_socket.get()] {
        QMetaObject::invokeMethod(this, [this, socket] {
            if (m_socket.get() == socket)
                opened();
        }, Qt::QueuedConnection);
    };
    LinkProblem problem;
    if (!m_socket->start(m_address, done, problem)) {
        m_gaveUp(problem, Stop::Failed);
        return;
    }
    const milliseconds left = duration_cast<milliseconds>(m_window.remainingTimeAsDuration());
    m_attemptLimit.start(std::clamp(left, ShortestAttempt, milliseconds(ReplyTimeout)));
}

void Resumption::opened()
{
    m_attemptLimit.stop();
    LinkProblem problem;
    if (!m_socket->started(problem)) {
        // Another certificate, or one the pin does not forgive, will not change by trying again.
        if (m_pin.refusal()) {
            m_gaveUp(problem, Stop::Failed);
            return;
        }
        retry(problem);
        return;
    }
    LoggedIn loggedIn;
    switch (LoginConversation(m_profile).resume(std::move(m_socket), m_lost, loggedIn, problem)) {
    case LoginConversation::Outcome::Accepted:
        m_resumed(std::move(loggedIn));
        return;
    case LoginConversation::Outcome::Failed:
        retry(problem);
        return;
    case LoginConversation::Outcome::ShuttingDown:
        m_gaveUp(problem, Stop::HostStopping);
        return;
    case LoginConversation::Outcome::Refused:
        m_gaveUp(problem, Stop::LoginRefused);
        return;
    case LoginConversation::Outcome::Final:
        m_gaveUp(problem, Stop::Failed);
        return;
    }
}

void Resumption::retry(const LinkProblem& problem)
{
    const milliseconds pause = pauseBeforeAttempt(m_attempts);
    if (m_window.remainingTimeAsDuration() <= pause) {
        m_gaveUp(lapsed(problem, m_windowLength), Stop::Failed);
        return;
    }
    m_pause.start(pause);
}

} // namespace hostcli
